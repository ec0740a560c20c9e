#pragma once
// One refresh of the open form as it passes through the form's tabs. A field that emptied
// the record's other fields asks for it; when the form comes back refreshed, the tabs made
// then start over from a refresh state and the request is taken up; showing a tab then
// either completes the refresh (a tab still showing its loaded body) or ends it (a tab that
// has to load anew). The status is the form screen's page's: call these on the core worker.
#include <functional>

#include "form_model/show_form_cubit.h"
#include "session/page_state.h"

namespace plexar {

class FormRefreshCycle final {
public:
    FormRefreshCycle() = delete;

    // The state a tab's view model starts in, for a form drawn after a refresh
    // (`formRefreshed`) or not.
    static ShowFormStateKind startState(PageState& page, bool formRefreshed);

    // What showing a tab whose view model is in `state` does to the refresh.
    static void onShown(PageState& page, ShowFormStateKind state);

    // Runs `work` and tells whether it asked for a refresh that was not asked for before, so
    // that a form refreshes once for one request however many edits follow it.
    static bool requestedDuring(const PageState& page, const std::function<void()>& work);
};

}  // namespace plexar
