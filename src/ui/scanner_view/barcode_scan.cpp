/*
 * Hosts the barcode scanner, or a message page when there is no camera or it does not start, and
 * reports the end through the finished signal. The constructor makes the frame source, lists its
 * cameras and picks which of the two to show. asPage and scanInDialog wrap the same widget and
 * differ in how they answer finished: one pops the navigator, the other stores the value and
 * closes the dialog.
 */
#include "ui/scanner_view/barcode_scan.h"

#include <QDialog>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/frame_source.h"
#include "ui/common/screen_navigator.h"
#include "ui/file_browser/notice_card.h"
#include "ui/scanner_view/barcode_scanner_view.h"
#include "ui/scanner_view/camera_view.h"
#include "ui/scanner_view/scan_title_bar.h"

namespace plexar {
namespace {

constexpr QSize kDialogSize{720, 760};

}  // namespace

BarcodeScan::BarcodeScan(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _source(screens.frameSources()())
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto cameras = _source->cameras();
    if (cameras.empty()) {
        column->addWidget(buildNoCamera(QString::fromUtf8(kNoCamera)));
        return;
    }
    _scanner = new BarcodeScannerView(*_source, cameras, screens.colorScheme(), this);
    // The scanner is deleted and its pointer cleared, so scannerView() gives null on the message
    // page in this case too.
    if (!_scanner->cameraView()->isStarted()) {
        delete _scanner;
        _scanner = nullptr;
        column->addWidget(buildNoCamera(QString::fromUtf8(kCameraFailed)));
        return;
    }
    connect(_scanner, &BarcodeScannerView::closed, this, [this](const QString& value) { emit finished(value); });
    column->addWidget(_scanner);
}

// Members are destroyed before the QWidget base deletes its children. Left to the base, the
// scanner would outlive _source, to which it was given a reference. The pointer is null on the
// message page, where the delete does nothing.
BarcodeScan::~BarcodeScan()
{
    delete _scanner;  // stops the camera while its source still exists
}

QWidget* BarcodeScan::buildNoCamera(const QString& message)
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    QToolButton* back = nullptr;
    column->addWidget(scanTitleBar(page, &back, _screens.colorScheme()));
    connect(back, &QToolButton::clicked, this, [this] { emit finished(std::nullopt); });
    column->addStretch();
    column->addWidget(new NoticeCard(message, {}, page, QStringLiteral("no_photography")), 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

BarcodeScan* BarcodeScan::asPage(const ScreenContext& screens)
{
    auto* page = new BarcodeScan(screens);
    connect(page, &BarcodeScan::finished, page, [page] {
        if (auto* navigator = ScreenNavigator::of(page))
            navigator->pop();
    });
    return page;
}

std::optional<QString> BarcodeScan::scanInDialog(const ScreenContext& screens, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Scan"));
    dialog.resize(kDialogSize);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new BarcodeScan(screens, &dialog);
    layout->addWidget(page);
    std::optional<QString> scanned;
    connect(page, &BarcodeScan::finished, &dialog, [&](const std::optional<QString>& value) {
        scanned = value;
        dialog.accept();
    });
    // exec blocks until the dialog closes, so the handler may write to the local by reference.
    // Closing the dialog by its window button leaves `scanned` empty.
    dialog.exec();
    return scanned;
}

}  // namespace plexar
