#include "form_model/form_screen_view.h"

#include "backend/backend_profile.h"
#include "form_model/form_refresh_cycle.h"
#include "form_model/form_screen_rules.h"
#include "form_model/form_tab_documents.h"
#include "form_model/line_rows.h"
#include "form_model/show_form_cubit.h"
#include "form_model/step_form.h"
#include "state/global_states.h"
#include "util/common_utils.h"
#include "util/log.h"

namespace plexar {
namespace {

bool listed(const FormTabTitle& title)
{
    for (const auto& current : currentSession().page.currentFormTabTitles)
        if (current.name == title.name)
            return true;
    return false;
}

void fillBuiltBody(FormTabView& tab, const FormHeaderPtr& document, const FormScreenViewRequest& request)
{
    ShowFormCubit cubit({.appInstance = request.appInstance,
                         .formHeader = document,
                         .formTabTitle = tab.title,
                         .menuPath = request.menuPath,
                         .initialState = FormRefreshCycle::startState(request.refreshed)});
    FormRefreshCycle::onShown(cubit.state().kind);
    const auto body = cubit.getFormWidget();
    tab.body = body->kind;
    tab.text = body->noElementsText;
    if (body->kind == TabBodyKind::multipleEntity) {
        Json rows = body->rows;
        const FormHeader* parent = request.form && request.form != document ? request.form.get() : nullptr;
        LineRows::prepare(request.appInstance ? &*request.appInstance : nullptr, *document, rows, parent);
        for (const auto& row : rows)
            tab.rows.push_back(row);
        tab.lines = LineTableLayout::of(*document, tab.title.name.value_or(""), request.appInstance, false);
    } else if (body->kind != TabBodyKind::noElements && !body->rows.empty()) {
        tab.sections = FormSectionLayout::sectionsOf(*document, body->rows.front(), tab.title.name.value_or(""),
                                                     request.appInstance, request.device,
                                                     body->kind == TabBodyKind::nonFormPage);
        if (body->kind == TabBodyKind::singleEntity) {
            tab.recordSteps = LineTableLayout::ofRecord(document, body->rows.front(), tab.title.name.value_or(""),
                                                        request.appInstance);
            tab.startsInStepForm = FormScreenRules::startsInStepForm(tab.title, document.get()) &&
                                   StepForm::hasSteps(tab.recordSteps);
        }
    }
    tab.liveDocument = document;
    tab.document = snapshotOf(document);
}

// A body that cannot be built is shown as a tab whose state is unknown.
void fillBody(FormTabView& tab, const FormHeaderPtr& document, const FormScreenViewRequest& request)
{
    try {
        fillBuiltBody(tab, document, request);
    } catch (const std::exception& failure) {
        qorLog(std::string("Building the tab ") + tab.title.name.value_or("") + " failed: " + failure.what());
        tab = FormTabView{.title = tab.title, .label = tab.label, .failed = true};
    }
}

FormTabView tabView(const FormTabTitle& title, const FormScreenViewRequest& request)
{
    FormTabView tab;
    tab.title = title;
    const std::string name = title.name.value_or("");
    tab.label = GlobalStates::getCapitalWords(name).value_or(name);
    while (!tab.label.empty() && tab.label.back() == ' ')
        tab.label.pop_back();
    const FormHeader& form = *request.form;
    const auto type = form.entityType();
    const bool restLike =
        request.isCloud || backendProfileOf(type).address.localTable || CommonUtils::entityHasRestData(type);
    if (!listed(title)) {
        tab.text = "No elements found for " + name;
        return tab;
    }
    if (!restLike) {
        fillBody(tab, request.form, request);
        return tab;
    }
    auto found = FormTabDocuments::documentFor(request.form, title, request.appInstance, request.headerPending);
    if (!found) {
        // A child that cannot be loaded waits like one whose header is not saved; the user
        // is taken back to the first tab and told why.
        qorLog("Loading the tab " + name + " failed: " + found.error());
        tab.loadFailed = true;
        tab.text = found.error();
    }
    FormHeaderPtr document = found ? std::move(*found) : nullptr;
    if (!document) {
        tab.pending = true;
        return tab;
    }
    fillBody(tab, document, request);
    return tab;
}

}  // namespace

FormScreenView buildFormScreenView(const FormScreenViewRequest& request)
{
    FormScreenView view;
    const FormHeader* form = request.form.get();
    const auto titles = FormScreenRules::tabTitles(form, request.isCloud, request.pinnedFrom.get(),
                                                   request.currentTitles);
    if (currentSession().page.currentFormTabTitles.empty())
        currentSession().page.currentFormTabTitles = titles;
    view.allowEdit = FormScreenRules::allowEditOnForm(form, request.menuPath.get());
    if (form && !view.allowEdit)
        request.form->formReadOnly = true;
    view.docTitle = FormScreenRules::docTitle(form, request.menuPath.get(), currentSession().page.docTitle);
    if (!form)
        return view;
    for (const auto& title : titles)
        view.tabs.push_back(tabView(title, request));
    return view;
}

}  // namespace plexar
