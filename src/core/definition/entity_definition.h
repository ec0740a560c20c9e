#pragma once
// The run-time description of one entity the client can search, show and edit: where
// its records live, which data elements a record has, how its form shows them and what
// the user may do with them. A menu path owns one and stores it as the JSON text
// {"entity": {...}} in its entity_definition column.
//
// Every field may be unset. The lists and the list-of-values map are immutable values
// shared between copies (`withCopy` shares all but the form fields), and equality compares
// them by identity. A definition changed for one use gets a new list of its own; a document
// that edits fields edits its own list (FormHeader::formFields), never a definition's.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/tab_data.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

class Log;

// The transaction types a post URL stands for: a result list offers each as an action of
// its own, posting under the type's name. Where `pathCodeFirst`, a post path code in the
// database is the one action instead.
struct PostedTypes {
    std::vector<std::string> types;
    bool pathCodeFirst = false;
};
// The types a post URL stands for; none for a URL posted under its path code or itself.
using PostedTypesOf = std::function<std::optional<PostedTypes>(const std::string& postUrl)>;

// A list no holder can change: a changed list is a new one.
template <class T>
using SharedList = std::shared_ptr<const std::vector<T>>;

class EntityDefinition : public TabData {
public:
    // The fields a definition can be built with; any left out stays unset.
    struct Params {
        std::optional<std::string> entityPath{};
        std::optional<std::string> menuPathCode{};
        std::optional<std::string> pathUrlAsChild{};
        std::optional<std::string> alternateHost{};
        std::optional<std::string> pathPreFix{};
        std::optional<std::string> applicationCode{};
        std::optional<std::string> parentEntityPath{};
        std::optional<std::string> postUrl{};
        std::optional<std::string> postPathCodeInDb{};
        std::optional<std::string> resultDisplay{};
        std::optional<std::string> pathType{};
        std::optional<std::string> entityModule{};
        std::optional<EntityType> entityType{};
        std::optional<std::int64_t> usePathFromDataToPost{};
        std::optional<std::int64_t> enableSingleFormSubmission{};
        std::optional<std::int64_t> elementCount{};
        std::optional<std::string> restTableName{};
        std::optional<std::string> baseTableName{};
        std::optional<std::string> entityName{};
        SharedList<MenuFormField> formFields{};
        SharedList<std::string> elementNames{};
        std::optional<EntityHierarchyType> entityHierarchyType{};
        std::optional<std::string> entityPathCode{};
        std::optional<std::string> entityParentPathCode{};
        std::optional<std::string> entityInstanceCode{};
    };

    EntityDefinition() = default;

    // A definition of the given fields; `entityPath` also becomes `initialEntityPath`.
    // Permissions, the element lists other than the names, links, the list-of-values
    // map and the selected action stay unset.
    static EntityDefinition noParams(Params params);
    // Reads the stored text {"entity": {...}}. Lists start empty and the hierarchy type
    // is parent. Text that is not JSON gives that empty definition (the failure goes to
    // `log`); after any decoding attempt unset flags of the posting engine
    // become 0. A value of the wrong kind under a key that is read throws
    // std::invalid_argument. Form fields are not read back: they live in their own table.
    static EntityDefinition fromString(std::optional<std::string_view> text, const Log& log);
    // Shares every field of `other` except the form fields, which are copied one by one,
    // and the entity name, working post URLs and single-form state, which are left unset.
    static EntityDefinition withCopy(const EntityDefinition& other);

    // The object stored under "entity", 29 keys in a fixed order.
    Json toMapForDb() const;
    // The stored text {"entity": toMapForDb()}.
    std::string entityForDb() const;
    // The element names become a new list of the form fields' names, when there are
    // form fields.
    void setElementNamesFromFormFields();
    // Post path code -> post URL, from the comma-separated lists of post URLs and post
    // path codes. Where a single post URL stands for transaction types (`postedTypesOf`),
    // each type maps to itself.
    Json getPostUrlMap(const PostedTypesOf& postedTypesOf);

    std::string toString() const;
    bool operator==(const EntityDefinition& other) const;
    std::size_t hashCode() const;

    // The back-end type named by a text (bare or qualified name, blanks around it
    // ignored); none for the types that are no back-ends and for any other text.
    static std::optional<EntityType> getEntityTypeFromString(std::optional<std::string_view> text);
    // The bare name of a back-end type; none for the other types and for none.
    static std::optional<std::string> getEntityTypeAsString(std::optional<EntityType> type);
    // Bare name -> bare name of every entity type, in declared order: the select list
    // of columns that hold a back-end type.
    static Json getEntityValues();
    // The hierarchy type of a bare or qualified name, compared exactly; none otherwise.
    static std::optional<EntityHierarchyType> getEntityHierarchyType(std::string_view text);

    std::optional<std::string> entityPath;
    std::optional<std::string> menuPathCode;
    std::optional<std::string> initialEntityPath;  // the path given when built
    std::optional<std::string> pathUrlAsChild;
    std::optional<std::string> alternateHost;
    std::optional<std::string> pathPreFix;
    std::optional<std::string> applicationCode;
    std::optional<std::string> parentEntityPath;
    std::optional<std::string> postUrl;             // one URL or several joined by ","
    std::optional<std::string> postUrls;            // working copy of postUrl for getPostUrlMap
    std::optional<std::string> postPathCodeInDb;    // one code or several joined by ","
    std::optional<std::string> postPathCode;        // the code of the post action chosen on a result list
    std::optional<std::string> resultDisplay;
    std::optional<std::string> pathType;
    std::optional<std::string> entityModule;
    std::optional<EntityType> entityType;
    std::optional<std::int64_t> usePathFromDataToPost;
    std::optional<std::int64_t> enableSingleFormSubmission;
    bool singleFormSubmissionEnabled = false;  // the open document is submitted as one form
    std::optional<std::int64_t> elementCount;
    std::optional<std::int64_t> allowGet;
    std::optional<std::int64_t> allowPost;
    std::optional<std::int64_t> allowPatch;
    std::optional<std::int64_t> allowDelete;
    std::optional<std::string> restTableName;
    std::optional<std::string> baseTableName;
    std::optional<std::string> entityName;
    SharedList<MenuFormField> formFields;
    SharedList<std::string> elementNames;
    SharedList<std::string> boolElements;
    SharedList<std::string> selectElements;
    SharedList<Json> elementValues;              // one per element name
    SharedList<MenuFormField> primaryKeyFields;  // cache of the primary-key form fields
    SharedList<Json> links;
    std::shared_ptr<const Json> lovValues;  // map
    std::optional<EntityHierarchyType> entityHierarchyType;
    std::optional<std::string> errorMessage;  // why discovery failed
    std::optional<std::string> entityPathCode;
    std::optional<std::string> entityParentPathCode;
    std::optional<std::string> entityInstanceCode;  // "LOCAL" for a local entity
    std::optional<std::string> selectedAction;
    std::string tabName = "Entity";
};

}  // namespace plexar
