/*
 * Builds the form of an instance record and turns four of its columns into drop-downs.
 * getEntityDefinitionFormFields reads the catalogue and the REST dialects, has one helper per
 * column build a Json object from stored value to shown text, and then attaches each object to the
 * field of the same name. The back-end types and authorization types come from the code, the
 * applications and dialects from the tables; the catalogue also supplies names for the back-end
 * types.
 */
#include "admin/app_instance_service.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "definition/qorvane_application.h"
#include "definition/rest_type.h"
#include "util/enum_traits.h"

namespace plexar {
namespace {

// The types a definition can have that name no back-end of an instance.
constexpr std::array kNotInstanceTypes = {EntityType::local, EntityType::Others, EntityType::chart};

// How an instance of each authorization type signs in.
constexpr std::pair<AuthorizationType, std::string_view> kAuthorizationMeanings[] = {
    {AuthorizationType::noAuth, "no credentials"},
    {AuthorizationType::basic, "user name and password"},
    {AuthorizationType::OAuth2, "sign-in in the browser"},
    {AuthorizationType::OAuth2Local, "local sign-in server"},
    {AuthorizationType::JWT, "token from the Login Url"},
};

// "<value> · <what it is>"; the value alone when nothing says more.
std::string choiceText(std::string_view value, std::string_view meaning)
{
    return meaning.empty() ? std::string(value) : std::string(value) + " \u00B7 " + std::string(meaning);
}

// Decided by the stored type, not by the code. applications() leaves these entries out, in line
// with kNotInstanceTypes, which bars the local type.
bool isBuiltIn(const QorvaneApplication& application)
{
    return application.type == toValue(EntityType::local);
}

Json instanceTypes(const std::vector<QorvaneApplication>& catalogue)
{
    Json list = Json::object();
    // Walks the enum and not the catalogue, so a back-end type is offered even when no application
    // in the catalogue has it; its text then stands alone.
    for (const EntityType type : enumValues<EntityType>()) {
        const auto text = EntityDefinition::getEntityTypeAsString(type);
        if (!text || std::ranges::find(kNotInstanceTypes, type) != kNotInstanceTypes.end())
            continue;
        // Several applications can share a type; the first one in the catalogue gives the name
        // shown.
        const auto application = std::ranges::find_if(
            catalogue, [&](const QorvaneApplication& listed) { return listed.type == *text; });
        list[*text] = choiceText(*text, application == catalogue.end() ? "" : application->name.value_or(""));
    }
    return list;
}

Json applications(const std::vector<QorvaneApplication>& catalogue)
{
    Json list = Json::object();
    for (const QorvaneApplication& application : catalogue)
        if (application.code && !isBuiltIn(application))
            list[*application.code] = choiceText(*application.code, application.name.value_or(""));
    return list;
}

Json restDialects(const std::vector<RestType>& dialects)
{
    Json list = Json::object();
    // A dialect without a code is skipped for the same reason; one without a name shows its code
    // alone.
    for (const RestType& dialect : dialects)
        if (dialect.restTypeCode)
            list[*dialect.restTypeCode] = choiceText(*dialect.restTypeCode, dialect.restTypeName.value_or(""));
    return list;
}

Json authorizationTypes()
{
    Json list = Json::object();
    // The key is the enum's stored text, so a new authorization type appears in the form only once
    // it has a row in kAuthorizationMeanings.
    for (const auto& [type, meaning] : kAuthorizationMeanings)
        list[std::string(toValue(type))] = choiceText(toValue(type), meaning);
    return list;
}

}  // namespace

Result<FormFields> AppInstanceService::getEntityDefinitionFormFields(const LocalDataRepository& local)
{
    const auto catalogue = local.getAllRecordsAsObjects<QorvaneApplication>();
    if (!catalogue)
        return Error{catalogue.error()};
    const auto dialects = local.getAllRecordsAsObjects<RestType>();
    if (!dialects)
        return Error{dialects.error()};
    // The first part of each pair must equal a column name of the record, since the loop below
    // matches it against the field name; a name that matches no field would drop its list
    // silently.
    const std::pair<std::string_view, Json> choices[] = {
        {"type", instanceTypes(*catalogue)},
        {"rest_type_code", restDialects(*dialects)},
        {"authorization_type", authorizationTypes()},
        {"application_code", applications(*catalogue)},
    };
    return guardedForm([&] {
        FormFields fields = recordFormFields(AppInstance::columnNames(), AppInstance());
        for (MenuFormField& field : fields) {
            // Neither is asked of the user: the database numbers a new instance, and its
            // code is made from its name when left empty.
            if (field.name == "id") {
                field.isRequired.reset();
                field.isReadonly = true;
            }
            if (field.name == "instance_code")
                field.isRequired.reset();
            // A column not named in choices keeps the input type it came with.
            for (const auto& [column, list] : choices)
                if (field.name == column) {
                    field.selectList = list;
                    field.inputType = InputType::select;
                }
        }
        return fields;
    });
}

}  // namespace plexar
