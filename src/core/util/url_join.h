#pragma once
// Assembles a URL from its pieces (host, path prefix, module, path, key part) with
// exactly one "/" at every seam, whatever slashes administrators typed at either end of
// a stored value. Empty pieces add nothing; the first piece's start (its scheme) and the
// last piece's end (a trailing "/" a service may need) stay as they are.
#include <initializer_list>
#include <string>
#include <string_view>

namespace plexar {

std::string joinUrl(std::initializer_list<std::string_view> pieces);

// The text without the "/" at its start.
std::string_view withoutLeadingSlashes(std::string_view text);

}  // namespace plexar
