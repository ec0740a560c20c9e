/*
 * Builds two administration forms from the records' column lists and then adjusts single fields by
 * name.
 */
#include "output/report_form_services.h"

#include "definition/report_definition.h"
#include "definition/report_line.h"

namespace plexar {

Result<FormFields> ReportLineService::getEntityDefinitionFormFields()
{
    return guardedForm([] {
        // The default record brings the required and read-only columns set in its constructor.
        FormFields fields = recordFormFields(ReportLine::columnNames(), ReportLine());
        for (MenuFormField& field : fields)
            if (field.name == "line_entity_type") {
                field.selectList = Json{{"SAVED_QUERY", "Saved Query"}, {"MENU", "Menu"}};
                field.inputType = InputType::select;
            }
        return fields;
    });
}

Result<FormFields> ReportDefinitionService::getEntityDefinitionFormFields()
{
    return guardedForm([] {
        // The column rules are set on this local record because the definition's own constructor
        // sets none. They must be in place before the fields are built from it.
        ReportDefinition described;
        described.requiredColumnNames = {"report_name", "report_code"};
        described.readOnlyColumnNames = {"id"};
        FormFields fields = recordFormFields(ReportDefinition::columnNames(), described);
        for (MenuFormField& field : fields)
            if (field.name == "icon")
                field.inputType.reset();  // the icon names are listed, the input kind left as it is
        return fields;
    });
}

}  // namespace plexar
