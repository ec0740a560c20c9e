#include "ui/common/bottom_sheets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/form_model/form_navigator.h"
#include "core/session/color_schemes.h"
#include "ui/common/argb_color.h"
#include "ui/common/escape_closes.h"
#include "ui/common/message_sheet.h"
#include "ui/common/modal_overlay.h"
#include "ui/common/overlay_anchor.h"
#include "ui/common/screen_look.h"

namespace plexar {

namespace {

constexpr double kDefaultSheetOpacity = 0.8;
constexpr Argb kShade = 0x8A000000;  // black at 54 %

// Takes the overlay off the screen at once and deletes it later. Deleting alone would
// leave it drawn while a dialog opened next runs its own event loop, which deletes nothing
// that was let go before it.
void closeNow(QWidget* overlay)
{
    overlay->hide();
    overlay->deleteLater();
}

// Covers the window, dims it and swallows clicks; a click on the shade itself closes it.
// The keyboard stays on the sheet while it is open.
class ModalShade final : public ModalOverlay {
public:
    explicit ModalShade(QWidget* window) : ModalOverlay(window)
    {
        setAttribute(Qt::WA_NoMousePropagation);
        new OverlayAnchor(this, OverlayAnchor::Area::Whole);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), toQColor(kShade)); }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        closeNow(this);
    }
};

}  // namespace

MessageSheet* showBottomSheet(const ScreenLook& look, QWidget* context, const QString& text,
                              const BottomSheetOptions& options)
{
    QWidget* window = context->window();
    for (MessageSheet* showing : window->findChildren<MessageSheet*>(Qt::FindDirectChildrenOnly))
        delete showing;
    const QColor color = options.color.value_or(withOpacity(look.scheme.headerBg, kDefaultSheetOpacity));
    auto* sheet = new MessageSheet(color, options.showLoading, text, options.hideCloseButton, look, window);
    QObject::connect(sheet, &MessageSheet::closeRequested, sheet, [sheet] { closeNow(sheet); });
    new OverlayAnchor(sheet, OverlayAnchor::Area::Bottom);
    closeOnEscape(sheet);
    sheet->show();
    return sheet;
}

MessageSheet* showFailure(const ScreenLook& look, QWidget* context, const std::string& text)
{
    return showBottomSheet(look, context, QString::fromStdString(text),
                           {.color = QColor::fromRgba(kFailureDeepOrange)});
}

MessageSheet* showCustomModalBottomSheet(const ScreenLook& look, QWidget* context, const QString& text,
                                         const ModalSheetOptions& options)
{
    auto* shade = new ModalShade(context->window());
    auto* sheet = new MessageSheet(options.color, options.showLoading, text, false, look, shade);
    sheet->setAttribute(Qt::WA_NoMousePropagation);  // clicks on the sheet leave it open
    QObject::connect(sheet, &MessageSheet::closeRequested, shade, [shade] { closeNow(shade); });
    new OverlayAnchor(sheet, OverlayAnchor::Area::Bottom);
    closeOnEscape(shade);
    shade->show();
    sheet->show();
    shade->takeFocus(sheet->closeButton());
    return sheet;
}

}  // namespace plexar
