#include "generation/field_attribute_updates.h"

#include <algorithm>
#include <functional>

#include "generation/stored_records.h"
#include "store/db_connection.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

using FieldChange = std::function<bool(MenuFormField&)>;

std::optional<bool> MenuFormFieldAttributes::*attributeColumn(EntityFormFieldActionValue action)
{
    switch (action) {
    case EntityFormFieldActionValue::readOnly: return &MenuFormFieldAttributes::isReadonly;
    case EntityFormFieldActionValue::required: return &MenuFormFieldAttributes::isRequired;
    case EntityFormFieldActionValue::hidden: return &MenuFormFieldAttributes::isHidden;
    case EntityFormFieldActionValue::isRequiredInSearch: return &MenuFormFieldAttributes::isRequiredInSearch;
    case EntityFormFieldActionValue::notPosted: return &MenuFormFieldAttributes::isNotPosted;
    case EntityFormFieldActionValue::notCopied: return &MenuFormFieldAttributes::isNotCopied;
    case EntityFormFieldActionValue::inTransient: return &MenuFormFieldAttributes::isIntransient;
    default: return nullptr;
    }
}

// Every path of the filter with at least one matching field gets `change` on each
// matching field; changed fields are stored, then the path.
Result<> changeMatchingFields(DbConnection& database, const std::string& applicationCode,
                              const std::optional<std::string>& pathUrl, const std::string& fieldName,
                              SelectCriteriaType criterion, const FieldChange& change)
{
    std::string sql = "SELECT * FROM menu_path WHERE application_code = ?";
    std::vector<Json> args{Json(applicationCode)};
    if (pathUrl && StringExtension::isNotNull(*pathUrl)) {
        sql += " AND path_url = ?";
        args.emplace_back(*pathUrl);
    }
    auto paths = storedPaths(database, sql + " ORDER BY id", args);
    if (!paths)
        return Error{paths.error()};
    FirstFailure failures;
    const auto matches = [&](const MenuFormField& field) { return fieldNameMatches(field.name, fieldName, criterion); };
    for (MenuPath& path : *paths) {
        auto fields = storedFieldsOf(database, path.id.value_or(-1));
        if (!fields)
            return Error{fields.error()};
        if (std::ranges::none_of(*fields, matches))
            continue;
        for (MenuFormField& field : *fields) {
            if (matches(field) && change(field))
                failures.keep(updateStoredField(database, field));
        }
        setPathFields(path, std::move(*fields));
        failures.keep(updateStoredPath(database, path));
    }
    return failures.outcome();
}

}  // namespace

bool fieldNameMatches(std::string_view name, std::string_view text, SelectCriteriaType criterion)
{
    switch (criterion) {
    case SelectCriteriaType::Equal: return name == text;
    case SelectCriteriaType::StartsWith: return name.starts_with(text);
    case SelectCriteriaType::EndsWith: return name.ends_with(text);
    case SelectCriteriaType::Contains: return name.find(text) != std::string_view::npos;
    default: return false;
    }
}

Result<> updateFieldAttributes(DbConnection& database, const std::string& applicationCode,
                               EntityFormFieldActionValue action, const std::string& fieldName,
                               const std::optional<std::string>& pathUrl, SelectCriteriaType criterion)
{
    const auto column = attributeColumn(action);
    return changeMatchingFields(database, applicationCode, pathUrl, fieldName, criterion, [&](MenuFormField& field) {
        if (!column)
            return false;
        field.*column = true;
        return true;
    });
}

Result<> createHrefSelectForFields(DbConnection& database, const std::string& applicationCode,
                                   const std::string& fieldName, SelectCriteriaType criterion,
                                   const DeferredLookup& lookup)
{
    return changeMatchingFields(database, applicationCode, std::nullopt, fieldName, criterion, [&](MenuFormField& field) {
        field.lovHrefPath = lookup.lovHrefPath;
        field.selectPathCode = lookup.selectPathCode;
        field.inputType = InputType::defferedSelect;
        field.isReadonly = true;
        field.selectPathCodeFieldName = lookup.selectPathCodeFieldName;
        field.selectPathCodeFieldLabel = lookup.selectPathCodeFieldLabel;
        field.selectOtherFieldMappings.reset();
        return true;
    });
}

}  // namespace plexar
