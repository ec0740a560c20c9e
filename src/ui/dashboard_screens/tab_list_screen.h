#pragma once
// Every tab page as a list; a tap opens the page with its own title bar. The title bar
// "Tab List" has a search of the tab_header records.
#include "ui/common/screen_context.h"
#include "ui/config_lists/config_list_screen.h"

namespace plexar {

struct TabHeader;

class TabListScreen final : public ConfigListScreen {
    Q_OBJECT
public:
    explicit TabListScreen(const ScreenContext& screens, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Tab List";

private:
    void open(const TabHeader& header);
};

}  // namespace plexar
