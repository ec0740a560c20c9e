#include "form_model/form_refresh_cycle.h"

#include "state/global_states.h"

namespace plexar {

ShowFormStateKind FormRefreshCycle::startState(bool formRefreshed)
{
    FormRefreshStatus& status = currentSession().page.isFormRefreshed;
    if (!formRefreshed || status != FormRefreshStatus::refresh)
        return ShowFormStateKind::initial;
    status = FormRefreshStatus::inProgress;
    return ShowFormStateKind::refresh;
}

void FormRefreshCycle::onShown(ShowFormStateKind state)
{
    FormRefreshStatus& status = currentSession().page.isFormRefreshed;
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

bool FormRefreshCycle::requestedDuring(const std::function<void()>& work)
{
    const FormRefreshStatus& status = currentSession().page.isFormRefreshed;
    const bool askedBefore = status == FormRefreshStatus::refresh;
    work();
    return !askedBefore && status == FormRefreshStatus::refresh;
}

}  // namespace plexar
