// Business Central end to end: the bundled application against an API v2.0 service with
// the real path layout (the tenant's service root, then companies(<id>)/<entity>(<id>)),
// bearer tokens, the company parameter, "value" collections, "@odata.etag" and If-Match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "backend/entity_urls.h"
#include "backend/record_urls.h"
#include "backend/rest_service.h"
#include "e2e/business_central_service.h"
#include "e2e/end_to_end_test.h"
#include "e2e/program_roads.h"
#include "e2e/service_server.h"
#include "form/record_delete.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

using namespace business_central;

class BusinessCentralEndToEnd : public EndToEndTest<BusinessCentralService> {
protected:
    BusinessCentralEndToEnd() : EndToEndTest("D365BC")
    {
        instance = application.logInWithToken({.name = "Business Central",
                                               .code = "BC",
                                               .type = "msDynamicsBusiness",
                                               .hostName = server.baseUrl() + business_central::kRoot,
                                               .applicationCode = "D365BC"},
                                              business_central::kToken);
        // The company the user chose in the settings.
        test::session().settings.d365bcCompanyId = kCompanyId;
        test::session().settings.d365bcCompanyName = kCompanyName;
    }
};

// The first writable field of the form.
std::string writableField(const EntityDefinition& definition)
{
    for (const MenuFormField& field : *definition.formFields)
        if (field.isPrimaryKey != true && field.isReadonly != true)
            return field.name;
    return "";
}

TEST_F(BusinessCentralEndToEnd, EveryMenuPathReadsOpensAndWritesWhereAllowed)
{
    const std::vector<MenuPath> paths = application.menuPaths();
    ASSERT_EQ(paths.size(), 8u);
    for (const MenuPath& path : paths) {
        const std::string entity = path.pathUrl.value_or("");
        SCOPED_TRACE(entity);
        if (path.parentPathCode && path.parentPathCode != path.pathCode)
            continue;  // a child collection: read under its parent's records
        const std::shared_ptr<EntityDefinition> definition = application.openMenuPath(path);
        ASSERT_TRUE(definition);

        const Json rows = readFirstPage(instance, *definition);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/" + entity);
        EXPECT_EQ(queryParameters(server.lastRequest())["$top"], "200");
        EXPECT_EQ(queryParameters(server.lastRequest())["company"],
                  entity == "companies" ? "" : "'" + kCompanyName + "'");

        const std::string id = rows[0]["id"];
        const std::optional<std::string> link = RecordUrls::getLinkForDynamics(test::session().settings, *definition,
                                                                                rows[0]);
        ASSERT_TRUE(link);
        FormHeaderService form = openRecord(instance, path, definition, *link);
        const FormHeaderPtr record = form.formHeader;
        ASSERT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
        EXPECT_EQ((*record->formData)["id"], id);
        const std::string recordPath =
            business_central::kRoot + (entity == "companies" ? "/companies(" + id + ")"
                                           : "/companies(" + kCompanyId + ")/" + entity + "(" + id + ")");
        EXPECT_EQ(server.lastRequest().path, recordPath);
        EXPECT_EQ(server.lastRequest().query, "");

        // The lines of a purchase order are its one child tab, read under the record.
        const bool withLines = entity == "purchaseOrders";
        ASSERT_EQ(record->childForms->size(), withLines ? 1u : 0u);
        if (withLines) {
            const Json lines = readChildTab(instance, *record, "BC_PURCHASE_ORDER_LINES");
            ASSERT_EQ(lines.size(), 2u) << lines.dump();
            EXPECT_EQ(lines[1]["lineObjectNumber"], "1900-S");
            EXPECT_EQ(server.lastRequest().path, recordPath + "/purchaseOrderLines");
        }
        if (path.allowPost == 1) {
            Json created = {{writableField(*definition), (*record->formData)[writableField(*definition)]}};
            const auto url = EntityUrls::getFullEntityUrl(test::session().settings, &instance, definition.get());
            const RestAnswer answer = RestService::init(test::session(), instance)->post(url.value_or(""), created);
            ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
            EXPECT_EQ((*answer)->statusCode, 201) << (*answer)->body;
            EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/" + entity);
            EXPECT_EQ(service.count(entity), rows.size() + 1);
        }
        if (path.allowPatch == 1) {
            const RestAnswer answer = RestService::init(test::session(), instance)
                                          ->patch(*record->fullEntityPath, {{writableField(*definition), "changed"}});
            ASSERT_TRUE(answer && *answer) << (answer ? "" : answer.error());
            EXPECT_EQ((*answer)->statusCode, 200) << (*answer)->body;
            EXPECT_EQ(server.lastRequest().header("if-match"), (*record->formData)["@odata.etag"].get<std::string>());
            EXPECT_EQ(service.find(kCompanyId, entity, id)->data[writableField(*definition)], "changed");
        }
        if (path.allowDelete == 1) {
            const Result<std::string> deleted = RecordDelete::deleteForExternalEntities(form);
            ASSERT_TRUE(deleted) << deleted.error();
            EXPECT_EQ(server.lastRequest().method, "DELETE");
            EXPECT_EQ(server.lastRequest().path, recordPath);
            EXPECT_TRUE(server.lastRequest().header("if-match"));
            EXPECT_EQ(service.find(kCompanyId, entity, id), nullptr);
        }
    }
}

TEST_F(BusinessCentralEndToEnd, TheSearchScreenReadsTheFirstPageOfTheCompany)
{
    test::session().settings.perPageController = "1";
    for (const MenuPath& path : application.menuPaths()) {
        const std::string entity = path.pathUrl.value_or("");
        SCOPED_TRACE(entity);
        if (path.parentPathCode && path.parentPathCode != path.pathCode)
            continue;
        const auto page = searchFirstPage(instance, path, application.openMenuPath(path));
        EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/" + entity);
        EXPECT_EQ(queryParameters(server.lastRequest())["$top"], "1");
        EXPECT_EQ(queryParameters(server.lastRequest())["company"],
                  entity == "companies" ? "" : "'" + kCompanyName + "'");
        EXPECT_EQ(page->searchResult->items->size(), 1u);
    }
}

// A search without a company, or with one the service does not have (such as the start
// value where the user chose none), says which setting to choose and what the service
// offers; the name alone is enough, the id (for record links) coming from the service's
// company list.
TEST_F(BusinessCentralEndToEnd, TheUserChoosesTheCompanyAndItsNameAloneOpensRows)
{
    const MenuPath path = application.menuPath("BC_PURCHASE_ORDERS");
    const auto definition = application.openMenuPath(path);
    auto& settings = test::session().settings;
    const std::string offered = "\"CRONUS USA, Inc.\", \"My Company\"";
    const std::string companies = "GET " + business_central::kRoot + "/companies";

    settings.d365bcCompanyName.clear();
    settings.d365bcCompanyId.reset();
    const std::string none = failedSearchMessage(instance, path, definition);
    EXPECT_NE(none.find("No Business Central company is chosen (setting D365bcCompanyName)"), std::string::npos)
        << none;
    EXPECT_NE(none.find(offered), std::string::npos) << none;
    EXPECT_EQ(server.received(), std::vector<std::string>{companies}) << "no purchase order is asked for";

    const std::string unknownName =
        "The Business Central company D365bcCompanyName \"CRONUS UK Ltd.\" is not one of the service's companies";
    settings.d365bcCompanyName = "CRONUS UK Ltd.";
    const std::string unknown = failedSearchMessage(instance, path, definition);
    EXPECT_NE(unknown.find(unknownName), std::string::npos) << unknown;
    EXPECT_NE(unknown.find(offered), std::string::npos) << unknown;
    EXPECT_EQ(server.received().back(), companies);

    // With an id beside it, the name goes to the service, whose refusal is told the same way.
    settings.d365bcCompanyId = kCompanyId;
    const std::string refused = failedSearchMessage(instance, path, definition);
    EXPECT_NE(refused.find(unknownName), std::string::npos) << refused;
    const auto sent = server.received();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].substr(0, sent[sent.size() - 2].find('?')),
              "GET " + business_central::kRoot + "/purchaseOrders");
    EXPECT_EQ(sent.back(), companies);

    settings.d365bcCompanyName = kCompanyName;
    settings.d365bcCompanyId.reset();
    const auto page = searchFirstPage(instance, path, definition);
    EXPECT_EQ(settings.d365bcCompanyId, kCompanyId);
    ASSERT_FALSE(page->searchResult->items->empty());
    const Json row = page->searchResult->items->front();
    const std::optional<std::string> link = RecordUrls::getLinkForDynamics(test::session().settings, *definition, row);
    ASSERT_TRUE(link) << "a row of the search has its record link";
    const FormHeaderPtr record = openRecord(instance, path, definition, *link).formHeader;
    EXPECT_EQ(record->status, FormHeaderStatus::loaded) << record->statusMessage.value_or("");
    const std::string opened = "GET " + business_central::kRoot + "/companies(" + kCompanyId + ")/purchaseOrders("
                               + row["id"].get<std::string>() + ")";
    const auto asked = server.received();
    EXPECT_NE(std::ranges::find(asked, opened), asked.end()) << opened;
}

// The road of a purchase order: found on the search screen, opened from its row with its
// lines tab, one line changed and saved in the version it was read in.
TEST_F(BusinessCentralEndToEnd, APurchaseOrderOpensFromItsRowWithItsLinesWhichChangeAndSave)
{
    const MenuPath orders = application.menuPath("BC_PURCHASE_ORDERS");
    SearchRoad road(instance, orders, application.openMenuPath(orders));
    const ResultPageView page = road.search({{"number", "106001"}});
    ASSERT_EQ(page.rows.size(), 1u);
    const std::string orderId = page.rows[0]["id"];
    const auto form = road.open(page.rows[0]);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    const std::string order =
        business_central::kRoot + "/companies(" + kCompanyId + ")/purchaseOrders(" + orderId + ")";
    EXPECT_EQ(server.lastRequest().path, order);
    EXPECT_EQ(tabTitles(*form), (std::vector<std::string>{"Basics", "LINES", "Actions"}));

    ViewDocuments documents;
    const FormTabView lines = showTab(*form, "LINES", documents);
    EXPECT_EQ(server.lastRequest().path, order + "/purchaseOrderLines");
    const FormHeaderPtr line = lineOf(lines, 1, documents);
    ASSERT_TRUE(line);
    const business_central::Row second = service.linesOf(kCompanyId, orderId)[1];
    typeInto(line, "quantity", "7", form->formHeaderService().formHeader);
    const FormHeaderPtr saved = save(*form);
    EXPECT_NE(saved->status, FormHeaderStatus::updateFailed) << saved->statusMessage.value_or("");
    const RecordedRequest patch = server.lastRequest();
    EXPECT_EQ(patch.method + " " + patch.path,
              "PATCH " + order + "/purchaseOrderLines(" + second.data["id"].get<std::string>() + ")");
    EXPECT_EQ(patch.body, R"({"quantity":7})");
    EXPECT_EQ(patch.header("if-match"), business_central::etagOf(second));
    EXPECT_EQ(service.linesOf(kCompanyId, orderId)[1].data["quantity"], 7);
}

TEST_F(BusinessCentralEndToEnd, VendorsFillTheVendorListOfAPurchaseOrder)
{
    const auto vendors =
        readListOfValues(instance, application.openMenuPath(application.menuPath("BC_PURCHASE_ORDERS")),
                         {.formField = "vendorNumber", .entityPath = "vendors", .codeMember = "number",
                          .labelMember = "displayName"});
    ASSERT_TRUE(vendors && *vendors);
    EXPECT_EQ(**vendors, (Json{{"20000", "First Up Consultants"}, {"30000", "Graphic Design Institute"}}));
    EXPECT_EQ(server.lastRequest().path, business_central::kRoot + "/vendors");
    EXPECT_EQ(queryParameters(server.lastRequest())["company"], "'" + kCompanyName + "'");
    EXPECT_EQ(server.lastRequest().header("authorization"), "Bearer " + business_central::kToken);
}

}  // namespace
}  // namespace plexar::test
