// The bundled ServiceNow application against a service with the Table API's layout:
// every menu path reads its first page and opens a record by its sys_id; an encoded
// query with paging; a list of values of a referenced table; create, update and delete.
#include <gtest/gtest.h>

#include "backend/entity_urls.h"
#include "backend/record_urls.h"
#include "backend/rest_service.h"
#include "core/form_links/recording_link_navigator.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/typed_criteria_table.h"
#include "e2e/service_now_service.h"
#include "form/record_delete.h"
#include "form_links/record_links.h"
#include "lookup/lookup_search.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/percent_encoding.h"

namespace plexar::test {
namespace {

// Basic credentials are split at their first colon, so a password may hold one, as this does,
// while a user name may not.
constexpr const char* kUser = "integration.user";
constexpr const char* kPassword = "Secr3t:pw";

class ServiceNow : public EndToEndTest<ServiceNowService> {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from these same records,
    // ids and numbers, whatever another test wrote.
    ServiceNow() : EndToEndTest("SERVICENOW", kUser, kPassword)
    {
        // The order of the adds counts. Users and group come first because the references below
        // need their ids, and as the first three records they make the incidents numbers 4 to 7,
        // INC0010004 to INC0010007. A record added before them would change the number a test
        // below expects.
        abelId = service.add("sys_user", {{"name", "Abel Tuter"}, {"user_name", "abel.tuter"},
                                           {"email", "abel.tuter@example.com"}, {"active", "true"}});
        bethId = service.add("sys_user", {{"name", "Beth Anglin"}, {"user_name", "beth.anglin"},
                                           {"email", "beth.anglin@example.com"}, {"active", "true"}});
        const std::string desk = service.add("sys_user_group", {{"name", "Service Desk"}});
        const Json abelRef = service.reference("sys_user", abelId);
        const Json bethRef = service.reference("sys_user", bethId);
        const Json deskRef = service.reference("sys_user_group", desk);
        // The tests count on these values: three of the four incidents have priority 1, and two of
        // those three are active. Only a priority is given, so the service adds the levels: "1"
        // becomes impact 1 and urgency 1, "3" becomes 1 and 3. Each table has at least one record,
        // which the test over the menu paths needs to open one.
        const std::pair<const char*, Json> records[] = {
            {"incident", {{"short_description", "Unable to connect to email"}, {"caller_id", abelRef},
                          {"priority", "1"}, {"state", "1"}, {"active", "true"}, {"assignment_group", deskRef},
                          {"opened_at", "2024-03-01 08:15:00"}}},
            {"incident", {{"short_description", "Printer jams on floor 3"}, {"caller_id", bethRef},
                          {"priority", "3"}, {"state", "2"}, {"active", "true"}, {"assignment_group", deskRef},
                          {"opened_at", "2024-03-02 09:00:00"}}},
            {"incident", {{"short_description", "VPN drops every hour"}, {"caller_id", abelRef},
                          {"priority", "1"}, {"state", "2"}, {"active", "true"}, {"assignment_group", ""},
                          {"opened_at", "2024-03-03 10:30:00"}}},
            {"incident", {{"short_description", "Laptop screen flickers"}, {"caller_id", bethRef},
                          {"priority", "1"}, {"state", "7"}, {"active", "false"}, {"assignment_group", deskRef},
                          {"opened_at", "2024-02-20 14:00:00"}}},
            {"sc_request", {{"requested_for", abelRef}, {"short_description", "New laptop"},
                            {"request_state", "in_process"}, {"opened_at", "2024-03-04 11:00:00"}}},
            {"sc_req_item", {{"request", ""}, {"cat_item", ""}, {"quantity", "1"}, {"stage", "fulfillment"}}},
            {"problem", {{"short_description", "Email outages"}, {"priority", "2"}, {"state", "101"},
                         {"assigned_to", bethRef}}},
            {"change_request", {{"short_description", "Upgrade mail servers"}, {"type", "normal"}, {"state", "-5"},
                                {"start_date", "2024-04-01 22:00:00"}, {"end_date", "2024-04-02 02:00:00"}}},
            {"cmdb_ci", {{"name", "MAILSRV01"}, {"sys_class_name", "cmdb_ci_server"}, {"serial_number", "SN-4411"},
                         {"install_status", "1"}, {"location", ""}}},
        };
        // add takes the records without the checks of a POST, so references go in as finished
        // objects, which a request could not send.
        for (const auto& [table, record] : records)
            service.add(table, record);
        // The instance's host is the service's own address, so the requests of the tests below
        // arrive at the server whose received list they read.
        instance = application.logIn({.name = "Acme ServiceNow", .code = "SN", .type = "serviceNow",
                                      .authorizationType = "basic", .hostName = server.baseUrl(),
                                      .userName = kUser, .password = kPassword},
                                     kUser, kPassword);
    }
    std::string abelId;
    std::string bethId;
};

std::vector<std::string> valuesOf(const Json& rows, const std::string& field)
{
    std::vector<std::string> values;
    // A row without the field gives empty text, so the list keeps one entry per row. The field has
    // to be a text where it is present: value() with a text default throws on a reference object.
    for (const Json& row : rows)
        values.push_back(row.value(field, ""));
    return values;
}

TEST_F(ServiceNow, EveryMenuPathReadsItsFirstPageAndOpensARecordBySysId)
{
    const auto opened = application.openedMenuPaths();
    // Stops the test when the number differs, because the loop below would pass without checking
    // anything on an empty list.
    ASSERT_EQ(opened.size(), 6u);
    for (const auto& [path, definition] : opened) {
        SCOPED_TRACE(path.pathCode.value_or(""));
        const std::string table = definition->entityPath.value_or("");

        const Json rows = readFirstPage(instance, *definition);
        // The last request received is the one just made, so this must be read before anything
        // else calls the service. No display values are asked for, which is why the rows can equal
        // the stored records, references included.
        EXPECT_EQ(server.received().back(), "GET /api/now/table/" + table + "?sysparm_limit=200");
        EXPECT_EQ(server.lastRequest().header("Authorization"),
                  "Basic " + encodeBase64(std::string(kUser) + ":" + kPassword));
        ASSERT_EQ(rows, Json(service.records(table)));

        const Json& first = rows.front();
        const std::optional<std::string> link = RecordUrls::getLinkForServiceNow(*definition, first);
        // Ends the test when there is no link, before *link is used below. An optional compares
        // equal to a plain value only when it holds one.
        ASSERT_EQ(link, first["sys_id"]);
        const FormHeaderPtr record = openRecord(instance, path, definition, *link, first).formHeader;
        EXPECT_EQ(server.received().back(), "GET /api/now/table/" + table + "/" + *link);
        EXPECT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        // The form is filled from the single record's address, the row from the list, so this also
        // shows that both answers give the same record.
        EXPECT_EQ(record->formData, first);
    }
}

TEST_F(ServiceNow, AnEncodedQueryPagesThroughTheMatchingRecordsWithDisplayValues)
{
    const auto definition = application.openMenuPath(application.menuPath("SN_INCIDENTS"));
    ASSERT_TRUE(definition);
    // active=true drops the laptop incident and priority=1 the printer one. Of the two left, the
    // VPN incident was opened on 3 March and the email one on 1 March, so descending order puts
    // VPN first.
    const std::string query = "sysparm_query=" + percentEncode("active=true^priority=1^ORDERBYDESCopened_at");
    const Json first = readFirstPage(instance, *definition, query + "&sysparm_display_value=true");
    EXPECT_EQ(valuesOf(first, "short_description"),
              (std::vector<std::string>{"VPN drops every hour", "Unable to connect to email"}));
    // With display values a reference arrives as text, which valuesOf can read; both incidents
    // left have the same caller.
    EXPECT_EQ(valuesOf(first, "caller_id"), (std::vector<std::string>{"Abel Tuter", "Abel Tuter"}));

    // Starting at 1 skips the VPN incident and leaves one of the two matches. Display values are
    // not asked for this time, so the caller comes back as link and value.
    const std::string nextPage = query + "&" + EntityUrls::getQueryOffset(EntityType::serviceNow) + "=1";
    const Json second = readFirstPage(instance, *definition, nextPage);
    EXPECT_EQ(server.received().back(),
              "GET /api/now/table/incident?" + query + "&sysparm_offset=1&sysparm_limit=200");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["caller_id"], service.reference("sys_user", abelId));
}

TEST_F(ServiceNow, TheSearchScreenFiltersIncidentsAndPagesOn)
{
    const MenuPath path = application.menuPath("SN_INCIDENTS");
    const auto definition = application.openMenuPath(path);
    ASSERT_TRUE(definition);
    const auto first = searchFirstPage(instance, path, definition, {}, 3);
    // With no criteria the query part is empty, but the "&" before the limit stays.
    EXPECT_EQ(server.received().back(), "GET /api/now/table/incident?&sysparm_limit=3");
    ASSERT_EQ(first->searchResult->items->size(), 3u);
    // Two users and a group were stored before the first incident, so it is the fourth record:
    // 10000 + 4 gives INC0010004.
    EXPECT_EQ(firstCardTitle(first), "Number : INC0010004 | Short Description : Unable to connect to email  ");

    const auto next = first->startSearchResultsForCloud(false);
    ASSERT_TRUE(next);
    // The offset is the three rows already read, which leaves the fourth and last incident for
    // this page.
    EXPECT_EQ(server.received().back(), "GET /api/now/table/incident?&sysparm_limit=3&sysparm_offset=3");
    EXPECT_EQ(valuesOf(*(*next)->searchResult->items, "short_description"),
              (std::vector<std::string>{"Laptop screen flickers"}));

    const auto urgent = searchFirstPage(instance, path, definition,
                                        {{"priority", "1", "="}, {"short_description", "VPN", "STARTS WITH"}}, 3);
    // Each condition ends in "^", sent as %5E, the last one too, so the service has to accept a
    // query that ends in its separator.
    EXPECT_EQ(server.received().back(),
              "GET /api/now/table/incident?sysparm_query=priority=1%5Eshort_descriptionSTARTSWITHVPN%5E&sysparm_limit=3");
    EXPECT_EQ(valuesOf(*urgent->searchResult->items, "short_description"),
              (std::vector<std::string>{"VPN drops every hour"}));

    // A filtered search pages too: each page holds its own matches.
    const auto firstUrgent = searchFirstPage(instance, path, definition, {{"priority", "1", "="}}, 2);
    EXPECT_EQ(server.received().back(), "GET /api/now/table/incident?sysparm_query=priority=1%5E&sysparm_limit=2");
    // Three incidents have priority 1, so pages of two split them into two and one.
    EXPECT_EQ(valuesOf(*firstUrgent->searchResult->items, "short_description"),
              (std::vector<std::string>{"Unable to connect to email", "VPN drops every hour"}));
    const auto nextUrgent = firstUrgent->startSearchResultsForCloud(false);
    ASSERT_TRUE(nextUrgent);
    // The filter has to go along with the offset. Without it, offset 2 would count in the whole
    // table and the page would begin with the VPN incident again.
    EXPECT_EQ(server.received().back(),
              "GET /api/now/table/incident?sysparm_query=priority=1%5E&sysparm_limit=2&sysparm_offset=2");
    EXPECT_EQ(valuesOf(*(*nextUrgent)->searchResult->items, "short_description"),
              (std::vector<std::string>{"Laptop screen flickers"}));
}

TEST_F(ServiceNow, AListOfValuesComesFromTheReferencedTable)
{
    const auto values = readListOfValues(
        instance, application.openMenuPath(application.menuPath("SN_INCIDENTS")),
        {.formField = "caller_id", .entityPath = "sys_user", .codeMember = "sys_id", .labelMember = "name"});
    EXPECT_EQ(server.received().back(), "GET /api/now/table/sys_user?sysparm_limit=200");
    ASSERT_TRUE(values && *values);
    // Pairs that begin with a text make a JSON object, so the values are expected as one object
    // from sys_id to name, not as a list.
    EXPECT_EQ(**values, Json({{abelId, "Abel Tuter"}, {bethId, "Beth Anglin"}}));
}

TEST_F(ServiceNow, AnIncidentIsCreatedChangedAndDeleted)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    // The menu path has to allow all three writes, as the rest of the test makes each of them
    // once.
    ASSERT_EQ(incidents.allowPost, 1);
    ASSERT_EQ(incidents.allowPatch, 1);
    ASSERT_EQ(incidents.allowDelete, 1);
    const auto definition = application.openMenuPath(incidents);
    RestService& client = *test::restClients().clientOf(instance);

    // The caller is sent as a bare sys_id, since the service refuses a reference object in a
    // write. Priority "2" comes without levels, so both count as 3 and the stored incident has
    // priority "5".
    const auto created = client.post(
        *EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get()),
        {{"short_description", "Badge reader broken"},
         {"caller_id", bethId},
         {"priority", "2"},
         {"assignment_group", nullptr}});
    EXPECT_EQ(server.received().back(), "POST /api/now/table/incident");
    EXPECT_EQ(server.lastRequest().header("Content-Type"), "application/json");
    ASSERT_TRUE(created && *created);
    ASSERT_EQ((*created)->statusCode, 201) << (*created)->body;
    const Json incident = Json::parse((*created)->body)["result"];
    // The service would keep a null it received, as its checks refuse only objects and arrays, so
    // a missing field shows that the client left it out.
    EXPECT_FALSE(incident.contains("assignment_group")) << "empty values are not posted";
    const std::string sysId = incident["sys_id"];

    const std::string link = *RecordUrls::getLinkForServiceNow(*definition, incident);
    // Opened as a form because the change takes its address from the header, and the deletion
    // below takes the form itself.
    FormHeaderService form = openRecord(instance, incidents, definition, link, incident);
    const FormHeaderPtr record = form.formHeader;
    ASSERT_EQ(record->status, FormHeaderStatus::loaded);
    const auto changed = client.patch(*record->fullEntityPath, {{"state", "2"}});
    EXPECT_EQ(server.received().back(), "PATCH /api/now/table/incident/" + sysId);
    ASSERT_TRUE(changed && *changed);
    EXPECT_EQ(Json::parse((*changed)->body)["result"]["state"], "2");
    // New records go to the end of the table, so back() is the incident just created. Reading it
    // from the service shows that the change was stored and not merely echoed in the reply.
    EXPECT_EQ(service.records("incident").back()["state"], "2");

    const auto deleted = RecordDelete::deleteFromSearchResultScreen(form);
    EXPECT_TRUE(deleted) << (deleted ? "" : deleted.error());
    EXPECT_EQ(server.received().back(), "DELETE /api/now/table/incident/" + sysId);
    // The four incidents of the fixture remain, so the deletion took the created one alone.
    EXPECT_EQ(service.records("incident").size(), 4u);
}

// The audit values the instance writes on every record show on the incident's form as
// values of their kind that take no typing, and no save sends them: the first save sends
// what was typed, the save after it what was typed since.
TEST_F(ServiceNow, TheInstancesAuditValuesShowReadOnlyAndNoSaveSendsThem)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    SearchRoad road(instance, incidents, application.openMenuPath(incidents));
    const ResultPageView page = road.search();
    ASSERT_FALSE(page.rows.empty());
    // Checked first, so that a value the service did not send is not mistaken for one the form
    // fails to show.
    ASSERT_TRUE(page.rows[0].contains("sys_mod_count")) << "the service sends them";
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    drawForm(*form);
    const std::map<std::string, InputType> kinds = {{"sys_created_on", InputType::dateTime},
                                                    {"sys_created_by", InputType::textField},
                                                    {"sys_updated_on", InputType::dateTime},
                                                    {"sys_updated_by", InputType::textField},
                                                    {"sys_mod_count", InputType::number}};
    std::map<std::string, const FieldDescription*> shown;
    ViewDocuments documents;
    const FormTabView tab = showTab(*form, tabTitles(*form).front(), documents);
    for (const SectionLayout& section : tab.sections)
        for (const CellLayout& cell : section.cells)
            if (cell.kind == CellLayout::Kind::control && kinds.contains(cell.description.eName.value_or("")))
                shown[*cell.description.eName] = &cell.description;
    // Goes through the expected names rather than the cells found, so a field missing from the
    // form fails instead of being passed over.
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(shown.contains(name)) << "not on the form";
        EXPECT_TRUE(shown[name]->isReadOnly.value_or(false));
        EXPECT_EQ(shown[name]->inputType, kind);
    }

    const FormHeaderPtr record = form->formHeaderService().formHeader;
    // The second text differs from the first, so there is something to save again. A body with
    // anything beside short_description would mean that audit values, or fields saved before, were
    // sent once more.
    for (const std::string& text : {std::string("Mail client freezes"), std::string("Mail client freezes daily")}) {
        typeInto(record, "short_description", text);
        // Taken before the save, so that only requests made from here on are counted, and exactly
        // one of them may be a write.
        const std::size_t first = server.received().size();
        ASSERT_EQ(pressSave(*form)->status, FormHeaderStatus::updated) << text;
        ASSERT_EQ(writesSince(server, first).size(), 1u);
        EXPECT_EQ(Json::parse(lastWrite(server).body), Json({{"short_description", text}}));
    }
    for (const Json& kept : service.records("incident"))
        if (kept["sys_id"] == page.rows[0]["sys_id"]) {
            EXPECT_EQ(kept["short_description"], "Mail client freezes daily");
            // The count starts at "0" when the record is stored and goes up by one with each
            // change, so two saves give "2".
            EXPECT_EQ(kept["sys_mod_count"], "2");
        }
}

// The instance computes an incident's priority from its impact and urgency, each written
// as a number or as its text; a priority written beside them is replaced.
TEST_F(ServiceNow, AnIncidentsPriorityFollowsItsImpactAndUrgencyAsNumbersOrTexts)
{
    const auto definition = application.openMenuPath(application.menuPath("SN_INCIDENTS"));
    const std::string table = *EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get());
    // The cases mix numbers and texts for each level. In the last one the impact is left out and
    // counts as 3, so urgency 1 gives "3", the first entry of the last row of kPriorities.
    const struct {
        Json impact;
        Json urgency;
        std::string priority;
    } cases[] = {{1, 1, "1"}, {"1", 2, "2"}, {2, "1", "2"}, {2, 2, "3"},
                 {"2", "3", "4"}, {3, 3, "5"}, {nullptr, 1, "3"}};
    for (const auto& levels : cases) {
        SCOPED_TRACE(levels.impact.dump() + " " + levels.urgency.dump());
        // Every case also sends priority "1", so all but the first would fail if the service kept
        // what was written.
        Json incident = {{"short_description", "Badge reader broken"}, {"urgency", levels.urgency},
                         {"priority", "1"}};
        // The null in the table of cases means that the field is not sent at all.
        if (!levels.impact.is_null())
            incident["impact"] = levels.impact;
        const auto created = test::restClients().clientOf(instance)->post(table, incident);
        ASSERT_TRUE(created && *created);
        ASSERT_EQ((*created)->statusCode, 201) << (*created)->body;
        EXPECT_EQ(Json::parse((*created)->body)["result"]["priority"], levels.priority);
        EXPECT_EQ(service.records("incident").back()["priority"], levels.priority);
    }
}

// "Create New" in the menu of an open incident: a POST to the table, and the open incident
// is never written.
TEST_F(ServiceNow, CreateNewFromAnOpenIncidentMakesANewIncidentAndNeverWritesTheOpenOne)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    SearchRoad road(instance, incidents, application.openMenuPath(incidents));
    // at(0) throws when the search finds nothing, which fails the test instead of reading past the
    // end.
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    // Copied after the incident was opened and before the new one is made, for comparison at the
    // end.
    const std::vector<Json> open = service.records("incident");

    const CreatedFromOpen made =
        createNewFromOpen(*form, server, {{"short_description", "Badge reader broken"}, {"caller_id", bethId}});
    ASSERT_TRUE(made.saved);
    ASSERT_EQ(made.saved->status, FormHeaderStatus::updated) << made.saved->statusMessage.value_or("");
    EXPECT_EQ(made.writes, std::vector<std::string>{"POST /api/now/table/incident"});
    const std::vector<Json> now = service.records("incident");
    ASSERT_EQ(now.size(), open.size() + 1);
    EXPECT_EQ(now.back()["short_description"], "Badge reader broken");
    // Compares whole records, audit values included. Any change raises sys_mod_count and moves
    // sys_updated_on, so even a write of the same values to the open incident would show.
    EXPECT_EQ(std::vector<Json>(now.begin(), now.end() - 1), open);
}

// Another caller's id typed into an open incident's reference: the change names the caller
// by the id, and the incident then shows the id of its new caller.
TEST_F(ServiceNow, AReferenceTypedIntoAnIncidentIsSavedAsTheIdItNames)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    SearchRoad road(instance, incidents, application.openMenuPath(incidents));
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    // The first incident's caller is Abel, so Beth's id is a real change.
    typeInto(form->formHeaderService().formHeader, "caller_id", bethId);
    const FormHeaderPtr saved = pressSave(*form);
    ASSERT_EQ(saved->status, FormHeaderStatus::updated) << saved->statusMessage.value_or("");
    // Compared as text and not as parsed JSON: the body has to be this one field and the bare id,
    // with no link beside it.
    EXPECT_EQ(server.lastRequest().body, R"({"caller_id":")" + bethId + R"("})");
    // The service turns the id into a reference before it stores it. The search asked for no
    // order, so its first row is the first incident of the table.
    EXPECT_EQ(service.records("incident").front()["caller_id"], service.reference("sys_user", bethId));
}

// The caller of an open incident opened from its reference, then "Create New": the new
// incident shows its own tabs, not the tab of the open incident's caller.
TEST_F(ServiceNow, CreateNewAfterAReferenceWasOpenedShowsNoneOfTheOpenIncidentsTabs)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    SearchRoad road(instance, incidents, application.openMenuPath(incidents));
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    const FormHeaderPtr incident = form->formHeaderService().formHeader;
    const RecordLinkContext context{.appInstance = instance, .formHeader = incident, .parentFormHeader = nullptr,
                                    .menuPath = nullptr, .formTabTitle = {"Basics", "basics", {}}};
    const LinkParts caller =
        RecordLinks::getButtonWidgetForLinks(context, std::nullopt, "caller_id", incident->formData->at("caller_id"));
    // A reference is drawn as several parts of different kinds, so the button is looked up by its
    // type and not by its place.
    const auto button = std::find_if(caller.begin(), caller.end(),
                                     [](const auto& part) { return std::holds_alternative<LinkButton>(part); });
    ASSERT_NE(button, caller.end());
    const FormButtonElement::Link reference = std::get<LinkButton>(*button).link;
    ShowFormCubit cubit({.appInstance = instance, .formHeader = incident, .formTabTitle = context.formTabTitle});
    RecordingLinkNavigator navigator;
    ASSERT_TRUE(FormButtonElement(RecordLinks::pressParams(context, reference)).onPress(test::session(), cubit, navigator));
    drawForm(*form);
    // Makes sure that the caller's tab is really there. Without this, the last check would also
    // pass if pressing the link had opened nothing.
    ASSERT_EQ(tabTitles(*form).size(), 3u) << "Basics, the caller, Actions";

    pressMenu(*form, FormAction::addHeader);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    drawForm(*form);
    // Compares the titles in their order, so a leftover tab, a missing one or a change of places
    // fails.
    EXPECT_EQ(tabTitles(*form), (std::vector<std::string>{"Basics", "Actions"}));
}

// The card of the record an incident refers to is titled by that record's words (its
// name), not by its sys_id, even where the service gives the sys_id first.
TEST_F(ServiceNow, TheCardOfAReferencedRecordIsTitledByItsName)
{
    // The record brings its own sys_id, which store keeps and gives back.
    const std::string caraId = service.add(
        "sys_user", {{"sys_id", "3f47c1d2e8a54b6c9d0e1f2a3b4c5d6e"}, {"name", "Cara Whitley"},
                     {"user_name", "cara.whitley"}, {"email", "cara.whitley@example.com"}, {"active", "true"}});
    service.add("incident", {{"short_description", "Badge reader broken"},
                             {"caller_id", service.reference("sys_user", caraId)}, {"priority", "2"},
                             {"state", "1"}, {"active", "true"}, {"assignment_group", ""},
                             {"opened_at", "2024-03-05 08:00:00"}});
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    SearchRoad road(instance, incidents, application.openMenuPath(incidents));
    // No incident of the fixture has this text, so the only row found is the one just added.
    const auto form = road.open(road.search({{"short_description", "Badge reader broken"}}).rows.at(0));
    ASSERT_TRUE(form);
    const FormHeaderPtr incident = form->formHeaderService().formHeader;
    const RecordLinkContext context{.appInstance = instance, .formHeader = incident, .parentFormHeader = nullptr,
                                    .menuPath = nullptr, .formTabTitle = {"Basics", "basics", {}}};
    // Builds the parts anew at each call, because they change: before the link is pressed they
    // hold a button, afterwards a panel with the opened record.
    const auto callerParts = [&] {
        return RecordLinks::getButtonWidgetForLinks(context, std::nullopt, "caller_id",
                                                    incident->formData->at("caller_id"));
    };
    // Kept in a variable because button points into it; searching a temporary list would leave the
    // iterator without its parts.
    const LinkParts before = callerParts();
    const auto button = std::find_if(before.begin(), before.end(),
                                     [](const auto& part) { return std::holds_alternative<LinkButton>(part); });
    ASSERT_NE(button, before.end());
    ShowFormCubit cubit({.appInstance = instance, .formHeader = incident, .formTabTitle = context.formTabTitle});
    RecordingLinkNavigator navigator;
    ASSERT_TRUE(FormButtonElement(RecordLinks::pressParams(context, std::get<LinkButton>(*button).link))
                    .onPress(test::session(), cubit, navigator));

    // Gathers the titles of all panels, so a second card, or one titled by the sys_id, would fail
    // the comparison. The space at the end belongs to the title.
    std::vector<std::string> titles;
    for (const LinkPart& part : callerParts())
        if (const auto* panel = std::get_if<CollectionPanel>(&part))
            titles.insert(titles.end(), panel->rowTitles.begin(), panel->rowTitles.end());
    EXPECT_EQ(titles, std::vector<std::string>{"Name - Cara Whitley "});
}

TEST_F(ServiceNow, TheListOfValuesDialogFiltersAndPagesTheLookupTable)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    LookupSearch search({.appInstance = instance,
                         .menuFormField = MenuFormField("incident", {.selectPathCodeFieldName = "priority",
                                                                     .selectPathCodeFieldLabel = "state"}),
                         .entityPath = incidents.pathUrl,
                         .entityType = EntityType::serviceNow});
    // The lookup sends its offset for the first page too, where the search screen leaves it out,
    // and reads 20 entries at a time.
    const LookupPage first = search.search(LookupReads::of(test::session()), {{"priority", "1", ""}}, 0);
    EXPECT_EQ(server.received().back(),
              "GET /api/now/table/incident?sysparm_query=priority=1%5E&sysparm_limit=20&sysparm_offset=0");
    // The email, VPN and laptop incidents have priority 1; the printer one has 3 and is filtered
    // out.
    ASSERT_EQ(first.entries.size(), 3u);
    EXPECT_EQ(first.entries[0].second, "1");

    // Pages count from 0, so page 2 starts at 2 times 20, offset 40. That is past the three
    // matches, so only the request is checked here, not its rows.
    search.page(LookupReads::of(test::session()), 2);
    EXPECT_EQ(server.received().back(),
              "GET /api/now/table/incident?sysparm_query=priority=1%5E&sysparm_limit=20&sysparm_offset=40");
}

TEST_F(ServiceNow, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath incidents = application.menuPath("SN_INCIDENTS");
    // holdRows replaces the incidents of the fixture with the rows given, so that no seeded
    // incident can match a criterion by chance. The other tables keep their records. Rows held
    // this way skip the checks of a POST, but still get a sys_id, a number and audit values.
    runTypedCriteriaTable({.instance = instance,
                           .path = incidents,
                           .definition = application.openMenuPath(incidents),
                           .textField = "short_description",
                           .codeField = "category",
                           .holdRows = [&](const std::vector<Json>& rows) { service.hold("incident", rows); },
                           .offersNotEqual = true,
                           .percentWidens = false,
                           .lookupPath = incidents.pathUrl});
}

}  // namespace
}  // namespace plexar::test
