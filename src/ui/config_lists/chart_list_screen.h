#pragma once
// The configured charts as a list, all of them or those of one module and application; a
// tap opens the chart full screen. On its own it has the title bar "Charts List" with a
// search of the chart configurations; inside a module dashboard's tab it has none.
#include <optional>
#include <string>

#include "ui/common/screen_context.h"
#include "ui/config_lists/config_list_screen.h"

namespace plexar {

struct ChartHeader;

class ChartListScreen final : public ConfigListScreen {
    Q_OBJECT
public:
    ChartListScreen(const ScreenContext& screens, std::optional<std::string> moduleName = std::nullopt,
                    bool isEmbedded = false, std::optional<std::string> applicationCode = std::nullopt,
                    QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Charts List";

private:
    void open(const ChartHeader& chart);
};

}  // namespace plexar
