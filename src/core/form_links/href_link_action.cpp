/*
 * Runs a link and brings its outcome into one form: a JSON object with "items", "message" or
 * "error", or no result at all. Local updates and queries are handled first, without a back end.
 * Other links need an instance and its client, and then go one of three ways: rows read by the
 * back-end system, an action call, or a plain GET whose reply may be a file. An Error is kept for
 * failures that give the form no outcome to show, while a refusal by the service comes back as an
 * "error" member.
 */
#include "form_links/href_link_action.h"


#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "backend/backend_system.h"
#include "form/form_header_utils.h"
#include "form_links/link_files.h"
#include "form_links/local_links.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/server_words.h"

namespace plexar {
namespace {

// "Action Message : <the service's words> ", the status standing in for an empty body.
Json replyError(const HttpResponse& response)
{
    const std::string shown =
        response.body.empty() ? std::to_string(response.statusCode) : serviceWords(response.body);
    return Json{{"error", "Action Message : " + shown + " "}};
}

Result<AppInstance> instanceFor(const LoginState& logins, const HrefLink& request)
{
    // An instance named by the link wins, and the record's definition is then not needed.
    // Otherwise the login is looked up by the record's entity type.
    if (request.appInstance)
        return *request.appInstance;
    if (!request.formHeader || !request.formHeader->entityDefinition)
        return Error{"The record has no entity definition to find its back-end instance."};
    if (auto instance = logins.getAppInstance(request.formHeader->entityType()))
        return *instance;
    return Error{"No back-end instance is logged in for the record."};
}

// The rows a record link answers with, as its system reads them.
Result<HrefLinkResult> getLinkRows(RestService& client, const std::string& link, const BackendSystem& system)
{
    const RestAnswer answer = client.get(link);
    if (!answer)
        return Error{answer.error()};
    // No response, or any status but 200, counts as no rows and not as a failure, so even a 204
    // gives an empty object.
    if (!*answer || (*answer)->statusCode != 200)
        return HrefLinkResult(Json::object());
    const Json reply = boundedJsonOrDiscarded((*answer)->body);
    // Text that does not parse and JSON of another kind, such as a bare array, both fail this
    // test.
    if (!reply.is_object())
        return Error{"The reply of the link is not a JSON object."};
    return HrefLinkResult(Json{{"items", system.rowsOfLinkReply(reply)}});
}

// URL and body by the record's back-end type. Fails for a link too short to hold the
// action segment and for changed data that cannot be merged.
Result<ActionCall> actionRequestOf(const HrefLink& request)
{
    const FormHeader& record = *request.formHeader;
    const EntityDefinition* definition = record.entityDefinition.get();
    // The call starts as the plain link with an empty body, which is what a record without single
    // form submission hands on to the shaping step.
    ActionCall built{.link = request.link, .url = request.link, .body = Json::object(), .action = request.action};
    if (definition && definition->enableSingleFormSubmission == 1) {
        auto merged = FormHeaderUtils(request.formHeader).mergeChangedDataForSingleFormSubmission();
        if (!merged)
            return Error{merged.error()};
        built.body = std::move(*merged);
    }
    // The back-end system shapes the call last, when the merged data is already in the body. Only
    // its failure is looked at here; the call itself is passed in and then returned.
    if (auto shaped = backendSystemOf(record.entityType()).shapeActionCall(built, record.fullEntityPath, record.formData);
        !shaped)
        return Error{shaped.error()};
    return built;
}

RestAnswer send(RestService& client, const ActionCall& built)
{
    switch (built.action) {
    case HrefLinkAction::get:
        return client.get(built.url);
    case HrefLinkAction::delete_:
        return client.delete_(built.url);
    case HrefLinkAction::patch:
        return client.patch(built.url, built.body);
    // Every action without a case of its own is posted. The two local actions do not get this far,
    // as completeHrefLinkAction answers them before a client is chosen.
    default:
        return client.post(built.url, built.body, HrefLinkType::action);
    }
}

HrefLinkResult actionReply(const HttpResponse& response)
{
    if (!response.isSuccess())
        return replyError(response);
    if (response.body.empty())
        return Json{{"message", HrefLinkActions::kActionCompleted}};
    // An object is taken as it is. The objects in an array are merged into one, later keys
    // replacing earlier ones: [{"id": 1}, {"id": 2, "message": "ok"}] gives id 2 and message "ok".
    // Other members are skipped, and a body that is neither object nor array leaves the result
    // empty.
    Json result = Json::object();
    const Json reply = boundedJsonOrDiscarded(response.body);
    if (reply.is_object())
        result = reply;
    else if (reply.is_array())
        for (const Json& member : reply)
            if (member.is_object())
                for (const auto& [key, value] : member.items())
                    result[key] = value;
    // The service's "message" or "error" is shown as the outcome: its words, on one line.
    for (const char* shown : {"message", "error"})
        if (const auto words = result.find(shown); words != result.end() && words->is_string())
            *words = shownServerWords(words->get_ref<const std::string&>());
    return result;
}

Result<HrefLinkResult> runAction(RestService& client, const HrefLink& request)
{
    const auto built = actionRequestOf(request);
    if (!built)
        return Error{built.error()};
    const RestAnswer answer = send(client, *built);
    // A failed send becomes an "error" member, which the form can show, whereas a call that could
    // not be built is returned as an Error. No response at all gives no result.
    if (!answer)
        return HrefLinkResult(Json{{"error", answer.error()}});
    if (!*answer)
        return HrefLinkResult();
    return actionReply(**answer);
}

HrefLinkResult savedFile(Session& session, const HttpResponse& response, LinkNavigator& navigator)
{
    // The name comes from the reply's header where it holds one, else from the session's current
    // time.
    const std::string name = LinkFiles::fileNameOf(response.header("content-disposition"))
                                 .value_or(LinkFiles::fallbackFileName(session.now()));
    const Result<std::filesystem::path> path = LinkFiles::downLoadFile(session.files(), response.body, name);
    if (!path)
        return Json{{"error", "The file could not be saved: " + path.error()}};
    // Shown only once the file is on disk; a failed save has already returned an "error".
    navigator.showFileSaved(*path);
    return Json{{"message", HrefLinkActions::kFileSaved + path->string()}};
}

HrefLinkResult childReply(const HttpResponse& response)
{
    const Json reply = boundedJsonOrDiscarded(response.body);
    if (reply.is_object() && reply.contains("items"))
        return reply;
    // Anything without "items" is wrapped, so the caller finds the reply in one place: {"id": 5}
    // becomes {"items": {"id": 5}}, and an array becomes the list itself.
    if (reply.is_object() || reply.is_array())
        return Json{{"items", reply}};
    return Json::object();
}

HrefLinkResult runChildLink(Session& session, RestService& client, const HrefLink& request,
                            LinkNavigator& navigator)
{
    const RestAnswer answer = client.get(request.link);
    if (!answer)
        return Json{{"error", answer.error()}};
    if (!*answer)
        return Json::object();
    const HttpResponse& response = **answer;
    // The status is tested before the file check, so that an error reply is not saved as a file.
    // The file check in turn comes before the body is read as JSON.
    if (!response.isSuccess())
        return replyError(response);
    if (LinkFiles::checkIfFileData(response))
        return savedFile(session, response, navigator);
    return childReply(response);
}

}  // namespace

Result<HrefLinkResult> HrefLinkActions::completeHrefLinkAction(Session& session, const HrefLink& request,
                                                               LinkNavigator& navigator)
{
    if (!request.formHeader)
        return Error{"The link has no record."};
    // Both local actions return before an instance is looked up, so they also work when no back
    // end is logged in.
    if (request.action == HrefLinkAction::localUpdate) {
        auto updated =
            LocalLinks::updateLocalVariables(session.changeSettings(), session.prefs(), request.link, *request.formHeader);
        if (!updated)
            return Error{updated.error()};
        return HrefLinkResult(Json::object());
    }
    if (request.action == HrefLinkAction::localGet) {
        // An empty link gives no result, which is different from a query that ran and found no
        // rows.
        if (request.link.empty())
            return HrefLinkResult();
        Result<Json> rows = LocalLinks::getLocalData(localData(session), request.link);
        if (!rows)
            return Error{rows.error()};
        return HrefLinkResult(std::move(*rows));
    }
    const Result<AppInstance> instance = instanceFor(session.logins(), request);
    if (!instance)
        return Error{instance.error()};
    const std::shared_ptr<RestService> client = RestClients::of(session).clientOf(*instance);
    const BackendSystem& system = backendSystemOf(request.formHeader->entityType());
    // Tested before the link type: for such a system every remaining link is read with a GET, even
    // one of type action.
    if (system.profile().links.linksAnswerODataRows)
        return getLinkRows(*client, request.link, system);
    if (request.linkType == HrefLinkType::action)
        return runAction(*client, request);
    return runChildLink(session, *client, request, navigator);
}

}  // namespace plexar
