#pragma once
// The bell of the dashboards' app bars: a badge with the number of rows that the saved
// search flagged for notification gives, counted on the core worker when the bell is made
// and again every hour. A failed count leaves the last number. A click opens that saved
// search's results, or says that no notification is set up.
#include <QWidget>
#include <chrono>
#include <optional>

#include "core/dashboard/notification_count.h"
#include "ui/common/screen_context.h"
#include "ui/common/worker_owned.h"

class QLabel;
class QToolButton;

namespace plexar {

class PollTimer;

class NotificationIcon final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPollInterval{3600};
    static constexpr const char* kNoSettingsTitle = "No notification settings found";
    static constexpr const char* kNoSettingsMessage = "Notification is not defined for you in this application";

    // `source` gives the count; none: the saved searches of the worker's session. `timer`
    // (taken over) paces the recounts; none: a real timer.
    NotificationIcon(const ScreenContext& screens, std::optional<NotificationSource> source = {},
                     PollTimer* timer = nullptr, QWidget* parent = nullptr);

    // The badge's text: "…" until the first count has arrived.
    QString badgeText() const;
    QToolButton* bell() const { return _bell; }

signals:
    // A count has ended, successfully or not.
    void counted();

private:
    void count();
    void open();

    ScreenContext _screens;
    WorkerOwned<NotificationCounter> _counter;  // made and used on the worker
    QToolButton* _bell;
    QLabel* _badge;
};

}  // namespace plexar
