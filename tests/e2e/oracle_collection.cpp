/*
 * Answers the read of a collection from rows held in memory, as the Oracle REST service would for
 * the parameters q, orderBy, fields, limit and offset. The rows are filtered, sorted, cut down to
 * the wanted attributes and then paged, and each step hands its rows or its error to the next.
 * Naming an attribute the rows lack is an error, judged by the first row alone. Nothing is shared
 * between calls.
 */
#include "e2e/oracle_collection.h"

#include <algorithm>
#include <charconv>

#include "e2e/query_languages.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// Every attribute is known while there is no row to tell them.
bool isAttribute(const Json& rows, const std::string& name)
{
    return rows.empty() || rows.front().contains(name);
}

Error unknownAttribute(const std::string& name)
{
    return Error{"The attribute " + name + " is not defined in the resource."};
}

Result<Json> filtered(const Json& rows, const std::string& query)
{
    const auto filter = readOracleQuery(query);
    if (!filter)
        return Error{filter.error()};
    for (const std::string& name : filter->fields())
        if (!isAttribute(rows, name))
            return unknownAttribute(name);
    Json kept = Json::array();
    for (const Json& row : rows)
        if (filter->selects(row))
            kept.push_back(row);
    return kept;
}

Result<Json> ordered(Json rows, const std::string& orderBy)
{
    const std::vector<std::string> keys = splitText(orderBy, ",");
    // Stable sorts from the last key to the first order by all keys.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // "OrderNumber:desc" splits into name and direction. Without a direction, or with one
        // other than desc in either case, the order is ascending.
        const std::vector<std::string> parts = splitText(*key, ":");
        const std::string name(trimText(parts.front()));
        const bool descending = parts.size() > 1 && toLowerText(trimText(parts[1])) == "desc";
        if (!isAttribute(rows, name))
            return unknownAttribute(name);
        // Swapping the operands keeps the comparison strict, so equal rows hold their order when
        // descending too.
        std::stable_sort(rows.begin(), rows.end(), [&](const Json& a, const Json& b) {
            return descending ? b.at(name) < a.at(name) : a.at(name) < b.at(name);
        });
    }
    return rows;
}

Result<Json> projected(const Json& rows, const std::string& fields)
{
    Json projection = Json::array();
    const std::vector<std::string> names = splitText(fields, ",");
    // Names are checked before a row is read, as row.at would throw on an unknown one.
    for (const std::string& name : names)
        if (!isAttribute(rows, name))
            return unknownAttribute(name);
    for (const Json& row : rows) {
        Json kept = Json::object();
        for (const std::string& name : names)
            kept[name] = row.at(name);
        projection.push_back(std::move(kept));
    }
    return projection;
}

Result<std::size_t> count(const std::map<std::string, std::string>& parameters, const std::string& name,
                          std::size_t absent)
{
    const auto found = parameters.find(name);
    if (found == parameters.end())
        return absent;
    std::size_t value = 0;
    const std::string& text = found->second;
    // Accepts plain digits alone: "20" gives 20, while "-1", "20x" and an empty text are refused.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size())
        return Error{"The value " + text + " of " + name + " is not a number."};
    return value;
}

}  // namespace

Json keyedItems(const std::vector<Json>& items, const std::string& keyName)
{
    Json keyed = Json::array();
    for (Json item : items) {
        // Replaces a key the item already had. The size is read before the item is added, so the
        // first gets 1.
        item[keyName] = keyed.size() + 1;
        keyed.push_back(std::move(item));
    }
    return keyed;
}

Result<CollectionPage> readCollection(const Json& rows, const std::map<std::string, std::string>& parameters)
{
    const auto value = [&](const std::string& name) {
        const auto found = parameters.find(name);
        return found == parameters.end() ? std::string() : found->second;
    };
    Result<Json> selected = filtered(rows, value("q"));
    // Sorting comes before the projection, so rows can be ordered by an attribute that fields
    // leaves out.
    if (selected && !value("orderBy").empty())
        selected = ordered(std::move(*selected), value("orderBy"));
    if (selected && !value("fields").empty())
        selected = projected(*selected, value("fields"));
    if (!selected)
        return Error{selected.error()};
    const auto limit = count(parameters, "limit", 25);
    const auto offset = count(parameters, "offset", 0);
    if (!limit || !offset)
        return Error{!limit ? limit.error() : offset.error()};

    CollectionPage page{Json::array(), false, *limit, *offset};
    // An offset past the last row gives an empty page, not an error.
    for (std::size_t i = *offset; i < selected->size() && i < *offset + *limit; ++i)
        page.items.push_back((*selected)[i]);
    page.hasMore = *offset + *limit < selected->size();
    return page;
}

}  // namespace plexar::test
