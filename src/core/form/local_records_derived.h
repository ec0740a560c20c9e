#pragma once
// Values of local configuration records that are derived from other values of the
// same record just before it is saved: codes from names (instance, navigation group,
// dashboard tab, chart definition), the enabled entries of a dashboard tab from the
// rows the user ticked, and the chart data set of a chart definition from its rows.
// Each operation works on the document in memory only; the local save stores it.
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

class Log;

class FormLocalUpdates final {
public:
    FormLocalUpdates() = delete;

    // The name upper-cased with every blank replaced by "_".
    static std::string derivedCode(const std::string& name);

    static void updateFieldValuesForAppInstance(FormHeader& formHeader);
    static void updateFieldValuesForNavigationGroup(FormHeader& formHeader);
    // Derives tab_code, then rebuilds tab_content from the "content" child form by
    // the record's content type (NAV_MENU, SAVED_QUERY or CHART). Stored content that
    // cannot be read is written to `log`.
    static void updateFieldValuesForDashboardTab(FormHeader& formHeader, const Log& log);
    static void updateFieldValuesForDashboardTabWithNavigationList(FormHeader& formHeader,
                                                                   const FormHeader* contentForm, const Log& log);
    static void updateFieldValuesForDashboardTabWithSavedQuery(FormHeader& formHeader, const FormHeader* contentForm,
                                                               const Log& log);
    static void updateFieldValuesForDashboardTabWithChartList(FormHeader& formHeader, const FormHeader* contentForm,
                                                              const Log& log);
    // Derives chart_code and applies the chart rows of the child forms to chart_data,
    // which then holds the set in its JSON form (also when it held stored text; stored
    // text that cannot be read is written to `log`).
    // Throws std::invalid_argument for a value that is neither a number nor null.
    static void updateFieldValuesForChartDefinition(FormHeader& formHeader, const Log& log);
};

}  // namespace plexar
