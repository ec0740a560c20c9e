/*
 * Gathers all problems of a document as texts instead of stopping at the first, so an empty list
 * means that it passed. openApi30Problems() checks the top-level members, then each operation,
 * then the components, and last hands the whole document to checkReferences(), which adds to the
 * same list. Absent sections are read as empty ones, so the checks after them still run.
 */
#pragma once
// The members an OpenAPI 3.0 document must have, as its schema requires them: the
// version, the info with title and version, paths starting with "/" whose operations
// have responses with descriptions, parameters with a name, a place and a schema or
// content, request bodies with content, tags and servers of the right shape, security
// schemes of known types, and every "$ref" pointing at a schema the document holds.
#include <regex>
#include <string>
#include <vector>

#include "util/json.h"

namespace plexar::test {

// `value` is the part being searched and shrinks with each call, while `document` stays the root
// that references are looked up in. `where` grows by one key per level and names the spot in the
// message.
inline void checkReferences(const Json& value, const Json& document, const std::string& where,
                            std::vector<std::string>& problems)
{
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (key == "$ref") {
                // A reference that is not text becomes "" and is reported below, since "" does not
                // start with "#/".
                const std::string target = member.is_string() ? member.get<std::string>() : "";
                // Dropping the "#" leaves a JSON pointer: "#/components/schemas/A" is looked up as
                // "/components/schemas/A". The prefix test must come first, because a pointer text
                // without a leading slash makes json_pointer throw. References to other files are
                // reported as well.
                if (!target.starts_with("#/") || !document.contains(Json::json_pointer(target.substr(1))))
                    problems.push_back(where + ": $ref " + target + " points nowhere");
            } else {
                checkReferences(member, document, where + "/" + key, problems);
            }
        }
    } else if (value.is_array()) {
        // Items share the array's `where`, so a message names the array but not the index.
        for (const Json& item : value)
            checkReferences(item, document, where, problems);
    }
}

inline std::vector<std::string> openApi30Problems(const Json& document)
{
    std::vector<std::string> problems;
    const auto need = [&](bool ok, const std::string& what) {
        if (!ok)
            problems.push_back(what);
    };
    // The order of the tests matters: operator[] on a const object needs the key to exist, and on
    // a value that is no object it throws.
    const auto isText = [](const Json& object, const char* key) {
        return object.is_object() && object.contains(key) && object[key].is_string();
    };
    // The pattern has to match the whole text: "3.0.3" passes, "3.1.0" and "3.0" do not.
    need(isText(document, "openapi") && std::regex_match(document["openapi"].get<std::string>(), std::regex(R"(3\.0\.\d+)")),
         "openapi is not 3.0.x");
    need(document.contains("info") && isText(document["info"], "title") && isText(document["info"], "version"),
         "info needs title and version");
    // Servers, tags and external docs are optional, so their absence is no problem.
    if (document.contains("servers"))
        for (const Json& server : document["servers"])
            need(isText(server, "url"), "a server needs a url");
    if (document.contains("tags"))
        for (const Json& tag : document["tags"])
            need(isText(tag, "name"), "a tag needs a name");
    if (document.contains("externalDocs"))
        need(isText(document["externalDocs"], "url"), "externalDocs needs a url");
    need(document.contains("paths") && document["paths"].is_object(), "paths is not an object");
    std::vector<std::string> operationIds;
    // Held in a variable because items() refers to the object it was called on; looping over the
    // temporary that value() returns could leave it dangling. The other copies below serve the
    // same purpose.
    const Json paths = document.value("paths", Json::object());
    for (const auto& [path, item] : paths.items()) {
        need(path.starts_with("/"), path + " does not start with /");
        need(item.is_object(), path + " is not an object");
        for (const auto& [method, operation] : item.items()) {
            const std::string where = path + " " + method;
            need(std::regex_match(method, std::regex("get|put|post|delete|options|head|patch|trace")),
                 where + " is no operation");
            // An empty object counts as having no responses.
            need(operation.contains("responses") && operation["responses"].is_object() && !operation["responses"].empty(),
                 where + " has no responses");
            const Json responses = operation.value("responses", Json::object());
            for (const auto& [code, response] : responses.items()) {
                // "200", "4XX" and "default" pass; "600", "20" and "4xx" are reported.
                need(code == "default" || std::regex_match(code, std::regex(R"([1-5](\d\d|XX))")), where + " code " + code);
                need(isText(response, "description"), where + " " + code + " has no description");
            }
            const Json parameters = operation.value("parameters", Json::array());
            for (const Json& parameter : parameters) {
                need(isText(parameter, "name") && isText(parameter, "in"), where + " parameter needs name and in");
                // A parameter without "in" reads as "", which matches no place, so it is reported
                // here as well as by the check above.
                need(std::regex_match(parameter.value("in", ""), std::regex("query|header|path|cookie")), where + " in");
                // Comparing the two booleans demands exactly one of them: having both is reported
                // just like having neither.
                need(parameter.contains("schema") != parameter.contains("content"), where + " parameter schema");
                // "required" may be left out, but if present it must be a boolean, not the text
                // "true".
                need(!parameter.contains("required") || parameter["required"].is_boolean(), where + " required");
            }
            if (operation.contains("requestBody"))
                need(operation["requestBody"].contains("content") && operation["requestBody"]["content"].is_object(),
                     where + " requestBody needs content");
            if (operation.contains("tags"))
                need(operation["tags"].is_array(), where + " tags");
            if (operation.contains("operationId")) {
                const std::string id = operation["operationId"].get<std::string>();
                // The list spans all paths, so an id used by operations of two different paths is
                // found too.
                need(std::ranges::find(operationIds, id) == operationIds.end(), "operationId " + id + " twice");
                operationIds.push_back(id);
            }
        }
    }
    const Json components = document.value("components", Json::object());
    const Json schemes = components.value("securitySchemes", Json::object());
    for (const auto& [name, scheme] : schemes.items()) {
        const std::string type = scheme.value("type", "");
        need(std::regex_match(type, std::regex("apiKey|http|oauth2|openIdConnect")), name + " type");
        // "http" covers several schemes, so it has to name one, such as bearer.
        if (type == "http")
            need(isText(scheme, "scheme"), name + " needs a scheme");
    }
    const Json schemas = components.value("schemas", Json::object());
    for (const auto& [name, schema] : schemas.items())
        need(schema.is_object(), "schema " + name + " is not an object");
    // The search starts at the root with an empty `where`, so messages begin with "/paths" or
    // "/components". It covers references anywhere in the document, not just in operations.
    checkReferences(document, document, "", problems);
    return problems;
}

}  // namespace plexar::test
