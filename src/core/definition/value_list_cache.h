#pragma once
// The lists of values a session keeps once read: the list records, the names of the fields
// that have one, the values of each list by its key, the fields always shown as a select,
// and the inventory transaction types learnt from the back-ends. They live as long as the
// session.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "definition/list_of_value.h"
#include "util/json.h"

namespace plexar {

class ValueListCache final {
public:
    std::vector<ListOfValue>& lovList() { return _lists; }
    const std::vector<ListOfValue>& lovList() const { return _lists; }
    // None until the list records were read.
    std::optional<std::vector<std::string>>& lovFieldNames() { return _fieldNames; }
    const std::optional<std::vector<std::string>>& lovFieldNames() const { return _fieldNames; }
    // List key -> its values (a map of code to label, or a list).
    std::map<std::string, Json>& lovMapValues() { return _values; }
    const std::map<std::string, Json>& lovMapValues() const { return _values; }
    std::vector<std::string>& lovValueElements() { return _selectFields; }
    const std::vector<std::string>& lovValueElements() const { return _selectFields; }
    std::vector<std::string>& inventoryTransactionTypes() { return _transactionTypes; }
    const std::vector<std::string>& inventoryTransactionTypes() const { return _transactionTypes; }
    // The types posted through the transactions interface; none until a search started them.
    std::optional<std::vector<std::string>>& interfaceTransactionTypes() { return _interfaceTransactionTypes; }
    const std::optional<std::vector<std::string>>& interfaceTransactionTypes() const
    {
        return _interfaceTransactionTypes;
    }

private:
    std::vector<ListOfValue> _lists;
    std::optional<std::vector<std::string>> _fieldNames;
    std::map<std::string, Json> _values;
    std::vector<std::string> _selectFields;
    std::vector<std::string> _transactionTypes;
    std::optional<std::vector<std::string>> _interfaceTransactionTypes;
};

}  // namespace plexar
