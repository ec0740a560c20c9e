// Host tool: writes the bundled configuration files of the applications. Usage:
//   plexar_make_config_assets ASSET_ROOT SOURCE.json...
// Each source describes one back-end system: its menu-path type and application
// code, the first menu-path id of its own id range, the asset names of its path and
// field files, and its documents with their form fields. The documents are spread
// in order over the path files (and their fields over the field files); each file
// is written to ASSET_ROOT/<asset name> as the Base64 of the GZIP of
// {"MenuPath": [...]} or {"MenuFormField": [...]}, one SQL value tuple per row.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "admin/configuration_file_text.h"
#include "util/file_io.h"
#include "util/json.h"

namespace {

using plexar::Json;

int flag(const Json& list, std::string_view name)
{
    for (const auto& entry : list)
        if (entry == name)
            return 1;
    return 0;
}

// The document of that code, when the system has one.
const Json* documentOf(const Json& system, const Json& code)
{
    for (const auto& document : system.at("documents"))
        if (document.at("code") == code)
            return &document;
    return nullptr;
}

bool hasChildren(const Json& system, const Json& document)
{
    for (const auto& other : system.at("documents"))
        if (other.value("parent", Json()) == document.at("code"))
            return true;
    return false;
}

Json pathRow(const Json& system, const Json& document, std::int64_t id, int sequence)
{
    const Json allow = document.value("allow", Json::array({"get"}));
    Json row = {{"id", id},
                {"path_url", document.at("url")},
                {"type", system.at("type")},
                {"module_name", document.at("module")},
                {"module_api", system.at("moduleApi")},
                {"path_code", document.at("code")},
                {"application_code", system.at("applicationCode")},
                {"label", document.at("label")},
                {"icon", document.value("icon", "description")},
                {"description", document.value("description", document.at("label"))},
                {"path_type", document.contains("parent") ? "CHILD" : "SEARCH"},
                {"result_display", "TABLE"},
                {"allow_get", flag(allow, "get")},
                {"allow_post", flag(allow, "post")},
                {"allow_patch", flag(allow, "patch")},
                {"allow_delete", flag(allow, "delete")},
                {"sequence", sequence}};
    // A path prefix (between host and path) of the whole system, or of one document.
    const Json prefix = document.value("pathPreFix", system.value("pathPreFix", Json()));
    if (!prefix.is_null())
        row["path_pre_fix"] = prefix;
    // A child shares its parent code and URL with its parent, which names itself as its
    // own parent: that is how the child menu paths of a record are found.
    if (document.contains("parent")) {
        const Json* parent = documentOf(system, document.at("parent"));
        if (!parent)
            throw std::invalid_argument("no parent document " + document.at("parent").dump());
        row["parent_path_code"] = document.at("parent");
        row["parent_path_url"] = parent->at("url");
        row["path_url_as_child"] = document.at("childUrl");
    } else if (hasChildren(system, document)) {
        row["parent_path_code"] = document.at("code");
        row["parent_path_url"] = document.at("url");
    }
    return row;
}

// A field is [name, label, input type] with an optional fourth entry listing its
// flags: key, required, readonly, hidden, notcopied.
Json fieldRow(const Json& system, std::int64_t pathId, const Json& field, int sequence)
{
    const Json flags = field.size() > 3 ? field[3] : Json::array();
    return {{"menu_path_id", pathId},
            {"name", field.at(0)},
            {"application_code", system.at("applicationCode")},
            {"label", field.at(1)},
            {"input_type", field.at(2)},
            {"is_primary_key", flag(flags, "key")},
            {"is_required", flag(flags, "required")},
            {"is_readonly", flag(flags, "readonly")},
            {"is_hidden", flag(flags, "hidden")},
            {"is_not_copied", flag(flags, "notcopied")},
            {"sequence", std::to_string(sequence)}};
}

bool writeAsset(const std::filesystem::path& root, const std::string& name, const Json& object)
{
    auto text = plexar::encodeConfigurationFile(object);
    if (!text) {
        std::cerr << name << ": " << text.error() << '\n';
        return false;
    }
    const auto path = root / name;
    std::filesystem::create_directories(path.parent_path());
    auto written = plexar::writeFileAtomically(path, *text);
    if (!written)
        std::cerr << name << ": " << written.error() << '\n';
    return bool(written);
}

bool writeSystem(const std::filesystem::path& root, const Json& system)
{
    const auto& documents = system.at("documents");
    const auto& pathFiles = system.at("pathFiles");
    const auto& fieldFiles = system.at("fieldFiles");
    const std::int64_t firstId = system.at("firstId").get<std::int64_t>();
    std::map<std::string, Json> tuples;  // asset name -> list of tuples
    for (const auto& name : pathFiles)
        tuples[name] = Json::array();
    for (const auto& name : fieldFiles)
        tuples[name] = Json::array();

    for (std::size_t i = 0; i < documents.size(); ++i) {
        const auto& document = documents[i];
        const std::int64_t id = firstId + static_cast<std::int64_t>(i);
        const auto& pathFile = pathFiles[i * pathFiles.size() / documents.size()];
        const auto& fieldFile = fieldFiles[i * fieldFiles.size() / documents.size()];
        tuples[pathFile].push_back(plexar::configurationTuple("MenuPath", pathRow(system, document, id, 10 * int(i + 1))));
        const auto& fields = document.at("fields");
        for (std::size_t f = 0; f < fields.size(); ++f)
            tuples[fieldFile].push_back(plexar::configurationTuple("MenuFormField", fieldRow(system, id, fields[f], 10 * int(f + 1))));
    }

    bool ok = true;
    for (const auto& name : pathFiles)
        ok = writeAsset(root, name, Json{{"MenuPath", tuples[name]}}) && ok;
    for (const auto& name : fieldFiles)
        ok = writeAsset(root, name, Json{{"MenuFormField", tuples[name]}}) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: plexar_make_config_assets ASSET_ROOT [SOURCE.json...]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (int i = 2; i < argc; ++i) {
        auto text = plexar::readFile(argv[i]);
        if (!text) {
            std::cerr << argv[i] << ": " << text.error() << '\n';
            return 1;
        }
        try {
            if (!writeSystem(root, Json::parse(*text)))
                return 1;
        } catch (const std::exception& e) {
            std::cerr << argv[i] << ": " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}
