#pragma once
// The content of one module group's tab: its module buttons and, on a window wider than
// 600, the group's message tiles below them and its charts beside them, each column 0.48
// of the window wide (the whole width when charts are hidden).
#include <QWidget>

#include "ui/common/screen_context.h"
#include "ui/dashboard_screens/module_navigation_list.h"

namespace plexar {

class ChartForModule;
class MessageForModule;

class DashboardNavigationList final : public QWidget {
    Q_OBJECT
public:
    DashboardNavigationList(const ScreenContext& screens, ModuleListRequest request, bool hideChart = false,
                            QWidget* parent = nullptr);

    ModuleNavigationList* moduleList() const { return _modules; }
    // None on narrow windows and while charts are hidden.
    MessageForModule* messages() const { return _messages; }
    ChartForModule* charts() const { return _charts; }
    // The width of each column.
    int columnWidth() const { return _columnWidth; }

private:
    ModuleNavigationList* _modules;
    MessageForModule* _messages = nullptr;
    ChartForModule* _charts = nullptr;
    int _columnWidth = 0;
};

}  // namespace plexar
