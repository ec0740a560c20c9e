/*
 * Checks how the script that a menu path holds for a call point acts on a document: whether it
 * runs, what data it is given, and whether its result changes the lines, denies the call or makes
 * `run` throw. documentWithHook puts one script into the field of its call point, and `run`
 * reaches the fake engine of FormFixture through the shared test session. The engine's `answer`
 * sets the result, while `dataSeen` and `log` tell what was run. A FormFixture must therefore be
 * alive during a run; the last test leaves it out to get the failure.
 */
#include "form/java_script_validation.h"

#include <gtest/gtest.h>

#include "form_fakes.h"

namespace plexar {
namespace {

using test::fails;
using test::FormFixture;
using test::returns;

FormHeaderPtr documentWithHook(JsCallPoint callPoint, std::string script)
{
    // The name and the single old line are the baseline: cases in which the script may not touch
    // the data expect exactly these values back.
    auto document = FormHeader::withData(Json{{"name", "x"}, {"items", Json::array({Json{{"old", 1}}})}});
    auto editedPath = std::make_shared<MenuPath>();
    // The document shares this object, so the script written through `path` below is seen by the
    // document too.
    document->menuPath = editedPath;
    auto& path = *editedPath;
    path.entityDefinition = std::make_shared<EntityDefinition>();
    // Indexed by the numeric value of JsCallPoint, so the order here must match the order of its
    // enumerators. If one is moved or inserted there, the script lands in the field of another
    // call point.
    std::optional<std::string>* fields[] = {&path.beforeGet,   &path.afterGet,    &path.beforePost,
                                            &path.afterPost,   &path.beforePatch, &path.afterPatch,
                                            &path.beforeDelete, &path.afterDelete};
    *fields[static_cast<int>(callPoint)] = std::move(script);
    return document;
}

TEST(JavaScriptValidationTest, ScriptsAreSkippedWithoutMenuPathOrScript)
{
    FormFixture fixture;
    // The words NULL and null are treated as no script, in capitals or small letters. The empty
    // log at the end shows that the engine was not used for these, nor for the document without a
    // menu path.
    for (const char* script : {"", "NULL", "null"})
        JavaScriptValidation::run(test::session().javaScript(), documentWithHook(JsCallPoint::beforeGet, script),
                                  JsCallPoint::beforeGet);
    JavaScriptValidation::run(test::session().javaScript(), FormHeader::noParams(), JsCallPoint::afterGet);
    EXPECT_TRUE(fixture.log->empty());
}

TEST(JavaScriptValidationTest, ScriptGetsTheDocumentAsData)
{
    FormFixture fixture;
    // The value holds quotes and brackets that would end a string literal if the data were pasted
    // into the script's text. Comparing with toMap() shows that the whole document, not just its
    // form data, arrives unchanged.
    auto document = documentWithHook(JsCallPoint::afterPatch, "hook");
    (*document->formData)["quote"] = "\"); evil(); (\"";
    JavaScriptValidation::run(test::session().javaScript(), document, JsCallPoint::afterPatch);
    ASSERT_EQ(fixture.engine.dataSeen.size(), 1u);
    EXPECT_EQ(fixture.engine.dataSeen[0], document->toMap());
}

TEST(JavaScriptValidationTest, ResultsChangeDenyOrFailTheCallPoint)
{
    // The bare "x" is there to be dropped: of these three items beforeGet keeps the two maps, A
    // and B, in their order.
    const Json lines = Json::array({Json{{"A", 1}}, "x", Json{{"B", 2}}});
    const Json oldLines = Json::array({Json{{"old", 1}}});
    struct Case {
        const char* what;
        JsCallPoint callPoint;
        JsRunResult result;
        Json expectedItems;
        // What `run` must return and also leave in statusMessage; none means that the call passes
        // or throws, and the status is then not accessDenied.
        std::optional<std::string> deniedWith;
        bool throws = false;
    };
    // Only the `deny` key denies: text becomes the message, true gives a message naming the call
    // point, and false passes. A `status` in the result has no such effect.
    const std::vector<Case> cases = {
        {"beforeGet keeps the maps of its items", JsCallPoint::beforeGet, returns(Json{{"formData", {{"items", lines}}}}),
         Json::array({Json{{"A", 1}}, Json{{"B", 2}}}), std::nullopt},
        {"beforeGet without items empties the lines", JsCallPoint::beforeGet, returns(Json{{"formData", Json::object()}}),
         Json::array(), std::nullopt},
        {"a status result changes nothing", JsCallPoint::beforeGet, returns(Json{{"status", "accessDenied"}}), oldLines,
         std::nullopt},
        {"other call points ignore data", JsCallPoint::afterGet, returns(Json{{"formData", {{"items", lines}}}}), oldLines,
         std::nullopt},
        {"deny with a message", JsCallPoint::beforePatch, returns(Json{{"deny", "Closed period"}}), oldLines,
         "Closed period"},
        {"deny with true", JsCallPoint::afterDelete, returns(Json{{"deny", true}}), oldLines,
         "Denied by the afterDelete hook"},
        {"deny wins over data", JsCallPoint::beforeGet, returns(Json{{"deny", "no"}, {"formData", Json::object()}}),
         oldLines, "no"},
        {"deny false lets it pass", JsCallPoint::afterPost, returns(Json{{"deny", false}}), oldLines, std::nullopt},
        {"a throwing script fails", JsCallPoint::beforePost, fails("TypeError: x is undefined"), oldLines,
         std::nullopt, true},
        {"an interrupted script fails", JsCallPoint::afterGet, fails("Interrupted"), oldLines,
         std::nullopt, true},
        {"formData that is no map fails", JsCallPoint::beforeGet, returns(Json{{"formData", "text"}}), oldLines,
         std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormFixture fixture;
        fixture.engine.answer = [&](const std::string&) { return c.result; };
        auto document = documentWithHook(c.callPoint, "hook");
        if (c.throws) {
            EXPECT_THROW(JavaScriptValidation::run(test::session().javaScript(), document, c.callPoint), std::runtime_error);
        } else {
            EXPECT_EQ(JavaScriptValidation::run(test::session().javaScript(), document, c.callPoint), c.deniedWith);
        }
        // These checks also follow a throw, so a failed script must leave the data as it was. The
        // name stays "x" even when beforeGet returns form data without one, because only the items
        // are taken over.
        EXPECT_EQ((*document->formData)["items"], c.expectedItems);
        EXPECT_EQ((*document->formData)["name"], "x");
        EXPECT_EQ(document->status == FormHeaderStatus::accessDenied, c.deniedWith.has_value());
        if (c.deniedWith) {
            EXPECT_EQ(document->statusMessage, c.deniedWith);
        }
    }
}

TEST(JavaScriptValidationTest, EarlierDenialDoesNotOutliveItsCallPoint)
{
    FormFixture fixture;
    auto document = documentWithHook(JsCallPoint::beforeGet, "hook");
    // Left over from an earlier call. The fake engine's default answer denies nothing, so the run
    // has to clear the status.
    document->status = FormHeaderStatus::accessDenied;
    JavaScriptValidation::run(test::session().javaScript(), document, JsCallPoint::beforeGet);
    EXPECT_FALSE(document->status);
}

TEST(JavaScriptValidationTest, HookWithoutEngineFails)
{
    // No FormFixture here, on purpose: a script that is present but cannot be run must throw, not
    // be skipped like an absent one.
    EXPECT_THROW(JavaScriptValidation::run(test::session().javaScript(), documentWithHook(JsCallPoint::beforeGet, "hook"),
                                           JsCallPoint::beforeGet),
                 std::runtime_error);
}

}  // namespace
}  // namespace plexar
