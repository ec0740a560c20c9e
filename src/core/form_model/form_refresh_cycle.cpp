/*
 * Moves the refresh status kept in the page state from refresh to inProgress, and from there to
 * completed or inactive. The class holds nothing itself, so the order of calls matters: startState
 * takes up the request before onShown settles it.
 */
#include "form_model/form_refresh_cycle.h"

namespace plexar {

ShowFormStateKind FormRefreshCycle::startState(PageState& page, bool formRefreshed)
{
    FormRefreshStatus& status = page.isFormRefreshed;
    if (!formRefreshed || status != FormRefreshStatus::refresh)
        return ShowFormStateKind::initial;
    // Leaving the refresh status here uses the request up: a second tab started afterwards gets
    // the initial state.
    status = FormRefreshStatus::inProgress;
    return ShowFormStateKind::refresh;
}

void FormRefreshCycle::onShown(PageState& page, ShowFormStateKind state)
{
    FormRefreshStatus& status = page.isFormRefreshed;
    switch (state) {
    case ShowFormStateKind::loaded:
        if (status == FormRefreshStatus::inProgress)
            status = FormRefreshStatus::completed;
        break;
    case ShowFormStateKind::initial:
    case ShowFormStateKind::loading:
    case ShowFormStateKind::refresh:
        status = FormRefreshStatus::inactive;
        break;
    default:
        break;
    }
}

bool FormRefreshCycle::requestedDuring(const PageState& page, const std::function<void()>& work)
{
    const FormRefreshStatus& status = page.isFormRefreshed;
    const bool askedBefore = status == FormRefreshStatus::refresh;
    work();
    // The status is a reference, so this reads it again after the work. If it was already refresh
    // beforehand, the result is false.
    return !askedBefore && status == FormRefreshStatus::refresh;
}

}  // namespace plexar
