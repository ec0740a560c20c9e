/*
 * Runs scripts through the JavaScript engine and compares what comes back as JSON text. The
 * fixture's engine is built on the session's preferences and on a log whose lines land in a
 * vector. Most tests go through a helper that expects success, while those that expect failure
 * call the engine directly and read the error text. Globals outlive a run within one test, which
 * several tests use to learn whether an earlier script ran or left the engine usable. The fetch
 * tests play the back-end with a local HTTP server.
 */
#include "platform/qt_js_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "core/util/log.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class QtJsEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Takes the place of the log's sink before a test body runs, so even the first run's lines
        // are captured.
        log->replaceSink([this](std::string_view line) { logged.emplace_back(line); });
    }

    // Takes the script first, while the engine takes the document first. A script error is
    // recorded without ending the test, and the result is compact JSON, so a string comes back in
    // its quotes.
    std::string valueOf(const std::string& script, const std::string& dataJson = "{}")
    {
        const JsRunResult result = engine.run(dataJson, script);
        EXPECT_FALSE(result.isError) << result.errorText;
        return result.value.dump();
    }

    PreferenceStore& prefs = test::session().prefs();
    std::shared_ptr<Log> log = std::make_shared<Log>();
    QtJsDeviceConfig engine{prefs, log};
    std::vector<std::string> logged;
};

TEST_F(QtJsEngineTest, CompletionValueBecomesDataInKeyOrder)
{
    // Zeta stays before alpha, so keys keep the order in which the script set them. A declaration,
    // a function and undefined all give null, 6 / 2 gives 3 and not 3.0, and inside a list
    // undefined and NaN become null.
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {R"(({formData: {zeta: 1, alpha: "x"}, status: "ok"}))", R"({"formData":{"zeta":1,"alpha":"x"},"status":"ok"})"},
        {"var x = 1;", "null"},
        {"undefined", "null"},
        {"(function () {})", "null"},
        {"6 / 2", "3"},
        {"[1, 2.5, 's', true, null, undefined, NaN]", R"([1,2.5,"s",true,null,null,null])"},
        {"({when: new Date(0)})", R"({"when":"1970-01-01T00:00:00.000Z"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(valueOf(c.script), c.expected);
    }
}

TEST_F(QtJsEngineTest, DocumentArrivesAsDataEvenWhenAValueLooksLikeCode)
{
    // The note holds a quote, closing braces and an endless loop. Pasted into a script as source
    // it could end the string and run; passed as data it must come back character for character.
    const std::string document = R"({"zeta":1,"formData":{"note":"\"}; while(true){}; var x={\""}})";
    EXPECT_EQ(valueOf("data", document), document);
    EXPECT_EQ(valueOf("data.formData.note", document), R"("\"}; while(true){}; var x={\"")");

    // A document that cannot be parsed must stop the run before the script starts. Had the script
    // run, its var would be a global and the next run's typeof would not be "undefined".
    const JsRunResult broken = engine.run("{not json", "var ranWithBrokenDocument = true;");
    EXPECT_TRUE(broken.isError);
    EXPECT_EQ(valueOf("typeof ranWithBrokenDocument"), R"("undefined")");
}

TEST_F(QtJsEngineTest, ThrowingScriptIsAnErrorAndLeavesTheEngineUsable)
{
    // A thrown string arrives without an "Error: " prefix, and "var (" fails while parsing, before
    // anything runs. Only the start is compared, as the rest is the engine's own wording.
    const struct {
        const char* script;
        const char* errorStart;
    } cases[] = {
        {"throw new Error('refused')", "Error: refused"},
        {"throw 'plain text'", "plain text"},
        {"null.field", "TypeError: "},
        {"var (", "SyntaxError: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const JsRunResult result = engine.run("{}", c.script);
        EXPECT_TRUE(result.isError);
        EXPECT_TRUE(result.errorText.starts_with(c.errorStart)) << result.errorText;
        EXPECT_TRUE(result.value.is_null());
        // After each failure the same engine must take a new document and compute 1 + 1.
        EXPECT_EQ(valueOf("data.n + 1", R"({"n":1})"), "2");
    }
}

TEST_F(QtJsEngineTest, GlobalsPersistAndDataIsTheLatestDocument)
{
    // The first run stores 1 in a global; the second replaces data, so the old global and the new
    // document give [1,2].
    valueOf("var firstSeen = data.n;", R"({"n":1})");
    EXPECT_EQ(valueOf("[firstSeen, data.n]", R"({"n":2})"), "[1,2]");
}

TEST_F(QtJsEngineTest, OnlyTheConsoleLogChannelIsLoggedFromTheFirstRunOn)
{
    // Channel names match by exact case, so two of the four messages are logged, in order, and the
    // object arrives as its JSON text.
    valueOf(R"(sendMessage("consoleLog", "first run");
               sendMessage("ConsoleLog", "other case");
               sendMessage("audit", "other channel");
               sendMessage("consoleLog", {n: 1});)");
    EXPECT_EQ(logged, (std::vector<std::string>{"first run", R"({"n":1})"}));
}

TEST_F(QtJsEngineTest, RunawayScriptIsInterruptedAndTheEngineRecovers)
{
    // Set after the engine was built, so the engine has to pick up the limit later than in its
    // constructor.
    prefs.setInt(QtJsDeviceConfig::kTimeoutPreference, 200);
    // The second script's own code ends at once with 1, but the promise callback it queued loops
    // for ever, so the time limit has to cover queued callbacks too.
    for (const char* script : {"while (true) {}", "Promise.resolve().then(function () { for (;;) {} }); 1"}) {
        SCOPED_TRACE(script);
        const auto started = std::chrono::steady_clock::now();
        const JsRunResult result = engine.run("{}", script);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
        EXPECT_TRUE(result.isError);
        EXPECT_EQ(result.errorText, "Script timed out");
        // The interruption must not carry over into the next run.
        EXPECT_EQ(valueOf("data.n", R"({"n":5})"), "5");
    }
}

TEST_F(QtJsEngineTest, FetchSendsOnlyTheScriptsRequestAndResolvesTheAnswer)
{
    test::FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest&) {
        return test::FakeReply{200, R"({"price":7})", "application/json", {{"X-Tag", "t1"}}};
    });
    const std::string document = R"({"url":")" + server.baseUrl() + R"(/items?q=1","formData":{}})";
    // The script's value is a promise, so the engine has to wait for it and return what it
    // resolves to. The lower-case "post" is sent as POST, and the header lookup finds X-Tag by
    // "x-tag".
    const std::string script = R"(
        fetch(data.url, {method: "post", headers: {"X-Key": "k"}, body: JSON.stringify({a: 1})})
            .then(function (response) {
                data.formData.status = response.status;
                data.formData.ok = response.ok;
                data.formData.tag = response.headers.get("x-tag");
                return response.json();
            })
            .then(function (answer) { data.formData.price = answer.price; return data.formData; })
    )";
    EXPECT_EQ(valueOf(script, document), R"({"status":200,"ok":true,"tag":"t1","price":7})");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/items");
    EXPECT_EQ(requests[0].query, "q=1");
    EXPECT_EQ(requests[0].header("X-Key"), "k");
    EXPECT_EQ(requests[0].body, R"({"a":1})");
    // The script set neither header, so nothing of the session's may be added to its request.
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    EXPECT_EQ(requests[0].header("Cookie"), std::nullopt);
}

TEST_F(QtJsEngineTest, PromiseOutcomesOfAScript)
{
    test::FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest&) { return test::FakeReply{404, "missing", "text/plain"}; });
    const std::string document = R"({"url":")" + server.baseUrl() + R"(/x","closed":"http://127.0.0.1:)"
                                 + std::to_string(test::closedPort()) + R"(/"})";

    // A 404 still resolves the fetch, with ok false and a readable body; a failed connection
    // rejects it, as the first case below shows.
    EXPECT_EQ(valueOf("fetch(data.url).then(function (r) { return r.text().then("
                      "function (t) { return [r.ok, r.status, t]; }); })",
                      document),
              R"([false,404,"missing"])");

    // The body "missing" is not JSON, so json() rejects. The last promise has nothing left that
    // could settle it and must end as an error instead of blocking the run.
    const struct {
        const char* script;
        const char* errorStart;
    } failures[] = {
        {"fetch(data.closed)", "TypeError: "},
        {"fetch(data.url).then(function (r) { return r.json(); })", "SyntaxError"},
        {"new Promise(function () {})", "The script's promise never settled"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.script);
        const JsRunResult result = engine.run(document, f.script);
        EXPECT_TRUE(result.isError);
        EXPECT_TRUE(result.errorText.starts_with(f.errorStart)) << result.errorText;
    }
}

TEST_F(QtJsEngineTest, InstalledEngineIsTheSingleClient)
{
    // The maker is installed for this scope. Asking twice must give the same pointer, so the
    // session keeps one engine instead of making one per call.
    const test::ScopedServices services([](CoreServices& core) { core.javaScript = makeQtJsClient; });
    JsDeviceConfig* client = test::session().javaScript().engine();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(test::session().javaScript().engine(), client);
    EXPECT_EQ(client->run(R"({"n":41})", "data.n + 1").value, 42);
}

}  // namespace
}  // namespace plexar
