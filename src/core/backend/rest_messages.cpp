/*
 * Turns the HTTP status of a reply into a title and an explanation by searching a fixed table,
 * with a catch-all text for a status the table lacks. The table is a compile-time constant, so
 * nothing has to be set up before the first call.
 */
#include "backend/rest_messages.h"

#include <array>

namespace plexar {
namespace {

// Plain character pointers let the table be constexpr; std::string copies are made only for the
// one meaning returned.
struct KnownStatus {
    int statusCode;
    const char* title;
    const char* explanation;
};

// The texts are shown as they stand, the 201 explanation's trailing blank and the 400
// explanation's missing closing parenthesis included.
constexpr std::array<KnownStatus, 12> kKnownStatuses = {{
    {200, "OK", "The request was successfully completed. A 200 status is returned for a successful GET method"},
    {201, "Created", "The request has been fulfilled and resulted in a new resource being created. "},
    {202, "Accepted", "The request has been accepted for processing, but the processing has not been completed."},
    {204, "No Content",
     "Operation succeeded and there is no content to send in the response body. This is typically sent on "
     "successful Update/Delete Operation."},
    {400, "Bad Request",
     "The request could not be processed because it contains missing or invalid information (such as, a "
     "validation error on an input field, a missing required value, and so on"},
    {401, "Unauthorized",
     "The request is not authorized. The authentication credentials included with this request are missing or "
     "invalid."},
    {403, "Forbidden", "The request operation is not supported"},
    {404, "Not Found", "The request includes a resource URI that does not exist."},
    {405, "Method Not Allowed",
     "The HTTP verb specified in the request (DELETE, GET, POST, PUT) is not supported on this resource, or the "
     "method requires a filter, which was not provided."},
    {409, "Conflict",
     "Either the version number does not match, or a duplicate resource was requested and cannot be recreated."},
    {412, "Precondition Failed",
     "Someone else changed it since it was opened: reopen it to see the new version. Not saved; what you typed "
     "is still in the form."},
    {500, "Internal Server Error",
     "The server encountered an unexpected condition that prevented it from fulfilling the request."},
}};

}  // namespace

// Matches the exact number, not the class of status: 404 gives "Not Found", while 422, a client
// error too, falls through to "Unknown Error".
StatusMeaning RestMessages::findStatusMeaning(int statusCode)
{
    // The array's declared size must equal its number of rows. A size left too large adds zeroed
    // rows, and status 0 would then match one and build strings from null pointers.
    for (const KnownStatus& known : kKnownStatuses) {
        if (known.statusCode == statusCode)
            return {known.title, known.explanation};
    }
    return {"Unknown Error", "An unknown error has occurred. Contact the admin"};
}

}  // namespace plexar
