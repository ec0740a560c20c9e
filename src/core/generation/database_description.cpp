/*
 * Finds the backend of an application in the local database and obtains its database description,
 * from the reply cache if present and otherwise over HTTP. Fetching never writes the cache; the
 * caller does that by calling keep on the result. Failures come back as errors at each step.
 */
#include "generation/database_description.h"

#include "backend/rest_service.h"
#include "definition/app_instance.h"
#include "definition/record_from_row.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "util/bounded_json.h"
#include "util/url_join.h"

namespace plexar {
namespace {

// The entries of a decoded reply: an object's "result" (none when absent or null), or the list itself.
Result<std::optional<Json>> entriesOf(const Json& reply)
{
    if (reply.is_object()) {
        const auto result = reply.find("result");
        // A missing list is a valid answer without entries, unlike a "result" of the wrong type,
        // which is an error.
        if (result == reply.end() || result->is_null())
            return std::optional<Json>();
        if (!result->is_array())
            return Error{"the database description's \"result\" is not a list"};
        return std::optional<Json>(*result);
    }
    if (!reply.is_array())
        return Error{"the database description is neither a list nor an object"};
    return std::optional<Json>(reply);
}

}  // namespace

DescriptionSource DescriptionSource::of(Session& session)
{
    return DescriptionSource{RestClients::of(session), session.replies()};
}

void DatabaseDescription::keep(ReplyCaches& caches) const
{
    // Stores the bare list, which entriesOf accepts when it is read back. A reply without entries
    // is not stored, so the next fetch asks the backend again.
    if (entries && !fromCache)
        caches.keepDataReadAt(url, *entries);
}

Result<DatabaseDescription> fetchDatabaseDescription(const DescriptionSource& source, DbConnection& database,
                                                     const QorvaneApplication& application, std::string path)
{
    // A base path of "/api" gives "/api/DbInfo"; a path passed in is used as it is.
    if (path.empty())
        path = application.basePath.value_or("") + "/DbInfo";
    auto rows = database.findBySQL("SELECT * FROM app_instance WHERE application_code = ? ORDER BY id",
                                   {Json(application.code.value_or(""))});
    if (!rows)
        return Error{rows.error()};
    // No registered instance is a success without entries, and no request is made. With several,
    // the one with the lowest id is used.
    if (rows->empty())
        return DatabaseDescription{};
    const auto read = parsedRecord<AppInstance>(rows->at(0));
    if (!read)
        return Error{read.error()};
    const AppInstance& instance = *read;
    const std::string url = joinUrl({instance.hostName.value_or(""), path});

    // The full URL is the cache key, so another host or path has its own entry.
    if (const Json* cached = source.replies.dataReadAt(url)) {
        auto entries = entriesOf(*cached);
        if (!entries)
            return Error{entries.error()};
        return DatabaseDescription{url, std::move(*entries), true};
    }

    auto answer = source.clients.clientOf(instance)->get(url);
    if (!answer)
        return Error{answer.error()};
    // The outer result reports a failed request, the inner one a missing answer; both must be
    // ruled out before the status is read.
    if (!*answer)
        return Error{"no answer from " + url};
    if ((*answer)->statusCode != 200)
        return Error{"the database description answered HTTP " + std::to_string((*answer)->statusCode)};
    const auto reply = parseBoundedJson((*answer)->body);
    if (!reply)
        return Error{"the database description cannot be read: " + reply.error()};
    auto entries = entriesOf(*reply);
    if (!entries)
        return Error{entries.error()};
    return DatabaseDescription{url, std::move(*entries), false};
}

}  // namespace plexar
