#include "definition/list_of_value.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<ListOfValue>;

constexpr std::array<Field, 11> kFields = {{
    {"id", &ListOfValue::id},
    {"form_field_name", &ListOfValue::formFieldName},
    {"form_field_label", &ListOfValue::formFieldLabel},
    {"description", &ListOfValue::description},
    {"db_field_name", &ListOfValue::dbFieldName},
    {"menu_path_code", &ListOfValue::menuPathCode},
    {"type", &ListOfValue::type},
    {"lov_type", &ListOfValue::lovType},
    {"entity_path", &ListOfValue::entityPath},
    {"json_values", &ListOfValue::jsonValues},
    {"fetched_at_login", &ListOfValue::fetchedAtLogin},
}};

}  // namespace

ListOfValue::ListOfValue()
{
    setTableMetadata(*this, kTableName, columnNames());
    checkBoxColumnNames = {"fetched_at_login"};
    readOnlyColumnNames = {"id"};
    requiredColumnNames = {"id", "form_field_name", "lov_type"};
}

const std::vector<std::string>& ListOfValue::columnNames()
{
    static const auto names = recordColumnNames<ListOfValue>(kFields);
    return names;
}

ListOfValue ListOfValue::fromMap(const Json& map)
{
    ListOfValue record;
    readRecordFields<ListOfValue>(record, map, kFields);
    return record;
}

std::string ListOfValue::toString() const
{
    return recordText(kClassName, writeRecordFields<ListOfValue>(*this, kFields), *this);
}

}  // namespace plexar
