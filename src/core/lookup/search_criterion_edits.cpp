/*
 * Keeps search criteria as pending changes on two forms. Both record calls share one helper, which
 * passes the value to FormFieldUpdate and puts its own words before an error; they differ in the
 * form and in the form name used as key. The condition is read back from the criteria form's
 * changed data, which stays unaltered.
 */
#include "lookup/search_criterion_edits.h"

#include "form/form_field_update.h"
#include "session/session.h"

namespace plexar {
namespace {

Result<> record(FormHeader* form, const std::string& formName, const CriterionPlace& place,
                const std::string& value)
{
    // A missing form counts as success, so the result alone does not tell that a value was stored.
    if (!form)
        return {};
    if (auto recorded = FormFieldUpdate::updateOnChangedData(place.fieldName, value, formName, *form,
                                                             place.rowIndex);
        !recorded)
        return Error{"The search criterion could not be recorded: " + recorded.error()};
    return {};
}

}  // namespace

std::string recordedCondition(const FormHeader* criteriaForm, const CriterionPlace& place)
{
    if (!criteriaForm || !criteriaForm->changedData)
        return "";
    const Json& changes = *criteriaForm->changedData;
    // Row 2 gives the pointer "/search_criteria/2", which finds the row whether the rows are an
    // array or an object keyed by number.
    const Json::json_pointer at("/" + std::string(kSearchCriteriaForm) + "/" + std::to_string(place.rowIndex));
    if (!changes.is_object() || !changes.contains(at))
        return "";
    const Json& row = changes.at(at);
    const auto found = row.is_object() ? row.find(place.fieldName) : row.end();
    return found != row.end() && found->is_string() ? found->get<std::string>() : "";
}

Result<> recordCondition(FormHeader* criteriaForm, const CriterionPlace& place,
                         const std::string& condition)
{
    return record(criteriaForm, kSearchCriteriaForm, place, condition);
}

Result<> recordCriterionText(FormHeader* searchForm, const CriterionPlace& place,
                             const std::string& text)
{
    return record(searchForm, place.formName, place, text);
}

}  // namespace plexar
