// Which post URL each post path code of a definition posts to.
#include <string>
#include <vector>

#include "definition/entity_definition.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

bool holdsComma(const std::optional<std::string>& text)
{
    return text && text->find(',') != std::string::npos;
}

void mapEachToItself(Json& map, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        map[item] = item;
}

// The i-th URL under the i-th code, or under `fallback(url)` where the codes run out.
template <class Fallback>
void mapUrlsByPosition(Json& map, const std::vector<std::string>& codes, const std::vector<std::string>& urls,
                       Fallback fallback)
{
    for (std::size_t i = 0; i < urls.size(); ++i)
        map[i < codes.size() ? codes[i] : fallback(urls[i])] = urls[i];
}

}  // namespace

// Works down from lists to single values: a comma list of URLs wins, then a comma list of codes,
// then one URL; with none of these the map is an empty object.
Json EntityDefinition::getPostUrlMap(const PostedTypesOf& postedTypesOf)
{
    // The fallback is stored in the member, so later calls start from the filled postUrls even if
    // postUrl changes afterwards.
    if (!postUrls)
        postUrls = postUrl;
    Json map = Json::object();

    if (holdsComma(postUrls)) {
        // A lone code is not used here, as only a comma list is paired with the URLs. Codes "A,B"
        // with URLs "u,v,w" map A to u, B to v and w to itself.
        const std::vector<std::string> codes =
            holdsComma(postPathCodeInDb) ? splitText(*postPathCodeInDb, ",") : std::vector<std::string>{};
        mapUrlsByPosition(map, codes, splitText(*postUrls, ","), [](const std::string& url) { return url; });
        return map;
    }

    if (holdsComma(postPathCodeInDb)) {
        const std::vector<std::string> codes = splitText(*postPathCodeInDb, ",");
        // A comma can turn up here only when postUrls already held its own text without one;
        // otherwise the fallback above would have copied the comma along.
        if (holdsComma(postUrl)) {
            mapUrlsByPosition(map, codes, splitText(*postUrl, ","), [&](const std::string&) { return *postUrl; });
        } else {
            for (const std::string& code : codes)
                map[code] = getCapitalWords(code).value_or("");
        }
        return map;
    }

    if (!postUrls || postUrls->empty() || *postUrls == "null")
        return map;
    const std::string& url = *postUrls;
    const std::optional<PostedTypes> posted = postedTypesOf ? postedTypesOf(url) : std::nullopt;
    // The posted types become the keys unless they put the path code first and there is one.
    // Without types, the URL stands in as key for a missing code.
    if (posted && !(posted->pathCodeFirst && postPathCodeInDb))
        mapEachToItself(map, posted->types);
    else
        map[postPathCodeInDb.value_or(url)] = url;
    return map;
}

}  // namespace plexar
