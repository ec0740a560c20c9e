#pragma once
// What a print of a record is made of before any layout: the document's name, the print
// template of its menu path, the printed title and the fields of the content header.
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/print_template.h"
#include "form/form_header.h"

namespace plexar {

inline constexpr const char* kDocumentHeaderMissing = "Document Header Missing";

// The record's name, else its entity name, else its entity path, the first that is set;
// else "Document Header Missing".
std::string documentName(const FormHeader& document);

// The last template whose code equals the menu path's print template code exactly; none
// without a menu path, without a code or without a match.
const PrintTemplate* selectPrintTemplate(const std::vector<PrintTemplate>& templates, const FormHeader& document);

// The template's document name, else the given name, else "Document Header Missing".
std::string printTitle(const PrintTemplate* printTemplate, const std::string& name);

// The fields the template's content body names ("|"-separated, a name once per mention),
// else the printable fields, else every field, in the document's order.
std::vector<MenuFormField> printFields(const PrintTemplate* printTemplate, const FormHeader& document);

}  // namespace plexar
