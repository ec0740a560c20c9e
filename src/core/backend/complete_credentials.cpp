/*
 * Looks through a request's headers for a Basic entry with a user but no password, and returns the
 * message for the user if it finds one.
 */
#include "backend/complete_credentials.h"

#include "util/base64.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kBasic = "basic ";

// Whether the value is a Basic entry that names a user without a password ("user:").
bool lacksPassword(std::string_view value)
{
    // The length test keeps the prefix comparison to values long enough to hold it.
    if (value.size() < kBasic.size() || !equalsIgnoringCase(value.substr(0, kBasic.size()), kBasic))
        return false;
    const auto pair = decodeBase64(trimText(value.substr(kBasic.size())));
    // Text that does not decode is not judged and counts as whole.
    if (!pair)
        return false;
    const auto colon = pair->find(':');
    // "ann:" has its colon at 3 and size 4, so it lacks a password; "ann::" and ":" do not match.
    return colon != std::string::npos && colon > 0 && colon + 1 == pair->size();
}

}  // namespace

std::optional<std::string> incompleteCredentials(const HttpHeaders& headers, const AppInstance& instance)
{
    for (const auto& [name, value] : headers) {
        if (equalsIgnoringCase(name, "authorization") && lacksPassword(value))
            return "Not sent: the password of " + instance.instanceName.value_or("the instance")
                   + " is not known. Log out, then log in again and type the password"
                     " (no credential store keeps it).";
    }
    return std::nullopt;
}

}  // namespace plexar
