#include "util/url_join.h"

namespace plexar {
std::string_view withoutLeadingSlashes(std::string_view text)
{
    while (text.starts_with('/'))
        text.remove_prefix(1);
    return text;
}

std::string joinUrl(std::initializer_list<std::string_view> pieces)
{
    std::string url;
    bool hasSeamSlash = false;  // the text so far ends with a "/" that the next piece shares
    for (std::string_view piece : pieces) {
        if (piece.empty())
            continue;
        if (url.empty()) {
            url = piece;
            hasSeamSlash = url.ends_with('/');
            continue;
        }
        const std::string_view inner = withoutLeadingSlashes(piece);
        if (inner.empty())
            continue;  // a piece of slashes only adds no seam
        if (hasSeamSlash)
            url.erase(url.find_last_not_of('/') + 1);
        url += '/';
        url += inner;
        hasSeamSlash = url.ends_with('/');
    }
    return url;
}

}  // namespace plexar
