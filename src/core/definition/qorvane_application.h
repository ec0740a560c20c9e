#pragma once
// One installable application of the catalogue: a package of configuration (menu paths,
// form fields, other records) for one kind of back-end. Instances and configuration
// records refer to it by its code; the code "local" (any case) is the built-in
// application, shown but never installed or uninstalled.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct QorvaneApplication : SavedTableRecord<QorvaneApplication> {
    static constexpr std::string_view kClassName = "QorvaneApplication";
    static constexpr std::string_view kTableName = "qorvane_application";

    std::optional<std::int64_t> id = 0;  // 0 in a new record; never empty after fromMap
    std::optional<std::string> name;
    std::optional<std::string> code;
    std::optional<std::string> description;
    std::optional<std::string> configFilePath;
    std::optional<std::string> type;  // an EntityType name, bare or qualified
    std::optional<std::string> status;
    std::optional<std::int64_t> isInstalled;
    std::optional<std::string> actionHistory;
    std::optional<std::string> dbConnName;
    std::optional<std::string> version;
    std::optional<std::string> imagePath;
    std::optional<std::string> icon;
    std::optional<std::string> basePath;
    std::optional<std::string> dbType;
    std::optional<std::string> applicationType;  // "Internal" or "External"
    std::optional<std::string> searchResultKey;

    static const RecordLayout<QorvaneApplication> kLayout;  // its columns and table metadata

    static const std::vector<std::string>& columnNames();
    // A missing or non-numeric id gives 0.
    static QorvaneApplication fromMap(const Json& map);

    // The row the save writes: every column, id and is_installed as integers, keys in the
    // order id, name, code, description, config_file_path, type, status, is_installed,
    // db_conn_name, db_type, application_type, base_path, action_history, version,
    // image_path, icon, search_result_key.
    RowValues toRowValues() const;
    std::string toString() const;

    bool operator==(const QorvaneApplication&) const = default;
};

}  // namespace plexar
