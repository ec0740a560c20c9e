#pragma once
// The records a fake service keeps, by collection (an entity, object or table name): JSON
// objects named by an id member. The server's thread and the test's share them.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "util/json.h"

namespace plexar::test {

class ServiceRecords {
public:
    explicit ServiceRecords(std::string idMember = "Id") : _idMember(std::move(idMember)) {}

    void add(const std::string& collection, Json record);
    bool hasCollection(const std::string& collection) const;
    // The collection's records in the order they came, as a JSON array.
    Json all(const std::string& collection) const;
    std::optional<Json> find(const std::string& collection, const std::string& id) const;
    // Runs `change` on the record and gives what it became; none when there is no such record.
    std::optional<Json> change(const std::string& collection, const std::string& id,
                               const std::function<void(Json&)>& change);
    bool remove(const std::string& collection, const std::string& id);

private:
    std::string _idMember;
    mutable std::mutex _mutex;
    std::map<std::string, std::vector<Json>> _collections;
};

}  // namespace plexar::test
