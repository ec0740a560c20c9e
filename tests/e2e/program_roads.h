#pragma once
// The program's own roads that an end-to-end test of a bundled application drives once
// it has opened a menu path (bundled_application.h), as the screens will drive them: the
// first page of the menu path's rows as a search asks for it, one record opened as a
// search row opens it, a child tab of the record loaded as the tab view loads it, and a
// form field's list of values; and the whole road of a search screen (SearchRoad).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/lov/lov_cache.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "e2e/service_server.h"
#include "form/form_header_bloc.h"
#include "form/form_header_service.h"
#include "form_model/form_screen_view.h"
#include "navigation/form_link_request.h"
#include "search/search_result_service.h"
#include "search/search_screen_session.h"
#include "store/search_criteria.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar::test {

// The rows of the first page of the definition's collection: its search URL with the
// first page's query (Salesforce and QuickBooks) or page limit (the others), `query`
// ("name=value&...", already encoded) put before the limit, sent by the instance's REST
// client and unwrapped as the type's replies are. None, and a test failure, without a
// 200 answer.
Json readFirstPage(const AppInstance& instance, const EntityDefinition& definition, std::string_view query = "");

// The first page the search screen of the menu path shows when the user has typed each
// criterion's value into its field and chosen its condition, and pressed "Search": the
// service of that page, `pageSize` rows long at most (else the size a search screen starts
// with). A search that fails, or a page with an error, fails the test.
std::shared_ptr<SearchResultService> searchFirstPage(const AppInstance& instance, const MenuPath& path,
                                                     std::shared_ptr<const EntityDefinition> definition,
                                                     const std::vector<SearchCriteria>& typed = {},
                                                     std::optional<std::int64_t> pageSize = std::nullopt);

// The title of the card the result list shows for the first row of a page the search
// screen found; empty, and a test failure, without rows.
std::string firstCardTitle(const std::shared_ptr<SearchResultService>& page);

// What the search screen of the menu path says when its search, without criteria,
// fails; a search that does not fail fails the test.
std::string failedSearchMessage(const AppInstance& instance, const MenuPath& path,
                                std::shared_ptr<const EntityDefinition> definition);

// The form service of a record opened from a search row of the menu path: its document
// at `link` (the record link the program built; none where the type finds the record by
// the row's keys), `row` as the data the search row hands over, the menu path with its
// child menu paths (the program's child-menu query, each with its form fields), loaded
// by the type's road (getFormHeaderData). The record is the service's formHeader.
FormHeaderService openRecord(const AppInstance& instance, const MenuPath& path,
                             std::shared_ptr<const EntityDefinition> definition, std::optional<std::string> link,
                             std::optional<Json> row = std::nullopt);

// The road of a menu path's search screen, walked through the program's own services as
// the screens walk it: the screen's session prepared (its search fields, their lists of
// values and the path's child menu paths), searches with texts typed into its fields,
// pages turned, and the records of rows opened, changed and saved through the form's
// state machine. A step the program refuses fails the test.
class SearchRoad {
public:
    SearchRoad(const AppInstance& instance, const MenuPath& path, std::shared_ptr<const EntityDefinition> definition);

    // The page the search button shows for the texts typed (by field name); an empty page,
    // and a test failure, when the search fails or finds nothing.
    ResultPageView search(const std::map<std::string, std::string>& typed = {});
    // The page after (or before) the one shown, as the result screen's buttons turn it.
    ResultPageView turn(const ResultPageView& page, bool previous = false);
    // What a row of the results opens: the request a form screen opens with.
    Result<FormOpenRequest> openRequest(const Json& row);
    // The form a row of the results opens, its first event handled.
    std::shared_ptr<FormHeaderBloc> open(const Json& row);
    // The form "Create New" of the search screen's menu opens, its first event handled, with
    // the texts typed into the search form (by field name) still there.
    std::shared_ptr<FormHeaderBloc> createNew(const std::map<std::string, std::string>& typed = {});

    SearchScreenSession session;
};

// The titles of the form's tabs, as the form screen shows them.
std::vector<std::string> tabTitles(FormHeaderBloc& form);
// The form drawn as the form screen draws it when a record opens: each child tab built,
// its rows read; a tab that shows nothing fails the test.
void drawForm(FormHeaderBloc& form);
// The tab of that title as the form screen draws it, its document loaded and its documents
// numbered in `documents`; a test failure when the form has no such tab or the tab shows
// nothing.
FormTabView showTab(FormHeaderBloc& form, const std::string& title, ViewDocuments& documents);
// The line document of the row at `index` of a tab of many rows, as its table draws it
// (numbered in `documents`); none, and a test failure, without such a row.
FormHeaderPtr lineOf(const FormTabView& tab, std::size_t index, const ViewDocuments& documents);
// The text typed into the field of that name of the document (a line of `form`, or the
// form's own), as its control hands it on.
void typeInto(const FormHeaderPtr& document, const std::string& field, const std::string& text,
              const FormHeaderPtr& form = nullptr);
// The texts typed into the fields of that name of the line at `index` of the tab of that
// title, one after another.
void typeIntoLine(FormHeaderBloc& form, const std::string& title, std::size_t index,
                  const std::vector<std::pair<std::string, std::string>>& typed);
// The values each row of the tab of that title shows, in order.
std::vector<Json> shownLineValues(FormHeaderBloc& form, const std::string& title);
// An entry of the row menu of the line at `index` of the tab of that title chosen ("Add
// New Entity", "Duplicate Entity", "Delete", ...), as the tab's list view runs it on the
// values its panel shows, a question it asks answered by `answers` in turn (No when they
// run out); a test failure when the row has no such entry or the entry is disabled. Gives
// what the screen showed: each question ("confirm <title>: <words>"), sheet and page closed.
std::vector<std::string> pressRowMenu(FormHeaderBloc& form, const std::string& title, std::size_t index,
                                      FormAction action, std::vector<UserAction> answers = {});
// "Add New Entity" of the tab of that title without rows pressed, as its no-elements body
// offers it; a test failure when the tab does not offer it. Gives what the screen showed.
std::vector<std::string> pressAddFirstLine(FormHeaderBloc& form, const std::string& title);
// Whether the row menu of the line at `index` of the tab of that title offers the entry
// enabled.
bool offersRowMenu(FormHeaderBloc& form, const std::string& title, std::size_t index, FormAction action);
// The form saved by its Save button; its document afterwards.
FormHeaderPtr save(FormHeaderBloc& form);
// An entry of the form's menu ("Create New", "Copy Form", ...) chosen, and the form's Save
// button pressed, as the form screen runs them (FormCommands), a question they ask
// ("Missing Required Fields") answered "Save". pressSave gives the document afterwards,
// and the questions the save asked in `questions` when given.
void pressMenu(FormHeaderBloc& form, FormAction action);
FormHeaderPtr pressSave(FormHeaderBloc& form, std::vector<std::string>* questions = nullptr);
// What the form told the user of its last save.
FormOutcome toldOf(const FormHeaderBloc& form);

// The request lines of the requests from the `first` one on that change something
// (every method but GET).
std::vector<std::string> writesSince(const ServiceServer& server, std::size_t first);
// The last request that changed something (every method but GET); none without one.
RecordedRequest lastWrite(const ServiceServer& server);

// What "Create New" in the menu of an open record made: the new record's document after
// its save, the writes the service got from the choice on, and the rows each child tab of
// the new record showed before anything was typed.
struct CreatedFromOpen {
    FormHeaderPtr saved;
    std::vector<std::string> writes;
    std::map<std::string, std::size_t> childRows;
};
// The child tabs of the open record shown (their rows read), "Create New" chosen in the
// form's menu, the texts typed into the new record's fields (by name) and Save pressed.
CreatedFromOpen createNewFromOpen(FormHeaderBloc& form, const ServiceServer& server,
                                  const std::vector<std::pair<std::string, std::string>>& typed);

// The rows of the open record's child tab of the child menu path `pathCode`, loaded as
// the tab view loads a tab; or why the tab could not load them.
Result<Json> childTabRows(const AppInstance& instance, FormHeader& record, const std::string& pathCode);
// The same rows; a tab that could not load them fails the test.
Json readChildTab(const AppInstance& instance, FormHeader& record, const std::string& pathCode);

// A form field whose list of values comes from the records at `entityPath`: each
// `codeMember` value shown by `labelMember` (members joined by "|" are shown together).
struct ListOfValuesField {
    std::string formField;
    std::string entityPath;
    std::string codeMember;
    std::string labelMember;
};

// The field's list of values in a form of `definition`, read as the field's list reads
// it (LovCloud, kept under the instance's code).
Result<LovValues> readListOfValues(const AppInstance& instance, std::shared_ptr<const EntityDefinition> definition,
                                   const ListOfValuesField& field);

}  // namespace plexar::test
