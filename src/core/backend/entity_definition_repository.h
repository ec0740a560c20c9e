#pragma once
// Fills one entity definition with the names of its data elements: from a sample row
// of a local table, or from one record that a back-end returns for the entity (one
// discovery per back-end family). Every discovery also points the page of the screen
// being opened (its docTitle, module, pageUrl) at the entity.
//
// The definition being filled is the repository's own until it is handed out: whoever
// gives one gives a copy nobody else reads, and what is handed out is never changed.
//
// A discovery that learns no element names (no login of the needed back-end type, a
// transport failure, a 403, a reply of another shape) is logged and leaves the
// definition as far as it was filled; a 403 leaves a message in errorMessage.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "backend/rest_service.h"
#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "session/page_state.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalTableForms;
class Session;
class ValueListCache;

// What a resolution works with: the lists of values and the local tables a local table's
// sample row is read from, the logins and REST clients of the back-ends probed, the forms
// of the local tables, and the log that takes what a probe could not learn.
struct EntityDefinitionParts {
    ValueListCache& lists;
    LocalDataRepository localTables;
    LoginState& logins;
    RestClients clients;
    LocalTableForms& tableForms;
    std::shared_ptr<const Log> log;

    // The session's.
    static EntityDefinitionParts of(Session& session);
};

// The definition a back-end discovery worked on, and whether the back-end told it the
// element names (a record, or the attribute list of a refused probe).
struct DiscoveredDefinition {
    std::shared_ptr<const EntityDefinition> definition;
    bool learned = false;
};

class EntityDefinitionRepository {
public:
    static constexpr std::string_view kForbiddenMessage = "Forbidden : You are not allowed to query this entity";

    // `page` is the page of the screen being opened; it and what `parts` refer to outlive
    // the repository.
    EntityDefinitionRepository(EntityDefinitionParts parts, PageState& page,
                               std::shared_ptr<EntityDefinition> entityDefinition);

    // Appends every key of the JSON object text, in order, to the element names (with a
    // null element value) and to the page's elements, which start afresh. Names
    // already present stay, so a second call appends again. Fails for other text.
    Result<> setEntityElements(std::string_view text);
    // The same for an object at hand; anything but an object adds nothing.
    void setEntityElementsOf(const Json& object);

    // Element names from the sample row of the local table named by the entity path;
    // the form fields of the administration form where the table has one. Fails only
    // for an entity path whose table cannot be described (related actions).
    Result<std::shared_ptr<EntityDefinition>> getEntityDetailsForLocalEntity();
    // Learns the element names from one record, as the profile of the definition's
    // system says (backend/backend_profile.h): through the Oracle Cloud login for every
    // system without a probe of its own; through the SAP HANA cloud login, reading the
    // first of "d"."results", else "d" itself; or through the active instance of the
    // definition's instance code, probing "<entity path>/entity", where a record found is
    // also saved as the definition of the menu paths whose path_url is the entity path.
    DiscoveredDefinition probeEntityDetails();

    // The administration form of a local table; none for a table without one.
    Result<SharedList<MenuFormField>> getEntityDefinitionFormFields(std::string_view tableName) const;

    const std::shared_ptr<EntityDefinition>& entityDefinition() const { return _entityDefinition; }
    PageState& page() { return _page; }
    std::string toString() const;

private:
    void pointPageAtEntity();
    // Stores the probed definition in the entity's own menu paths; what cannot be read or
    // saved is logged, the probe's outcome stands.
    void saveInMenuPaths();

    EntityDefinitionParts _parts;
    PageState& _page;
    std::shared_ptr<EntityDefinition> _entityDefinition;
};

}  // namespace plexar
