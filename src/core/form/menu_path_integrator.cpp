/*
 * Compares the keys of a document's data with the fields stored for its menu path and saves a new
 * field for each key left over. The steps depend on one another: the menu path is settled first,
 * its id then selects the stored fields, and those decide what is inserted. A failure in the first
 * two steps ends the call before anything is written, whereas the inserts run on past a failure.
 */
#include "form/menu_path_integrator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "definition/local_data_repository.h"
#include "definition/parse_to_string.h"
#include "form/form_header.h"
#include "session/session.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

constexpr std::int64_t kSequenceStep = 10;

bool hasFieldNamed(const std::vector<MenuFormField>& fields, const std::string& name)
{
    return std::any_of(fields.begin(), fields.end(), [&](const MenuFormField& field) { return field.name == name; });
}

// Inserts a text field for every data key that no stored field is named by, exactly. A
// failed insert does not stop the others; the first failure is the outcome.
Result<> insertFieldsForNewKeys(const LocalDataRepository& local, const Json& formData, const MenuPath& path,
                                const std::vector<MenuFormField>& stored)
{
    Result<> outcome;
    std::int64_t sequence = kSequenceStep;
    for (const auto& [key, value] : formData.items()) {
        if (hasFieldNamed(stored, key))
            continue;
        const auto caption = getCapitalWords(key);
        const MenuFormField field(key, {.menuPathId = path.id,
                                        .applicationCode = path.applicationCode,
                                        .label = caption,
                                        .description = caption,
                                        .inputType = InputType::textField,
                                        .sequence = sequence});
        // The test of outcome keeps the first error, since later failures find it already failed.
        if (auto saved = local.save(field, true); !saved && outcome)
            outcome = Error{saved.error()};
        // Only a key without a stored field uses up a number, and it does so even when its insert
        // failed. With the keys a, b and c, where b is stored, a gets 10 and c gets 20.
        sequence += kSequenceStep;
    }
    return outcome;
}

Result<MenuPath> menuPathOf(const LocalDataRepository& local, const FormHeader& formHeader)
{
    // A path already on the document wins, and the store is then not searched.
    if (formHeader.menuPath)
        return *formHeader.menuPath;
    if (formHeader.entityDefinition) {
        auto stored = MenuPathIntegrator::findExistingMenuPathRecords(local, *formHeader.entityDefinition);
        if (!stored)
            return Error{stored.error()};
        // An empty search result is no error of the store, so it falls through to the message
        // below; front() needs at least one element.
        if (!stored->empty())
            return stored->front();
    }
    return Error{"No menu path for the entity of the document"};
}

}  // namespace

Result<bool> MenuPathIntegrator::updateEntityDefinition(const LocalDataRepository& local,
                                                        const FormHeader& formHeader)
{
    // This also covers data that is not an object, whose items would have no field names to offer.
    if (!formHeader.formData || !formHeader.formData->is_object() || formHeader.formData->empty())
        return false;
    auto path = menuPathOf(local, formHeader);
    if (!path)
        return Error{path.error()};
    const auto stored = local.getMenuFields(path->id);
    if (!stored)
        return Error{stored.error()};
    // No stored list counts as an empty one, so every data key then gets a field.
    if (auto inserted = insertFieldsForNewKeys(local, *formHeader.formData, *path,
                                               stored->value_or(std::vector<MenuFormField>{}));
        !inserted)
        return Error{inserted.error()};
    return true;
}

Result<std::vector<MenuPath>> MenuPathIntegrator::findExistingMenuPathRecords(const LocalDataRepository& local,
                                                                             const EntityDefinition& definition)
{
    Json criteria = Json::object();
    // An unset path, module or path code is left out and not compared with null, which widens the
    // match. The type is added in every case, so the criteria are never empty.
    if (definition.entityPath)
        criteria["path_url"] = *definition.entityPath;
    if (definition.entityModule && *definition.entityModule != "null")
        criteria["module_api"] = *definition.entityModule;
    criteria["type"] = ParseToString::toValue(definition.entityType);
    if (definition.entityPathCode)
        criteria["path_code"] = *definition.entityPathCode;
    return local.searchRecordsAsObjects<MenuPath>(criteria, MenuPath::kTableName, {}, true);
}

}  // namespace plexar
