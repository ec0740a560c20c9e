#include "definition/qorvane_application.h"

#include <array>

#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "definition/table_metadata.h"

namespace plexar {
namespace {

using Field = RecordField<QorvaneApplication>;

// In the key order of the saved row, which is not the column order.
constexpr std::array<Field, 17> kRowFields = {{
    {"id", &QorvaneApplication::id},
    {"name", &QorvaneApplication::name},
    {"code", &QorvaneApplication::code},
    {"description", &QorvaneApplication::description},
    {"config_file_path", &QorvaneApplication::configFilePath},
    {"type", &QorvaneApplication::type},
    {"status", &QorvaneApplication::status},
    {"is_installed", &QorvaneApplication::isInstalled},
    {"db_conn_name", &QorvaneApplication::dbConnName},
    {"db_type", &QorvaneApplication::dbType},
    {"application_type", &QorvaneApplication::applicationType},
    {"base_path", &QorvaneApplication::basePath},
    {"action_history", &QorvaneApplication::actionHistory},
    {"version", &QorvaneApplication::version},
    {"image_path", &QorvaneApplication::imagePath},
    {"icon", &QorvaneApplication::icon},
    {"search_result_key", &QorvaneApplication::searchResultKey},
}};

}  // namespace

QorvaneApplication::QorvaneApplication()
{
    setTableMetadata(*this, kTableName, columnNames());
    checkBoxColumnNames = {"is_installed"};
    readOnlyColumnNames = {"id", "action_history"};
    requiredColumnNames = {"name", "type", "application_type"};
}

const std::vector<std::string>& QorvaneApplication::columnNames()
{
    static const std::vector<std::string> names = {
        "id", "name", "code", "description", "config_file_path", "type", "status", "is_installed",
        "action_history", "db_conn_name", "version", "image_path", "icon", "base_path", "db_type",
        "application_type", "search_result_key"};
    return names;
}

QorvaneApplication QorvaneApplication::fromMap(const Json& map)
{
    QorvaneApplication record;
    readRecordFields<QorvaneApplication>(record, map, kRowFields);
    record.id = record.id.value_or(0);
    return record;
}

Json QorvaneApplication::toMapFromEntity() const
{
    return writeRecordFields<QorvaneApplication>(*this, kRowFields);
}

std::string QorvaneApplication::toString() const
{
    const Json row = toMapFromEntity();
    Json columns = Json::object();
    for (const auto& column : columnNames())
        columns[column] = row[column];
    return recordText(kClassName, columns, *this);
}

}  // namespace plexar
