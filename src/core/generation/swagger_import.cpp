/*
 * Downloads an API description, turns it into menu paths with form fields in memory, and then
 * inserts them into the database. The reading helpers throw on a malformed part, and
 * swaggerMenuPaths hands that back as a failed Result, so the code down to formField needs no
 * error returns. SwaggerPaths works in two passes: the first builds the resources and, while
 * making their fields, notes array properties in _children; the second builds paths from those
 * notes. createSwaggerMenus finishes all building before the first insert, and gives each field
 * the id its stored path received.
 */
#include "generation/swagger_import.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "backend/default_systems.h"
#include "services/http_transport.h"
#include "form/form_screen_utils.h"
#include "generation/module_codes.h"
#include "generation/stored_records.h"
#include "session/session_state.h"
#include "store/db_connection.h"
#include "util/address_policy.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::string_view kDescriptionPath = "/swagger/docs/v2";
// Fields are numbered 10, 20, 30, which leaves room to place another field between two of them.
constexpr std::int64_t kSequenceStep = 10;

// A note made by formField for an array property and used by the second pass of build. For a
// property "lines" of the resource "order" whose items refer to "#/definitions/Line" it holds
// "lines", "order" and "Line".
struct ChildPath {
    std::string propertyName;
    std::string holderName;
    std::string definitionName;
};

// The whole text comes back when the separator is absent, so a bare name and a full reference can
// go through the same call: "#/definitions/Line" and "Line" both give "Line" for '/'.
std::string afterLast(const std::string& text, char separator)
{
    const auto at = text.rfind(separator);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// Text comes back without quotes, which dump would add; a number or boolean comes back as its JSON
// form, such as 3 or true.
std::string textOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Returns a reference into the given object, not a copy, so the result is valid only as long as
// the description itself. The "where" text only serves the error message.
const Json& objectMember(const Json& object, const char* key, const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object())
        throw std::runtime_error(where + " has no \"" + key + "\" object");
    return *found;
}

// Present: must be text. Absent: none.
std::optional<std::string> optionalSchemaText(const Json& object, const char* key, const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    if (!found->is_string())
        throw std::runtime_error(where + "'s \"" + key + "\" is not text");
    return found->get<std::string>();
}

// A numeric "maxLength" (a number or a numeric text) as a whole number; a fraction, and a
// number no 64-bit integer holds (1e19, 1e300), end the run.
std::int64_t maxLengthOfSchema(const Json& length, const std::string& where)
{
    // The caller must have checked that the value is numeric: other text would make value() throw,
    // and another JSON type would make get<double> throw.
    const double value = length.is_string() ? parseNumericText(length.get_ref<const std::string&>()).value()
                                            : length.get<double>();
    // 20.0 and "20" pass, 20.5 does not. An infinity equals its own truncation and is left to the
    // range check below.
    if (value != std::trunc(value))
        throw std::runtime_error(where + "'s \"maxLength\" is not an integer");
    const auto whole = exactInt64(value);
    if (!whole)
        throw std::runtime_error(where + "'s \"maxLength\" " + textOf(length) + " is out of range");
    return *whole;
}

// The definition named by the first member of the GET operation's 200 response schema.
std::string definitionNameOf(const Json& get, const std::string& resource)
{
    const Json& schema = objectMember(objectMember(objectMember(get, "responses", resource), "200", resource), "schema",
                                      resource);
    if (schema.empty() || !schema.begin()->is_string())
        throw std::runtime_error(resource + "'s response schema names no definition");
    // Handles a wrapped and a plain reference alike. "#/definitions/List[Line]" becomes "Line]"
    // after the last '[', then "Line" without the bracket; "#/definitions/Line" has no '[' and is
    // cut at the last '/' instead.
    std::string name = afterLast(schema.begin()->get<std::string>(), '[');
    std::erase(name, ']');
    return afterLast(name, '/');
}

// The type is tried before the format, so an array or a boolean keeps its input whatever its
// format says. Other types are decided by the format: "string" with "date" gives a date input,
// "integer" with "int32" a number. The comparisons are case-sensitive, and an absent type equals
// none of the texts.
InputType inputTypeOfSchema(const std::optional<std::string>& type, const std::optional<std::string>& format)
{
    if (type == "array")
        return InputType::json;
    if (type == "boolean")
        return InputType::switchField;
    if (type == "number" || type == "double")
        return InputType::number;
    if (!format)
        return InputType::textField;
    if (*format == "date-time")
        return InputType::dateTime;
    if (*format == "date")
        return InputType::date;
    if (*format == "double" || *format == "int32")
        return InputType::number;
    if (*format == "array")
        return InputType::text;
    return InputType::textField;
}

// The capital words of a text; the text itself when they leave nothing (digits).
std::string capitalWordsOr(const std::string& text)
{
    const std::string words(trimText(getCapitalWords(text).value_or("")));
    return words.empty() ? text : words;
}

// Each value labelled by the text after the last "=" of the matching piece of the
// description ("0 = Open, 1 = Sent"), else by its own text in capital words.
Json enumerationLabels(const Json& values, const std::optional<std::string>& description)
{
    // Pieces are paired with values by position, not by the number before the "=", so the
    // description must list them in the order of the enum. A comma inside a label would shift the
    // pieces after it.
    std::vector<std::string> pieces;
    if (description)
        for (const std::string& piece : splitText(*description, ","))
            pieces.push_back(std::string(trimText(piece)));
    Json labels = Json::object();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string value = textOf(values[i]);
        // A value beyond the last piece, or one whose piece has no "=", falls back to its own
        // text, so a description in ordinary prose does no harm.
        if (i < pieces.size() && pieces[i].find('=') != std::string::npos)
            labels[value] = std::string(trimText(afterLast(pieces[i], '=')));
        else
            labels[value] = capitalWordsOr(value);
    }
    return labels;
}

// Holds references to the description and the groups, so both must outlive it. One object serves
// one call of build, because _children is never cleared and a second call would build the children
// again.
class SwaggerPaths {
public:
    SwaggerPaths(const Json& description, const std::vector<NavigationGroup>& groups)
        : _paths(objectMember(description, "paths", "the description")),
          _definitions(objectMember(description, "definitions", "the description")),
          _groups(groups)
    {}

    std::vector<MenuPath> build()
    {
        std::vector<MenuPath> built;
        std::map<std::string, const Json*> itemsByResource;
        // A path with a parameter, such as "/v2/order/{id}", addresses a single record and gets no
        // menu path; neither does one without a GET operation, as there would be no response
        // schema to take the fields from.
        for (const auto& [templateText, item] : _paths.items()) {
            if (templateText.find('{') != std::string::npos)
                continue;
            if (!item.is_object())
                throw std::runtime_error("the path item of " + templateText + " is not an object");
            const std::string resource = afterLast(templateText, '/');
            const auto get = item.find("get");
            if (get == item.end())
                continue;
            if (!get->is_object())
                throw std::runtime_error(resource + "'s GET operation is not an object");
            const std::string definition = definitionNameOf(*get, resource);
            // Points into the description, which stays unchanged during the build. The entry is
            // made before createPath notes any children, so the lookup with at() in the second
            // pass finds every holder. When two paths end in the same segment, the later item
            // replaces the earlier one here.
            itemsByResource[resource] = &item;
            if (auto path = createPath(resource, item, definition, resource))
                built.push_back(std::move(*path));
        }
        // The loop runs over a copy because createPath can append to _children, which could move
        // the vector's storage while it is being read. The copy also limits the depth to one
        // level: arrays found inside a child's definition are noted but get no path.
        const std::vector<ChildPath> children = _children;
        for (const ChildPath& child : children) {
            // A child has no path item of its own, so it takes its holder's, and with it the
            // holder's allowed operations. The holder's name becomes its parent.
            if (auto path = createPath(child.propertyName, *itemsByResource.at(child.holderName), child.definitionName,
                                       child.holderName))
                built.push_back(std::move(*path));
        }
        return built;
    }

private:
    // Gives no path when the definition is not in the description, but throws when it is there and
    // malformed. Making the fields also adds the array properties to _children, with this path's
    // name as their holder.
    std::optional<MenuPath> createPath(const std::string& name, const Json& item, const std::string& definitionName,
                                       const std::string& parent)
    {
        const auto found = _definitions.find(definitionName);
        if (found == _definitions.end())
            return std::nullopt;
        const Json& definition = *found;
        if (!definition.is_object())
            throw std::runtime_error("the definition " + definitionName + " is not an object");
        std::vector<std::string> required;
        // A null "required" counts as absent; any other value that is not a list ends the run.
        if (const auto list = definition.find("required"); list != definition.end() && !list->is_null()) {
            if (!list->is_array())
                throw std::runtime_error(definitionName + "'s \"required\" is not a list");
            for (const Json& entry : *list)
                required.push_back(textOf(entry));
        }
        // Called only for its check: a "type" that is not text ends the run, while the value
        // itself is not used.
        optionalSchemaText(definition, "type", definitionName);
        const std::string description =
            optionalSchemaText(definition, "description", definitionName).value_or(definitionName);

        std::vector<MenuFormField> fields;
        if (const auto properties = definition.find("properties"); properties != definition.end()) {
            if (!properties->is_object())
                throw std::runtime_error(definitionName + "'s \"properties\" is not an object");
            // The sequence is computed before the field is added, so an empty list gives 10 × (0 +
            // 1) = 10 for the first field and 20 for the second.
            for (const auto& [property, schema] : properties->items())
                fields.push_back(formField(property, schema, kSequenceStep * std::int64_t(fields.size() + 1), required, name));
        }
        return menuPath(name, parent, item, description, optionalSchemaText(definition, "summary", definitionName),
                        std::move(fields));
    }

    MenuFormField formField(const std::string& name, const Json& schema, std::int64_t sequence,
                            const std::vector<std::string>& required, const std::string& resource)
    {
        if (!schema.is_object())
            throw std::runtime_error(resource + "." + name + " is not an object");
        const auto type = optionalSchemaText(schema, "type", resource + "." + name);
        const auto format = optionalSchemaText(schema, "format", resource + "." + name);
        const bool isArray = type == "array";
        const bool uuid = format && toLowerText(*format) == "uuid";
        // The name and the uuid format together decide the key flags: "Id" with format "uuid" is
        // the primary key, "customerId" with "uuid" is a foreign key, and an "id" with format
        // "int32" is neither.
        const bool isId = toLowerText(name) == "id";
        const auto readOnly = schema.find("readOnly");
        // Accepts the boolean true as well as the text "true" in any letter case, since both
        // become "true" here.
        const bool readOnlyFlag = readOnly != schema.end() && toLowerText(textOf(*readOnly)) == "true";
        // A description that is not text is ignored, whereas a "type" or "format" that is not text
        // ends the run.
        std::optional<std::string> description;
        if (const auto text = schema.find("description"); text != schema.end() && text->is_string())
            description = text->get<std::string>();

        // An array cannot be edited as a single value, so its field is hidden and read-only in the
        // "REFERENCE" group, and its content is offered through the child path instead. Required
        // names must match the property exactly, including letter case.
        MenuFormField field(name, {.label = getCapitalWords(name), .title = getCapitalWords(name),
                                   .fieldGroup = isArray ? "REFERENCE" : FormScreenUtils::getFormFieldGroup(name),
                                   .description = description, .inputType = inputTypeOfSchema(type, format),
                                   .isReadonly = isArray || readOnlyFlag, .isHidden = isArray,
                                   .isPrimaryKey = uuid && isId, .isForeignKey = uuid && !isId,
                                   .isRequired = std::ranges::find(required, name) != required.end(),
                                   .selectPathCode = "", .sequence = sequence});
        // A "maxLength" that is not numeric is ignored and the field gets no limit from it; only a
        // numeric one goes on to the stricter checks.
        if (const auto length = schema.find("maxLength"); length != schema.end() && CommonUtils::isNumeric(*length))
            field.maxLength = maxLengthOfSchema(*length, resource + "." + name);
        if (const auto values = schema.find("enum"); values != schema.end() && values->is_array()) {
            Json labels = enumerationLabels(*values, description);
            // An empty enum leaves the select list unset rather than giving the field a list with
            // nothing to choose.
            if (!labels.empty())
                field.selectList = std::move(labels);
        }
        if (isArray) {
            const auto items = schema.find("items");
            if (items == schema.end() || !items->is_object())
                throw std::runtime_error(resource + "." + name + " is a list without \"items\"");
            const auto reference = items->find("$ref");
            _children.push_back({name, resource, afterLast(reference == items->end() ? "" : textOf(*reference), '/')});
        }
        return field;
    }

    // The first word of the description that matches any group decides. Within that word the loop
    // does not stop at a match, so the last matching group in the list wins. Either text may
    // contain the other, and letter case counts.
    std::string navigationGroupOf(const std::string& description) const
    {
        for (const std::string& word : splitText(description, " ")) {
            std::optional<std::string> group;
            for (const NavigationGroup& candidate : _groups) {
                const std::string name = candidate.groupName.value_or("");
                if (name.find(word) != std::string::npos || word.find(name) != std::string::npos)
                    group = candidate.groupCode.value_or("DEFAULT");
            }
            if (group)
                return *group;
        }
        return "DEFAULT";
    }

    MenuPath menuPath(const std::string& name, const std::string& parent, const Json& item, const std::string& description,
                      std::optional<std::string> label, std::vector<MenuFormField> fields) const
    {
        auto names = std::make_shared<std::vector<std::string>>();
        for (const MenuFormField& field : fields)
            names->push_back(field.name);
        // The names and the count are taken while the fields are still here; they are moved away
        // at the end.
        const auto count = std::int64_t(fields.size());
        MenuPath path;
        path.pathUrl = path.pathCode = name;
        // A resource is passed as its own parent, while a child carries the name of the resource
        // that holds the array.
        path.parentPathUrl = path.parentPathCode = parent;
        path.type = typePlaying(&SystemRoles::typesDocumentedApis);
        path.moduleName = lastKeywordModule(name, description).value_or("Document");
        path.moduleApi = path.applicationCode = std::string(kSwaggerApplicationCode);
        path.label = std::move(label);
        path.description = description;
        path.icon = "donut_small";
        path.navigationGroup = navigationGroupOf(description);
        const auto has = [&](const char* method) -> std::int64_t { return item.contains(method) ? 1 : 0; };
        path.allowGet = has("get");
        path.allowPost = has("post");
        // The patch flag follows the item's "put" operation; a "patch" member is not looked at.
        path.allowPatch = has("put");
        path.allowDelete = has("delete");
        path.enableSingleFormSubmission = path.usePathFromDataToPost = 0;
        path.pathPreFix = "v2";
        // The definition gets its own copy of the fields. It must be built before the move below,
        // which leaves the local list without its content.
        path.entityDefinition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({
            .entityPath = name, .pathPreFix = "v2", .parentEntityPath = parent,
            .entityModule = std::string(kSwaggerApplicationCode), .entityType = path.type,
            .elementCount = count, .entityName = name,
            .formFields = std::make_shared<std::vector<MenuFormField>>(fields), .elementNames = names,
            .entityHierarchyType = EntityHierarchyType::parent, .entityPathCode = name, .entityParentPathCode = parent}));
        path.menuFormFields = std::move(fields);
        return path;
    }

    const Json& _paths;
    const Json& _definitions;
    const std::vector<NavigationGroup>& _groups;
    std::vector<ChildPath> _children;
};

bool isDescription(const Json& body)
{
    // Each contains() must come before its [], because reading a missing key of a constant JSON
    // object is undefined behaviour.
    return body.is_object() && body.contains("paths") && body["paths"].is_object() && body.contains("definitions") &&
           body["definitions"].is_object();
}

// Each check comes before the step that relies on it: the address is approved before the cache is
// read or a request sent, and the body is checked before it is kept. A failed attempt therefore
// stores nothing, and the next run asks again.
Result<Json> fetchDescription(ReplyCaches& caches, HttpTransport& transport, const std::optional<std::string>& baseUrl)
{
    if (!baseUrl)
        return Error{"the accounting service's address (VismaApiBaseUrl) is not set"};
    const std::string url = joinUrl({*baseUrl, kDescriptionPath});
    if (auto allowed = checkHttpsOrLoopback(url); !allowed)
        return Error{allowed.error()};
    // The key is the full URL, so a changed base address does not meet the description kept for
    // the former one.
    if (const Json* kept = caches.dataReadAt(url))
        return *kept;
    auto reply = transport.send({.method = "GET", .url = url});
    if (!reply)
        return Error{reply.error()};
    if (reply->statusCode != 200)
        return Error{"the description answered HTTP " + std::to_string(reply->statusCode)};
    auto read = parseBoundedJson(reply->body);
    if (!read)
        return Error{"the description cannot be read: " + read.error()};
    Json body = std::move(*read);
    if (!isDescription(body))
        return Error{"the reply is not a Swagger description with \"paths\" and \"definitions\""};
    caches.keepDataReadAt(url, body);
    return body;
}

}  // namespace

Result<std::vector<MenuPath>> swaggerMenuPaths(const Json& description, const std::vector<NavigationGroup>& groups)
{
    // Checked first so that a wrong document gives one clear message before any path is read.
    if (!isDescription(description))
        return Error{"the description has no \"paths\" and \"definitions\" objects"};
    return resultOf([&] { return SwaggerPaths(description, groups).build(); });
}

Result<SwaggerImportOutcome> createSwaggerMenus(ReplyCaches& caches, DbConnection& database,
                                                HttpTransport& transport, const std::optional<std::string>& baseUrl)
{
    auto description = fetchDescription(caches, transport, baseUrl);
    if (!description)
        return Error{description.error()};
    auto groups = storedNavigationGroups(database);
    if (!groups)
        return Error{groups.error()};
    // The whole description is turned into paths before anything is inserted, so a malformed part
    // fails the import with no rows written.
    auto paths = swaggerMenuPaths(*description, *groups);
    if (!paths)
        return Error{paths.error()};

    SwaggerImportOutcome outcome;
    FirstFailure failures;
    for (MenuPath& path : *paths) {
        auto id = insertNewPath(database, path);
        // A path that was not stored has no id for its fields to refer to, so they are skipped;
        // the remaining paths are still tried.
        if (!failures.keep(id))
            continue;
        ++outcome.paths;
        for (MenuFormField& field : path.menuFormFields) {
            field.menuPathId = *id;
            if (failures.keep(insertNewField(database, field)))
                ++outcome.fields;
        }
    }
    // One failed insert makes the whole result an error, and the counts are then not returned. The
    // rows that did get stored are not removed here.
    if (auto failed = failures.outcome(); !failed)
        return Error{failed.error()};
    return outcome;
}

}  // namespace plexar
