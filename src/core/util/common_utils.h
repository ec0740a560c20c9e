#pragma once
// Static helpers shared by every subsystem, grouped by what they convert. Values arrive
// loosely typed (numbers as texts, flags as true, "true", "1" or 1, keys in several letter
// cases); conversions of such values go through here rather than ad hoc.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/enums.h"
#include "util/json.h"
#include "util/link_query_form.h"

namespace plexar {

class CommonUtils final {
public:
    CommonUtils() = delete;

    // --- Value conversion (common_utils_conversion.cpp) ---
    // "Numeric text" and "text form" are those of util/value_text.h.

    // Null for null and for non-numeric values; an integer unchanged; anything else parsed
    // from its text and truncated toward zero ('-3.7' gives -3, a floating 4 gives 4).
    static std::optional<std::int64_t> getInt(const Json& value);
    // Null for null and for non-numeric values; an integer unchanged; anything else the
    // floating value of its text.
    static Json getNumber(const Json& value);
    static bool isNumeric(const Json& value);
    // True for the boolean true, the texts "true" and "1", and the number 1 (also 1.0).
    static bool isTrue(const Json& value);
    // 1 when isTrue, else 0: how flags are stored in 0/1 columns.
    static int intFromBool(const Json& value);
    // Null for null; a boolean unchanged; else whether the text form is "true" or "1".
    static std::optional<bool> getBool(const Json& value);
    // Whether the text is "true" in any letter case, or "1".
    static bool boolFromString(std::string_view text);
    // The value under the first of these keys that the map holds: the key, its upper case,
    // its lower case, snake to camel, snake to Pascal, dash to camel, and dash to camel with
    // a small first letter. Null when none is held (or the value itself is null).
    static Json getCaseInsensitiveKeyValue(const Json& map, std::string_view key);
    // A map of at most one entry, label to value, read from a row. Each of the two field
    // texts names one field, or several joined by a separator (getSeparator); several
    // fields give their text forms joined by that separator, skipping fields the row lacks.
    // Empty when the label is null.
    static Json getFieldValueMapFromDataAndSeparator(const Json& data,
                                                     std::optional<std::string_view> nameFields,
                                                     std::optional<std::string_view> labelFields);

    // --- Separators (common_utils_conversion.cpp) ---

    // The first of "|", ".", "-", "_", "&" that occurs in the text; null when none does.
    static std::optional<std::string> getSeparator(std::optional<std::string_view> text);
    // The text split at the first of ".", "-", "|", "_" that occurs in it (note the order);
    // the text alone when none does.
    static std::vector<std::string> getSegmentsFromCombination(std::string_view text);

    // --- Texts of enumeration values (common_utils_conversion.cpp) ---

    // From the bare or qualified name; Equal for any other text.
    static SelectCriteriaType getSelectCriteriaTypeFormString(std::string_view text);
    // The bare name; "HorizontalBar" for null.
    static std::string getChartTypeAsString(std::optional<ChartType> type);
    // From the bare or qualified name; HorizontalBar for any other text.
    static ChartType getChartTypeFromString(std::string_view text);
    // "TABLE" and "TILE" in any letter case; LIST for any other text.
    static SearchResultDisplayType getSearchResultDisplayType(std::string_view text);
    // {"TABLE": "Table", "LIST": "List", "TILE": "Tile"}: the display-type choices.
    static Json getResultDisplayTypesInString();
    // "post"/"POST", "delete"/"DELETE", "patch"/"PATCH", "local_update"/"LOCAL_UPDATE",
    // "local_get"/"LOCAL_GET"; get for any other text.
    static HrefLinkAction getActionType(std::string_view text);

    // --- Link placeholders (common_utils_links.cpp) ---

    // The link with each "{{name}}" placeholder filled from the data (also under the name's
    // camel-case and "vv" forms) and each condition whose value is missing removed. The
    // conditions are found by the first of the systems' `forms` the link holds the marker
    // of, else by the forms every system shares. Values are percent-encoded once; in a
    // form of quoted literals they become such literals, and between single quotes (OData
    // and filter literals) their quotes are doubled. Keys of the first row under "items"
    // that the data lacks are added to `data`. None for an absent link.
    // The forms have no default: a link in a system's query form filled without them would
    // take a typed value (x' OR Name<>') as query text. Callers pass the systems' forms
    // (backend's linkQueryForms()).
    static std::optional<std::string> replacePathParamsWithValue(std::optional<std::string_view> link,
                                                                 Json& data, std::span<const LinkQueryForm> forms);

};

}  // namespace plexar
