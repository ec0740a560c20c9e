/*
 * Runs the query of a saved search again on the core worker and puts the outcome in place of a
 * spinner. The constructor builds the waiting view and calls run(), which hands a copy of the
 * saved search to runOnWorker(); that returns either the loaded search with its page view or an
 * error text. The answer builds a result screen or a failure card from it, swaps it for the widget
 * in _shown and emits shown().
 */
#include "ui/search_screen/saved_search_result_screen.h"

#include <QVBoxLayout>

#include "core/backend/backend_system.h"
#include "core/search/saved_search_integrator.h"
#include "core/search/search_screen_session.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/progress_indicators.h"
#include "ui/common/screen_settings.h"
#include "ui/common/window_device.h"
#include "ui/search_screen/search_result_screen.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

struct SavedSearchRun {
    LoadedSavedSearch loaded;
    ResultPageView page;
};

// A run whose page is empty because the back-end refused it counts as failed.
Result<SavedSearchRun> runOnWorker(Session& session, const SavedSearchResult& savedSearch)
{
    // Loading and running can each fail on their own; the first error text goes to the failure
    // card unchanged.
    auto loaded = loadSavedSearch(localData(session), savedSearch);
    if (!loaded)
        return Error{loaded.error()};
    auto service = runSavedSearch(SearchParts::of(session), *loaded);
    if (!service)
        return Error{service.error()};
    const SearchResult& result = *(*service)->searchResult;
    // An empty result without an error message passes and opens a result screen with no rows.
    if (!result.hasRows() && result.errorMessage)
        return Error{*result.errorMessage};
    ResultPageView page = resultPageViewOf(session.settings(), *service);
    // Filled in before `loaded` is moved into the returned run, since the entity definition is
    // read through it.
    page.selectActions = selectActionsOf(*loaded->entityDefinition, session.valueLists());
    return SavedSearchRun{std::move(*loaded), std::move(page)};
}

}  // namespace

SavedSearchResultScreen::SavedSearchResultScreen(const ScreenContext& screens, SavedSearchScreenOptions options,
                                                 QWidget* parent)
    : QWidget(parent), _screens(screens), _options(std::move(options)), _layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("savedSearchResult"));
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
    auto* loading = new QWidget;
    auto* column = new QVBoxLayout(loading);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new AppBar(_screens.look(), QString::fromStdString(_options.savedSearch.savedResultName.value_or(""))));
    column->addWidget(showProgressIndicator(true, _screens.colorScheme()), 1);
    _shown = loading;
    _layout->addWidget(loading);
    // Comes last, because the answer takes _shown out of _layout and deletes it.
    run();
}

void SavedSearchResultScreen::run()
{
    // The saved search is copied into the work, so the worker reads nothing of the widget.
    const auto work = [saved = _options.savedSearch](Session& session) { return runOnWorker(session, saved); };
    _screens.worker().call<Result<SavedSearchRun>>(work, this, [this](Result<SavedSearchRun> run) {
        QWidget* next = nullptr;
        if (run) {
            const auto& definition = run->loaded.entityDefinition;
            const bool cloudResults = backendSystemOf(definition->entityType).profile().navigation.cloudResults;
            // A display type from the options overrides the one of the page view; it has to be set
            // before the page is moved into the result screen.
            if (_options.displayType)
                run->page.displayType = *_options.displayType;
            _results = new SearchResultScreen(_screens,
                                              {.isCloud = cloudResults,
                                               .entityDefinition = definition,
                                               .menuPath = run->loaded.menuPath,
                                               .appInstance = std::nullopt},
                                              std::move(run->page));
            if (!_options.openedAsFullPage)
                _results->hideAppBar();
            if (!_options.showWindowListBarDown.value_or(true))
                _results->hideBottomBar();
            next = _results;
        } else {
            next = new FullPageCardWithScaffold(tr(kFailureTitle),
                                                {.message = QString::fromStdString(run.error()),
                                                 .icon = QStringLiteral("error"),
                                                 .topChild = new ShowUnKnownStatus(_screens.textStyles())},
                                                windowDevice(this), _screens.settings().settings());
        }
        _layout->removeWidget(_shown);
        // deleteLater() puts the deletion off until control is back in the event loop; by then
        // _shown points at the successor.
        _shown->deleteLater();
        _shown = next;
        _layout->addWidget(next, 1);
        emit shown();
    });
}

}  // namespace plexar
