#pragma once
// A repeating timer behind an interface, so that what polls can be driven by hand in tests.
#include <QObject>
#include <QTimer>
#include <chrono>

namespace plexar {

class PollTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Fires `timeout` every `interval` from now on.
    virtual void start(std::chrono::milliseconds interval) = 0;

signals:
    void timeout();
};

class QtPollTimer final : public PollTimer {
    Q_OBJECT
public:
    explicit QtPollTimer(QObject* parent = nullptr) : PollTimer(parent)
    {
        connect(&_timer, &QTimer::timeout, this, &PollTimer::timeout);
    }
    void start(std::chrono::milliseconds interval) override { _timer.start(interval); }

private:
    QTimer _timer;
};

}  // namespace plexar
