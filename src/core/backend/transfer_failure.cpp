/*
 * Words a failed transfer for the user and later recognises network failures from that wording
 * alone. Both directions share the phrase constants, so a message keeps its classification only
 * while it is built from them.
 */
#include "backend/transfer_failure.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

#include "backend/request_origin.h"

namespace plexar {
namespace {

// The words of the failures that are the network's: isNetworkFailure finds them.
constexpr std::string_view kNotFound = " cannot be found: check the address";
constexpr std::string_view kNotReached = " cannot be reached: check that the address is right";
constexpr std::string_view kNoAnswerInTime = " did not answer in time: ";
constexpr std::string_view kBrokeOff = " broke off before the answer came: ";

// Picks the sentence by result code. Only the sentences built with one of the four constants count
// as network failures; those on certificates and secure connections, and the default, do not.
std::string programWords(int code, const RequestOrigin& origin)
{
    const std::string server = shownOrigin(origin);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        // Names the bare host, since the lookup of that name is what failed; the other sentences
        // about the server show the origin as shownOrigin writes it.
        return "The server " + origin.host + std::string(kNotFound) + " and the network connection";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "The proxy server" + std::string(kNotFound) + " of the proxy and the network connection";
    case CURLE_COULDNT_CONNECT:
        return "The server " + server + std::string(kNotReached) + " and that the service runs, then try again";
    case CURLE_OPERATION_TIMEDOUT:
        return "The server " + server + std::string(kNoAnswerInTime) + "try again later";
    // These codes all mean that a connection existed and then failed, so they share one sentence.
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return "The connection to " + server + std::string(kBrokeOff) + "try again";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "The server " + server + " could not prove who it is (its certificate is not one this computer "
               "trusts), so nothing was sent: check the address, or have the certificate's issuer trusted here";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return "No secure connection to " + server + " could be made, so nothing was sent: check the address "
               "and that the service speaks https there";
    default:
        return "The exchange with " + server + " failed";
    }
}

}  // namespace

std::string transferFailureMessage(int code, const RequestOrigin& origin, std::string_view libraryWords)
{
    return programWords(code, origin) + " (" + std::string(libraryWords) + ")";
}

bool isNetworkFailure(std::string_view error)
{
    constexpr std::array kWords = {kNotFound, kNotReached, kNoAnswerInTime, kBrokeOff};
    // A phrase may stand anywhere in the text, so words put before or after the message do not
    // matter. CURLE_COULDNT_CONNECT yields " cannot be reached: check that the address is right"
    // and gives true; CURLE_SSL_CONNECT_ERROR yields none of the phrases itself.
    return std::ranges::any_of(kWords, [&](std::string_view words) { return error.find(words) != error.npos; });
}

}  // namespace plexar
