/*
 * Builds the value the form screen draws from the live document, one tab after another.
 * buildFormScreenView settles titles and edit permission, tabView finds the document behind each
 * title or the reason there is none, and fillBuiltBody turns that document into rows or sections.
 * The page state is shared by all steps and changed on the way: its tab titles and its refresh
 * status are both written here. Each document that gets a body is entered in the ViewDocuments,
 * whose number the tab carries.
 */
#include "form_model/form_screen_view.h"

#include <stdexcept>

#include "backend/rest_replies.h"
#include "backend/backend_system.h"
#include "form_model/form_refresh_cycle.h"
#include "form_model/form_screen_rules.h"
#include "form_model/form_tab_documents.h"
#include "form_model/line_rows.h"
#include "form_model/show_form_cubit.h"
#include "form_model/step_form.h"
#include "form/form_screen_utils.h"
#include "form/rest_cloud.h"
#include "session/session.h"

namespace plexar {
namespace {

// Titles are matched by name alone; type and caption play no part.
bool tabIsListed(const PageState& page, const FormTabTitle& title)
{
    for (const auto& current : page.currentFormTabTitles)
        if (current.name == title.name)
            return true;
    return false;
}

void fillBuiltBody(Session& session, FormTabView& tab, const FormHeaderPtr& document,
                   const FormScreenViewRequest& request, ViewDocuments& documents)
{
    PageState& page = *request.page;
    const CellSources cellSources{TokenSources::of(session), session.valueLists()};
    // For a child tab these are two different documents, the child being edited and the form it
    // belongs to; on a tab drawn from the form itself they are the same.
    const FieldDocuments edited{.formHeader = document,
                                .topLevelFormHeader = request.form,
                                .page = request.page,
                                .openForms = request.openForms};
    tab.documents = documents.add(edited);
    ShowFormCubit cubit({.appInstance = request.appInstance,
                         .formHeader = document,
                         .formTabTitle = tab.title,
                         .menuPath = request.menuPath,
                         .initialState = FormRefreshCycle::startState(page, request.refreshed)});
    // Settles the refresh with the state the cubit started in. It follows startState directly, so
    // a request taken up by this tab is closed before the next tab is built.
    FormRefreshCycle::onShown(page, cubit.state().kind);
    const auto body = cubit.getFormWidget();
    tab.body = body->kind;
    tab.text = body->noElementsText;
    tab.takesFirstLine = body->kind == TabBodyKind::noElements && LineRows::takesFirstLine(*document, tab.title);
    if (body->kind == TabBodyKind::multipleEntity) {
        // A copy, because prepare changes the rows in place and the body's own rows should stay as
        // they were.
        Json rows = body->rows;
        // Only a child document has a parent here; for the form's own document the pointer is
        // null.
        const FormHeader* parent = request.form && request.form != document ? request.form.get() : nullptr;
        LineRows::prepare(cellSources.tokens, request.appInstance ? &*request.appInstance : nullptr, *document, rows,
                          parent);
        for (const auto& row : rows)
            tab.rows.push_back(row);
        tab.lines = LineTableLayout::of(cellSources, *document, tab.title.name.value_or(""), request.appInstance, false,
                                        edited, documents);
    } else if (body->kind != TabBodyKind::noElements && !body->rows.empty()) {
        // A one-record body is drawn from its first row. With no rows at all the tab keeps only
        // the body kind and the text set above.
        tab.sections = FormSectionLayout::sectionsOf(cellSources, *document, body->rows.front(),
                                                     tab.title.name.value_or(""), request.appInstance, request.device,
                                                     body->kind == TabBodyKind::nonFormPage);
        if (body->kind == TabBodyKind::singleEntity) {
            tab.recordSteps = LineTableLayout::ofRecord(cellSources, edited, body->rows.front(),
                                                        tab.title.name.value_or(""), request.appInstance, documents);
            // Being a new back-end record is not enough: without any step to show, the tab opens
            // on the detailed form.
            tab.startsInStepForm = FormScreenRules::startsInStepForm(tab.title, document.get()) &&
                                   StepForm::hasSteps(tab.recordSteps);
        }
    }
    // Taken last, because building the sections can change the document, for instance its field
    // list or its definition, and the snapshot has to match what was drawn.
    tab.document = snapshotOf(document);
}

// A body that cannot be built is shown as a tab whose state is unknown.
void fillBody(Session& session, FormTabView& tab, const FormHeaderPtr& document, const FormScreenViewRequest& request,
              ViewDocuments& documents)
{
    try {
        fillBuiltBody(session, tab, document, request, documents);
    } catch (const std::exception& failure) {
        session.log(std::string("Building the tab ") + tab.title.name.value_or("") + " failed: " + failure.what());
        // Replaces the whole tab, so that rows, sections or a document number filled in before the
        // exception do not remain beside the failed mark. Title and label are carried over. One
        // broken tab thus does not stop the others.
        tab = FormTabView{.title = tab.title, .label = tab.label, .failed = true};
    }
}

FormTabView tabView(Session& session, const FormTabTitle& title, const FormScreenViewRequest& request,
                    ViewDocuments& documents)
{
    FormTabView tab;
    tab.title = title;
    const std::string name = title.name.value_or("");
    tab.label = FormScreenUtils::tabLabel(title);
    const FormHeader& form = *request.form;
    const auto type = form.entityType();
    // True for records whose child tabs have documents of their own. For the rest, each listed tab
    // is drawn from the form's document directly.
    const bool restLike =
        request.isCloud || backendSystemOf(type).profile().address.localTable || RestReplies::entityHasRestData(type);
    // Checked before any document is looked for, so a title the page does not list never starts a
    // load.
    if (!tabIsListed(*request.page, title)) {
        tab.text = "No elements found for " + name;
        return tab;
    }
    if (!restLike) {
        fillBody(session, tab, request.form, request, documents);
        return tab;
    }
    // Stops before the load: the tab shows only the text and is neither pending nor failed.
    if (auto unreadable = FormTabDocuments::unreadableChild(form, title)) {
        tab.text = std::move(*unreadable);
        return tab;
    }
    auto found = FormTabDocuments::documentFor(RestCloudParts::of(session), request.form, title, request.appInstance,
                                               request.headerPending, *request.openForms);
    if (!found) {
        // A child that cannot be loaded waits like one whose header is not saved; the user
        // is taken back to the first tab and told why.
        session.log("Loading the tab " + name + " failed: " + found.error());
        tab.loadFailed = true;
        tab.text = found.error();
    }
    // A successful result may still hold a null document, which means the tab is waiting without
    // an error. After a failed load the pointer is null too, so that tab gets both pending and
    // loadFailed, and its text tells the reason.
    FormHeaderPtr document = found ? std::move(*found) : nullptr;
    if (!document) {
        tab.pending = true;
        return tab;
    }
    fillBody(session, tab, document, request, documents);
    return tab;
}

}  // namespace

FormScreenView buildFormScreenView(Session& session, const FormScreenViewRequest& request, ViewDocuments& documents)
{
    // Thrown before the numbering restarts, so a bad request leaves the documents of the last
    // drawing as they are.
    if (!request.page || !request.openForms)
        throw std::logic_error("A form screen's view needs the screen's page and open forms");
    // Has to come before any tab is built, since the tabs add their documents to this drawing.
    documents.startDrawing();
    PageState& page = *request.page;
    FormScreenView view;
    const FormHeader* form = request.form.get();
    // The page's own list is passed as the one to rebuild, so for a cloud or REST record it is
    // already renewed when this returns.
    const auto titles = FormScreenRules::tabTitles(form, request.isCloud, request.pinnedFrom.get(),
                                                   request.currentTitles, page.currentFormTabTitles);
    // Covers the cases in which the list was not rebuilt. Without it tabIsListed would find no
    // title, and each tab would come out as having no elements.
    if (page.currentFormTabTitles.empty())
        page.currentFormTabTitles = titles;
    view.allowEdit = FormScreenRules::allowEditOnForm(form, request.menuPath.get());
    // Marks the live document itself, not just the view, and does so before the tabs are drawn
    // from it.
    if (form && !view.allowEdit)
        request.form->formReadOnly = true;
    view.docTitle = FormScreenRules::docTitle(form, request.menuPath.get(), page.docTitle);
    // Without a document the view still has a title and an edit permission, which is false, but no
    // tabs.
    if (!form)
        return view;
    view.recordIsNew = form->formViewMode == FormViewMode::create;
    for (const auto& title : titles)
        view.tabs.push_back(tabView(session, title, request, documents));
    return view;
}

}  // namespace plexar
