#pragma once
// The administration form of chart definitions.
#include "definition/admin_form_fields.h"

namespace plexar {

class LocalDataRepository;

struct ChartDefinitionService {
    // One field per column in the repository's order. chart_name, chart_code, chart_type
    // and path_url are required; id, chart_code and chart_data read-only. The icon, the
    // chart type and the default query are chosen from lists; the queries are the codes
    // of the saved searches, or the one entry "NO_REPORT_CODE" ("No Queries Defined").
    static Result<FormFields> getEntityDefinitionFormFields(const LocalDataRepository& data);
};

}  // namespace plexar
