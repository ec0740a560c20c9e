#pragma once
// The hooks of a menu path: a script per call point, run by the session's
// JavaScript engine with the document as the global `data`.
//
// A script denies the operation with the result key "deny": any value but null or
// false denies it, with the value as the reason when it is a non-empty text. The run
// gives the denial to its caller, which stops right after the call point; the document
// is marked accessDenied too, with the reason as statusMessage, for the hooks and peers
// that read it. A script that throws or is interrupted fails the call point.
#include <optional>
#include <string>

#include "form/form_header.h"

namespace plexar {

class JsClient;

class JavaScriptValidation {
public:
    // The key of a script's result that denies the operation.
    static constexpr const char* denyKey = "deny";

    // Runs the script of the call point for the document, if its menu path has one; why
    // the script denies the operation, none when it lets it go on. A denial of an earlier
    // call point is cleared from the document first. Throws when no engine is installed
    // or the script fails.
    static std::optional<std::string> run(JsClient& javaScript, const FormHeaderPtr& document, JsCallPoint callPoint);
};

}  // namespace plexar
