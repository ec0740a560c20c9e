#pragma once
// The keyboard's walk round a window: Tab from the control with the focus along the
// window's Tab order back to it, then Shift+Tab the same way round. Shift+Tab visits what
// Tab visits, in reverse, and every stop shows that it has the focus: pictured with the
// focus and without it, what the focus changes there reaches 3:1 against what was drawn
// before over at least a thin outline's worth of pixels (all of its outline for a small
// stop).
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/session/readable_colors.h"
#include "support/drawn_contrast.h"

namespace plexar::test {

// A stop as a message names it: its class, its words or its name, and what holds it.
inline QString focusStopName(const QWidget* stop)
{
    if (!stop)
        return QStringLiteral("<nothing>");
    QString said = stop->property("text").toString();
    if (said.isEmpty())
        said = stop->toolTip();
    if (said.isEmpty())
        said = stop->objectName();
    const QWidget* holder = stop->parentWidget();
    while (holder && holder->objectName().isEmpty() && holder->parentWidget())
        holder = holder->parentWidget();
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(stop->metaObject()->className()), said.left(30),
             holder ? holder->objectName() : QString());
}

struct FocusWalk {
    QStringList forwards;   // the stops from the first one, in the order Tab reached them
    QStringList backwards;  // the same, in the order Shift+Tab reached them
    QStringList unseen;     // stops whose focus does not show, with what it changes
    bool closed = true;     // each walk came back to the first stop

    // Shift+Tab's stops after the first one, reversed: Tab's, when the walks mirror.
    QStringList backwardsReversed() const
    {
        QStringList reversed = backwards.mid(1);
        std::reverse(reversed.begin(), reversed.end());
        return QStringList{backwards.value(0)} + reversed;
    }
};

// Presses Tab (with `backwards`, Shift+Tab) on the control with the focus until the focus
// is on a control that `wanted` takes, as a user moves along the controls of a window;
// that control, or none (and a test failure naming the stops passed) after `most` presses.
inline QWidget* tabUntil(const std::function<bool(QWidget&)>& wanted, const std::function<void()>& settle,
                         bool backwards = false, int most = 150)
{
    QStringList passed;
    for (int step = 0; step <= most; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        if (wanted(*focused))
            return focused;
        passed << focusStopName(focused);
        QTest::keyClick(focused, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        settle();
    }
    ADD_FAILURE() << "Tab did not reach the control; it passed\n" << passed.join("\n").toStdString();
    return nullptr;
}

// How many pixels of the stop, as its window shows it, change by 3:1 or more between
// the stop with the focus and without it, and how many they must be at least.
inline std::pair<int, int> focusShownBy(QWidget& stop, const std::function<void()>& settle)
{
    // The part of the stop its window shows: its box within the boxes of what holds it.
    QWidget* window = stop.window();
    QRect area(stop.mapTo(window, QPoint(0, 0)), stop.size());
    for (const QWidget* holder = stop.parentWidget(); holder && holder != window; holder = holder->parentWidget())
        area &= QRect(holder->mapTo(window, QPoint(0, 0)), holder->size());
    const QImage focused = window->grab().toImage();
    stop.clearFocus();
    settle();
    const QImage plain = window->grab().toImage();
    stop.setFocus(Qt::OtherFocusReason);
    settle();
    const int needed = std::min(2 * (area.width() + area.height()), 96);
    return {area.isEmpty() ? 0 : pixelsChangedBy(plain, focused, area, kIconContrast), std::max(needed, 1)};
}

// Walks round the window of the control with the focus, by Tab and then by Shift+Tab;
// with `measure`, each stop Tab reaches is pictured with the focus and without it.
inline FocusWalk walkTheFocus(const std::function<void()>& settle, bool measure = true, int most = 300)
{
    FocusWalk walk;
    const QPointer<QWidget> first = QApplication::focusWidget();
    if (!first) {
        walk.closed = false;
        return walk;
    }
    for (const bool forwards : {true, false}) {
        QStringList& stops = forwards ? walk.forwards : walk.backwards;
        stops << focusStopName(first);
        for (int step = 0; step < most; ++step) {
            QWidget* stop = QApplication::focusWidget();
            if (!stop || (step > 0 && stop == first))
                break;
            if (step > 0)
                stops << focusStopName(stop);
            if (forwards && measure) {
                const auto [changed, needed] = focusShownBy(*stop, settle);
                if (changed < needed)
                    walk.unseen << QStringLiteral("%1: %2 of %3 pixels").arg(focusStopName(stop)).arg(changed).arg(needed);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forwards ? Qt::NoModifier : Qt::ShiftModifier);
            settle();
        }
        walk.closed = walk.closed && QApplication::focusWidget() == first;
        if (first && QApplication::focusWidget() != first)
            first->setFocus(Qt::OtherFocusReason);
    }
    return walk;
}

// The walk round the window of the control with the focus mirrors and shows every stop;
// `where` names the screen in the messages.
inline void expectFocusWalkMirroredAndShown(const std::function<void()>& settle, const std::string& where,
                                            bool measure = true)
{
    const FocusWalk walk = walkTheFocus(settle, measure);
    EXPECT_TRUE(walk.closed) << where << ": Tab or Shift+Tab did not come round to the first stop\n"
                             << walk.forwards.join("\n").toStdString();
    EXPECT_GT(walk.forwards.size(), 1) << where;
    EXPECT_EQ(walk.backwardsReversed().join("\n").toStdString(), walk.forwards.join("\n").toStdString())
        << where << ": Shift+Tab does not visit what Tab visits, in reverse";
    EXPECT_TRUE(walk.unseen.isEmpty()) << where << ": the focus does not show on\n"
                                       << walk.unseen.join("\n").toStdString();
}

}  // namespace plexar::test
