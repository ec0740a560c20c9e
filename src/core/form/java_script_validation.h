#pragma once
// The hooks of a menu path: a script per call point, run by the session's
// JavaScript engine with the document as the global `data`.
//
// A script denies the operation with the result key "deny": any value but null or
// false marks the document accessDenied, with the value as statusMessage when it is
// a non-empty text. The callers stop right after the call point. A script that
// throws or is interrupted fails the call point.
#include "form/form_header.h"

namespace plexar {

class JsClient;

class JavaScriptValidation {
public:
    // The key of a script's result that denies the operation.
    static constexpr const char* denyKey = "deny";

    // Runs the script of the call point for the document, if its menu path has one,
    // and returns the same document. A denial of an earlier call point is cleared
    // first. Throws when no engine is installed or the script fails.
    static FormHeaderPtr run(JsClient& javaScript, FormHeaderPtr document, JsCallPoint callPoint);
};

}  // namespace plexar
