/*
 * Converts application records using two column orders: the field table gives the order of the
 * saved row, and columnNames gives that of the table description and the text form. fromMap and
 * toRowValues stand in for the base's versions because this record treats a missing id in its own
 * way. The base's toMapFromEntity calls the toRowValues defined here, so toString shows the values
 * a save would write.
 */
#include "definition/qorvane_application.h"

#include "definition/record_layout.h"
#include "definition/record_text.h"

namespace plexar {
namespace {

// In the key order of the saved row, which is not the column order.
constexpr RecordField<QorvaneApplication> kRowFields[] = {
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
};
constexpr std::string_view kCheckBoxColumns[] = {"is_installed"};
constexpr std::string_view kReadOnlyColumns[] = {"id", "action_history"};
constexpr std::string_view kRequiredColumns[] = {"name", "type", "application_type"};

}  // namespace

const RecordLayout<QorvaneApplication> QorvaneApplication::kLayout{
    kRowFields, TableDescription::fullTable, kCheckBoxColumns, kReadOnlyColumns, kRequiredColumns};
template struct TableRecord<QorvaneApplication>;
template struct SavedTableRecord<QorvaneApplication>;

const std::vector<std::string>& QorvaneApplication::columnNames()
{
    // Must name the same columns as kRowFields, since toString looks up each of these names in the
    // row built from that table.
    static const std::vector<std::string> names = {
        "id", "name", "code", "description", "config_file_path", "type", "status", "is_installed",
        "action_history", "db_conn_name", "version", "image_path", "icon", "base_path", "db_type",
        "application_type", "search_result_key"};
    return names;
}

QorvaneApplication QorvaneApplication::fromMap(const Json& map)
{
    QorvaneApplication record = TableRecord::fromMap(map);
    // The default 0 survives a map without an id key, but a null or non-numeric id empties the
    // field, so 0 is put back here.
    record.id = record.id.value_or(0);
    return record;
}

RowValues QorvaneApplication::toRowValues() const
{
    // The base's version would write an empty id as -1; this one writes the field as it stands, so
    // 0 stays 0.
    return recordRowValues<QorvaneApplication>(*this, kRowFields);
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
