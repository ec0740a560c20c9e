#pragma once
// The administration forms of report lines and report definitions, which add choices of
// their own to their records' column lists.
#include "definition/admin_form_fields.h"

namespace plexar {

struct ReportLineService {
    // The record's form, with line_entity_type chosen from "Saved Query" and "Menu"
    // (stored as SAVED_QUERY and MENU).
    static Result<FormFields> getEntityDefinitionFormFields();
};

struct ReportDefinitionService {
    // report_name and report_code required, id read-only, the icon from the icon names.
    static Result<FormFields> getEntityDefinitionFormFields();
};

}  // namespace plexar
