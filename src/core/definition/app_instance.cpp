/*
 * Converts a back-end instance between JSON and its record, and prints it with its secrets masked.
 * Most columns go through a shared field table; the type, the authorization type and the host port
 * need conversions of their own, so reading and printing each handle them separately. The default
 * constructor sets the table metadata, and both the parameter constructor and fromMap start from
 * it, so a record has that metadata however it is made here.
 */
#include "definition/app_instance.h"

#include "definition/app_instance_integrator.h"
#include "definition/entity_definition.h"
#include "definition/record_fields.h"
#include "definition/record_text.h"
#include "definition/table_metadata.h"
#include "util/common_utils.h"
#include "util/enum_traits.h"

namespace plexar {
namespace {

using Field = RecordField<AppInstance>;

// The columns that follow the common conventions. type, authorization_type and
// host_port have readers of their own.
constexpr std::array<Field, 22> kPlainFields = {{
    {"id", &AppInstance::id},
    {"instance_name", &AppInstance::instanceName},
    {"instance_code", &AppInstance::instanceCode},
    {"rest_type_code", &AppInstance::restTypeCode},
    {"sequence", &AppInstance::sequence},
    {"icon", &AppInstance::icon},
    {"description", &AppInstance::description},
    {"host_name", &AppInstance::hostName},
    {"base_api", &AppInstance::baseApi},
    {"user_name", &AppInstance::userName},
    {"password", &AppInstance::password},
    {"login_key", &AppInstance::loginKey},
    {"login_url", &AppInstance::loginUrl},
    {"authorization_end_point", &AppInstance::authorizationEndPoint},
    {"token_end_point", &AppInstance::tokenEndPoint},
    {"identifier", &AppInstance::identifier},
    {"secret", &AppInstance::secret},
    {"redirect_url", &AppInstance::redirectUrl},
    {"application_code", &AppInstance::applicationCode},
    {"dashboard_name", &AppInstance::dashboardName},
    {"auth_scopes", &AppInstance::authScopes},
    {"desktop_redirect_url", &AppInstance::desktopRedirectUrl},
}};

// A number, null or absent key gives none instead of an error. The view points into the map's own
// string, so it must not outlive the map.
std::optional<std::string_view> textValue(const Json& map, const char* key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string())
        return std::nullopt;
    return it->get_ref<const std::string&>();
}

// Both spellings are read, and host_port wins when it yields a number: hostPort 8080 with
// host_port 443 gives 443. If host_port yields none, the 8080 stays. The contains tests matter
// because indexing a constant JSON object with an absent key is undefined.
std::optional<std::int64_t> hostPortFrom(const Json& map)
{
    std::optional<std::int64_t> port;
    if (map.contains("hostPort"))
        port = CommonUtils::getInt(map["hostPort"]);
    if (map.contains("host_port")) {
        if (auto usable = CommonUtils::getInt(map["host_port"]))
            port = usable;
    }
    return port;
}

std::optional<AuthorizationType> authorizationTypeFrom(const Json& map)
{
    for (const char* key : {"authorization_type", "authorizationType"}) {
        // The first key present decides, even when its value is null or not text;
        // authorizationType is then not looked at. This differs from the host port, where an
        // unusable value leaves the other spelling in force.
        if (map.contains(key))
            return AppInstanceIntegrator::getAuthorizationTypeFromString(textValue(map, key));
    }
    return std::nullopt;
}

template <class E>
Json enumText(const std::optional<E>& value)
{
    return value ? Json(toText(*value)) : Json();
}

}  // namespace

AppInstance::AppInstance()
{
    setTableMetadata(*this, kTableName, columnNames());
    requiredColumnNames = {"id", "type", "instance_name", "instance_code", "rest_type_code", "sequence", "host_name"};
}

// Delegates first so that the metadata and required columns are in place; members without a
// parameter here keep their defaults.
AppInstance::AppInstance(const Params& params) : AppInstance()
{
    id = params.id;
    type = params.type;
    instanceName = params.instanceName;
    instanceCode = params.instanceCode;
    hostName = params.hostName;
    hostPort = params.hostPort;
    authorizationType = params.authorizationType;
    loginUrl = params.loginUrl;
}

const std::vector<std::string>& AppInstance::columnNames()
{
    // Holds the 22 plain columns plus the three with readers of their own, 25 in all. A new column
    // has to be added here as well as to kPlainFields, or toString leaves it out.
    static const std::vector<std::string> names = {
        "id", "type", "instance_name", "instance_code", "rest_type_code", "sequence", "icon",
        "description", "host_name", "base_api", "authorization_type", "user_name", "password",
        "login_key", "login_url", "authorization_end_point", "token_end_point", "identifier", "secret",
        "host_port", "redirect_url", "application_code", "dashboard_name", "auth_scopes",
        "desktop_redirect_url"};
    return names;
}

AppInstance AppInstance::fromMap(const Json& map)
{
    AppInstance record;
    // Anything but an object gives a record that has its metadata but no values read from the map.
    if (!map.is_object())
        return record;
    readRecordFields<AppInstance>(record, map, kPlainFields);
    record.type = EntityDefinition::getEntityTypeFromString(textValue(map, "type"));
    record.authorizationType = authorizationTypeFrom(map);
    record.hostPort = hostPortFrom(map);
    return record;
}


std::string AppInstance::toString() const
{
    Json plain = writeRecordFields<AppInstance>(*this, kPlainFields);
    // Masks the copy, not the record. A null stays null, so the text still shows whether a secret
    // is set. Masking reaches only values taken from plain, so a secret column must be one of
    // kPlainFields.
    for (const auto column : kSecretColumns) {
        if (!plain[std::string(column)].is_null())
            plain[std::string(column)] = "****";
    }
    Json columns = Json::object();
    // The three special columns are absent from plain and are filled from their members. Without
    // its own branch such a column would print as null, because indexing plain with an unknown
    // name inserts a null.
    for (const auto& column : columnNames()) {
        if (column == "type")
            columns[column] = enumText(type);
        else if (column == "authorization_type")
            columns[column] = enumText(authorizationType);
        else if (column == "host_port")
            columns[column] = hostPort ? Json(*hostPort) : Json();
        else
            columns[column] = plain[column];
    }
    return recordText(kClassName, columns, *this);
}

}  // namespace plexar
