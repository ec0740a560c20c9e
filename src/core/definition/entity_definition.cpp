/*
 * Converts an entity definition between its stored JSON text and its fields, and copies, compares
 * and describes it. Reading runs from fromString, which first sets the starting lists, to
 * readStoredEntry, which sends each key to a key table or to a branch of its own; writing runs
 * from entityForDb through toMapForDb. The two directions are not mirror images, as some keys are
 * written but not read back. Equality and the hash both take their fields from comparedFields,
 * which keeps them in step. Lists are replaced through newList rather than changed in place,
 * because copies share them.
 */
#include "definition/entity_definition.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "definition/parse_to_string.h"
#include "definition/json_values.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/json_text.h"
#include "util/log.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using TextMember = std::optional<std::string> EntityDefinition::*;
using IntegerMember = std::optional<std::int64_t> EntityDefinition::*;
using ListMember = SharedList<std::string> EntityDefinition::*;

// Keys of the stored object whose text is read into a field.
constexpr std::array<std::pair<std::string_view, TextMember>, 15> kStoredTexts = {{
    {"pathUrlAsChild", &EntityDefinition::pathUrlAsChild},
    {"pathPreFix", &EntityDefinition::pathPreFix},
    {"alternateHost", &EntityDefinition::alternateHost},
    {"applicationCode", &EntityDefinition::applicationCode},
    {"postUrl", &EntityDefinition::postUrl},
    {"parentEntityPath", &EntityDefinition::parentEntityPath},
    {"entityPathCode", &EntityDefinition::entityPathCode},
    {"entityParentPathCode", &EntityDefinition::entityParentPathCode},
    {"entityInstanceCode", &EntityDefinition::entityInstanceCode},
    {"resultDisplay", &EntityDefinition::resultDisplay},
    {"pathType", &EntityDefinition::pathType},
    {"entityName", &EntityDefinition::entityName},
    {"entityModule", &EntityDefinition::entityModule},
    {"restTableName", &EntityDefinition::restTableName},
    {"baseTableName", &EntityDefinition::baseTableName},
}};

// Permissions: taken when numeric, numeric text included; anything else is passed over.
constexpr std::array<std::pair<std::string_view, IntegerMember>, 4> kStoredPermissions = {{
    {"allowGet", &EntityDefinition::allowGet},
    {"allowPost", &EntityDefinition::allowPost},
    {"allowPatch", &EntityDefinition::allowPatch},
    {"allowDelete", &EntityDefinition::allowDelete},
}};

// Flags of the posting engine: an integer or null.
constexpr std::array<std::pair<std::string_view, IntegerMember>, 2> kStoredFlags = {{
    {"usePathFromDataToPost", &EntityDefinition::usePathFromDataToPost},
    {"enableSingleFormSubmission", &EntityDefinition::enableSingleFormSubmission},
}};

// Lists whose entries must all be texts. They are read by textList, which throws on a null entry,
// whereas a null in "elementNames" is passed over.
constexpr std::array<std::pair<std::string_view, ListMember>, 2> kStoredElementLists = {{
    {"boolElements", &EntityDefinition::boolElements},
    {"selectElements", &EntityDefinition::selectElements},
}};

// Finds the field for a key by a linear scan. The result points into a table of static lifetime,
// so callers dereference it twice: once for the table entry, once as a member of the definition.
// Null means the key is not in this table, which lets readStoredEntry go on to its next branch.
template <class Member, std::size_t N>
const Member* memberFor(const std::array<std::pair<std::string_view, Member>, N>& table,
                        std::string_view key)
{
    for (const auto& [name, member] : table) {
        if (name == key)
            return &member;
    }
    return nullptr;
}

// Each call makes a separate list object, and equality compares lists by identity, so two lists
// from here are unequal even with the same entries. The items can be changed only before they are
// passed in, since the fields hold pointers to const lists.
template <class T>
SharedList<T> newList(std::vector<T> items = {})
{
    return std::make_shared<std::vector<T>>(std::move(items));
}

// Ends the reading of the whole definition by throwing, so callers need no return after it. Text
// under an integer key, for example, gives: "usePathFromDataToPost" must be an integer, not
// string.
[[noreturn]] void wrongKind(std::string_view key, std::string_view wanted, const Json& value)
{
    throw std::invalid_argument("\"" + std::string(key) + "\" must be " + std::string(wanted) + ", not "
                                + value.type_name());
}

// Stricter than the reading of permissions: the text "1" and the number 1.0 both throw here, and
// only null leaves the flag unset.
std::optional<std::int64_t> integerOrNull(const Json& value, std::string_view key)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_number_integer())
        wrongKind(key, "an integer", value);
    return value.get<std::int64_t>();
}

std::vector<std::string> textList(const Json& value, std::string_view key)
{
    if (!value.is_array())
        wrongKind(key, "a list of texts", value);
    std::vector<std::string> texts;
    for (const Json& entry : value) {
        if (!entry.is_string())
            wrongKind(key, "a list of texts", value);
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

// Element names come with one value each, unknown until a record is read. A null entry
// names nothing and is passed over.
void appendElementNames(EntityDefinition& definition, const Json& names)
{
    if (!names.is_array())
        wrongKind("elementNames", "a list of texts", names);
    // Works on a copy because the current list may be shared. Names are added after those already
    // there, while the values cover only the names read here; starting from the empty list that
    // fromString sets, ["a", null, "b"] gives the names a and b and two null values.
    std::vector<std::string> appended = definition.elementNames ? *definition.elementNames : std::vector<std::string>{};
    std::vector<Json> values;
    for (const Json& entry : names) {
        if (const auto name = textOrNull(entry, "elementNames")) {
            appended.push_back(*name);
            values.push_back(nullptr);
        }
    }
    definition.elementNames = newList(std::move(appended));
    definition.elementValues = newList(std::move(values));
}

// Stores one key of the stored object in its field. A key that matches no branch is ignored
// without an error, so text holding further keys still loads. Whether a bad value throws or is
// passed over depends on the branch.
void readStoredEntry(EntityDefinition& definition, const std::string& key, const Json& value)
{
    if (key == "entityPath") {
        definition.entityPath = textOrNull(value, key);
        // The starting path is set along with the current one, as noParams does, so later changes
        // to entityPath leave the original path readable.
        definition.initialEntityPath = definition.entityPath;
    } else if (const auto* text = memberFor(kStoredTexts, key)) {
        definition.*(*text) = textOrNull(value, key);
    } else if (key == "postPathCode") {
        // The stored key is shorter than the field name: it fills postPathCodeInDb, which
        // toMapForDb writes back under the same key, and not the postPathCode field, which holds
        // the chosen action.
        definition.postPathCodeInDb = textOrNull(value, key);
    } else if (const auto* permission = memberFor(kStoredPermissions, key)) {
        // A null or non-numeric value leaves the permission as it was, which is unset for a
        // definition fresh from fromString; unset therefore does not mean 0.
        if (!value.is_null() && CommonUtils::isNumeric(value))
            definition.*(*permission) = CommonUtils::getInt(value);
    } else if (const auto* flag = memberFor(kStoredFlags, key)) {
        definition.*(*flag) = integerOrNull(value, key);
    } else if (key == "entityType") {
        definition.entityType = EntityDefinition::getEntityTypeFromString(textOrNull(value, key));
    } else if (key == "entityHierarchyType") {
        // Null is not accepted here, unlike for the other text keys: anything but text throws.
        if (!value.is_string())
            wrongKind(key, "text", value);
        // An unknown name gives no type, and that replaces the parent type fromString had set
        // beforehand.
        definition.entityHierarchyType = EntityDefinition::getEntityHierarchyType(value.get<std::string>());
    } else if (const auto* list = memberFor(kStoredElementLists, key)) {
        // The two-character text "[]" is accepted as an empty list and, like null, keeps the list
        // already there. Any other text goes to textList and throws.
        if (!value.is_null() && value != Json("[]"))
            definition.*(*list) = newList(textList(value, key));
    } else if (key == "elementNames") {
        if (!value.is_null())
            appendElementNames(definition, value);
    } else if (key == "links") {
        // The entries are taken as they are, with no check of their kind. A value that is not a
        // list is passed over rather than reported, and the list already there stays.
        if (value.is_array() && !value.empty())
            definition.links = newList(std::vector<Json>(value.begin(), value.end()));
    }
}

// Keeps an unset list apart from an empty one: the first is written as null, the second as [].
template <class T>
Json listOrNull(const SharedList<T>& list)
{
    return list ? Json(*list) : Json(nullptr);
}

// The form fields as the text of a JSON array of their stored forms; empty without fields.
std::string formFieldsForDb(const SharedList<MenuFormField>& fields)
{
    if (!fields || fields->empty())
        return "";
    std::string text = "[";
    for (std::size_t i = 0; i < fields->size(); ++i)
        text += (i ? "," : "") + (*fields)[i].toStringForDbInArray();
    return text + "]";
}

// Textual forms of the fields in toString; "null" for an unset one.
std::string describe(const std::optional<std::string>& value)
{
    return value.value_or("null");
}

std::string describe(const std::optional<std::int64_t>& value)
{
    return value ? std::to_string(*value) : "null";
}

template <PlexarEnum E>
std::string describe(const std::optional<E>& value)
{
    return value ? toText(*value) : "null";
}

// For lists of form fields the non-template overload below is the better match, so this one serves
// the lists of texts and of JSON values. An empty list reads [], an unset one null.
template <class T>
std::string describe(const SharedList<T>& list)
{
    return list ? textForm(Json(*list)) : "null";
}

std::string describe(const SharedList<MenuFormField>& fields)
{
    if (!fields)
        return "null";
    std::string text = "[";
    for (std::size_t i = 0; i < fields->size(); ++i)
        text += (i ? ", " : "") + (*fields)[i].toString();
    return text + "]";
}

std::string describe(const std::shared_ptr<const Json>& map)
{
    return map ? textForm(*map) : "null";
}

// The fields that equality and the hash look at: values, and the lists and map by identity.
auto comparedFields(const EntityDefinition& d)
{
    return std::tie(d.entityPath, d.parentEntityPath, d.entityInstanceCode, d.enableSingleFormSubmission,
                    d.usePathFromDataToPost, d.postUrl, d.postUrls, d.postPathCodeInDb, d.resultDisplay,
                    d.pathType, d.entityModule, d.entityType, d.elementCount, d.entityName,
                    d.entityHierarchyType, d.errorMessage, d.formFields, d.elementNames, d.boolElements,
                    d.selectElements, d.elementValues, d.links, d.lovValues);
}

}  // namespace

EntityDefinition EntityDefinition::noParams(Params params)
{
    EntityDefinition definition;
    // The path is copied here and moved on the next step. In the opposite order entityPath would
    // be taken from a moved-from value.
    definition.entityPath = params.entityPath;
    definition.initialEntityPath = std::move(params.entityPath);
    definition.menuPathCode = std::move(params.menuPathCode);
    definition.pathUrlAsChild = std::move(params.pathUrlAsChild);
    definition.alternateHost = std::move(params.alternateHost);
    definition.pathPreFix = std::move(params.pathPreFix);
    definition.applicationCode = std::move(params.applicationCode);
    definition.parentEntityPath = std::move(params.parentEntityPath);
    definition.postUrl = std::move(params.postUrl);
    definition.postPathCodeInDb = std::move(params.postPathCodeInDb);
    definition.resultDisplay = std::move(params.resultDisplay);
    definition.pathType = std::move(params.pathType);
    definition.entityModule = std::move(params.entityModule);
    definition.entityType = params.entityType;
    definition.usePathFromDataToPost = params.usePathFromDataToPost;
    definition.enableSingleFormSubmission = params.enableSingleFormSubmission;
    definition.elementCount = params.elementCount;
    definition.restTableName = std::move(params.restTableName);
    definition.baseTableName = std::move(params.baseTableName);
    definition.entityName = std::move(params.entityName);
    definition.formFields = std::move(params.formFields);
    definition.elementNames = std::move(params.elementNames);
    definition.entityHierarchyType = params.entityHierarchyType;
    definition.entityPathCode = std::move(params.entityPathCode);
    definition.entityParentPathCode = std::move(params.entityParentPathCode);
    definition.entityInstanceCode = std::move(params.entityInstanceCode);
    return definition;
}

EntityDefinition EntityDefinition::fromString(std::optional<std::string_view> text, const Log& log)
{
    EntityDefinition definition;
    // These starting values are set before the text is looked at, so the early return, a failed
    // decoding and an object without "entity" all give lists that are empty rather than unset.
    // Keys read later replace them.
    definition.entityHierarchyType = EntityHierarchyType::parent;
    definition.formFields = newList<MenuFormField>();
    definition.elementNames = newList<std::string>();
    definition.boolElements = newList<std::string>();
    definition.selectElements = newList<std::string>();
    definition.elementValues = newList<Json>();
    definition.primaryKeyFields = newList<MenuFormField>();
    definition.links = newList<Json>();
    definition.lovValues = std::make_shared<Json>(Json::object());
    // Without text the definition goes back before the flags are defaulted, so they stay unset;
    // the text "{}" gets past this point and ends with both flags 0.
    if (!text || text->empty())
        return definition;

    const Json decoded = boundedJsonOrDiscarded(*text);
    if (decoded.is_discarded() || !decoded.is_object()) {
        log.write("Stored entity definition is not a JSON object: " + std::string(*text));
    } else if (const auto entity = decoded.find("entity"); entity != decoded.end() && !entity->is_null()) {
        // A missing or null "entity" is accepted silently, but one of another kind throws instead
        // of being logged.
        if (!entity->is_object())
            wrongKind("entity", "an object", *entity);
        for (const auto& [key, value] : entity->items())
            readStoredEntry(definition, key, value);
    }
    // Runs after the entries are read, so it fills in only flags that were absent or null; a
    // stored value such as 1 is kept.
    if (!definition.enableSingleFormSubmission)
        definition.enableSingleFormSubmission = 0;
    if (!definition.usePathFromDataToPost)
        definition.usePathFromDataToPost = 0;
    return definition;
}

EntityDefinition EntityDefinition::withCopy(const EntityDefinition& other)
{
    // Copies every field first, sharing the lists, and then replaces or resets what the copy must
    // not take over. A field added to the class is therefore shared by default and needs a line
    // here if it should start fresh.
    EntityDefinition copy = other;
    std::vector<MenuFormField> fields;
    if (other.formFields) {
        for (const MenuFormField& field : *other.formFields)
            fields.push_back(MenuFormField::withCopy(field));
    }
    // The copy always gets a list of its own, an empty one when the source has none. As lists
    // compare by identity, a copy is never equal to its source.
    copy.formFields = newList(std::move(fields));
    copy.entityName.reset();
    copy.postUrls.reset();
    copy.singleFormSubmissionEnabled = false;
    copy.tabName = "Entity";
    return copy;
}

// Unset fields are written as null, so every key is present. The form fields go in as one text
// holding a JSON array, or "" without fields, not as a nested array. The element count, element
// values, list-of-values map and selected action are written too, but readStoredEntry has no
// branch for them, so they do not come back on reading.
Json EntityDefinition::toMapForDb() const
{
    return Json{
        {"entityPath", orNull(entityPath)},
        {"pathUrlAsChild", orNull(pathUrlAsChild)},
        {"alternateHost", orNull(alternateHost)},
        {"applicationCode", orNull(applicationCode)},
        {"pathPreFix", orNull(pathPreFix)},
        {"parentEntityPath", orNull(parentEntityPath)},
        {"entityInstanceCode", orNull(entityInstanceCode)},
        {"enableSingleFormSubmission", orNull(enableSingleFormSubmission)},
        {"usePathFromDataToPost", orNull(usePathFromDataToPost)},
        {"entityModule", orNull(entityModule)},
        {"resultDisplay", orNull(resultDisplay)},
        {"allowGet", orNull(allowGet)},
        {"allowDelete", orNull(allowDelete)},
        {"allowPatch", orNull(allowPatch)},
        {"allowPost", orNull(allowPost)},
        {"pathType", orNull(pathType)},
        {"postUrl", orNull(postUrl)},
        {"postPathCode", orNull(postPathCodeInDb)},
        {"entityType", ParseToString::toValue(entityType)},
        {"formFields", formFieldsForDb(formFields)},
        {"entityName", orNull(entityName)},
        {"elementCount", orNull(elementCount)},
        {"elementNames", listOrNull(elementNames)},
        {"boolElements", listOrNull(boolElements)},
        {"selectElements", listOrNull(selectElements)},
        {"elementValues", listOrNull(elementValues)},
        {"links", listOrNull(links)},
        {"lovValues", lovValues ? *lovValues : Json(nullptr)},
        {"selectedAction", orNull(selectedAction)},
    };
}

std::string EntityDefinition::entityForDb() const
{
    return jsonText(Json{{"entity", toMapForDb()}});
}

void EntityDefinition::setElementNamesFromFormFields()
{
    if (!formFields)
        return;
    // The names keep the order of the form fields. A new list replaces the old one, so definitions
    // sharing the old names keep them; a present but empty field list gives an empty list of
    // names.
    std::vector<std::string> names;
    for (const MenuFormField& field : *formFields)
        names.push_back(field.name);
    elementNames = newList(std::move(names));
}

std::string EntityDefinition::toString() const
{
    return "EntityDefinition{entityPath: " + describe(entityPath) + ", parentEntityPath: "
        + describe(parentEntityPath) + ",  entityModule: " + describe(entityModule) + ", postUrl: "
        + describe(postUrl) + ", links: " + describe(links) + ", entityType: " + describe(entityType)
        + ", elementCount: " + describe(elementCount) + ", entityName: " + describe(entityName)
        + ", formFields: " + describe(formFields) + ", elementNames: " + describe(elementNames)
        + ", boolElements: " + describe(boolElements) + ", selectElements: " + describe(selectElements)
        + ", elementValues: " + describe(elementValues) + ", lovValues: " + describe(lovValues)
        + ", entityHierarchyType: " + describe(entityHierarchyType) + ", errorMessage: "
        + describe(errorMessage) + ", tabName: " + tabName + "}";
}

// Two definitions read from the same text are unequal, since each fromString call creates its own
// lists. Plain copies share their lists and stay equal until a compared field is given a new
// value.
bool EntityDefinition::operator==(const EntityDefinition& other) const
{
    return comparedFields(*this) == comparedFields(other);
}

// Combines the hashes with XOR over the fields equality uses, so equal definitions have equal
// hashes; shared pointers hash by address, matching the comparison by identity. Assigning a
// compared field changes the hash, so a definition must not be changed while it is a key in a
// hashed container.
std::size_t EntityDefinition::hashCode() const
{
    std::size_t hash = std::hash<std::string>{}("Entity");
    // The tuple's elements are const references, while std::hash is specialised for the plain
    // types, hence the stripping of const and reference.
    std::apply([&](const auto&... field) {
        ((hash ^= std::hash<std::remove_cvref_t<decltype(field)>>{}(field)), ...);
    }, comparedFields(*this));
    return hash;
}

}  // namespace plexar
