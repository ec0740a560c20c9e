/*
 * Holds one template as a plain set of optional columns, so an absent value stays distinct from an
 * empty text. Reading and the text form come from the TableRecord base, which is given the record
 * type itself and reaches the columns through kLayout. A member added here also needs an entry in
 * the source's field table, or it is neither read nor written.
 */
#pragma once
// A print template: how the records of a menu path are laid out when printed to PDF.
// Menu paths name it by its template code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct PrintTemplate : TableRecord<PrintTemplate> {
    static constexpr std::string_view kClassName = "PrintTemplate";
    static constexpr std::string_view kTableName = "print_template";

    // Empty in a new template, and still empty after reading a row whose id is not numeric.
    std::optional<std::int64_t> id;
    std::optional<std::string> templateName;
    std::optional<std::string> templateCode;
    std::optional<std::string> description;
    std::optional<std::string> documentName;
    std::optional<std::string> pageHeaderLeft;
    std::optional<std::string> pageHeaderRight;
    std::optional<std::string> pageFooterLeft;
    std::optional<std::string> pageFooterRight;
    std::optional<std::string> contentHeaderLeft;
    std::optional<std::string> contentHeaderRight;
    std::optional<std::string> contentBody;
    std::optional<std::string> contentLine;
    std::optional<std::string> contentBottomLeft;
    std::optional<std::string> contentBottomRight;
    std::optional<std::string> contentFooterLeft;
    std::optional<std::string> contentFooterRight;
    std::optional<std::string> bodyPathCode;
    std::optional<std::string> contentPathCode;
    std::optional<std::string> logo;
    std::optional<std::int64_t> logoSize;
    std::optional<std::string> barcodeField;
    std::optional<std::string> baseColor;
    std::optional<std::string> accentColor;
    std::optional<std::string> headerTextColor;
    std::optional<std::string> pageTextColor;
    std::optional<std::string> contentTextColor;
    std::optional<std::string> labelTextColor;
    std::optional<std::int64_t> headerTextSize;
    std::optional<std::int64_t> pageTextSize;
    std::optional<std::int64_t> contentTextSize;
    std::optional<std::int64_t> labelTextSize;

    static const RecordLayout<PrintTemplate> kLayout;  // its columns and table metadata

    // Defaulted, so it compares the base part first and then the columns; two empty columns are
    // equal.
    bool operator==(const PrintTemplate&) const = default;
};

}  // namespace plexar
