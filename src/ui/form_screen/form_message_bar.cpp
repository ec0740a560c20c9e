/*
 * Shows the session's current form message as one line in a bar laid over a form's body. The
 * constructor subscribes on the worker; on each change the text and colour are read there, sent to
 * the screen thread and drawn by showMessage, which also shows, hides and places the bar. Hiding
 * runs the other way: the click only clears the message on the worker, and the bar goes when that
 * change comes back. The session is reached only inside jobs given to the worker, and these share
 * the subscription's id with the bar.
 */
#include "ui/form_screen/form_message_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <algorithm>

#include "core/form/form_screen_utils.h"
#include "core/form_model/form_screen_rules.h"
#include "core/session/session.h"
#include "core/util/string_extension.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/on_screen.h"
#include "ui/dialogs/message_list_dialog.h"
#include "ui/form_lines/floating_buttons.h"

namespace plexar {
namespace {

constexpr int kBottomMargin = 32;

// Text and colour travel as one copy, so the screen thread draws a matching pair without reaching
// into the session.
struct MessageNow {
    std::string text;
    Argb color = 0;
};

MessageNow currentMessage(Session& session)
{
    return {session.formMessages().text(), session.formMessages().formMessageBackgroundColor()};
}

// A label that shows its text on one line, cut with "…" at its width.
class OneLine final : public QLabel {
public:
    explicit OneLine(QWidget* parent) : QLabel(parent)
    {
        // With its width hint ignored, a long message cannot widen the bar: the label takes the
        // room the layout leaves and the text is cut to that.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setTextFormat(Qt::PlainText);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    void setLine(const QString& text)
    {
        // The full text is kept apart because the label's own text is already cut and could not
        // grow back when the bar widens.
        _line = text;
        setToolTip(text);
        elide();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        elide();
    }

private:
    void elide() { setText(fontMetrics().elidedText(_line, Qt::ElideRight, std::max(0, contentsRect().width()))); }

    QString _line;
};

// The message's lines joined on one line.
QString oneLine(const QString& text)
{
    // Blank lines are dropped and the rest trimmed: a first line "Saved", an empty one and "  2
    // rows" become "Saved · 2 rows".
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines.join(QStringLiteral(" \u00B7 "));
}

QToolButton* iconButton(const QString& text, const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// The subscription's id sits in a shared int because the worker's jobs may outlive the bar; -1
// means not subscribed yet. The bottom distance adds up once: a width of 500 with an offset of 10
// gives 24 + 10 + 32 = 66, a width of 1200 gives 42.
FormMessageBar::FormMessageBar(const ScreenContext& screens, double deviceWidth, int bottomOffset, QWidget* parent,
                               int width)
    : QFrame(parent),
      _screens(screens),
      _subscription(std::make_shared<int>(-1)),
      _bottomDistance((deviceWidth <= 600 ? 24 : 0) + bottomOffset + kBottomMargin),
      _maxWidth(width)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 4, 8, 4);
    if (parent)
        parent->installEventFilter(this);
    _viewAll = iconButton(QStringLiteral("☰"), QStringLiteral("View all messages"), this);
    _hide = iconButton(QStringLiteral("✕"), QStringLiteral("Hide messages"), this);
    layout->addWidget(_viewAll);
    layout->addWidget(_hide);
    setAutoFillBackground(true);
    setVisible(false);
    connect(_hide, &QToolButton::clicked, this, &FormMessageBar::hideMessages);
    connect(_viewAll, &QToolButton::clicked, this, &FormMessageBar::viewAllMessages);

    // Every change of the message, heard on the worker, is redrawn here, unless the bar
    // is gone by then.
    QPointer<FormMessageBar> self(this);
    const auto deliver = [self](const MessageNow& now) {
        runOnScreen(self, [now](FormMessageBar& bar) { bar.showMessage(QString::fromStdString(now.text), now.color); });
    };
    // The callback ignores the text it is handed and reads the message again, so that its colour
    // comes along.
    _screens.worker().post([subscription = _subscription, deliver](Session& session) {
        *subscription = session.formMessages().subscribe(
            [deliver, &session](const std::string&) { deliver(currentMessage(session)); });
        // Draws a message that was already there when the bar was made, without waiting for the
        // next change.
        deliver(currentMessage(session));
    });
}

FormMessageBar* FormMessageBar::overBody(const ScreenContext& screens, QWidget* body, double deviceWidth,
                                         SearchResultDisplayType display)
{
    const MessageBarPlacement place = FormScreenRules::messageBarPlacement(deviceWidth, display);
    return new FormMessageBar(screens, deviceWidth, static_cast<int>(place.bottomOffset), body,
                              static_cast<int>(place.width));
}

FormMessageBar::~FormMessageBar()
{
    // The job holds its own share of the id and uses nothing of the bar, which is gone when the
    // job runs late.
    _screens.worker().post([subscription = _subscription](Session& session) {
        if (*subscription >= 0)
            session.formMessages().unsubscribe(*subscription);
    });
}

bool FormMessageBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeOverParent();
    // The body still gets its event: the bar only watches it.
    return QFrame::eventFilter(watched, event);
}

// The distance from the bottom is fixed when the bar is made; only the body's size moves it.
// It ends where the column of the body's floating buttons begins: neither lies over the other.
void FormMessageBar::placeOverParent()
{
    const QWidget* body = parentWidget();
    if (!body)
        return;
    // With a body 800 wide, a holder ending at 790 and a column of 60, the right edge becomes 730;
    // a bar of at most 400 then spans 330 to 730.
    int right = body->width();
    for (const FloatingButtons* buttons : body->findChildren<FloatingButtons*>()) {
        const QWidget* holder = buttons->parentWidget();
        // Asked relative to the body, so buttons count even while the body itself is still hidden.
        if (buttons->isVisibleTo(body))
            right = std::min(right, holder->mapTo(body, QPoint(holder->width(), 0)).x() - buttons->columnWidth());
    }
    const int width = std::min(_maxWidth, right);
    const int height = sizeHint().height();
    setGeometry(right - width, body->height() - height - _bottomDistance, width, height);
    raise();
}

QString FormMessageBar::shownLine() const
{
    return _text ? _text->text() : QString();
}

// The line is made with the first message: most bars never show one.
QLabel* FormMessageBar::textLine()
{
    if (!_text) {
        _text = new OneLine(this);
        _text->setObjectName(QStringLiteral("messageLine"));
        // Goes in ahead of the two buttons the constructor added, and its stretch gives it all the
        // spare width.
        static_cast<QHBoxLayout*>(layout())->insertWidget(0, _text, 1);
    }
    return _text;
}

QColor FormMessageBar::color() const
{
    return _color;
}

void FormMessageBar::showMessage(const QString& text, unsigned int argb)
{
    const bool shown = StringExtension::isNotNull(text.toStdString());
    _message = shown ? text : QString();
    // Once the line exists, an empty message must reach it too, or the old text would stay in it.
    if (shown || _text)
        static_cast<OneLine*>(textLine())->setLine(oneLine(_message));
    _color = toQColor(argb);
    QPalette colours = palette();
    // The frame fills its background with this palette role, as the constructor asked for.
    colours.setColor(QPalette::Window, _color);
    setPalette(colours);
    // White on a dark message colour, black on a light one (the success green, the failure orange);
    // under the pointer and pressed the buttons stay on the bar's colour, outlined in their own.
    const QString textColour = textColorOn(_color).name();
    for (QToolButton* button : {_viewAll, _hide})
        button->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; background: transparent;"
                                             " border: 1px solid transparent; border-radius: 2px; }"
                                             " QToolButton:hover, QToolButton:pressed { border-color: %1; }")
                                  .arg(textColour));
    if (_text)
        _text->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(textColour));
    // Placing comes last because the bar's height is taken from its size hint, which depends on
    // the line and styles set above.
    setVisible(shown);
    if (shown)
        placeOverParent();
}

void FormMessageBar::hideMessages()
{
    _screens.worker().post([](Session& session) { session.formMessages().clearText(); });
}

void FormMessageBar::viewAllMessages()
{
    QPointer<FormMessageBar> self(this);
    _screens.worker().call<std::vector<std::string>>(
        [](Session& session) { return session.formMessages().sessionFormMessages(); }, this,
        [self](std::vector<std::string> messages) {
            QStringList list;
            for (const auto& message : messages)
                list << QString::fromStdString(message);
            auto* window = new MessageListDialog(QStringLiteral("Messages of this session"), list,
                                                 QStringLiteral("No messages yet"), self);
            // Opening does not block, so the signal below goes out while the list is still on
            // screen; the window frees itself when closed instead of staying with the bar.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->open();
            emit self->allMessagesShown(list);
        });
}

}  // namespace plexar
