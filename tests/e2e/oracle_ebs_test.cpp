// Oracle E-Business Suite end to end: the bundled application against a service with
// the path layout of the suite's REST gateway (/webservices/rest/<service>/<operation>/),
// its token login and {"items": [...]} replies, which answers 404 to any other address.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "auth/oauth_login.h"
#include "backend/entity_urls.h"
#include "backend/rest_service.h"
#include "core/auth/oauth_test_support.h"
#include "e2e/authorization_server.h"
#include "e2e/end_to_end_test.h"
#include "e2e/local_sign_in_server.h"
#include "e2e/oracle_ebs_service.h"
#include "e2e/program_roads.h"
#include "e2e/service_server.h"
#include "e2e/typed_criteria_table.h"
#include "session/session.h"
#include "startup/instance_login.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/json_text.h"
#include "util/percent_encoding.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// The operation a bundled path names: "po_headers/get_po_headers" of
// "po_headers/get_po_headers/".
std::string operationOf(const MenuPath& path)
{
    // An absent pathUrl counts as empty and gives an empty operation: size() - 1 wraps to the
    // largest value, and substr cuts that back to the end of the text.
    const std::string url = path.pathUrl.value_or("");
    // With a query the cut falls before "/?", so "a/b/?q=1" gives "a/b". Without one only the last
    // character goes, which has to be the closing slash: the 26 characters of
    // "po_headers/get_po_headers/" become 25. A path without that slash would lose a letter of its
    // operation.
    return url.substr(0, url.find("/?") == std::string::npos ? url.size() - 1 : url.find("/?"));
}

// A process of the user's machine that reads the sign-in's address where the browser is
// handed it (its command line, or the page it is handed, as only the user's own processes
// can) and answers the login listener with its state before the browser does, its own
// login answer as the code, at the listener's address that the state names; then the
// browser goes on.
class ForgingFirst final : public UrlLauncher {
public:
    bool canLaunch(const std::string& url) override { return browser.canLaunch(url); }
    bool launch(const std::string& url) override
    {
        // The forged answer has to be sent before the browser is told of the address. The other
        // way round, the genuine answer could reach the listener first and the test would no
        // longer show what a forged one does.
        answerFirst(url);
        return browser.launch(url);
    }
    bool openFile(const std::filesystem::path& page) override
    {
        // A page in which no address is found is only passed on to the browser, and `forged` stays
        // set for a later opening.
        if (const auto address = addressOfPage(page))
            answerFirst(*address);
        return browser.openFile(page);
    }

    // The login answer to forge, good for one sending: a test sets it before a login, and
    // answerFirst clears it once sent. While it is empty this launcher behaves as the plain
    // browser does.
    std::optional<Json> forged;
    // What the listener replied to the forged answer. It starts as an error, so a test that checks
    // it fails when nothing was sent.
    Result<HttpResponse> forgedAnswer = Error{"not sent"};
    SigningInBrowser browser;

private:
    void answerFirst(const std::string& address)
    {
        if (!forged)
            return;
        const std::string state = queryValue(address, "state");
        const std::string listener = state.substr(13, state.find('&') - 13);  // after "redirect_url="
        // Base64 text can hold "+", "/" and "=", which have meanings of their own in a query, so
        // it is percent-encoded as well.
        const std::string code = percentEncode(encodeBase64(jsonText(*forged)));
        // The state goes back whole, not just the address taken from it, and is encoded again
        // because its own "&" would otherwise end the parameter early.
        forgedAnswer = SigningInBrowser::visit(listener + "?code=" + code + "&state=" + percentEncode(state));
        // Cleared so that the next opening, such as that of the genuine sign-in, goes to the
        // browser with no forged answer ahead of it.
        forged.reset();
    }
};

// Signs in to the played gateway before the body of a test runs. The service has therefore already
// received one POST to the login address, and the tests that compare the whole list of requests
// begin their expected list with it.
class OracleEbsEndToEnd : public EndToEndTest<EbsService> {
protected:
    OracleEbsEndToEnd() : EndToEndTest("EBS")
    {
        // With JWT the user and password go to loginUrl, and the token answered there is the
        // bearer token that the tests look for on later requests. These two credentials are the
        // ones EbsService accepts.
        instance = application.logIn({.name = "EBS Test", .code = "EBS1", .type = "oracleCloudSimilar",
                                      .authorizationType = "JWT", .hostName = server.baseUrl(),
                                      .loginUrl = server.baseUrl() + kEbsRoot + "/login"},
                                     "OPERATIONS", "welcome");
    }
};

// Collects the expected request for each path while walking the menu, then compares the whole list
// at the end. A request too many, one missing or one out of order fails the test, not only a wrong
// address.
TEST_F(OracleEbsEndToEnd, EveryMenuPathOpensAndReadsItsFirstPage)
{
    std::vector<std::string> expected = {"POST " + kEbsRoot + "/login"};
    for (const MenuPath& path : application.menuPaths()) {
        if (path.pathType == "CHILD")
            continue;  // read through its parent record (below)
        const std::string operation = operationOf(path);
        SCOPED_TRACE(operation);
        // A copy of the records the service holds. They are fewer than the 200 asked for, so the
        // first page has to equal the whole list, in the stored order since no orderBy is sent.
        const Json stored = service.items(operation);

        // The role check of the login's answer lets it open.
        const auto definition = application.openMenuPath(path);
        // Stops the test here, because the definition is dereferenced on the next line.
        ASSERT_TRUE(definition);
        const Json rows = readFirstPage(instance, *definition);

        EXPECT_EQ(rows, stored);
        expected.push_back("GET " + kEbsRoot + "/" + operation + "/?limit=200");
    }
    // Opening a menu path adds no entry of its own to the list: the role check works from the
    // roles that the login answered.
    EXPECT_EQ(server.received(), expected);
    // The login is a POST and is passed over, as it is sent before there is a token to carry.
    for (const RecordedRequest& request : server.requests())
        if (request.method == "GET") {
            EXPECT_EQ(request.header("Authorization"), kEbsBearer);
        }
}

// The first page of every menu path, its cards titled by the record's number or name.
TEST_F(OracleEbsEndToEnd, TheSearchScreenReadsTheFirstPageWithTheLoginsToken)
{
    // Keyed by operation and read with at(), which throws for an operation it lacks, so a new menu
    // path that is not a CHILD needs its title here. The two spaces at the end of the titles are
    // part of the compared text.
    const std::map<std::string, std::string> kCardTitles = {
        {"po_headers/get_po_headers", "PO Number : 6021 | Supplier : Advanced Network Devices  "},
        {"ap_suppliers/get_suppliers", "Supplier : Advanced Network Devices | Number : 1001  "},
        {"inv_items/get_items", "Item : CM13139 | Description : Router  "},
        {"inv_onhand/get_onhand_quantities", "Item : CM13139 | Subinventory : Stores  "},
        {"rcv_transactions/receipts", "Receipt : 7010 | PO Number : 6021  "},
        {"wip_entities/get_discrete_jobs", "Job : JOB-3301 | Assembly : CM13139  "}};
    for (const MenuPath& path : application.menuPaths()) {
        if (path.pathType == "CHILD")
            continue;
        const std::string operation = operationOf(path);
        SCOPED_TRACE(operation);
        // The last argument is the page size and shows up as limit=1 in the address checked below.
        const auto page = searchFirstPage(instance, path, application.openMenuPath(path), {}, 1);
        EXPECT_EQ(server.received().back(), "GET " + kEbsRoot + "/" + operation + "/?&limit=1");
        EXPECT_EQ(server.lastRequest().header("Authorization"), kEbsBearer);
        // One row is asked for, so of the two purchase orders only the first stored one,
        // po_header_id 5, may come back. Json::array keeps it a list of one record, since the
        // search result holds a list even for a single row.
        EXPECT_EQ(*page->searchResult->items, Json::array({service.items(operation)[0]}));
        EXPECT_EQ(firstCardTitle(page), kCardTitles.at(operation));
    }
}

// Follows one order from a search row to its lines. The key of the row goes into the address of
// the record, and the same key then filters the lines of the child tab.
TEST_F(OracleEbsEndToEnd, PurchaseOrderOpensByItsKeyWithItsLinesTab)
{
    const MenuPath headers = application.menuPath("EBS_PO_HEADERS");
    // The first stored order has po_header_id 5, and that number is the one in both addresses
    // expected below.
    const Json order = service.items("po_headers/get_po_headers")[0];

    // Opened from the row picked in the search result: the operation finds it by its key.
    const FormHeaderPtr record =
        openRecord(instance, headers, application.openMenuPath(headers), std::nullopt, order).formHeader;

    // Asserted rather than expected, because the form data and child forms read next depend on a
    // loaded record.
    ASSERT_EQ(record->status, FormHeaderStatus::loaded);
    EXPECT_EQ(*record->formData, order);
    ASSERT_EQ(record->childForms->count("EBS_PO_LINES"), 1u);
    const Json lines = readChildTab(instance, *record, "EBS_PO_LINES");

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["item_description"], "Router");
    // The record is read by its key and its lines by a query, one request for each after the
    // login.
    EXPECT_EQ(server.received(),
              (std::vector<std::string>{"POST " + kEbsRoot + "/login",
                                        "GET " + kEbsRoot + "/po_headers/get_po_headers/(po_header_id=5,)",
                                        "GET " + kEbsRoot + "/po_headers/get_po_lines/?q=po_header_id=5"}));
}

// Reads the choices for a form field from another operation than the form's own: the receipt's PO
// number is picked from the purchase orders.
TEST_F(OracleEbsEndToEnd, PurchaseOrderListOfValuesIsReadInCodeOrder)
{
    // codeMember gives the key of a choice. The attributes that labelMember joins with "|" make up
    // its text, put together with " : ", so segment1 6020 becomes "6020 : Office Supplies, Inc.".
    const auto values = readListOfValues(instance, application.openMenuPath(application.menuPath("EBS_RECEIPTS")),
                                         {.formField = "po_number", .entityPath = "po_headers/get_po_headers/",
                                          .codeMember = "segment1", .labelMember = "segment1|vendor_name"});

    // Two checks for two levels: first that the read succeeded, then that it brought a list. Both
    // have to hold before the double dereference below.
    ASSERT_TRUE(values) << values.error();
    ASSERT_TRUE(*values);
    EXPECT_EQ(**values, Json::parse(R"({"6020": "6020 : Office Supplies, Inc.",
                                        "6021": "6021 : Advanced Network Devices"})"));
    // The service stores 6021 ahead of 6020, so code order has to be asked for. The orderBy in
    // this address is what does it.
    EXPECT_EQ(server.received().back(),
              "GET " + kEbsRoot + "/po_headers/get_po_headers/?limit=200&orderBy=segment1");
}

// Builds the smallest record a form allows, posts it through the instance's own client and looks
// for it in the service. The gateway refuses names its stored records lack, so a required form
// field that is no attribute of the operation fails here with a 400.
TEST_F(OracleEbsEndToEnd, AllowedCreatesReachTheirOperation)
{
    std::vector<std::string> expected = {"POST " + kEbsRoot + "/login"};
    for (const MenuPath& path : application.menuPaths()) {
        // allowPost is compared with 1, so a path that leaves it out or sets another value is
        // passed over.
        if (path.pathType == "CHILD" || path.allowPost != 1)
            continue;
        const std::string operation = operationOf(path);
        SCOPED_TRACE(operation);
        const auto definition = application.openMenuPath(path);
        ASSERT_TRUE(definition);
        Json record = Json::object();
        // Only required fields are filled. isRequired may be unset, and the comparison with true
        // counts that as not required.
        for (const MenuFormField& field : *definition->formFields)
            if (field.isRequired == true)
                record[field.name] = field.inputType == InputType::number ? Json(3) : Json("6021");

        // The address comes from the same helper the application provides for entity addresses, so
        // the path it builds is tested along with the post.
        const auto created = test::restClients().clientOf(instance)->post(
            EntityUrls::getFullEntityUrl(test::session().settings(), &instance, definition.get()).value_or(""), record);

        // The result must be a success and must hold a response before the status is read through
        // both.
        ASSERT_TRUE(created && *created);
        EXPECT_EQ((*created)->statusCode, 201) << (*created)->body;
        // The service appends what it creates, so the new record is the last one. It also carries
        // a key the gateway chose, one above the largest so far (9002 for a receipt after 9001),
        // which is why the sent fields are compared one by one and not the whole record.
        const Json stored = service.items(operation).back();
        for (const auto& [name, value] : record.items())
            EXPECT_EQ(stored[name], value) << name;
        EXPECT_EQ(server.lastRequest().header("Authorization"), kEbsBearer);
        expected.push_back("POST " + kEbsRoot + "/" + operation + "/");
    }
    EXPECT_EQ(server.received(), expected);
}

// Hands the shared table of criteria what it needs to know of this service: where to search, which
// attributes to search by, and how to replace the stored rows.
TEST_F(OracleEbsEndToEnd, EveryTypedCriterionReachesTheServiceAsOneLiteral)
{
    const MenuPath suppliers = application.menuPath("EBS_SUPPLIERS");
    const auto definition = application.openMenuPath(suppliers);
    ASSERT_TRUE(definition);
    runTypedCriteriaTable({.instance = instance,
                           .path = suppliers,
                           .definition = definition,
                           .textField = "vendor_name",
                           .codeField = "vendor_type_lookup_code",
                           .holdRows = [&](const std::vector<Json>& rows) {
                               // The rows given here replace the suppliers altogether and are
                               // keyed anew under vendor_id, so two rows get the keys 1 and 2.
                               service.holdItems(operationOf(suppliers), rows);
                           },
                           .offersNotEqual = true,
                           .percentWidens = true,
                           .lookupPath = EntityUrls::getFullEntityUrl(test::session().settings(), &instance,
                                                                      definition.get())});
}


// A login that fails says why: a password the gateway refuses is a wrong credential, a
// gateway that answers with a failure of its own says so in its words, one that cannot be
// reached is named, and basic authorization, which cannot serve this type, sends nothing.
TEST_F(OracleEbsEndToEnd, ALoginThatFailsSaysWhy)
{
    // Needed before the cases are built, as both the login address and the expected message of the
    // unreachable one contain it.
    const int closed = closedPort();
    // What goes in and what must come out of one failing login. An empty messageLine also stands
    // for an absent one, while an empty sheetStart requires that there is no bottom sheet. `sent`
    // tells whether the played gateway receives a request.
    struct Case {
        const char* name;
        std::string password;
        std::optional<FakeReply> gateway;
        std::string loginUrl;
        std::string authorizationType;
        std::string messageLine;
        // Only the start is compared, as the text after "cannot be reached: " gives the reason of
        // the failed connection, which is not fixed here.
        std::optional<std::string> sheetStart;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"wrong password", "welcome!", std::nullopt, server.baseUrl() + kEbsRoot + "/login", "JWT", "Wrong Credentials",
         std::nullopt, true},
        {"gateway down", "welcome",
         ServiceServer::json(503, {{"message", "The Integrated SOA Gateway is down for maintenance"}}),
         server.baseUrl() + kEbsRoot + "/login", "JWT", "HTTP 503: The Integrated SOA Gateway is down for maintenance",
         std::nullopt, true},
        {"unreachable", "welcome", std::nullopt, "http://127.0.0.1:" + std::to_string(closed) + kEbsRoot + "/login",
         "JWT", "Connection Error : Make sure you are online",
         "Unable to login  : The server http://127.0.0.1:" + std::to_string(closed) + " cannot be reached: ", false},
        {"basic", "welcome", std::nullopt, server.baseUrl() + kEbsRoot + "/login", "basic", "",
         "An instance of type oracleCloudSimilar signs in with JWT (its Login Url answers a token and the user's "
         "roles) or with OAuth2Local",
         false},
    };
    // The fixture's instance already has the code EBS1. Counting up before use gives the four
    // cases EBS2 to EBS5, so none shares a code with the session that is open.
    int made = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, also to nothing: a reply stays in force until it is replaced, and the
        // 503 of one case would otherwise answer the logins after it.
        service.answerLoginsWith(c.gateway);
        // Counted anew in each case, because the fixture's login and the earlier cases are in the
        // list too. For the first case it is 1 before and 2 after.
        const std::size_t before = server.requests().size();
        ++made;
        // Stored without logging in, so that the login below is the first attempt and its outcome
        // can be looked at.
        const AppInstance other = application.store({.name = "EBS " + std::to_string(made),
                                                     .code = "EBS" + std::to_string(made),
                                                     .type = "oracleCloudSimilar",
                                                     .authorizationType = c.authorizationType,
                                                     .hostName = server.baseUrl(),
                                                     .loginUrl = c.loginUrl});
        const LoginOutcome outcome = InstanceLogin::login(test::session(), other, {"OPERATIONS", c.password});
        EXPECT_FALSE(outcome.loggedIn);
        EXPECT_EQ(outcome.messageLine.value_or(""), c.messageLine);
        if (c.sheetStart)
            EXPECT_TRUE(outcome.bottomSheet.value_or("").starts_with(*c.sheetStart)) << outcome.bottomSheet.value_or("");
        else
            EXPECT_EQ(outcome.bottomSheet, std::nullopt);
        // The unreachable login goes to another port and the basic one is turned down before
        // anything is sent, so for both the count stays as it was.
        EXPECT_EQ(server.requests().size(), before + (c.sent ? 1 : 0));
        EXPECT_FALSE(InstanceLogin::hasActiveSession(test::session().logins(), other));
    }
}

// The user signs in through the local sign-in server, and a process of the machine that
// read the sign-in's state answers first with a login answer of its own: a token the
// gateway never issued, the admin's name, the client security off, its roles and user
// details. Whatever the gateway answers that token with short of a success (its own 401,
// or the 400, 404, 405, 429, redirect or empty 200 to everything of other services), nothing
// of the answer is kept and no session opens. Signed in again, the genuine answer opens
// the session, and its token serves the searches.
TEST_F(OracleEbsEndToEnd, AForgedLocalSignInAnswerOpensNoSessionAndTheGenuineOneDoes)
{
    using namespace std::chrono_literals;
    // The genuine answer carries the token the gateway accepts, and the user id 7 sets it apart
    // from the forged answer with its 666.
    LocalSignInServer signInServer({{"token", kEbsToken}, {"userName", "OPERATIONS"},
                                    {"roleAccess", operationsRoles()}, {"userDetails", {{"id", 7}}}});
    // Services that refuse a request without a token (401) and answer a token they do not
    // know with `unknownToken`; or answer everything with an empty 200.
    const auto refusingUnknownTokensWith = [](FakeReply unknownToken) {
        auto other = std::make_unique<ServiceServer>();
        // The handler keeps its own copy of the reply, because it runs long after this function
        // has returned.
        other->on("GET", kEbsRoot + "/", [unknownToken](const RecordedRequest& request, const auto&) {
            // The sign-in is confirmed by a request without a token followed by one with it. The
            // first has to be refused, or the login would stop there, as it does for the empty
            // 200, and the forged token would not be tried.
            if (!request.header("Authorization"))
                return FakeReply{401, R"({"error": "Unauthorized"})", "application/json", {{"WWW-Authenticate", "Bearer"}}};
            return unknownToken;
        });
        // The target of the redirect answers 200, so a client that followed it would see a
        // success. The case shows that the redirect itself is already a refusal.
        other->on("GET", kEbsRoot + "/sign-on", [](const auto&, const auto&) {
            return FakeReply{200, "<html><title>Sign on</title></html>", "text/html"};
        });
        return other;
    };
    struct Gateway {
        const char* name;
        // When set, this server takes the place of the gateway as the instance's host and lives as
        // long as the list of cases.
        std::unique_ptr<ServiceServer> other;  // none: the gateway itself
        std::string refusal;
        // False where the server already answers the request without a token, so that the forged
        // token is not sent to it at all.
        bool tokenAsked = true;
    };
    // Filled by push_back because a Gateway owns its server through a unique_ptr and can be moved
    // but not copied, which an initializer list would require.
    std::vector<Gateway> gateways;
    gateways.push_back({"the gateway's 401", nullptr, "does not accept the token of the sign-in's answer (HTTP 401)"});
    for (const int status : {400, 404, 405, 429})
        gateways.push_back({"a token answered with its status",
                            refusingUnknownTokensWith(ServiceServer::json(status, {{"error", "invalid_request"}})),
                            "answers the token of the sign-in's answer with HTTP " + std::to_string(status)
                                + ", not with a success"});
    gateways.push_back({"a token sent on to a sign-on page",
                        refusingUnknownTokensWith(FakeReply{302, "", "text/plain", {{"Location", kEbsRoot + "/sign-on"}}}),
                        "sends the confirmation of the sign-in on to another address"});
    // No address is registered on this server, so the reply for unknown addresses also answers the
    // one used to confirm the token.
    auto everything = std::make_unique<ServiceServer>();
    everything->answerUnknownAddressesWith(FakeReply{200, "", "text/plain"});
    gateways.push_back({"an empty 200 to everything", std::move(everything),
                        "answers without a sign-in too (HTTP 200), so it cannot confirm the sign-in's token", false});

    // One launcher serves all the logins of this test, so its browser's list of opened files grows
    // from login to login and is counted at the end.
    const auto launcher = std::make_shared<ForgingFirst>();
    test::TempDir home;
    LoginState& logins = test::session().logins();
    // A copy of the roles from the fixture's login. Roles are not kept per instance, so forged
    // ones would also change what that open session may do.
    const Json rolesBefore = logins.roleAccess();
    int made = 0;
    // A new name and code for each login, so that the checks by id or code cannot find what
    // another login left behind.
    const auto localInstance = [&](const std::string& hostName) {
        ++made;
        return application.store({.name = "EBS Local " + std::to_string(made),
                                  .code = "EBSL" + std::to_string(made),
                                  .type = "oracleCloudSimilar",
                                  .authorizationType = "OAuth2Local",
                                  .hostName = hostName,
                                  .identifier = LocalSignInServer::kClientId,
                                  .secret = LocalSignInServer::kClientSecret,
                                  .authorizationEndPoint = signInServer.authorizationEndpoint(),
                                  .redirectUrl = signInServer.ownPage()});
    };
    // Each login gets a listener port of its own, and all of them write and record through the
    // services of the one test session.
    const auto loginOf = [&](const AppInstance& local) {
        return OAuthLogin(local, {.transport = test::session().services().transport, .launcher = launcher,
                                  .tlsFiles = {}, .timeLimit = 10s, .log = test::session().services().log,
                                  .pageFolder = home.path() / "sign-in",
                                  .localListenerPort = test::freeLoopbackPort()});
    };
    for (const Gateway& gateway : gateways) {
        SCOPED_TRACE(gateway.name);
        const AppInstance local = localInstance(gateway.other ? gateway.other->baseUrl() : server.baseUrl());
        // Set again for each gateway, because the launcher clears it after sending. It differs
        // from the genuine answer in its token, name, roles and user id, so any part that was kept
        // would show in the checks below.
        launcher->forged = Json{{"token", "FORGED-7f3a"}, {"userName", "admin"}, {"qorvaneDisableClientSecurity", true},
                                {"roleAccess", {{"ap_suppliers", "Y"}}}, {"userDetails", {{"id", 666}}}};
        OAuthLogin login = loginOf(local);
        // The listener must be open before run, since the forged answer is sent to it as soon as
        // the launcher is called.
        ASSERT_TRUE(login.openListener()) << login.listenerFailure();
        const auto forged = login.run(logins, test::session().valueLists());
        ASSERT_FALSE(forged.ok());
        EXPECT_NE(forged.error().find(gateway.refusal), std::string::npos) << forged.error();
        // Without this the login could have failed for some other reason, such as a forged answer
        // that did not arrive, and the refusal would prove nothing.
        ASSERT_TRUE(launcher->forgedAnswer) << launcher->forgedAnswer.error();
        EXPECT_EQ(launcher->forgedAnswer->body, RedirectListener::kReceivedPage) << "the listener took the forged answer";
        // Asked with the forged token, unless it answered alike without one.
        const ServiceServer& asked = gateway.other ? *gateway.other : server;
        // lastRequest is the confirming request. For the server that answers everything it is the
        // one without a token, so the header has to be absent rather than merely different.
        EXPECT_EQ(asked.lastRequest().header("Authorization"), gateway.tokenAsked ? std::optional<std::string>("Bearer FORGED-7f3a") : std::nullopt);
        EXPECT_FALSE(InstanceLogin::hasActiveSession(logins, local));
        // The parts of a login answer are kept in separate places, some by instance id, some by
        // instance code and some for the whole session, so each place is checked by itself.
        EXPECT_FALSE(logins.oAuthValues().contains(*local.id));
        EXPECT_FALSE(logins.jwsToken().contains(*local.instanceCode));
        EXPECT_FALSE(logins.userDetailsFormServer().contains(*local.instanceCode));
        EXPECT_FALSE(logins.qorvaneDisableClientSecurity());
        EXPECT_EQ(logins.roleAccess(), rolesBefore);
    }

    const AppInstance local = localInstance(server.baseUrl());
    // `forged` was cleared in the last round above, so this time the browser's answer is the first
    // to arrive.
    OAuthLogin login = loginOf(local);
    ASSERT_TRUE(login.openListener()) << login.listenerFailure();
    const auto genuine = login.run(logins, test::session().valueLists());
    ASSERT_TRUE(genuine.ok()) << genuine.error();
    // Recording the session is a step of its own after a run that succeeded, and the check for an
    // active session comes after it.
    InstanceLogin::recordOAuthSession(logins, local);
    EXPECT_TRUE(InstanceLogin::hasActiveSession(logins, local));
    EXPECT_EQ(logins.userDetailsFormServer().at(*local.instanceCode).at("id"), 7);
    EXPECT_FALSE(logins.qorvaneDisableClientSecurity());
    // One page was opened for each of the seven refused logins and one for the genuine one, eight
    // in all: the browser went on in the forged rounds too.
    ASSERT_EQ(launcher->browser.openedFiles.size(), gateways.size() + 1);
    EXPECT_TRUE(launcher->browser.launched.back().starts_with(signInServer.authorizationEndpoint()));

    const MenuPath orders = application.menuPath("EBS_PO_HEADERS");
    // Taken from the login state by its id, so the search runs on the instance as the sign-in
    // loaded it and not on the one stored before.
    const AppInstance signedIn = *InstanceLogin::loadedInstance(logins, *local.id);
    const auto page = searchFirstPage(signedIn, orders, application.openMenuPath(orders), {}, 1);
    EXPECT_EQ(*page->searchResult->items, Json::array({service.items("po_headers/get_po_headers")[0]}));
    EXPECT_EQ(server.lastRequest().header("Authorization"), kEbsBearer);
}

// While the local sign-in server is stopped, a program of another user of the machine
// listens at its port, or nothing does: the browser is never sent there (no page is written,
// nothing is opened) and the login page says why. With the user's own server back, the
// sign-in goes through.
TEST_F(OracleEbsEndToEnd, ASignInServerPortNotHeldByTheUsersOwnProgramIsNeverHandedTheBrowser)
{
    using namespace std::chrono_literals;
    // The first two cases share this port. It is held by another user's program in the one and by
    // nobody in the other.
    const int port = test::freeLoopbackPort();
    const std::string stopped = "http://127.0.0.1:" + std::to_string(port);
    LocalSignInServer signInServer({{"token", kEbsToken}, {"userName", "OPERATIONS"}});
    struct Case {
        const char* name;
        std::string signInAt;  // the sign-in server's address
        bool anotherUser;
        // The expected text is looked for inside the error, so words around it do not matter.
        std::string refusal;  // empty: the sign-in goes through
    };
    const Case cases[] = {
        {"another user's program", stopped, true,
         "The local sign-in server's port 127.0.0.1:" + std::to_string(port)
             + " is held by a program of another user of this computer (user id 65534), which would receive the "
               "sign-in: the browser is not sent there"},
        {"nothing", stopped, false, "Nothing listens at 127.0.0.1:" + std::to_string(port)},
        {"the user's own server", signInServer.server.baseUrl(), false, ""},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round of the loop: its end gives the port back, which the next case needs
        // in order to find nothing listening there.
        std::optional<test::PortOfAnotherUser> other;
        if (c.anotherUser) {
            other.emplace(port);
            ASSERT_TRUE(other->held) << "holding a port as another user takes a process that may change its user";
        }
        ++made;
        const AppInstance local = application.store({.name = "EBS Local " + std::to_string(made),
                                                     .code = "EBSP" + std::to_string(made),
                                                     .type = "oracleCloudSimilar",
                                                     .authorizationType = "OAuth2Local",
                                                     .hostName = server.baseUrl(),
                                                     .identifier = LocalSignInServer::kClientId,
                                                     .secret = LocalSignInServer::kClientSecret,
                                                     .authorizationEndPoint = c.signInAt + "/authorize",
                                                     .redirectUrl = c.signInAt + "/signed-in"});
        // A new browser and a new folder for each case, so that an opened page or a written file
        // can only come from the login at hand.
        const auto browser = std::make_shared<SigningInBrowser>();
        test::TempDir home;
        OAuthLogin login(local, {.transport = test::session().services().transport, .launcher = browser,
                                 .tlsFiles = {}, .timeLimit = 10s, .log = test::session().services().log,
                                 .pageFolder = home.path() / "sign-in", .localListenerPort = test::freeLoopbackPort()});
        ASSERT_TRUE(login.openListener()) << login.listenerFailure();
        const auto signedIn = login.run(test::session().logins(), test::session().valueLists());
        if (c.refusal.empty()) {
            EXPECT_TRUE(signedIn.ok()) << signedIn.error();
            // The counterpart of the refusals: it shows that a sign-in which is allowed does open
            // one page, so the empty lists below mean something.
            EXPECT_EQ(browser->openedFiles.size(), 1u);
            continue;
        }
        ASSERT_FALSE(signedIn.ok());
        EXPECT_NE(signedIn.error().find(c.refusal), std::string::npos) << signedIn.error();
        // The browser can be reached by a page file or by an address, so both lists have to be
        // empty.
        EXPECT_TRUE(browser->openedFiles.empty());
        EXPECT_TRUE(browser->launched.empty());
        // The folder is made inside the new home only when a page is written, so its absence shows
        // that the login stopped before that step.
        EXPECT_FALSE(std::filesystem::exists(home.path() / "sign-in")) << "a page was written";
        EXPECT_FALSE(test::session().logins().oAuthValues().contains(*local.id));
    }
}

// A search whose answer the program cannot read says so, and one the gateway refuses for
// its login says that the login is not accepted; none shows an empty result.
TEST_F(OracleEbsEndToEnd, ASearchTheProgramCannotReadSaysSo)
{
    const MenuPath receipts = application.menuPath("EBS_RECEIPTS");
    struct Case {
        const char* name;
        FakeReply reply;
        std::string message;
    };
    // Both replies have status 200, so the status alone does not make an answer readable. The
    // first fails by its content type and is no JSON, the second is JSON without "items" and its
    // own message is passed on to the user.
    const std::vector<Case> cases = {
        {"sign-on page", {200, "<html><title>Login</title></html>", "text/html"},
         "The server's answer cannot be read: it is no JSON (text/html)"},
        {"fault in its envelope", ServiceServer::json(200, {{"message", "Responsibility is not valid"}}),
         "The server's answer holds no list of records (\"items\"): Responsibility is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.answerCollectionsWith(c.reply);
        EXPECT_EQ(failedSearchMessage(instance, receipts, application.openMenuPath(receipts)), c.message);
    }

    // The gateway gives its own answers again, so that the refusal below comes from the ended
    // session and not from a reply left over from the cases.
    service.answerCollectionsWith(std::nullopt);
    // Done last, as the service has no way back from it: from here on it refuses the token that
    // the login gave out.
    service.endSession();
    EXPECT_EQ(failedSearchMessage(instance, receipts, application.openMenuPath(receipts)),
              "The login to EBS Test is not accepted (HTTP 401: Unauthorized): end its session and log in again.");
    // The token was still sent, so the 401 is the gateway refusing it and not a request that went
    // out without one.
    EXPECT_EQ(server.lastRequest().header("Authorization"), kEbsBearer);
}

}  // namespace
}  // namespace plexar::test
