#pragma once
// The headers of one REST request: name to value. HTTP header names are case-insensitive,
// so "X-CSRF-Token" and "x-csrf-token" name one entry; the name keeps the case it was
// first stored with.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

namespace plexar {

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

using HeaderMap = std::map<std::string, std::string, CaseInsensitiveLess>;

}  // namespace plexar
