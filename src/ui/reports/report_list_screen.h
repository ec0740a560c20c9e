#pragma once
// The reports of one module as a list; a tap opens the report. On its own it has the
// title bar "Reports List" with a search of the report configurations; inside a module
// dashboard's tab it has none.
#include <optional>
#include <string>

#include "ui/common/screen_context.h"
#include "ui/config_lists/config_list_screen.h"

namespace plexar {

struct ReportHeader;

class ReportListScreen final : public ConfigListScreen {
    Q_OBJECT
public:
    ReportListScreen(const ScreenContext& screens, std::optional<std::string> moduleName, bool isEmbedded,
                     std::optional<std::string> applicationCode, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Reports List";

private:
    void open(const ReportHeader& report);
};

}  // namespace plexar
