#pragma once
// A saved search with fresh data: while its query runs again (from the server for a
// back-end entity), a title bar with its name over a spinner; then the result screen of
// the page, or a card saying why there is none.
#include <QWidget>
#include <optional>

#include "core/definition/saved_search_result.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"

class QVBoxLayout;

namespace plexar {

class SearchResultScreen;

struct SavedSearchScreenOptions {
    SavedSearchResult savedSearch;
    // From the saved-query list and the notification icon; inside tab pages and reports
    // the result screen has no app bar of its own.
    bool openedAsFullPage = true;
    std::optional<SearchResultDisplayType> displayType{};  // none: the view last chosen
    std::optional<bool> showWindowListBarDown{};           // none: shown
};

class SavedSearchResultScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kFailureTitle = "Saved Search Result";

    SavedSearchResultScreen(const ScreenContext& screens, SavedSearchScreenOptions options, QWidget* parent = nullptr);

    // The result screen once the query has run; null before and when it failed.
    SearchResultScreen* results() const { return _results; }

signals:
    // The run ended: the result screen or the failure card is shown.
    void shown();

private:
    void run();

    ScreenContext _screens;
    SavedSearchScreenOptions _options;
    QVBoxLayout* _layout;
    QWidget* _shown = nullptr;
    SearchResultScreen* _results = nullptr;
};

}  // namespace plexar
