#pragma once
// The lists of values a session keeps once read: the list records, the names of the fields
// that have one, the values of each list by its key and the transaction types learnt from the
// back-ends. They live as long as the session.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/list_of_value.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class ValueListCache final {
public:
    // --- The list records and the fields that have a list ---

    // None until the list records were read.
    const std::optional<std::vector<std::string>>& lovFieldNames() const { return _fieldNames; }
    // Keeps the list records read: they join those kept, and the names of their fields join
    // the names of the fields that have a list, which are known from then on.
    void keepListRecords(std::vector<ListOfValue> lists);
    // Whether the field is known to have a list.
    bool hasListOfValues(std::string_view fieldName) const;
    // The first list record of the field; null when none is kept.
    const ListOfValue* listRecordOf(std::string_view fieldName) const;
    // Whether a list record of the field names the entity type.
    bool hasListRecordOfType(std::string_view fieldName, std::optional<EntityType> type) const;

    // --- The values of each list, by its key ---

    // The values kept under the key (a map of code to label, or a list; null for a list
    // that could not be had); null when none are.
    const Json* valuesOf(const std::string& key) const;
    // Keeps the values under the key, in place of those kept before.
    void keepValues(const std::string& key, Json values);
    // Adds the entries of a map to the map of values under the key; a key that holds no
    // map takes none.
    void addToValues(const std::string& key, const Json& entries);

    // --- Transaction types ---

    const std::vector<std::string>& inventoryTransactionTypes() const { return _transactionTypes; }
    // The names of the transaction types a back-end answered (a map by name) join the
    // inventory types; anything but a map adds none.
    void addInventoryTransactionTypes(const Json& typesByName);
    // Starts the types posted through the transactions interface as an empty list when there
    // are none yet (none until a search started them).
    void startInterfaceTransactionTypes();
    // The types posted through the transactions interface; empty until started.
    const std::vector<std::string>& interfaceTransactionTypes() const;
    // Whether the post URL is an inventory or an interface transaction type.
    bool isTransactionType(std::string_view postUrl) const;

private:
    std::vector<ListOfValue> _lists;
    std::optional<std::vector<std::string>> _fieldNames;
    std::map<std::string, Json> _values;
    std::vector<std::string> _transactionTypes;
    std::optional<std::vector<std::string>> _interfaceTransactionTypes;
};

}  // namespace plexar
