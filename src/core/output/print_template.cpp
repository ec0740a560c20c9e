/*
 * Ties the print template record to its stored columns through one table of column names and
 * members. Both the column list and the reading of a record from a map go through that table, so
 * the two cannot drift apart. The constructor fills in the table name, columns, creation SQL and
 * key that describe the entity.
 */
#include "output/print_template.h"

#include <array>

#include "definition/record_fields.h"
#include "store/schema/table_schemas.h"

namespace plexar {
namespace {

using R = PrintTemplate;

// The count must be kept equal to the number of entries; with more entries than the count this
// does not compile.
constexpr std::array<RecordField<R>, 32> kFields = {{
    {"id", &R::id},
    {"template_name", &R::templateName},
    {"template_code", &R::templateCode},
    {"description", &R::description},
    {"document_name", &R::documentName},
    {"page_header_left", &R::pageHeaderLeft},
    {"page_header_right", &R::pageHeaderRight},
    {"page_footer_left", &R::pageFooterLeft},
    {"page_footer_right", &R::pageFooterRight},
    {"content_header_left", &R::contentHeaderLeft},
    {"content_header_right", &R::contentHeaderRight},
    {"content_body", &R::contentBody},
    {"content_line", &R::contentLine},
    {"content_bottom_left", &R::contentBottomLeft},
    {"content_bottom_right", &R::contentBottomRight},
    {"content_footer_left", &R::contentFooterLeft},
    {"content_footer_right", &R::contentFooterRight},
    {"body_path_code", &R::bodyPathCode},
    {"content_path_code", &R::contentPathCode},
    {"logo", &R::logo},
    {"logo_size", &R::logoSize},
    {"barcode_field", &R::barcodeField},
    {"base_color", &R::baseColor},
    {"accent_color", &R::accentColor},
    {"header_text_color", &R::headerTextColor},
    {"page_text_color", &R::pageTextColor},
    {"content_text_color", &R::contentTextColor},
    {"label_text_color", &R::labelTextColor},
    {"header_text_size", &R::headerTextSize},
    {"page_text_size", &R::pageTextSize},
    {"content_text_size", &R::contentTextSize},
    {"label_text_size", &R::labelTextSize},
}};

}  // namespace

PrintTemplate::PrintTemplate()
{
    entityTableName = std::string(kTableName);
    entityColumnNames = columnNames();
    // The qualifier is needed because the member of the same name hides the free function here. If
    // no SQL is found for the table, the member becomes an empty text.
    createTableSql = std::string(plexar::createTableSql(kTableName).value_or(""));
    primaryKeyName = "id";
}

const std::vector<std::string>& PrintTemplate::columnNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = recordColumnNames<R>(kFields);
    return names;
}

PrintTemplate PrintTemplate::fromMap(const Json& map)
{
    PrintTemplate record;
    readRecordFields<R>(record, map, kFields);
    return record;
}

}  // namespace plexar
