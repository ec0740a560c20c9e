#pragma once
// Labels and keys made from identifiers: 'purchase_order_lines' shown as 'Purchase Order
// Lines', 'line-items' used as 'lineItems'. Plain text work, no state.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plexar {

// Where one match of a pattern lies in a text: [start, end).
struct TextMatch {
    std::size_t start = 0;
    std::size_t end = 0;
};

// Every match, in order, of the camel-case word pattern "(?:[A-Z]+|^)[a-z]*": a run of
// capitals, or the start of the text, followed by small letters. The start of a text
// always matches, possibly empty; after an empty match the scan moves on by one byte.
std::vector<TextMatch> camelCaseWords(std::string_view text);

// A label made from an identifier: 'purchase_order_lines' gives 'Purchase Order Lines',
// 'a/b-c' gives 'A B-c', 'purchaseOrders' gives 'Purchase Orders ' (a blank after every
// camel-case word), 'item2' gives 'Item 2'. A text with a blank is returned unchanged.
std::optional<std::string> getCapitalWords(std::optional<std::string_view> text);
// First character upper-cased, the rest unchanged.
std::string capitalize(std::string_view text);
std::vector<std::string> getCapitalWordsList(std::string_view text);
// 'line-items-x' gives 'lineItemsX'; a text without "-" is returned unchanged.
std::string dashToCamel(std::string_view text);

}  // namespace plexar
