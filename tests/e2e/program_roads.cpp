/*
 * Lets an end-to-end test use the program's services the way its screens do, by reading pages,
 * searching, opening records, drawing tabs, typing, and pressing menus and Save. Each step takes
 * its parts from test::session(), so consecutive steps act on the same state. A form is changed
 * through its bloc, while its tabs are drawn afresh into a ViewDocuments set whose numbers lead
 * from a tab or row back to the document behind it. Most steps that go wrong record a test failure
 * and return an empty value rather than throw, so a test may run on after the failure and should
 * expect empty results.
 */
#include "e2e/program_roads.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend/entity_urls.h"
#include "backend/lov/lov_cloud.h"
#include "backend/rest_replies.h"
#include "backend/rest_service.h"
#include "definition/local_data_repository.h"
#include "fields/field_edit.h"
#include "form/rest_cloud.h"
#include "form_model/form_tab_documents.h"
#include "form_model/line_rows.h"
#include "navigation/form_link_request.h"
#include "form/result_card.h"
#include "search/record_open_parts.h"
#include "search/search_result_record.h"
#include "search/search_screen_commands.h"
#include "session/session.h"
#include "core/form_model/recording_navigator.h"
#include "form_model/form_commands.h"
#include "support/editable.h"
#include "form_model/line_menu_parts.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// The menu path as a search screen hands it to a record it opens: with its child menu
// paths, each holding its form fields.
std::shared_ptr<const MenuPath> withChildMenus(const MenuPath& path)
{
    // The children go into a vector of their own, which is filled in below before it is handed on
    // as the path's childMenus.
    auto children = std::make_shared<std::vector<MenuPath>>(*test::localData().getChildMenus(path));
    // A child without an entity definition has nowhere to keep form fields and stays as it was
    // read. One whose menu fields come back as none gets an empty list, not a null pointer.
    for (MenuPath& child : *children)
        if (child.entityDefinition)
            test::editable(child.entityDefinition).formFields = std::make_shared<std::vector<MenuFormField>>(
                test::localData().getMenuFields(child.id)->value_or(std::vector<MenuFormField>{}));
    // The caller's path is const and stays without these children; only the copy carries them.
    auto withChildren = std::make_shared<MenuPath>(path);
    withChildren->childMenus = std::move(children);
    return withChildren;
}

// The search screen of the menu path with each criterion's value typed into its field
// and its condition chosen.
SearchScreenActions searchActions(const AppInstance& instance, const MenuPath& path,
                                  std::shared_ptr<const EntityDefinition> definition, const std::vector<SearchCriteria>& typed)
{
    // A criterion is split over two headers: its value becomes a field of searchFormHeader, its
    // condition an entry in the changedData of criteriaFormHeader. A criterion on Name with the
    // value "Acme" gives a field Name whose text is "Acme", and its condition is stored at
    // search_criteria, "0", Name. Both use the same field name, which is what ties the two halves
    // together.
    SearchScreenActions actions;
    actions.entityDefinition = std::move(definition);
    actions.searchFormHeader = FormHeader::noParams();
    actions.criteriaFormHeader = FormHeader::path("search_criteria");
    // Passes every time, so no search built here is held back by form validation.
    actions.validateForm = [] { return true; };
    actions.menuPath = path;
    actions.appInstance = instance;
    for (const SearchCriteria& criterion : typed) {
        MenuFormField field(criterion.fieldName);
        field.textEditingController = criterion.fieldValue;
        field.isValueChanged = true;
        actions.searchFormHeader->formFields->push_back(field);
        (*actions.criteriaFormHeader->changedData)["search_criteria"]["0"][criterion.fieldName] = criterion.condition;
    }
    return actions;
}

}  // namespace

// An error, no answer and any status but 200 all end the same way, in one test failure and an
// empty array, so a caller can go through the rows without a check of its own.
Json readFirstPage(const AppInstance& instance, const EntityDefinition& definition, std::string_view query)
{
    std::string url = EntityUrls::getLovSearchUrl(test::session().settings(), &instance, &definition,
                                                   definition.entityPath.value_or(""))
                          .value_or("");
    // The separator depends on what the search URL already holds: "a=1" is joined to ".../items"
    // as "?a=1" but to ".../items?x=2" as "&a=1". The query must be in place before
    // getPathWithQueryLimit is given the URL.
    if (!query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + std::string(query);
    const RestAnswer answer = test::restClients().clientOf(instance)
                                  ->get(EntityUrls::getPathWithQueryLimit(url, definition.entityType));
    // The tests run from the outside in: a failed call, then a call that gave no answer, then the
    // status. Each one guards the dereference in the next, so their order matters, and the message
    // below picks its text in the same order.
    if (!answer || !*answer || (*answer)->statusCode != 200) {
        ADD_FAILURE() << "No first page at " << url << ": "
                      << (!answer ? answer.error() : *answer ? (*answer)->body : "no answer");
        return Json::array();
    }
    // With exceptions turned off, a body that is not JSON gives a discarded value here instead of
    // throwing.
    const Json reply = Json::parse((*answer)->body, nullptr, false);
    return RestReplies::getDataFromRestResult(reply, definition.entityType).value("items", Json::array());
}

std::shared_ptr<SearchResultService> searchFirstPage(const AppInstance& instance, const MenuPath& path,
                                                     std::shared_ptr<const EntityDefinition> definition,
                                                     const std::vector<SearchCriteria>& typed,
                                                     std::optional<std::int64_t> pageSize)
{
    SearchScreenActions actions = searchActions(instance, path, std::move(definition), typed);
    // Without a page size, perPage keeps the value that the actions were made with.
    if (pageSize)
        actions.page->perPage = pageSize;
    const SearchButtonOutcome outcome = pressSearchButton(SearchParts::of(test::session()), actions, SearchButton::search);
    // Finding nothing is a valid result of a search, so the kNoResultsFound message does not fail
    // the test; any other message does.
    if (outcome.failed || (outcome.message && outcome.message != kNoResultsFound))
        ADD_FAILURE() << "The search of " << path.pathCode.value_or("") << " failed: " << *outcome.message;
    // The button press leaves its result in the actions. The shared pointer keeps the service
    // alive after the local actions are gone.
    return actions.searchResultService;
}

std::string firstCardTitle(const std::shared_ptr<SearchResultService>& page)
{
    const ResultPageView view = resultPageViewOf(test::session().settings(), page);
    if (view.rows.empty()) {
        ADD_FAILURE() << "The page has no rows";
        return {};
    }
    return resultCardOf(view.rows[0], view.cardFields, view.entityType).title;
}

// The mirror image of searchFirstPage: here a missing message and kNoResultsFound are what fail
// the test, because neither is a search that failed.
std::string failedSearchMessage(const AppInstance& instance, const MenuPath& path,
                                std::shared_ptr<const EntityDefinition> definition)
{
    SearchScreenActions actions = searchActions(instance, path, std::move(definition), {});
    const SearchButtonOutcome outcome = pressSearchButton(SearchParts::of(test::session()), actions, SearchButton::search);
    if (!outcome.message || outcome.message == kNoResultsFound)
        ADD_FAILURE() << "The search of " << path.pathCode.value_or("") << " did not fail";
    return outcome.message.value_or("");
}

FormHeaderService openRecord(const AppInstance& instance, const MenuPath& path,
                             std::shared_ptr<const EntityDefinition> definition, std::optional<std::string> link,
                             std::optional<Json> row)
{
    FormHeaderService form(FormServiceParts::of(test::session()), {.appInstance = instance});
    // The service and its repository each hold an event of their own, so both are set to get
    // before the load.
    form.event = FormHeaderEvent::get;
    form.formHeaderRepository->event = FormHeaderEvent::get;
    form.setFormHeader(FormHeader::withEntity(std::move(link), std::move(definition)));
    // The row and the menu path must be on the header before getFormHeaderData runs, as the load
    // works on this header. Without a row, formData stays as withEntity made it.
    if (row)
        form.formHeader->formData = std::move(*row);
    form.formHeader->menuPath = withChildMenus(path);
    // A failed load is recorded but the form is still returned, so formHeader may then hold only
    // what was put in above.
    if (const auto loaded = form.getFormHeaderData(); !loaded)
        ADD_FAILURE() << "The record did not open: " << loaded.error();
    return form;
}

SearchRoad::SearchRoad(const AppInstance& instance, const MenuPath& path, std::shared_ptr<const EntityDefinition> definition)
    : session(std::move(definition), path, instance, true)
{
    // Inside the class the plain name session means the member, so the test's session needs its
    // qualified name. Preparing in the constructor means that search, open and createNew can count
    // on a prepared session.
    session.prepare(test::session());
}

ResultPageView SearchRoad::search(const std::map<std::string, std::string>& typed)
{
    const SearchRunOutcome run = session.run(test::session(), SearchButton::search, typed);
    if (!run.page) {
        ADD_FAILURE() << "The search found nothing: " << run.message.value_or("");
        return {};
    }
    return *run.page;
}

ResultPageView SearchRoad::turn(const ResultPageView& page, bool previous)
{
    const auto turned = turnResultPage(test::session().settings(), page, previous);
    // On failure the page passed in is given back, so a test that goes on sees the same rows again
    // rather than an empty page.
    if (!turned) {
        ADD_FAILURE() << "The page did not turn: " << turned.error();
        return page;
    }
    return turned->page;
}

namespace {

// Shared by open and createNew, which differ only in where the request comes from. A refused
// request gives a null pointer along with the test failure, so a caller must check the form before
// using it.
std::shared_ptr<FormHeaderBloc> opened(const Result<FormOpenRequest>& request)
{
    if (!request) {
        ADD_FAILURE() << "The form did not open: " << request.error();
        return nullptr;
    }
    // The bloc is built from the request first; the event that the request names is added
    // afterwards and sets the form going.
    auto form = formBlocOf(test::session(), *request, true);
    form->add(firstEventOf(request->firstEvent));
    return form;
}

}  // namespace

// Only the row comes from the caller; definition, menu path, instance and page are read from the
// session's actions. The menu path is copied into a pointer of its own, or passed as null when the
// session has none. Unlike open, this hands an error back without failing the test, so a test can
// look at a refusal.
Result<FormOpenRequest> SearchRoad::openRequest(const Json& row)
{
    const auto& path = session.actions.menuPath;
    return recordToOpen(RecordOpenParts::of(test::session()), session.actions.entityDefinition,
                        path ? std::make_shared<MenuPath>(*path) : nullptr, session.actions.appInstance, row,
                        *session.actions.page);
}

std::shared_ptr<FormHeaderBloc> SearchRoad::open(const Json& row)
{
    return opened(openRequest(row));
}

std::shared_ptr<FormHeaderBloc> SearchRoad::createNew(const std::map<std::string, std::string>& typed)
{
    return opened(session.newRecord(test::session(), typed));
}

std::vector<std::string> tabTitles(FormHeaderBloc& form)
{
    std::vector<std::string> titles;
    // A title without a name becomes an empty string instead of being skipped, so positions here
    // match those of the form's own titles.
    for (const FormTabTitle& title : form.formHeaderService().page->currentFormTabTitles)
        titles.push_back(title.name.value_or(""));
    return titles;
}

// Builds the view of the whole form and then picks the first tab with the title, so each call is a
// full draw. The caller owns the documents set and must use the same one to look up the numbers in
// the returned tab.
FormTabView showTab(FormHeaderBloc& form, const std::string& title, ViewDocuments& documents)
{
    const FormHeaderService& service = form.formHeaderService();
    const FormHeaderPtr& document = service.formHeader;
    const FormScreenView view =
        buildFormScreenView(test::session(), {.form = document,
                                              .page = service.page,
                                              .openForms = service.openForms,
                                              .currentTitles = service.page->currentFormTabTitles,
                                              .isCloud = true,
                                              .headerPending = FormTabDocuments::isHeaderPending(*document),
                                              .appInstance = service.appInstance,
                                              .menuPath = document->menuPath},
                            documents);
    for (const FormTabView& tab : view.tabs)
        if (tab.title.name == title) {
            // Any one of four signs counts as showing nothing: no documents under the tab's
            // number, still pending, a failed load, or a failed tab. The tab is returned all the
            // same, so its text can be looked at.
            if (!documents.find(tab.documents) || tab.pending || tab.loadFailed || tab.failed)
                ADD_FAILURE() << "The tab " << title << " shows nothing: " << tab.text;
            return tab;
        }
    ADD_FAILURE() << "The form has no tab " << title;
    return {};
}

FormHeaderPtr lineOf(const FormTabView& tab, std::size_t index, const ViewDocuments& documents)
{
    // Indexes start at 0, so for a tab with 2 rows, index 2 is already reported as missing.
    if (index >= tab.lines.rows.size()) {
        ADD_FAILURE() << "The tab " << tab.title.name.value_or("") << " has no line " << index;
        return nullptr;
    }
    // If the row's number is not in the set, an empty FieldDocuments stands in, so the lookup
    // itself cannot dereference nothing.
    return documents.find(tab.lines.rows[index].documents).value_or(FieldDocuments{}).formHeader;
}

void typeInto(const FormHeaderPtr& document, const std::string& field, const std::string& text,
              const FormHeaderPtr& form)
{
    // The loop does not stop at a match, so when two fields share a name the last one is used. The
    // definition is a copy taken before the edit.
    std::optional<MenuFormField> definition;
    for (const MenuFormField& shown : *document->formFields)
        if (shown.name == field)
            definition = shown;
    if (!definition) {
        ADD_FAILURE() << "The form has no field " << field;
        return;
    }
    // The edit gets both the document typed into and the form around it. When no form is given,
    // the document is its own form, as for a field of the form's header; for a line, the caller
    // passes the enclosing form.
    const FieldEditOutcome outcome = applyFieldEdit(FieldEditParts::of(test::session()),
                                                    {.kind = FieldEditKind::leftText,
                                                     .fieldName = field,
                                                     .definition = definition,
                                                     .text = text,
                                                     .valueChanged = true},
                                                    {document, form ? form : document});
    if (outcome.error)
        ADD_FAILURE() << "Typing into " << field << " failed: " << *outcome.error;
}

void typeIntoLine(FormHeaderBloc& form, const std::string& title, std::size_t index,
                  const std::vector<std::pair<std::string, std::string>>& typed)
{
    ViewDocuments documents;
    // The tab is drawn once and all texts go into this one line document, in the order given. A
    // missing line has already failed the test in lineOf, so the function just leaves.
    const FormHeaderPtr line = lineOf(showTab(form, title, documents), index, documents);
    if (!line)
        return;
    for (const auto& [field, text] : typed)
        typeInto(line, field, text, form.formHeaderService().formHeader);
}

std::vector<Json> shownLineValues(FormHeaderBloc& form, const std::string& title)
{
    ViewDocuments documents;
    std::vector<Json> rows;
    // The loop ranges over a member of the temporary view, which keeps the whole view alive until
    // the loop ends. Reaching the rows through a function call instead would lose that before
    // C++23.
    for (const LineRowLayout& row : showTab(form, title, documents).lines.rows)
        rows.push_back(row.values);
    return rows;
}

namespace {

// A disabled entry counts the same as one that is not in the menu.
bool offersEntry(const LineRowLayout& row, FormAction action)
{
    return std::ranges::any_of(row.listMenu, [&](const ChildLineMenuEntry& shown) {
        return shown.action == action && shown.enabled;
    });
}

}  // namespace

// A missing row fails the test, but a missing or disabled entry is a plain false, so a test can
// also assert that an entry is not offered.
bool offersRowMenu(FormHeaderBloc& form, const std::string& title, std::size_t index, FormAction action)
{
    ViewDocuments documents;
    const FormTabView tab = showTab(form, title, documents);
    if (index >= tab.lines.rows.size()) {
        ADD_FAILURE() << "The tab " << title << " has no line " << index;
        return false;
    }
    return offersEntry(tab.lines.rows[index], action);
}

std::vector<std::string> pressRowMenu(FormHeaderBloc& form, const std::string& title, std::size_t index,
                                      FormAction action, std::vector<UserAction> answers)
{
    ViewDocuments documents;
    const FormTabView tab = showTab(form, title, documents);
    if (index >= tab.lines.rows.size()) {
        ADD_FAILURE() << "The tab " << title << " has no line " << index;
        return {};
    }
    const LineRowLayout& row = tab.lines.rows[index];
    // Checked before anything runs, so an entry the user could not press is never carried out.
    if (!offersEntry(row, action)) {
        ADD_FAILURE() << "The row menu of line " << index << " of " << title << " offers no enabled "
                      << toText(action);
        return {};
    }
    // The tab's number leads to three things needed below: the tab's own document, the form header
    // enclosing it, and the page.
    const std::optional<FieldDocuments> shown = documents.find(tab.documents);
    if (!shown) {
        ADD_FAILURE() << "The tab " << title << " names no documents";
        return {};
    }
    RecordingNavigator navigator;
    navigator.answers.assign(answers.begin(), answers.end());
    // Set by the callback passed to choose and read right after it returns, so the redraw has to
    // happen within that call. An action that ends without one fails the test, with the
    // navigator's log in the message.
    bool redrawn = false;
    LineRows::choose(LineMenuParts::of(test::session()),
                     {.tabDocument = shown->formHeader,
                      .parentDocument = shown->enclosingFormHeader(),
                      .formTabTitle = tab.title,
                      .appInstance = form.formHeaderService().appInstance,
                      .index = index,
                      .action = action,
                      .row = row.values,
                      .page = shown->page},
                     navigator, [&redrawn] { redrawn = true; });
    if (!redrawn)
        ADD_FAILURE() << "The tab " << title << " was not drawn again: " << testing::PrintToString(navigator.log);
    // The log and the questions are kept apart, so the words are joined on here: the first
    // "confirm " entry takes the first question, the second takes the second. A log of "confirm
    // A", "close", "confirm B" with questions "x", "y" becomes "confirm A: x", "close", "confirm
    // B: y". If questions run out, the remaining entries stay as they are.
    std::vector<std::string> told = navigator.log;
    auto question = navigator.questions.begin();
    for (std::string& entry : told)
        if (entry.starts_with("confirm ") && question != navigator.questions.end())
            entry += ": " + *question++;
    return told;
}

std::vector<std::string> pressAddFirstLine(FormHeaderBloc& form, const std::string& title)
{
    ViewDocuments documents;
    const FormTabView tab = showTab(form, title, documents);
    const std::optional<FieldDocuments> shown = documents.find(tab.documents);
    // Both are needed: the tab has to offer a first line, and its number has to lead to the
    // documents that addFirst works on.
    if (!tab.takesFirstLine || !shown) {
        ADD_FAILURE() << "The tab " << title << " offers no first line: " << tab.text;
        return {};
    }
    RecordingNavigator navigator;
    // There is no index, action or row in this request because the tab has no line to start from.
    // The log is returned even when addFirst reports that nothing was added.
    if (!LineRows::addFirst(LineMenuParts::of(test::session()),
                            {.tabDocument = shown->formHeader,
                             .parentDocument = shown->enclosingFormHeader(),
                             .formTabTitle = tab.title,
                             .appInstance = form.formHeaderService().appInstance,
                             .page = shown->page},
                            navigator))
        ADD_FAILURE() << "No first line was added to " << title;
    return navigator.log;
}

// Sends the update event straight to the bloc. No navigator takes part, so use pressSave where the
// questions of the Save button matter. The document is read after the event, so one that the save
// put in its place is the one returned.
FormHeaderPtr save(FormHeaderBloc& form)
{
    form.add(FormHeaderEvent::update);
    return form.formHeaderService().formHeader;
}

void pressMenu(FormHeaderBloc& form, FormAction action)
{
    RecordingNavigator navigator;
    // One Yes is enough for one question; a second would get the No that follows when the answers
    // run out. The navigator is local, so what it recorded is dropped.
    navigator.answers = {UserAction::Yes};
    FormCommands(form, navigator, true).completeFormFunction(action);
}

FormHeaderPtr pressSave(FormHeaderBloc& form, std::vector<std::string>* questions)
{
    RecordingNavigator navigator;
    navigator.answers = {UserAction::Yes};
    FormCommands(form, navigator, true).saveForm();
    // Replaces whatever the vector held, so it never mixes the questions of two saves.
    if (questions)
        *questions = navigator.questions;
    return form.formHeaderService().formHeader;
}

FormOutcome toldOf(const FormHeaderBloc& form)
{
    const std::optional<FormOutcome>& told = form.state().outcome;
    // EXPECT_TRUE records the failure without leaving the function, which is why the line below
    // still needs a default outcome.
    EXPECT_TRUE(told) << "the form told no save";
    return told.value_or(FormOutcome{});
}

// Meant to be given the number of requests counted before the step under test. With 5 recorded
// before and then a GET and a POST, first is 5, requests 5 and 6 are looked at, and only the POST
// is listed, as its method, a space and its path. If nothing has arrived since, the list is empty.
std::vector<std::string> writesSince(const ServiceServer& server, std::size_t first)
{
    std::vector<std::string> writes;
    const std::vector<RecordedRequest> requests = server.requests();
    for (std::size_t i = first; i < requests.size(); ++i)
        if (requests[i].method != "GET")
            writes.push_back(requests[i].method + " " + requests[i].path);
    return writes;
}

RecordedRequest lastWrite(const ServiceServer& server)
{
    const std::vector<RecordedRequest> requests = server.requests();
    // Searching from the end finds the latest write first, even when reads came after it.
    for (auto request = requests.rbegin(); request != requests.rend(); ++request)
        if (request->method != "GET")
            return *request;
    return {};
}

namespace {

std::vector<std::string> childTabsOf(FormHeaderBloc& form)
{
    std::vector<std::string> tabs;
    // The two fixed tabs are left out by their titles, so any other tab counts as a child tab, and
    // renaming either one would make it count too.
    for (const std::string& title : tabTitles(form))
        if (title != "Basics" && title != "Actions")
            tabs.push_back(title);
    return tabs;
}

}  // namespace

void drawForm(FormHeaderBloc& form)
{
    ViewDocuments documents;
    showTab(form, "Basics", documents);  // the screen takes its tabs from the document anew
    // The titles are asked for only after the draw above, so the loop goes by the tabs as they
    // stand after it.
    for (const std::string& tab : childTabsOf(form))
        showTab(form, tab, documents);
}

CreatedFromOpen createNewFromOpen(FormHeaderBloc& form, const ServiceServer& server,
                                  const std::vector<std::pair<std::string, std::string>>& typed)
{
    drawForm(form);
    // Counted after the drawing and before the menu choice, so the writes listed at the end cover
    // both opening the new record and saving it, and nothing earlier.
    const std::size_t first = server.requests().size();

    pressMenu(form, FormAction::addHeader);
    CreatedFromOpen made;
    // Any state but loaded means there is no new record to type into, so the result goes back with
    // no document, writes or rows.
    if (form.state().kind != FormHeaderStateKind::loaded) {
        ADD_FAILURE() << "Create New did not open a new record: " << form.state().message.value_or("");
        return made;
    }
    ViewDocuments documents;
    // The rows are counted before typing and saving, so they show what the new record started
    // with.
    for (const std::string& tab : childTabsOf(form))
        made.childRows[tab] = showTab(form, tab, documents).lines.rows.size();
    // Read after the menu choice, so the texts go into the new record and not into the one that
    // was open before.
    const FormHeaderPtr record = form.formHeaderService().formHeader;
    for (const auto& [field, text] : typed)
        typeInto(record, field, text);
    made.saved = pressSave(form);
    made.writes = writesSince(server, first);
    return made;
}

Result<Json> childTabRows(const AppInstance& instance, FormHeader& record, const std::string& pathCode)
{
    // Both the map and the path code are checked first, since childForms may be null and at()
    // throws for a key it does not hold.
    if (!record.childForms || record.childForms->count(pathCode) == 0)
        return Error{"The record has no child tab " + pathCode};
    FormHeader& child = *record.childForms->at(pathCode);
    // The load is given the record and its child tab as two documents, each with its own pair of
    // entity paths.
    RestCloudDocument parent{record, record.entityPath, record.fullEntityPath};
    RestCloudDocument tab{child, child.entityPath, child.fullEntityPath};
    auto data = RestCloud(RestCloudParts::of(test::session()), parent, &tab, pathCode, instance).getAndSetCloudEntityDataAsMap();
    if (!data)
        return Error{data.error()};
    // Loaded data without "items" counts as a tab with no rows, not as an error.
    return data->value("items", Json::array());
}

// Use this where the rows must be there, and childTabRows where the test wants to look at the
// error itself.
Json readChildTab(const AppInstance& instance, FormHeader& record, const std::string& pathCode)
{
    auto rows = childTabRows(instance, record, pathCode);
    if (!rows) {
        ADD_FAILURE() << rows.error();
        return Json::array();
    }
    return std::move(*rows);
}

Result<LovValues> readListOfValues(const AppInstance& instance, std::shared_ptr<const EntityDefinition> definition,
                                   const ListOfValuesField& field)
{
    LovCloud cloud(ValueListReads::of(test::session()));
    // Instance and definition are set on the object, not passed as arguments, so they must be in
    // place before the read below.
    cloud.appInstance = instance;
    cloud.entityDefinition = std::move(definition);
    // The arguments do not follow the order of ListOfValuesField: the code member comes first,
    // then the entity path, the label member and the form field. All are strings, so the compiler
    // would not notice a swap.
    return cloud.getLovValueFromPathCode(field.codeMember, field.entityPath, field.labelMember, field.formField,
                                         instance.instanceCode);
}

}  // namespace plexar::test
