#pragma once
// One report as a row of tabs, one per search or saved query the report computes. Each
// tab's heading shows its title (cut to 20 characters), its row count and a refresh
// button that computes the report again.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/definition/report_header.h"
#include "core/output/menu_and_search_result.h"
#include "core/util/result.h"
#include "ui/common/screen_context.h"

class QVBoxLayout;
class QTabWidget;

namespace plexar {

struct ReportScreenInputs {
    std::int64_t reportHeaderId = 0;
    std::optional<std::string> reportName{};
    bool showAppBar = true;
    std::optional<ReportHeader> reportHeader{};
};

class ReportScreen final : public QWidget {
    Q_OBJECT
public:
    ReportScreen(const ScreenContext& screens, ReportScreenInputs inputs, QWidget* parent = nullptr);

    static constexpr const char* kNoReport = "No default report is defined for this module.";
    static constexpr const char* kNoResults = "No results found for the saved query. Have you logged into the instance?";
    static constexpr const char* kRefreshing = "Refreshing report data";

    static QString titleFor(const std::optional<std::string>& reportName);
    // The tab view, when the report has tabs.
    QTabWidget* tabs() const { return _tabs; }
    // Computes the report again under a progress pop-up, then shows the new tabs; first,
    // when a record open in the tabs holds typed changes, once the user agrees to drop it.
    void refresh();

signals:
    // The tabs, or the text without any, are shown.
    void reportShown();

private:
    void compute(std::function<void()> done);
    void showTabs(Result<std::vector<MenuAndSearchResult>> read);
    QWidget* tabPage(const MenuAndSearchResult& tab);

    ScreenContext _screens;
    ReportScreenInputs _inputs;
    QVBoxLayout* _body;
    QTabWidget* _tabs = nullptr;
};

}  // namespace plexar
