/*
 * Pairs the columns of a tab page with its members and compiles both record bases, so that the
 * page can be read from a row and saved back.
 */
#include "definition/tab_header.h"

#include "definition/record_layout.h"

namespace plexar {
namespace tab_header_layout {

constexpr RecordField<TabHeader> kFields[] = {
    {"id", &TabHeader::id},
    {"tab_name", &TabHeader::tabName},
    {"tab_code", &TabHeader::tabCode},
    {"content_type", &TabHeader::contentType},
    {"sequence", &TabHeader::sequence},
    {"tab_content", &TabHeader::tabContent},
    {"description", &TabHeader::description},
    {"icon", &TabHeader::icon},
    {"instance_code", &TabHeader::instanceCode},
    {"application_code", &TabHeader::applicationCode},
};
constexpr std::string_view kRequiredColumns[] = {"id", "tab_name", "tab_code", "content_type", "sequence"};

constexpr RecordLayout<TabHeader> kLayout{
    kFields, TableDescription::columnNames, {}, {}, kRequiredColumns};

}  // namespace tab_header_layout

// The header knows RecordLayout only by a forward declaration, so the member is defined here,
// where the type is complete.
const RecordLayout<TabHeader> TabHeader::kLayout = tab_header_layout::kLayout;
template struct TableRecord<TabHeader>;
// Adds toRowValues and toMapFromEntity, which the line above does not compile.
template struct SavedTableRecord<TabHeader>;

}  // namespace plexar
