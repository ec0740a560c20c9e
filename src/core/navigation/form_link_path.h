#pragma once
// The record URL of a form link that names no path: the entity URL on the instance of
// the active login of the entity's back-end type, with the logged-in user's ids from
// the login answer in place of "{{userId}}" or "{{id}}".
#include <optional>
#include <string>

#include "definition/entity_definition.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;
class LoginState;

class FormLinkPath final {
public:
    FormLinkPath() = delete;

    static constexpr const char* kInvalidPathMessage = "Invalid path configuration. Contact your admin";

    // A path that is absent or the text "null" is built by `build`.
    static bool isMissing(const std::optional<std::string>& pathUrl);

    // None for a user-record path ("QvSecUser...") without a placeholder, and when the
    // logged-in instance cannot make an entity URL; the empty text when the back-end type
    // has no login. Reads the session's logins and login answers.
    static std::optional<std::string> build(const GlobalSettings& settings, const LoginState& logins, const EntityDefinition& definition);

    // Every "{{userId}}" replaced by the answer's "userId" when it has one, else every
    // "{{id}}" by its "id"; a placeholder whose id is missing stays.
    static std::string fillUserIds(std::string url, const Json& userDetails);
};

}  // namespace plexar
