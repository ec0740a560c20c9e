#pragma once
// The clock of Qt's animations, moved by the test instead of by real time. While one is
// alive, the animations of the thread advance only when the test calls advanceBy().
#include <QAbstractAnimation>
#include <QCoreApplication>
#include <chrono>

namespace plexar::test {

class ManualAnimationClock final : public QAnimationDriver {
public:
    ManualAnimationClock()
    {
        // Lets animations that ended before take their leave of the real-time clock, so
        // that the first step starts from nothing.
        QCoreApplication::processEvents();
        install();
    }
    ~ManualAnimationClock() override { uninstall(); }
    ManualAnimationClock(const ManualAnimationClock&) = delete;
    ManualAnimationClock& operator=(const ManualAnimationClock&) = delete;

    // Moves time on by `span`, one screen frame after another, as a display would.
    void advanceBy(std::chrono::milliseconds span)
    {
        // An animation started since the last step reaches the clock through a chain of
        // queued calls, each of which is run by its own round of the event loop.
        for (int round = 0; round < kStartRounds; ++round)
            QCoreApplication::processEvents();
        for (qint64 left = span.count(); left > 0 && isRunning(); left -= kFrameMs) {
            _now += qMin(left, kFrameMs);
            advanceAnimation();
            QCoreApplication::processEvents();  // layouts and paints between frames
        }
    }

    qint64 elapsed() const override { return _now; }

protected:
    void start() override
    {
        _now = 0;
        QAnimationDriver::start();
    }

private:
    static constexpr qint64 kFrameMs = 16;
    static constexpr int kStartRounds = 3;
    qint64 _now = 0;
};

}  // namespace plexar::test
