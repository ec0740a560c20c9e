/*
 * Recognises template text by its two brace pairs, wherever they stand.
 */
#include "util/placeholder_text.h"

namespace plexar {

bool holdsPlaceholder(std::string_view text)
{
    return text.find("{{") != std::string_view::npos && text.find("}}") != std::string_view::npos;
}

}  // namespace plexar
