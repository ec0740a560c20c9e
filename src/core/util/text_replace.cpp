/*
 * Replaces in place, resuming after each inserted text, so a `to` that contains `from` still ends.
 */
#include "util/text_replace.h"

namespace plexar {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace plexar
