#include "ui/common/message_sheet.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "ui/common/argb_color.h"
#include "ui/common/progress_indicators.h"
#include "ui/common/screen_look.h"
#include "ui/common/text_styles.h"

namespace plexar {

namespace {

constexpr int kRingMargin = 16;
constexpr double kTextSize = 16;
constexpr int kGap = 16;

}  // namespace

MessageSheet::MessageSheet(const QColor& color, bool showLoading, const QString& text,
                           bool hideCloseButton, const ScreenLook& look, QWidget* parent)
    : QFrame(parent), _color(color), _text(new QLabel(text)),
      _progress(showProgressIndicator(showLoading, look.scheme))
{
    const ColorScheme& scheme = look.scheme;
    setFixedHeight(kHeight);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, kGap);
    column->setSpacing(0);
    column->addStretch();
    if (_progress) {
        column->addSpacing(kRingMargin);
        column->addWidget(_progress, 0, Qt::AlignHCenter);
        column->addSpacing(kRingMargin);
    }
    _text->setWordWrap(true);
    _text->setAlignment(Qt::AlignCenter);
    _text->setContentsMargins(32, 16, 16, 0);
    // The sheet's colour, translucent, is drawn over the page: the words take the header's
    // text colour where it reads on that, else black or white.
    const Argb drawn = drawnOver(color.rgba(), palette().color(QPalette::Window).rgba());
    DeviceTextStyle{toQColor(readableOn(drawn, scheme.headerText, kTextContrast)), kTextSize}.applyTo(*_text);
    column->addWidget(_text);
    column->addSpacing(kGap);
    if (!hideCloseButton) {
        _close = new QPushButton(QStringLiteral("Close Message"));
        const QColor button = toQColor(scheme.icon);
        // Its edge shows on the sheet, in a shade of its fill where the fill itself does not.
        _close->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; }")
                                  .arg(cssColor(button), cssColor(textColorOn(button)),
                                       cssColor(toQColor(buttonEdge(scheme.icon, drawn)))));
        _close->setFont(look.text.normalTextWhite.font());
        connect(_close, &QPushButton::clicked, this, &MessageSheet::closeRequested);
        column->addWidget(_close, 0, Qt::AlignHCenter);
    }
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);  // setWidget turned it on; the sheet paints the colour
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

QString MessageSheet::text() const
{
    return _text->text();
}

void MessageSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _color);
}

}  // namespace plexar
