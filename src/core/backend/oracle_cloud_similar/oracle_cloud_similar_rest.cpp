/*
 * Sends the REST requests of a back-end shaped like Oracle Cloud, through an OAuth client when
 * getClient gives one and otherwise directly with the instance code headers. The roads differ in
 * how they report a failed exchange: the OAuth calls made here pass through `answered`, while the
 * direct road of some methods turns the failure into an empty answer or a made-up HTTP response. A
 * caller therefore has to look at the response itself as well as at the Result.
 */
#include "backend/oracle_cloud_similar/oracle_cloud_similar_rest.h"

#include "backend/upload_file.h"
#include "backend/log_redaction.h"
#include "backend/oauth2_client.h"
#include "util/log.h"
#include "util/json_text.h"

namespace plexar {

namespace {

// What the plain path answers in place of a failed exchange: callers read it like a
// business error of the back-end.
HttpResponse madeUpFailure(const std::string& errorText)
{
    // Status 400 with a JSON body holding "error" lets code that already reads error answers show
    // the text without a case of its own.
    return HttpResponse{.statusCode = 400,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = jsonText(Json{{"error", errorText}})};
}

RestAnswer answeredOrMadeUp(Result<HttpResponse> sent)
{
    // The result is a success either way: a failed send with the error "timeout" comes back as a
    // response whose body holds "timeout" under "error".
    return std::optional<HttpResponse>(sent ? std::move(*sent) : madeUpFailure(sent.error()));
}

}  // namespace

OracleCloudSimilarRest::OracleCloudSimilarRest(const RestClientParts& parts, AppInstance instance,
                                               std::shared_ptr<HttpTransport> transport) :
    RestService(parts, std::move(instance), std::move(transport))
{
}

Result<std::optional<Json>> OracleCloudSimilarRest::fetchEntityDetails(std::optional<std::string_view> module,
                                                                       std::string_view path,
                                                                       std::string_view query)
{
    return fetchEntityDetailsFrom(EntityType::oracleCloudSimilar, module, path, query, loginHeaders());
}

RestAnswer OracleCloudSimilarRest::get(const std::optional<std::string>& url)
{
    // A missing URL or one that does not begin with "http", such as a relative path, gives an
    // empty answer and sends nothing.
    if (!url || !url->starts_with("http"))
        return std::optional<HttpResponse>();
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "GET", *url));
    const HeaderMap headers = instanceCodeHeaders();
    parts().log->write("url & header in get is " + redactedUrl(*url) + " : " + redactedHeaders(headers));
    auto sent = send("GET", *url, headers);
    // On this road a failed send is only logged and then looks like the empty answer for an
    // unusable URL; the caller does not receive the error text.
    if (!sent) {
        parts().log->write("OracleCloudSimilarRest error " + sent.error());
        return std::optional<HttpResponse>();
    }
    parts().log->write("OracleCloudSimilarRest get path " + describedAnswer(*sent));
    return std::optional<HttpResponse>(std::move(*sent));
}

RestAnswer OracleCloudSimilarRest::post(const std::string& url, const Json& data, std::optional<HrefLinkType>)
{
    // The data is cleaned first, and answeredOrMadeUp is handed along as the way to turn the
    // outcome of the send into the answer.
    return sendOnRoad("POST", url, instanceCodeHeaders(), jsonBody(cleanDataBeforePosting(data)), &answeredOrMadeUp);
}

RestAnswer OracleCloudSimilarRest::put(const std::string& url, const Json& data)
{
    // Unlike post, the data goes out uncleaned and no answer function is passed, so the default of
    // sendOnRoad applies.
    return sendOnRoad("PUT", url, instanceCodeHeaders(), jsonBody(data));
}

RestAnswer OracleCloudSimilarRest::patch(const std::string& url, const Json& data)
{
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "PATCH", url, jsonBody(data)));
    // Built once, so the log line shows, redacted, the same headers the request carries.
    const HeaderMap headers = instanceCodeHeaders();
    parts().log->write("In OracleCloudSimilarRest 2 DataToBePosted patch  url :  " + redactedUrl(url) + " "
                  + redactedHeaders(headers) + " " + redactedData(data));
    return answered(send("PATCH", url, headers, jsonBody(data)));
}

RestAnswer OracleCloudSimilarRest::delete_(const std::string& url)
{
    if (const auto client = getClient())
        return answered(sendWithOAuth(*client, "DELETE", url));
    const HeaderMap headers = instanceCodeHeaders();
    parts().log->write("In OracleCloudSimilarRest delete 3  " + redactedHeaders(headers));
    return answered(send("DELETE", url, headers));
}

RestAnswer OracleCloudSimilarRest::fileUpload(const std::string& url, const UploadFile& file)
{
    // Asked for before the bytes are checked, because the road also decides how an unread file is
    // reported: as an Error with a client, as a made-up 400 response without one.
    const auto client = getClient();
    if (!file.bytes) {
        const std::string failure = "The file " + file.fileName + " has not been read";
        if (client)
            return Error{failure};
        return std::optional<HttpResponse>(madeUpFailure(failure));
    }
    // The part takes its own copy of the bytes, so moving it into the request leaves the caller's
    // file intact.
    MultipartFile part{.fieldName = "files",
                       .fileName = file.fileName,
                       .contentType = "application/octet-stream",
                       .bytes = *file.bytes};
    // The text body is left out since the file travels as the multipart part.
    if (client)
        return answered(sendWithOAuth(*client, "POST", url, std::nullopt, std::move(part)));
    HeaderMap headers = instanceCodeHeaders();
    headers["Content-Type"] = "multipart/form-data";
    // As in post, a failed send becomes a made-up response, which matches the report for an unread
    // file on this road.
    return answeredOrMadeUp(send("POST", url, headers, std::nullopt, std::move(part)));
}

}  // namespace plexar
