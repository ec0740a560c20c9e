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
    // Keeps the records of `collections` ({"<collection>": [<record>, ...], ...}).
    explicit ServiceRecords(const Json& collections = Json::object(), std::string idMember = "Id");

    void add(const std::string& collection, Json record);
    // The collection holds these records alone from now on.
    void hold(const std::string& collection, const std::vector<Json>& records);
    bool hasCollection(const std::string& collection) const;
    // The collection's records in the order they came, as a JSON array.
    Json all(const std::string& collection) const;
    std::optional<Json> find(const std::string& collection, const std::string& id) const;
    // Runs `change` on the record and gives what it became; none when there is no such record.
    std::optional<Json> change(const std::string& collection, const std::string& id,
                               const std::function<void(Json&)>& change);
    bool remove(const std::string& collection, const std::string& id);
    // 1 at the first call, then 2, 3 ...: a number for each record the service makes.
    int nextSerial();

private:
    std::string _idMember;
    mutable std::mutex _mutex;
    std::map<std::string, std::vector<Json>> _collections;
    int _serial = 0;
};

}  // namespace plexar::test
