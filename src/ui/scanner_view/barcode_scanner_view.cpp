/*
 * Shows the camera picture with the scanned value and the buttons below it, and reads barcodes
 * from the frames. A frame passes from CameraView to processImage, which starts the recognition on
 * another thread; the watcher then calls recognitionDone, which updates _state, the overlay and
 * the label. _state decides which frames are taken and holds the scanned value and the view height
 * factor. The label does not follow _state by itself, so showValue has to run after a change of
 * the value.
 */
#include "ui/scanner_view/barcode_scanner_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "core/session/color_schemes.h"
#include "platform/barcode_recognizer.h"
#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"
#include "ui/common/window_device.h"
#include "ui/scanner_view/camera_view.h"
#include "ui/scanner_view/scan_title_bar.h"

namespace plexar {
namespace {

// The shown text doubles as the object name, by which button() finds it; a lookup therefore needs
// the translated text.
QPushButton* iconButton(const QString& text, const QString& icon, const ColorScheme& scheme, QWidget* parent)
{
    auto* button = new QPushButton(MaterialIcons::icon(icon, toQColor(scheme.headerBg)), text, parent);
    button->setObjectName(text);
    return button;
}

}  // namespace

BarcodeScannerView::BarcodeScannerView(FrameSource& source, std::vector<CameraDescription> cameras,
                                       const ColorScheme& scheme, QWidget* parent)
    : QWidget(parent),
      _camera(new CameraView(source, std::move(cameras),
                             [this](const QImage& frame, ImageRotation rotation) { processImage(frame, rotation); }))
{
    // Connected before processImage can set a future, as a quick recognition could otherwise
    // finish unnoticed.
    connect(&_recognition, &QFutureWatcher<Outcome>::finished, this, &BarcodeScannerView::recognitionDone);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* cameraArea = new QHBoxLayout;
    cameraArea->setContentsMargins(8, 16, 8, 16);
    cameraArea->addWidget(_camera);
    column->addLayout(cameraArea);
    _value = new QLabel(page);
    _value->setObjectName(QStringLiteral("scannedValue"));
    _value->setContentsMargins(8, 8, 8, 8);
    _value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(_value);
    column->addWidget(buildButtons(scheme));
    column->addStretch();

    // The camera and buttons scroll together, so a large view cannot push the buttons out of
    // reach; the title bar is added outside the scroll area and stays in place.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QToolButton* back = nullptr;
    outer->addWidget(scanTitleBar(this, &back, scheme));
    // The back arrow closes with the current value, just as Select does.
    connect(back, &QToolButton::clicked, this,
            [this] { emit closed(QString::fromStdString(_state.scannedValue())); });
    outer->addWidget(scroll, 1);

    setViewHeightFactor(_state.viewHeightFactor());
    showValue();
}

QWidget* BarcodeScannerView::buildButtons(const ColorScheme& scheme)
{
    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);

    QPushButton* select = iconButton(tr("Select"), QStringLiteral("check"), scheme, buttons);
    QPushButton* again = iconButton(tr("New"), QStringLiteral("autorenew"), scheme, buttons);
    connect(select, &QPushButton::clicked, this,
            [this] { emit closed(QString::fromStdString(_state.scannedValue())); });
    connect(again, &QPushButton::clicked, this, [this] {
        _state.newScan();
        showValue();
    });
    auto* choice = new QHBoxLayout;  // spread around: half gaps at the ends
    // Stretches of 1, 2 and 1 share the free width: 80 spare pixels become gaps of 20, 40 and 20.
    choice->addStretch(1);
    choice->addWidget(select);
    choice->addStretch(2);
    choice->addWidget(again);
    choice->addStretch(1);
    column->addLayout(choice);
    column->addSpacing(int(windowDevice(parentWidget()).defaultFontSize));

    auto* sizes = new QHBoxLayout;  // spread evenly
    sizes->addStretch(1);
    const std::pair<QString, double> kSizes[] = {{tr("Small"), BarcodeScannerState::kSmallView},
                                                 {tr("Standard"), BarcodeScannerState::kStandardView},
                                                 {tr("Large"), BarcodeScannerState::kLargeView}};
    for (const auto& [text, factor] : kSizes) {
        auto* button = new QPushButton(text, buttons);
        button->setObjectName(text);
        // The factor is captured by value because the array it comes from ends with this method.
        connect(button, &QPushButton::clicked, this, [this, factor] { setViewHeightFactor(factor); });
        sizes->addWidget(button);
        sizes->addStretch(1);
    }
    column->addLayout(sizes);
    return buttons;
}

QPushButton* BarcodeScannerView::button(const QString& text) const
{
    return findChild<QPushButton*>(text);
}

int BarcodeScannerView::viewHeight() const
{
    return _camera->height();
}

// A frame that the state turns down is dropped, not queued. The size and rotation are kept for
// recognitionDone, so they must still belong to the running recognition when it ends. The task
// captures only the frame and not the view.
void BarcodeScannerView::processImage(const QImage& frame, ImageRotation rotation)
{
    if (!_state.acceptFrame())
        return;
    _frameSize = {double(frame.width()), double(frame.height())};
    _frameRotation = rotation;
    _recognition.setFuture(QtConcurrent::run([frame] { return recogniseBarcodes(frame); }));
}

// Waits for a running recognition and handles its result before returning. Waiting alone is not
// enough: the watcher learns of the end through a posted event, so that event is delivered here at
// once, which leads to recognitionDone.
void BarcodeScannerView::finishRecognition()
{
    if (!_state.isBusy())
        return;
    _recognition.waitForFinished();
    QCoreApplication::sendPostedEvents(&_recognition);
}

void BarcodeScannerView::recognitionDone()
{
    if (!_state.isBusy())
        return;
    const Outcome outcome = _recognition.result();
    // After a failure the last overlay and value stay on screen.
    if (!outcome) {
        _state.recognitionFailed();
        return;
    }
    // The state must take in the result first, since the overlay and the value shown next are read
    // from it.
    _state.recognised(*outcome, _frameSize, _frameRotation);
    _camera->setOverlay(*_state.overlay());
    showValue();
}

void BarcodeScannerView::setViewHeightFactor(double factor)
{
    _state.setViewHeightFactor(factor);
    // With a factor of 0.5 and a device height of 900 the view is 450 high. An unknown height
    // counts as 0, which is why showEvent applies the factor again.
    _camera->setFixedHeight(int(factor * windowDevice(this).deviceHeight.value_or(0)));
}

void BarcodeScannerView::showEvent(QShowEvent* event)
{
    setViewHeightFactor(_state.viewHeightFactor());  // the window's height is known now
    QWidget::showEvent(event);
}

void BarcodeScannerView::showValue()
{
    _value->setText(QString::fromUtf8(kValuePrefix) + QString::fromStdString(_state.scannedValue()));
}

}  // namespace plexar
