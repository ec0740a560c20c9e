#pragma once
// Log lines of the REST clients never carry credentials: header values, query values and
// data entries whose names mark them as secrets are written as "****".
#include <string>
#include <string_view>

#include "services/http_transport.h"
#include "session/header_map.h"
#include "util/json.h"

namespace plexar {

// Whether a header, query parameter or data key carries a credential: its name holds, in
// any letter case, "auth" (authorization), "cookie", "csrf", "token", "password",
// "passwd", "secret", "apikey", "api_key" or "signature".
bool isCredentialName(std::string_view name);

// "{name: value, ...}" with credential values masked.
std::string redactedHeaders(const HeaderMap& headers);
// The URL with its user information ("user:password@") and the values of its credential
// parameters masked: those of the query, of the fragment ("#access_token=") and of the
// path's segments, parted by "&" or ";", named plainly or in escapes ("p%61ssword="). A
// character no address holds ("|", "\", "{", "^", a blank …) ends the value before it and
// may start another address, which is redacted the same way; the rest stays as it is.
std::string redactedUrl(std::string_view url);
// A text (an error's, say) with every address in it redacted as redactedUrl does: each run
// between blanks and quotes that holds "://". Every other word stays.
std::string redactedText(std::string_view text);
// An answer as a log line shows it: its status and size, never its body (a login reply
// carries tokens).
std::string describedAnswer(const HttpResponse& answer);
// The JSON text of the data with the values of credential keys masked, at any depth.
std::string redactedData(const Json& data);

}  // namespace plexar
