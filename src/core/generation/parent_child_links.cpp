/*
 * Appends two copied paths for each link, that is, for each field that looks up a linking primary
 * key of another table in the same module. keyIndex records where the keys are,
 * withParentChildLinks collects the links and marks foreign keys, and linkedCopy builds the
 * copies. The index and the links hold positions in the path list, so that list may only grow at
 * its end until the copies are made.
 */
#include "generation/parent_child_links.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "generation/linking_keys.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

struct Link {
    std::size_t referring;   // the table whose field names the key
    std::size_t referenced;  // the table that owns the key
    std::string keysText;
};

// Key name -> the paths holding it as a linking primary key, one per path URL.
std::map<std::string, std::vector<std::size_t>> keyIndex(const std::vector<MenuPath>& paths)
{
    std::map<std::string, std::vector<std::size_t>> index;
    for (std::size_t q = 0; q < paths.size(); ++q) {
        for (const auto& field : paths[q].menuFormFields) {
            if (!field.isPrimaryKey.value_or(false) || !isLinkingKey(field.name))
                continue;
            auto& listed = index[field.name];
            // Of several paths with the same URL only the first is listed, which keeps a field
            // from getting one link per path of the same table.
            const bool urlListed = std::ranges::any_of(listed, [&](std::size_t i) { return paths[i].pathUrl == paths[q].pathUrl; });
            if (!urlListed)
                listed.push_back(q);
        }
    }
    return index;
}

// vvPoHeaderId looks up poHeaderId; "vv" alone looks up nothing.
std::optional<std::string> lookedUpName(const std::string& name)
{
    if (!name.starts_with("vv"))
        return name;
    if (name.size() == 2)
        return std::nullopt;
    return withSmallFirstLetter(name.substr(2));
}

// For the field vvPoHeaderId and a table whose primary key is poHeaderId this gives
// (vvPoHeaderId={{poHeaderId}}).
std::string keysText(const std::string& fieldName, const MenuPath& referenced)
{
    std::string text;
    for (const auto& key : referenced.menuFormFields) {
        if (key.isPrimaryKey.value_or(false))
            text += fieldName + "={{" + key.name + "}},";
    }
    if (!text.empty())
        text.pop_back();
    return "(" + text + ")";
}

MenuPath linkedCopy(const MenuPath& source, const MenuPath& parent, const std::string& keys)
{
    MenuPath copy = MenuPath::withCopy(source);
    copy.menuFormFields = source.menuFormFields;
    copy.pathCode = parent.pathCode.value_or("") + "_" + source.pathCode.value_or("");
    copy.pathUrl = source.pathUrl.value_or("") + keys;
    copy.parentPathCode = parent.pathCode;
    copy.parentPathUrl = parent.pathUrl;
    copy.sequence = 0;
    const std::string& a = parent.pathCode.value_or("");
    const std::string& b = source.pathCode.value_or("");
    // Ev ends in a small v, so the tests do not overlap: PoHeaderV with PoLine becomes REFERENCE,
    // while an Ev code on either side leaves the type as copied.
    if (!a.ends_with("Ev") && !b.ends_with("Ev") && (a.ends_with("V") || b.ends_with("V")))
        copy.pathType = "REFERENCE";
    return copy;
}

}  // namespace

std::vector<MenuPath> withParentChildLinks(std::vector<MenuPath> paths)
{
    const auto index = keyIndex(paths);
    std::vector<Link> links;
    for (std::size_t r = 0; r < paths.size(); ++r) {
        for (auto& field : paths[r].menuFormFields) {
            const auto name = lookedUpName(field.name);
            const auto listed = name ? index.find(*name) : index.end();
            if (listed == index.end())
                continue;
            for (std::size_t t : listed->second) {
                if (paths[t].pathUrl == paths[r].pathUrl || paths[t].moduleName != paths[r].moduleName)
                    continue;
                links.push_back({r, t, keysText(field.name, paths[t])});
                // The referring table's copies share its fields, so the mark shows on them too.
                for (auto& same : paths[r].menuFormFields) {
                    // A primary key that also names another table's key still makes a link but is
                    // not marked.
                    if (same.name == field.name && !same.isPrimaryKey.value_or(false))
                        same.isForeignKey = true;
                }
            }
        }
    }
    // The copies come only after the whole scan, so they are not scanned for links themselves and
    // they carry the finished foreign-key marks. Three paths with two links become 3 + 2 * 2 = 7.
    const std::size_t given = paths.size();
    paths.reserve(given + 2 * links.size());
    for (const Link& link : links) {
        paths.push_back(linkedCopy(paths[link.referenced], paths[link.referring], link.keysText));
        paths.push_back(linkedCopy(paths[link.referring], paths[link.referenced], link.keysText));
    }
    return paths;
}

}  // namespace plexar
