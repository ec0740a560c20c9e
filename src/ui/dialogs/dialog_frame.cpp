/*
 * Builds the shared dialog window: a translucent frameless window holding one styled panel, whose
 * layout is the body that callers fill. Two behaviours are switched on by request. followContent
 * makes layout requests lead to fitContent, and askBeforeClosing makes reject wait for the consent
 * of a hosted screen.
 */
#include "ui/dialogs/dialog_frame.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "core/session/readable_colors.h"
#include "ui/common/asks_before_closing.h"
#include "ui/common/text_styles.h"

namespace plexar {
namespace {

QString cssColour(Argb colour)
{
    return QColor::fromRgba(colour).name(QColor::HexArgb);
}

}  // namespace

DialogFrame::DialogFrame(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::FramelessWindowHint);
    // The window itself paints no background, so the corners outside the panel's rounded border
    // stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("dialogPanel"));
    // The selector names the panel, so the widgets inside it don't get its border and radius too.
    panel->setStyleSheet(QStringLiteral("#dialogPanel { background: %1; border: 1px solid #bdbdbd; border-radius: 10px; }")
                             .arg(palette().color(QPalette::Window).name()));
    outer->addWidget(panel);
    _body = new QVBoxLayout(panel);
    _body->setContentsMargins(20, 16, 20, 16);
    _body->setSpacing(12);
}

QLabel* DialogFrame::addTitle(const QString& text)
{
    auto* title = new QLabel(text);
    title->setObjectName(QStringLiteral("title"));
    QFont font = scaledFont(title->font(), 1.3);
    font.setBold(true);
    title->setFont(font);
    _body->addWidget(title);
    setWindowTitle(text);
    return title;
}

void DialogFrame::followContent()
{
    _followsContent = true;
    if (isVisible())
        fitContent();
}

void DialogFrame::askBeforeClosing(QWidget* screen)
{
    _askedScreen = screen;
}

void DialogFrame::reject()
{
    // The pointer is null when no screen was registered and also once that screen has been
    // destroyed; either way the dialog closes without asking.
    if (!_askedScreen) {
        QDialog::reject();
        return;
    }
    if (_asking)
        return;
    _asking = true;
    // The answer may arrive after the dialog is gone, hence the guarded pointer. The call to
    // QDialog::reject is qualified because the override would ask the question again.
    askScreensWithin(*_askedScreen, [dialog = QPointer<DialogFrame>(this)](bool mayClose) {
        if (!dialog)
            return;
        dialog->_asking = false;
        if (mayClose)
            dialog->QDialog::reject();
    });
}

bool DialogFrame::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && _followsContent && isVisible())
        fitContent();
    return handled;
}

// The place is worked out from the parent's window rather than from where the dialog was:
// a window system may not report a dialog's place, and a bare resize would then put it
// in the screen's corner.
void DialogFrame::fitContent()
{
    layout()->activate();
    // Wrapped text gets taller as it gets narrower, so the height is computed for the current
    // width where the layout supports that.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    // The dialog only grows: content that shrinks leaves its size and place alone.
    if (needed <= height())
        return;
    QRect placed(QPoint(0, 0), QSize(width(), needed));
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    placed.moveCenter(over ? over->geometry().center() : geometry().center());
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: in a room from 0 to 1919, a
        // dialog 400 wide can start at 1520 at most. If it is larger than the room, the outer max
        // wins and its left and top edges stay visible.
        placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
        placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
    }
    setGeometry(placed);
}

QPushButton* DialogFrame::colouredButton(const QString& text, Argb background, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; padding: 8px 18px; }")
            .arg(cssColour(fillUnderWhiteText(background))));
    return button;
}

QPushButton* DialogCloseButton::create(QDialog& dialog, const ColorScheme& scheme)
{
    auto* button = DialogFrame::colouredButton(QStringLiteral("Close"), scheme.headerBg, &dialog);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
    return button;
}

}  // namespace plexar
