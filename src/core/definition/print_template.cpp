/*
 * Binds each print template column to its member and compiles the shared record code for the type.
 * That one table decides which keys fromMap accepts, the order in which columns are written and,
 * as the class has no columnNames of its own, the column list of the table description.
 */
#include "definition/print_template.h"

#include "definition/record_layout.h"

namespace plexar {
namespace print_template_layout {

// The member's type picks the conversion: id, logo_size and the four text sizes are integers and
// stay empty for a value that is not numeric, while the other columns take a number in its text
// form.
constexpr RecordField<PrintTemplate> kFields[] = {
    {"id", &PrintTemplate::id},
    {"template_name", &PrintTemplate::templateName},
    {"template_code", &PrintTemplate::templateCode},
    {"description", &PrintTemplate::description},
    {"document_name", &PrintTemplate::documentName},
    {"page_header_left", &PrintTemplate::pageHeaderLeft},
    {"page_header_right", &PrintTemplate::pageHeaderRight},
    {"page_footer_left", &PrintTemplate::pageFooterLeft},
    {"page_footer_right", &PrintTemplate::pageFooterRight},
    {"content_header_left", &PrintTemplate::contentHeaderLeft},
    {"content_header_right", &PrintTemplate::contentHeaderRight},
    {"content_body", &PrintTemplate::contentBody},
    {"content_line", &PrintTemplate::contentLine},
    {"content_bottom_left", &PrintTemplate::contentBottomLeft},
    {"content_bottom_right", &PrintTemplate::contentBottomRight},
    {"content_footer_left", &PrintTemplate::contentFooterLeft},
    {"content_footer_right", &PrintTemplate::contentFooterRight},
    {"body_path_code", &PrintTemplate::bodyPathCode},
    {"content_path_code", &PrintTemplate::contentPathCode},
    {"logo", &PrintTemplate::logo},
    {"logo_size", &PrintTemplate::logoSize},
    {"barcode_field", &PrintTemplate::barcodeField},
    {"base_color", &PrintTemplate::baseColor},
    {"accent_color", &PrintTemplate::accentColor},
    {"header_text_color", &PrintTemplate::headerTextColor},
    {"page_text_color", &PrintTemplate::pageTextColor},
    {"content_text_color", &PrintTemplate::contentTextColor},
    {"label_text_color", &PrintTemplate::labelTextColor},
    {"header_text_size", &PrintTemplate::headerTextSize},
    {"page_text_size", &PrintTemplate::pageTextSize},
    {"content_text_size", &PrintTemplate::contentTextSize},
    {"label_text_size", &PrintTemplate::labelTextSize},
};

// The check-box, read-only and required column lists are left at their empty defaults.
constexpr RecordLayout<PrintTemplate> kLayout{kFields, TableDescription::fullTable};

}  // namespace print_template_layout

const RecordLayout<PrintTemplate> PrintTemplate::kLayout = print_template_layout::kLayout;
// Needs the complete class and its layout, both declared above.
template struct TableRecord<PrintTemplate>;

}  // namespace plexar
