/*
 * Runs the script a menu path holds for one call point and turns its result into a denial, new
 * lines for the document or nothing. The script gets the document as JSON text, so it affects the
 * document only through the result it returns. A denial is handled before anything else in the
 * result, and only "beforeGet" may supply lines. Failures are thrown, which keeps them apart from
 * a denial, the returned reason.
 */
#include "form/java_script_validation.h"

#include <stdexcept>

#include "services/js_engine.h"
#include "session/js_client.h"
#include "util/enum_traits.h"
#include "util/json_text.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// Returns a reference into the path, valid as long as the path is. The switch has no default; a
// value outside the listed call points falls through to the throw.
const std::optional<std::string>& scriptOf(const MenuPath& path, JsCallPoint callPoint)
{
    switch (callPoint) {
    case JsCallPoint::beforeGet: return path.beforeGet;
    case JsCallPoint::afterGet: return path.afterGet;
    case JsCallPoint::beforePost: return path.beforePost;
    case JsCallPoint::afterPost: return path.afterPost;
    case JsCallPoint::beforePatch: return path.beforePatch;
    case JsCallPoint::afterPatch: return path.afterPatch;
    case JsCallPoint::beforeDelete: return path.beforeDelete;
    case JsCallPoint::afterDelete: return path.afterDelete;
    }
    throw std::logic_error("Unknown hook call point");
}

// The contains test must come first, because reading a missing key of a const object is undefined.
// Zero and an empty text also deny, as they are neither null nor false.
bool denies(const Json& result)
{
    if (!result.is_object() || !result.contains(JavaScriptValidation::denyKey))
        return false;
    const Json& deny = result[JavaScriptValidation::denyKey];
    return !deny.is_null() && deny != false;
}

// Why the script denies the operation, marked in the document too.
std::string markDenied(FormHeader& document, const Json& deny, JsCallPoint callPoint)
{
    // A denial such as true, 0 or "" has no usable text, so the reason names the call point
    // instead.
    const bool hasText = deny.is_string() && !deny.get_ref<const std::string&>().empty();
    std::string reason =
        hasText ? deny.get<std::string>() : "Denied by the " + std::string(toValue(callPoint)) + " hook";
    document.status = FormHeaderStatus::accessDenied;
    document.statusMessage = reason;
    return reason;
}

// The lines a "beforeGet" result gives the document: every map of its
// formData.items, in order; nothing else.
Json linesOf(const Json& resultFormData)
{
    // A formData of another kind fails the hook, whereas a map without an "items" list yields an
    // empty list, which clears the document's lines. Items [{"a": 1}, 5] yield [{"a": 1}].
    if (!resultFormData.is_object())
        throw std::runtime_error("The beforeGet hook returned formData that is not a map");
    Json lines = Json::array();
    const auto items = resultFormData.find("items");
    if (items != resultFormData.end() && items->is_array())
        for (const Json& item : *items)
            if (item.is_object())
                lines.push_back(item);
    return lines;
}

}  // namespace

std::optional<std::string> JavaScriptValidation::run(JsClient& javaScript, const FormHeaderPtr& document,
                                                    JsCallPoint callPoint)
{
    if (!document)
        return std::nullopt;
    // Done before looking for a script, so an old denial does not linger when this call point has
    // none. Any other status is left alone.
    if (document->status == FormHeaderStatus::accessDenied) {
        document->status.reset();
        document->statusMessage.reset();
    }
    if (!document->menuPath)
        return std::nullopt;
    const auto& script = scriptOf(*document->menuPath, callPoint);
    if (!script || !StringExtension::isNotNull(*script))
        return std::nullopt;

    // The engine is asked for only once there is a script to run, so documents without hooks work
    // with no engine installed.
    JsDeviceConfig* engine = javaScript.engine();
    if (!engine)
        throw std::runtime_error("No JavaScript engine to run the " + std::string(toValue(callPoint)) + " hook");
    const JsRunResult result = engine->run(jsonText(document->toMap()), *script);
    if (result.isError)
        throw std::runtime_error("The " + std::string(toValue(callPoint)) + " hook failed: " + result.errorText);

    if (denies(result.value))
        return markDenied(*document, result.value[denyKey], callPoint);
    if (callPoint == JsCallPoint::beforeGet && result.value.is_object() && result.value.contains("formData")) {
        // The lines are built before the document is touched, so a throw in linesOf leaves its
        // data as it was. Only "items" is replaced; other members of an existing formData map
        // stay.
        Json lines = linesOf(result.value["formData"]);
        if (!document->formData || !document->formData->is_object())
            document->formData = Json::object();
        (*document->formData)["items"] = std::move(lines);
    }
    return std::nullopt;
}

}  // namespace plexar
