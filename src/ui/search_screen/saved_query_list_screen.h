#pragma once
// "Saved Queries": the saved searches of one module of an application (all of them
// without either) as list rows; a tap opens the query's fresh result on a page of its
// own. On its own it has a title bar whose search icon edits the saved searches as
// records; inside another page it has none.
#include <optional>
#include <string>

#include "ui/common/screen_context.h"
#include "ui/config_lists/config_list_screen.h"

namespace plexar {

struct SavedSearchResult;

class SavedQueryListScreen final : public ConfigListScreen {
    Q_OBJECT
public:
    SavedQueryListScreen(const ScreenContext& screens, std::optional<std::string> moduleName, bool isEmbedded,
                         std::optional<std::string> applicationCode, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Saved Queries";

private:
    void open(const SavedSearchResult& query);
};

}  // namespace plexar
