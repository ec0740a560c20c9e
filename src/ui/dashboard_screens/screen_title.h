#pragma once
// The title of a working screen's app bar, with the ways out of it: back, the instance's
// current dashboard, a restart of the whole application and the list of all dashboards.
// Above a width of 600 they are icon buttons in a row before the title; at 600 and below,
// back stays a button, the others sit in a popup menu and the title takes at most 30 %
// of the width, cut with an ellipsis. Back shows only while the screen has a way back
// (BackButton); on the dashboard itself the current-dashboard action is left out.
#include <QWidget>

#include <optional>

#include "core/definition/app_instance.h"
#include "core/util/device_details.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"

class QLabel;
class QMenu;
class QToolButton;

namespace plexar {

class BackButton;

struct ScreenTitleOptions {
    bool onCurrentDashboard = false;  // the title of the instance's dashboard
};

class ScreenTitle final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kWideFrom = 601;

    // Without an instance the dashboard action opens the local instance's dashboard.
    ScreenTitle(const ScreenContext& screens, const QString& title, std::optional<AppInstance> appInstance,
                const DeviceDetails& device, ScreenTitleOptions options = {}, QWidget* parent = nullptr);

    bool isWide() const { return _wide; }
    QLabel* titleLabel() const { return _title; }
    QToolButton* backButton() const { return _back; }
    // The wide layout's action buttons; none in the narrow one (no dashboard button on
    // the dashboard itself).
    QToolButton* dashboardButton() const { return _dashboard; }
    QToolButton* restartButton() const { return _restart; }
    QToolButton* allDashboardsButton() const { return _allDashboards; }
    // The narrow layout's menu; none in the wide one.
    QMenu* menu() const { return _menu; }
    const AppInstance& instance() const { return _instance; }

    // The narrow menu's entries: (form action, tooltip) in order.
    static QList<QPair<FormAction, QString>> popupMenuEntries();

    void goBack();
    void goToDashboard();
    void restartApplication();
    void openAllDashboards();

private:
    void buildWide();
    void buildNarrow(const DeviceDetails& device);
    QToolButton* iconButton(const QString& icon, const QString& tooltip, const QColor& color);

    ScreenContext _screens;
    AppInstance _instance;
    ScreenTitleOptions _options;
    bool _wide;
    QLabel* _title = nullptr;
    QToolButton* _back = nullptr;
    BackButton* _way = nullptr;
    QToolButton* _dashboard = nullptr;
    QToolButton* _restart = nullptr;
    QToolButton* _allDashboards = nullptr;
    QMenu* _menu = nullptr;
};

}  // namespace plexar
