/*
 * Keeps JSON records in memory by collection name and looks them up by a string id. After
 * construction one mutex guards each access, and lookups return copies, so no caller holds a
 * record that another thread may alter. Edits in place run as a callback under that lock.
 */
#include "e2e/service_records.h"

namespace plexar::test {
namespace {

// The record of that id in the collection (const or not); none when there is none.
template <class Collections>
auto recordIn(Collections& collections, const std::string& collection, const std::string& idMember,
              const std::string& id) -> decltype(&collections.begin()->second.front())
{
    // The caller must hold _mutex for as long as it uses the pointer, since a later insertion or
    // removal may move the records.
    const auto found = collections.find(collection);
    if (found == collections.end())
        return nullptr;
    // The first match wins. A record without the id member yields null, and a numeric 7 is not
    // equal to "7", so neither matches.
    for (auto& one : found->second)
        if (one.value(idMember, Json()) == id)
            return &one;
    return nullptr;
}

}  // namespace

ServiceRecords::ServiceRecords(const Json& collections, std::string idMember) : _idMember(std::move(idMember))
{
    // An empty array makes no entry here, while hold() with no records does.
    for (const auto& [collection, records] : collections.items())
        for (const Json& record : records)
            _collections[collection].push_back(record);
}

void ServiceRecords::add(const std::string& collection, Json record)
{
    std::lock_guard lock(_mutex);
    _collections[collection].push_back(std::move(record));
}

void ServiceRecords::hold(const std::string& collection, const std::vector<Json>& records)
{
    std::lock_guard lock(_mutex);
    _collections[collection] = records;
}

bool ServiceRecords::hasCollection(const std::string& collection) const
{
    std::lock_guard lock(_mutex);
    return _collections.contains(collection);
}

Json ServiceRecords::all(const std::string& collection) const
{
    std::lock_guard lock(_mutex);
    const auto found = _collections.find(collection);
    return found == _collections.end() ? Json::array() : Json(found->second);
}

std::optional<Json> ServiceRecords::find(const std::string& collection, const std::string& id) const
{
    std::lock_guard lock(_mutex);
    const Json* found = recordIn(_collections, collection, _idMember, id);
    return found ? std::optional<Json>(*found) : std::nullopt;
}

std::optional<Json> ServiceRecords::change(const std::string& collection, const std::string& id,
                                           const std::function<void(Json&)>& change)
{
    std::lock_guard lock(_mutex);
    Json* found = recordIn(_collections, collection, _idMember, id);
    if (!found)
        return std::nullopt;
    // The mutex is not recursive and is held here, so the callback must not call back into this
    // object.
    change(*found);
    return *found;
}

int ServiceRecords::nextSerial()
{
    std::lock_guard lock(_mutex);
    return ++_serial;
}

bool ServiceRecords::remove(const std::string& collection, const std::string& id)
{
    std::lock_guard lock(_mutex);
    auto& records = _collections[collection];
    // Unlike the lookups, this takes every record with the id; false means none had it.
    return std::erase_if(records, [&](const Json& one) { return one.value(_idMember, Json()) == id; }) > 0;
}

}  // namespace plexar::test
