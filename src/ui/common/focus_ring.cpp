/*
 * Keeps a two-coloured frame on the widget with the keyboard focus. The application's focusChanged
 * signal drives follow(), which drops the old overlay and lays a new one as a child of the widget
 * that gained the focus. While it is there, an event filter on that widget refits the overlay
 * through fit().
 */
#include "ui/common/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>
#include <QWidget>

#include "ui/common/argb_color.h"

namespace plexar {
namespace {

constexpr int kOuterWidth = 2;
constexpr int kInnerWidth = 2;

// The drawing of the ring, a child of the focused control laid over all of it.
class RingOverlay final : public QWidget {
public:
    explicit RingOverlay(QWidget& control) : QWidget(&control)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        fit();
    }

    void fit()
    {
        // The overlay is a child, so the control's own rect serves as its geometry unchanged;
        // raise() puts it back above children added since.
        setGeometry(parentWidget()->rect());
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QRect ringed = rect();
        if (const auto* tabs = qobject_cast<const QTabBar*>(parentWidget()); tabs && tabs->currentIndex() >= 0)
            ringed = tabs->tabRect(tabs->currentIndex());
        const QColor outer = QApplication::palette().color(QPalette::Highlight);
        const QColor inner = textColorOn(outer);
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        // Two nested rectangles in one path leave the inner one unfilled under the default
        // odd-even rule: a 100 by 30 box with width 2 is painted except for its middle 96 by 26.
        const auto frame = [&painter](const QRect& box, int width, const QColor& colour) {
            QPainterPath path;
            path.addRect(box);
            path.addRect(box.adjusted(width, width, -width, -width));
            painter.fillPath(path, colour);
        };
        frame(ringed, kOuterWidth, outer);
        frame(ringed.adjusted(kOuterWidth, kOuterWidth, -kOuterWidth, -kOuterWidth), kInnerWidth, inner);
    }
};

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

QWidget* FocusRing::shownOn() const
{
    return _ring ? _ring->parentWidget() : nullptr;
}

void FocusRing::follow(QWidget* focused)
{
    // This comes before the delete, since shownOn() finds the old control through the ring.
    if (QWidget* before = shownOn())
        before->removeEventFilter(this);
    delete _ring;
    if (!focused)
        return;
    // Only a RingOverlay is ever put in _ring; the static_cast in eventFilter() relies on that.
    _ring = new RingOverlay(*focused);
    _ring->show();
    focused->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    // A control that grows or gains a child (a scroll bar) keeps the ring over all of it.
    if (watched == shownOn() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        static_cast<RingOverlay*>(_ring.data())->fit();
    return QObject::eventFilter(watched, event);
}

}  // namespace plexar
