#pragma once
// A list of the configuration records of one type: a title bar whose search icon
// searches those records (none inside another page), and a row per record, or a card
// when there are none. The records are read on the worker; each record type says how its
// rows look and what a tap opens.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/definition/menu_path.h"
#include "core/session/local_menu_paths.h"
#include "core/util/result.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_navigator.h"
#include "ui/screen_navigation/navigation_list_tile.h"

class QVBoxLayout;

namespace plexar {

// What a list shows once its records are read.
struct ConfigListRows {
    std::vector<NavigationListTileFields> rows;
    // The card's text when there are no rows.
    std::string noEntriesText;
    // A card below the rows, whatever they are.
    std::optional<std::string> closingCard{};
};

// The title bar's search: the search screen of `pathCode`, under the menu path that
// `menuPath` reads on the worker when it is given.
struct ConfigListSearch {
    std::string pathCode;
    std::function<FoundMenuPath(Session&)> menuPath{};
};

class ConfigListScreen : public QWidget {
    Q_OBJECT
protected:
    // Without a `title` the screen has no title bar.
    ConfigListScreen(const ScreenContext& screens, const std::optional<QString>& title, ConfigListSearch search,
                     QWidget* parent);

    // Reads the records on the worker, then shows the rows `rowsOf` makes of them, or
    // the failure of the read in the card.
    template <class Records>
    void load(std::function<Result<Records>(Session&)> read, std::function<ConfigListRows(const Records&)> rowsOf)
    {
        _screens.worker().call<Result<Records>>(
            std::move(read), this, [this, rowsOf = std::move(rowsOf)](Result<Records> records) {
                show(records ? rowsOf(*records) : ConfigListRows{.rows = {}, .noEntriesText = records.error()});
            });
    }

    // The same for a list of records shown a row each, with a card of `noEntriesText`
    // when there are none.
    template <class Record>
    void loadEach(std::function<Result<std::vector<Record>>(Session&)> read, std::string noEntriesText,
                  std::function<NavigationListTileFields(const Record&)> rowOf)
    {
        load<std::vector<Record>>(std::move(read), [noEntriesText = std::move(noEntriesText),
                                                    rowOf = std::move(rowOf)](const std::vector<Record>& records) {
            ConfigListRows list{.rows = {}, .noEntriesText = noEntriesText};
            for (const Record& record : records)
                list.rows.push_back(rowOf(record));
            return list;
        });
    }

    // Shows the screen `build` makes on top of this one.
    void push(const ScreenNavigator::ScreenBuilder& build);

    ScreenContext _screens;

private:
    void search();
    void show(const ConfigListRows& list);

    ConfigListSearch _search;
    QVBoxLayout* _body;
};

}  // namespace plexar
