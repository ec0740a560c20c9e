#pragma once
// "Saved Queries": the saved searches of one module of an application (all of them
// without either) as list rows; a tap opens the query's fresh result on a page of its
// own. On its own it has a title bar whose search icon edits the saved searches as
// records; inside another page it has none.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/search/saved_search_result.h"

class QVBoxLayout;

namespace plexar {

class CoreWorker;

class SavedQueryListScreen final : public QWidget {
    Q_OBJECT
public:
    SavedQueryListScreen(CoreWorker& worker, std::optional<std::string> moduleName, bool isEmbedded,
                         std::optional<std::string> applicationCode, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Saved Queries";

signals:
    // The list, or the card without saved searches, is shown.
    void queriesShown();

private:
    void showQueries(std::vector<SavedSearchResult> queries);
    void open(const SavedSearchResult& query);

    CoreWorker& _worker;
    std::optional<std::string> _moduleName;
    std::vector<SavedSearchResult> _queries;
    QVBoxLayout* _body;
};

}  // namespace plexar
