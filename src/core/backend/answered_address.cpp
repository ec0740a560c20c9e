/*
 * Decides whether an address named in a service's answer may be used to reach a record, and
 * returns it in the form the program will request. A candidate is checked for its characters, then
 * its scheme and host, its origin, its dot segments, and last its place under the instance's root.
 * The order matters: the parsed parts are read only once parsing has succeeded. The list version
 * runs candidates through the same checks in turn and keeps the first refusal in case none passes.
 */
#include "backend/answered_address.h"

#include <algorithm>

#include "backend/log_redaction.h"
#include "backend/request_origin.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/uri.h"

namespace plexar {
namespace {

// Unreserved, reserved ("gen-delims" and "sub-delims") and the "%" of an escape: what a
// well-formed URI is written with (RFC 3986 section 2).
bool isUriCharacter(char c)
{
    return isUnreservedUriCharacter(c) || std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool isHttpScheme(std::string_view scheme)
{
    const std::string lower = toLowerText(scheme);
    return lower == "http" || lower == "https";
}

// Whether a segment of the path, escapes read, is "." or "..": a server that resolves it
// would leave the place the address names.
bool holdsDotSegment(std::string_view path)
{
    // The path is split first and each segment decoded after, so "%2e%2e" between two slashes is
    // compared as "..".
    return std::ranges::any_of(splitText(path, "/"), [](const std::string& segment) {
        const std::string read = percentDecode(segment);
        return read == "." || read == "..";
    });
}

std::string_view withoutTrailingSlashes(std::string_view path)
{
    // "/api/v2.0/" and "/api/v2.0" must name the same root. A root of "/" becomes empty, and
    // liesUnder then takes a path that begins with a slash.
    while (path.ends_with('/'))
        path.remove_suffix(1);
    return path;
}

bool liesUnder(std::string_view path, std::string_view root)
{
    // The slash test keeps siblings out: under the root "/api" lies "/api/items" but not
    // "/apiary/items".
    return path == root || (path.starts_with(root) && path.substr(root.size()).starts_with('/'));
}

}  // namespace

Result<std::string> answeredRecordAddress(std::string_view address, const AppInstance& instance)
{
    const std::string shown = "the address " + redactedUrl(withControlCharactersEscaped(address));
    const auto refused = [&](std::string_view why) { return Error{shown + " " + std::string(why)}; };
    if (!std::ranges::all_of(address, isUriCharacter))
        return refused("holds a blank, a control character or another character no address holds");
    const Result<Uri> read = parseUri(address);
    if (!read || !isHttpScheme(read->scheme) || !read->authority || read->host.empty())
        return refused("is no absolute http or https address");
    const Result<RequestOrigin> origin = checkedOriginOf(address);
    if (!origin)
        return refused("can be read as more than one address");
    if (holdsDotSegment(read->path))
        return refused("leaves its path through a \".\" or \"..\" segment");

    const std::optional<RequestOrigin> own = originOfInstance(instance);
    const Result<Uri> root = StringExtension::isNotNull(instance.hostName) ? parseUri(*instance.hostName)
                                                                          : Result<Uri>(Error{"no host"});
    if (!own || !root)
        return refused("cannot be checked: the instance has no host to hold it");
    const std::string_view rootPath = withoutTrailingSlashes(root->path);
    if (*origin != *own || !liesUnder(read->path, rootPath))
        return refused("is not under the service's address " + shownOrigin(*own) + std::string(rootPath));

    Uri taken = *read;
    // Rebuilt from host and port alone, which drops user information: "user@host:8443" becomes
    // "host:8443".
    taken.authority = read->host + (read->port ? ":" + std::to_string(*read->port) : "");
    taken.fragment.reset();
    return taken.toString();
}

Result<std::optional<std::string>> firstAnsweredRecordAddress(std::initializer_list<std::string_view> candidates,
                                                              const AppInstance& instance)
{
    std::optional<Error> firstRefusal;
    for (const std::string_view candidate : candidates) {
        if (candidate.empty())
            continue;
        // A refusal does not end the search: a later candidate that passes is returned and the
        // earlier refusal is dropped.
        Result<std::string> taken = answeredRecordAddress(candidate, instance);
        if (taken)
            return std::optional<std::string>(std::move(*taken));
        if (!firstRefusal)
            firstRefusal = Error{taken.error()};
    }
    if (firstRefusal)
        return *firstRefusal;
    return std::optional<std::string>();
}

}  // namespace plexar
