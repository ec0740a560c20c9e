#pragma once
// The sections of a form being drawn: which named groups of fields a record, a row or a
// search form shows, in which order, and with which fields. Every screen part that lays a
// form out owns one of these and reads the two members right after filling them; each fill
// replaces what an earlier one left.
//
// A section is "DEFAULT" (fields without group), one per field group, "attachments",
// "LINKS" (the record's link list) and "REFERENCE" (values no defined field covers).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// A field placed in a section. It points either into a document's own field list (edits
// show in that document) or at a copy made for the section; it keeps the list it points
// into alive.
using SectionField = std::shared_ptr<MenuFormField>;
using SectionMap = nlohmann::ordered_map<std::string, std::vector<SectionField>>;

class EntityFormUtils {
public:
    static constexpr const char* kDefaultSection = "DEFAULT";
    static constexpr const char* kAttachmentsSection = "attachments";
    static constexpr const char* kLinksSection = "LINKS";
    static constexpr const char* kReferenceSection = "REFERENCE";

    // Sections of a search form: "DEFAULT" and the definition's field groups, listing
    // copies of the definition's fields. A field without group is listed under "DEFAULT"
    // with that group; the definition keeps its own fields as they are.
    void createMappedEntityFormFields(const EntityDefinition& entityDefinition);
    // The fields as a search form lists them: each without group gets "DEFAULT". None
    // when every field has a group already.
    static std::optional<std::vector<MenuFormField>> withSearchGroups(const std::vector<MenuFormField>& fields);

    // Sections of one record or row. Defined fields whose name (or its camel-case form)
    // is a data key are placed in their group; "attachments" follows; every data key not
    // placed yet goes to "LINKS", "attachments" or "REFERENCE".
    void createMappedEntityFormFieldsList(FormHeader& formHeader, const Json& data);

    // Sections of a read-only page: "DEFAULT" first, the fields the row covers in their
    // group (a defined field without group joins "DEFAULT"), then every other value of
    // the row under "REFERENCE", or "LINKS" for the key "links".
    void createNonFormPageFields(FormHeader& formHeader, const Json& row);

    std::vector<std::string> fieldGroupNames;  // display order; "DEFAULT" first
    SectionMap mappedFormFields;               // every name above is a key

private:
    void reset();
    std::vector<SectionField>& section(const std::string& name);
};

}  // namespace plexar
