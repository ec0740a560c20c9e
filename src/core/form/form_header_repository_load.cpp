// The shared course of the back-end reads: send, judge, complete or mark failed.
#include <exception>

#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "form/load_completion.h"
#include "form/record_loading.h"
#include "util/log.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The exchange itself failed (no connection, refused TLS, a completion error): the
// user learns why instead of meeting an empty form.
void markFailed(const Log& log, FormHeader& document, std::string_view logPrefix, std::string_view what)
{
    // The failure is kept on the document itself, so whoever shows the form finds both the state
    // and the reason there.
    document.status = FormHeaderStatus::loadingFailed;
    document.statusMessage = std::string(what);
    log.write(std::string(logPrefix) + std::string(what) + " trace : ");
}

// For a reply that arrived but cannot serve as the record, or for no reply at all. The message is
// logged before it is moved into the document, and that order must stay.
void markRejected(const Log& log, FormHeader& document, std::string message)
{
    log.write("FormHeaderRepository: reply not taken as the record: " + message);
    document.status = FormHeaderStatus::loadingFailed;
    document.statusMessage = std::move(message);
}

// Header name (lower case) -> its values joined by ",".
Json headerMap(const HttpResponse& reply)
{
    Json map = Json::object();
    // Names that differ only in case fold into one key, so "Warning: a" followed by "warning: b"
    // gives "warning" -> "a,b".
    for (const auto& [name, value] : reply.headers) {
        const std::string key = toLowerText(name);
        if (map.contains(key))
            map[key] = map[key].get<std::string>() + "," + value;
        else
            map[key] = value;
    }
    return map;
}

// With exactlyOk a 204 is turned down although it is a success; otherwise isSuccess decides.
bool statusAccepted(const HttpResponse& reply, AcceptedStatus accepted)
{
    return accepted == AcceptedStatus::exactlyOk ? reply.statusCode == 200 : reply.isSuccess();
}

// The type is searched for, not compared, so "text/html; charset=utf-8" counts too. A reply
// without the header is not taken for HTML.
bool isHtml(const HttpResponse& reply)
{
    const auto type = reply.header("content-type");
    return type && type->find("text/html") != std::string::npos;
}

// Each check ends the read at its first failure, so form data reaches the completion only from an
// accepted, readable reply. The document must exist, which readRecord checks first.
void readInto(FormHeaderRepository& repository, const AppInstance& instance, const RecordRequest& read)
{
    FormHeader& document = *repository.formHeader;
    const auto client = repository.parts.save.clients.clientOf(instance);
    const RestAnswer answer = client->get(read.url);
    // The answer has two layers: the outer one fails when the exchange did, the inner one is empty
    // when no reply came. Both must be tested before the reply is dereferenced.
    if (!answer)
        return markFailed(repository.parts.log(), document, read.logPrefix, answer.error());
    if (!*answer)
        return markRejected(repository.parts.log(), document, "No reply from the back-end");
    const HttpResponse& reply = **answer;
    // An HTML page is refused even with status 200, since it is a page to look at and not a
    // record.
    if (!statusAccepted(reply, read.accepted) || isHtml(reply))
        return markRejected(repository.parts.log(), document, refusalMessage(reply.statusCode, reply.body));
    auto formData = formDataFromBody(reply.body, document.entityType());
    if (!formData)
        return markRejected(repository.parts.log(), document, refusalMessage(reply.statusCode, reply.body));
    if (auto completed = fetchCloudEntityDetailsForSuccess(repository, headerMap(reply), std::move(*formData));
        !completed)
        markFailed(repository.parts.log(), document, read.logPrefix, completed.error());
}

}  // namespace

// Hands back the same document after success and failure alike, so callers must look at its
// status. Null comes back only when the repository holds no document.
FormHeaderPtr readRecord(FormHeaderRepository& repository, const std::optional<AppInstance>& instance,
                         const RecordRequest& read)
{
    if (!repository.formHeader)
        return nullptr;
    if (!instance) {
        markFailed(repository.parts.log(), *repository.formHeader, read.logPrefix, "no logged-in instance");
        return repository.formHeader;
    }
    // An exception from the read ends as a failed document with its text as the message, instead
    // of leaving this function.
    try {
        readInto(repository, *instance, read);
    } catch (const std::exception& error) {
        markFailed(repository.parts.log(), *repository.formHeader, read.logPrefix, error.what());
    }
    return repository.formHeader;
}


}  // namespace plexar
