#pragma once
// Which addresses the program fetches files from or sends configuration to: https
// anywhere, plain http only to this machine (a local test or configuration server).
#include <string_view>

#include "util/result.h"

namespace plexar {

// "localhost", "::1" (bracketed in a URL) or a dotted-decimal IPv4 literal in 127.0.0.0/8;
// no other name, whatever it starts with. The host as a URL gives it, in lower case.
bool isLoopbackHost(std::string_view host);

// Fails with "not a valid address: ..." or "only https addresses are accepted".
Result<> checkHttpsOrLoopback(std::string_view address);

}  // namespace plexar
