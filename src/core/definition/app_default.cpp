#include "definition/app_default.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<AppDefault>;

constexpr std::array<Field, 11> kFields = {{
    {"id", &AppDefault::id},
    {"application_code", &AppDefault::applicationCode},
    {"field_name", &AppDefault::fieldName},
    {"field_value", &AppDefault::fieldValue},
    {"is_required", &AppDefault::isRequired},
    {"show_after_login", &AppDefault::showAfterLogin},
    {"menu_path_code", &AppDefault::menuPathCode},
    {"form_field_name", &AppDefault::formFieldName},
    {"description", &AppDefault::description},
    {"rest_field_name", &AppDefault::restFieldName},
    {"rest_field_label", &AppDefault::restFieldLabel},
}};

}  // namespace

AppDefault::AppDefault()
{
    setTableMetadata(*this, kTableName, columnNames());
    checkBoxColumnNames = {"is_required", "show_after_login"};
    requiredColumnNames = {"id", "application_code", "field_name"};
}

const std::vector<std::string>& AppDefault::columnNames()
{
    static const auto names = recordColumnNames<AppDefault>(kFields);
    return names;
}

AppDefault AppDefault::fromMap(const Json& map)
{
    AppDefault record;
    readRecordFields<AppDefault>(record, map, kFields);
    return record;
}

Json AppDefault::toMapFromEntity() const
{
    return writeRecordRow<AppDefault>(*this, kFields);
}

}  // namespace plexar
