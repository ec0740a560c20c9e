/*
 * Keeps what a session has learnt about value lists in plain containers, filled by the keep, add
 * and start methods and searched by the const ones. Field names are held apart from the list
 * records, as an optional that tells "not read yet" from "read, none found".
 */
#include "definition/value_list_cache.h"

#include <algorithm>

#include "definition/entity_definition.h"

namespace plexar {

namespace {

bool holds(const std::vector<std::string>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void ValueListCache::keepListRecords(std::vector<ListOfValue> lists)
{
    // Done even when no lists arrive, so that an empty answer still counts as read.
    if (!_fieldNames)
        _fieldNames.emplace();
    for (auto& list : lists) {
        // The name is copied before the record is moved from below; a record without one is kept
        // but adds no name.
        if (list.formFieldName)
            _fieldNames->push_back(*list.formFieldName);
        _lists.push_back(std::move(list));
    }
}

bool ValueListCache::hasListOfValues(std::string_view fieldName) const
{
    return _fieldNames && holds(*_fieldNames, fieldName);
}

const ListOfValue* ValueListCache::listRecordOf(std::string_view fieldName) const
{
    const auto found = std::find_if(_lists.begin(), _lists.end(),
                                    [&](const ListOfValue& list) { return list.formFieldName == fieldName; });
    // The pointer goes into the vector, so a later keepListRecords may leave it dangling.
    return found == _lists.end() ? nullptr : &*found;
}

bool ValueListCache::hasListRecordOfType(std::string_view fieldName, std::optional<EntityType> type) const
{
    return std::any_of(_lists.begin(), _lists.end(), [&](const ListOfValue& list) {
        return list.formFieldName == fieldName && EntityDefinition::getEntityTypeFromString(list.type) == type;
    });
}

const Json* ValueListCache::valuesOf(const std::string& key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void ValueListCache::keepValues(const std::string& key, Json values)
{
    _values[key] = std::move(values);
}

void ValueListCache::addToValues(const std::string& key, const Json& entries)
{
    const auto found = _values.find(key);
    if (found == _values.end() || !found->second.is_object() || !entries.is_object())
        return;
    // Entries overwrite labels already kept: {"A": "x"} given {"A": "y", "B": "z"} becomes {"A":
    // "y", "B": "z"}.
    for (const auto& [code, label] : entries.items())
        found->second[code] = label;
}

void ValueListCache::addInventoryTransactionTypes(const Json& typesByName)
{
    if (!typesByName.is_object())
        return;
    for (const auto& [name, type] : typesByName.items())
        _transactionTypes.push_back(name);
}

void ValueListCache::startInterfaceTransactionTypes()
{
    if (!_interfaceTransactionTypes)
        _interfaceTransactionTypes.emplace();
}

const std::vector<std::string>& ValueListCache::interfaceTransactionTypes() const
{
    // Static, so the reference returned before the list is started stays valid.
    static const std::vector<std::string> kNone;
    return _interfaceTransactionTypes ? *_interfaceTransactionTypes : kNone;
}

bool ValueListCache::isTransactionType(std::string_view postUrl) const
{
    return holds(_transactionTypes, postUrl) ||
           (_interfaceTransactionTypes && holds(*_interfaceTransactionTypes, postUrl));
}

}  // namespace plexar
