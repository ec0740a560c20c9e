/*
 * Gives the loader's branches a shared blank answer, address test and reading of replies, in which
 * a failed exchange is an error but a reply without usable data is logged and comes back empty.
 */
#include "form/rest_cloud_support.h"

#include <string>

#include "util/log.h"
#include "util/bounded_json.h"

namespace plexar {

Json blankFieldMap(const EntityDefinition* definition)
{
    Json blank = Json::object();
    if (definition && definition->formFields)
        for (const auto& field : *definition->formFields)
            blank[field.name] = "";
    return blank;
}

bool beginsWithHttp(const std::optional<std::string>& path) { return path && path->starts_with("http"); }

Result<std::optional<Json>> successBody(const Log& log, const RestAnswer& answer, std::string_view branch)
{
    if (!answer)
        return Error{"The child data could not be read: " + answer.error()};
    const std::string where = "RestCloud " + std::string(branch) + ": ";
    // The outer result tells a failed exchange; the inner optional is empty when no request went
    // out.
    if (!*answer) {
        log.write(where + "nothing was sent");
        return std::optional<Json>();
    }
    const HttpResponse& response = **answer;
    if (!response.isSuccess()) {
        log.write(where + "the back-end answered " + std::to_string(response.statusCode) + "; no child data");
        return std::optional<Json>();
    }
    auto decoded = parseBoundedJson(response.body);
    if (!decoded) {
        log.write(where + "the answer cannot be read: " + decoded.error());
        return std::optional<Json>();
    }
    // A body of JSON null gives a filled optional holding null, so callers must check for both.
    return std::optional<Json>(std::move(*decoded));
}

}  // namespace plexar
