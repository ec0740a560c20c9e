/*
 * Stateless helpers: what they change lies in the caller's arguments, the session's cache of value
 * lists or a file. Tab titles are built from a path, kept unique by name and later turned into
 * display text. Colours come from fixed palettes, where an index past the end wraps around and is
 * told apart by opacity or a lighter shade. The functions that can fail return the first error and
 * skip the steps after it.
 */
#include "form/form_screen_utils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/value_list_cache.h"
#include "session/global_settings.h"
#include "session/color_schemes.h"
#include "session/indexed_colors.h"
#include "util/file_io.h"
#include "util/gzip.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// A group and the parts of a field name that select it. The views point at string literals, so
// they stay valid for the whole run.
struct FieldGroup {
    std::string_view name;
    std::vector<std::string_view> keywords;
};

// Tested in this order; the first group with a matching keyword wins.
const std::vector<FieldGroup>& fieldGroups()
{
    // Order settles names that fit several groups: "itemNumber" is DEFAULT although DATA has
    // "number", and "creationDate" is REFERENCE although DATE has "date". Moving a group or adding
    // a short keyword to an early one can regroup fields that matched further down.
    static const std::vector<FieldGroup> groups = {
        {"DEFAULT", {"itemNumber", "itemDescription", "uomCode"}},
        {"DATA", {"quantity", "number", "stock", "length", "height", "weight", "volume"}},
        {"CONTROL", {"type", "status", "serial", "lot"}},
        {"PLANNING", {"forecast", "buyer", "plan", "make", "buy", "min", "max", "lt", "lead", "receipt",
                      "demand", "supply"}},
        {"REFERENCE", {"creationDate", "lastUpdateDate", "createdBy", "lastUpdateBy", "lastUpdatedBy",
                       "reference", "reason", "link", "href", "id"}},
        {"DATE", {"date", "time"}},
        {"FINANCE", {"finance", "pay", "invoice", "price", "date", "rate", "amount", "cost", "bank",
                     "currency", "ledger", "period", "tax", "acid", "discount", "segment", "account",
                     "company"}},
        {"ENTITY", {"org", "business", "location", "subinv", "locator", "SubInventory", "employee",
                    "address", "phone", "email", "postal", "ship", "bill", "customer", "supplier",
                    "buyer"}},
    };
    return groups;
}

// Characters, not bytes: UTF-8 continuation bytes are not counted.
std::size_t characterCount(std::string_view text)
{
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them alone;
    // a two-byte letter counts once, through its lead byte.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The remainder of a division that never goes below zero.
std::size_t wrapIndex(std::int64_t index, std::size_t size)
{
    const auto n = static_cast<std::int64_t>(size);
    // The % of C++ keeps the sign of the dividend, so n is added before the second %: for size 15,
    // -1 gives -1, then 14, and 17 gives 2, then 17, then 2. The size must not be zero.
    return static_cast<std::size_t>(((index % n) + n) % n);
}

// The opacity replaces the colour's own alpha instead of multiplying it. It is clamped first so
// that alpha stays within 0 to 255 and cannot spill out of its byte; 0.5 gives 127.5, rounded to
// 128.
Argb withOpacity(Argb color, double opacity)
{
    const double held = std::clamp(opacity, 0.0, 1.0);
    const auto alpha = static_cast<Argb>(std::lround(255.0 * held));
    return (alpha << 24) | (color & 0x00FFFFFF);
}

// An underscore anywhere takes precedence over a hyphen: "sales_order-lines" becomes
// "order-lines", while "order-lines" becomes "lines".
std::string tabTitleName(const std::string& path)
{
    for (const char separator : {'_', '-'}) {
        if (const auto at = path.rfind(separator); at != std::string::npos)
            return path.substr(at + 1);
    }
    return path;
}

}  // namespace

FormTabTitle FormScreenUtils::addFormTabTitle(std::vector<FormTabTitle>& titles, const std::string& path,
                                              std::optional<FormTabType> formTabType,
                                              std::optional<std::string> label)
{
    FormTabTitle title{tabTitleName(path), path, formTabType, std::move(label)};
    // Only names are compared, so "a_lines" and "b_lines" share one tab. The entry already listed
    // keeps its path, type and label, yet the title returned carries those of this call.
    const bool known = std::any_of(titles.begin(), titles.end(),
                                   [&](const FormTabTitle& existing) { return existing.name == title.name; });
    if (!known)
        titles.push_back(title);
    return title;
}

void FormScreenUtils::resetFormTabTitle(std::vector<FormTabTitle>& titles)
{
    titles = {};
}

std::string FormScreenUtils::tabLabel(const FormTabTitle& title)
{
    // A label that is present wins even when it is empty; the name is used only when there is
    // none, and stays as it is if no capital words can be made of it.
    const std::string name = title.name.value_or("");
    std::string label = title.label ? *title.label : getCapitalWords(name).value_or(name);
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

std::string FormScreenUtils::getScreenMapKey(const AppInstance* instance, const FormHeader* document)
{
    std::string key;
    if (instance && instance->instanceCode)
        key += *instance->instanceCode + "_";
    if (document && document->entityDefinition) {
        const auto& definition = *document->entityDefinition;
        // A missing type or path is written as "null", so this part of the key keeps its two
        // pieces. Without an instance code and a definition the key is empty.
        key += EntityDefinition::getEntityTypeAsString(definition.entityType).value_or("null") + "_"
            + definition.entityPath.value_or("null");
    }
    return key;
}

std::string FormScreenUtils::getFormFieldGroup(std::string_view fieldName)
{
    // Both sides are lowered, since keywords such as "SubInventory" hold capitals. "invoiceDate"
    // becomes "invoicedate", which reaches DATE by "date" before FINANCE is tried for "invoice".
    const std::string name = toLowerText(fieldName);
    for (const auto& group : fieldGroups()) {
        for (const auto keyword : group.keywords) {
            if (name.find(toLowerText(keyword)) != std::string::npos)
                return std::string(group.name);
        }
    }
    return "DEFAULT";
}

Argb FormScreenUtils::getBackGroundColor(std::int64_t index)
{
    return genericColors[wrapIndex(index, genericColors.size())];
}

Argb FormScreenUtils::getTextColor(std::int64_t index)
{
    if (index >= 0 && index < static_cast<std::int64_t>(genericColors.size()))
        return genericColors[static_cast<std::size_t>(index)];
    // For index 20 the colour is entry 5 at 20/35, about 0.57, which gives alpha 146. The opacity
    // starts low again at each step, from 29/35 at 29 to 30/85 at 30. A negative index gives a
    // negative quotient, which withOpacity holds at 0, fully transparent.
    const double divisor = index < 30 ? 35 : index < 60 ? 85 : 1000;
    return withOpacity(getBackGroundColor(index), static_cast<double>(index) / divisor);
}

Argb FormScreenUtils::getChartColor(std::int64_t index)
{
    if (index >= 0 && index < static_cast<std::int64_t>(colorsForChart.size()))
        return colorsForChart[static_cast<std::size_t>(index)].base;
    // The second round of the palette thus differs from the first, but later rounds repeat the
    // second. Negative indexes also land here and wrap from the end.
    return colorsForChart[wrapIndex(index, colorsForChart.size())].lighter;
}

BoxFill FormScreenUtils::headerBackGround(const GlobalSettings& settings)
{
    if (settings.showBackGroundImage())
        return {std::string(kHeaderImage), 1, std::nullopt};
    return {std::nullopt, 1, colorSchemeNamed(settings.selectedColorSchemeName()).headerBg};
}

BoxFill FormScreenUtils::bgDecoration(const GlobalSettings& settings, std::optional<Argb> color,
                                      std::string_view imgPath, double opacity)
{
    // With images on, the colour passed in is dropped; with them off, the image path and opacity
    // are.
    if (settings.showBackGroundImage())
        return {std::string(imgPath), opacity, std::nullopt};
    return {std::nullopt, 1, color};
}

double FormScreenUtils::getPrintTextHeight(std::string_view text, bool isFullText)
{
    const std::size_t perLine = isFullText ? 100 : 16;
    const std::size_t length = characterCount(text);
    // The division rounds up so that a partly filled line counts: 40 characters at 16 per line
    // make 3 lines and a height of 48. Up to 32 characters stay at two lines, 32 high, and 13
    // lines would give 208, which is held at 200.
    const std::size_t lines = length > 2 * perLine ? (length + perLine - 1) / perLine : 2;
    return std::clamp(static_cast<double>(perLine * lines), 24.0, 200.0);
}

Result<> FormScreenUtils::getAllFutureValues(ValueListCache& caches,
                                             const std::vector<std::pair<std::string, PendingValue>>& values,
                                             Json* selectValue)
{
    // Results are gathered here first, so that a failure part way leaves the caches and
    // selectValue untouched. Values already resolved by then are discarded.
    std::vector<std::pair<std::string, Json>> results;
    results.reserve(values.size());
    for (const auto& [key, pending] : values) {
        auto resolved = pending();
        if (!resolved)
            return Error{resolved.error()};
        results.emplace_back(key, std::move(*resolved));
    }

    for (const auto& [key, result] : results)
        if (key == "transactionTypeData")
            caches.addInventoryTransactionTypes(result);
    // An empty object is treated like no target and stays empty. When a key occurs twice, the
    // later result that is not null wins.
    if (selectValue && selectValue->is_object() && !selectValue->empty()) {
        for (const auto& [key, result] : results) {
            if (!result.is_null())
                (*selectValue)[key] = result;
        }
    }
    return {};
}

Result<> FormScreenUtils::createDbZipFile(const std::filesystem::path& folder, std::string_view dbName)
{
    const auto source = readFile(folder / (std::string(dbName) + ".db"));
    if (!source)
        return Error{source.error()};
    const auto compressed = gzipCompress(*source);
    if (!compressed)
        return Error{compressed.error()};
    // Written only after reading and compressing have both succeeded, so a failure in either
    // leaves an earlier ".txt" as it was.
    return writeFileAtomically(folder / (std::string(dbName) + ".txt"), *compressed);
}

}  // namespace plexar
