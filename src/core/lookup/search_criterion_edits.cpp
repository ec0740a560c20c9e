#include "lookup/search_criterion_edits.h"

#include <stdexcept>

#include "form/form_field_update.h"
#include "session/session.h"

namespace plexar {
namespace {

void record(Session& session, FormHeader* form, const std::string& formName, const CriterionPlace& place,
            const std::string& value)
{
    if (!form)
        return;
    try {
        FormFieldUpdate::updateOnChangedData(session.caches, place.fieldName, value, formName, *form,
                                             place.rowIndex);
    } catch (const std::invalid_argument& error) {
        session.log(std::string("Search criterion not recorded: ") + error.what());
    }
}

}  // namespace

std::string recordedCondition(const FormHeader* criteriaForm, const CriterionPlace& place)
{
    if (!criteriaForm || !criteriaForm->changedData)
        return "";
    const Json& changes = *criteriaForm->changedData;
    const Json::json_pointer at("/" + std::string(kSearchCriteriaForm) + "/" + std::to_string(place.rowIndex));
    if (!changes.is_object() || !changes.contains(at))
        return "";
    const Json& row = changes.at(at);
    const auto found = row.is_object() ? row.find(place.fieldName) : row.end();
    return found != row.end() && found->is_string() ? found->get<std::string>() : "";
}

void recordCondition(Session& session, FormHeader* criteriaForm, const CriterionPlace& place, const std::string& condition)
{
    record(session, criteriaForm, kSearchCriteriaForm, place, condition);
}

void recordCriterionText(Session& session, FormHeader* searchForm, const CriterionPlace& place, const std::string& text)
{
    record(session, searchForm, place.formName, place, text);
}

}  // namespace plexar
