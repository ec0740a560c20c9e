#pragma once
// Reading one entry of a back-end's database description: one column of one table or
// view, repeating its table's keys. A key is supplied when its value is present and
// its text form is neither empty nor "null".
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"
#include "util/result.h"

namespace plexar {

class DescriptionEntry {
public:
    explicit DescriptionEntry(const Json& entry) : _entry(entry) {}

    bool supplied(std::string_view key) const;
    // The text form of the value; empty when absent.
    std::string text(std::string_view key) const;
    // True exactly when the value is the string "1"; the number 1 does not count.
    bool isOne(std::string_view key) const;
    // A supplied value must be text; an absent one gives none.
    Result<std::optional<std::string>> suppliedText(std::string_view key) const;

private:
    const Json* find(std::string_view key) const;

    const Json& _entry;
};

}  // namespace plexar
