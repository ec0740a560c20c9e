#pragma once
// Resolves the entity definition of a menu element, a local table or a screen before
// the entity is searched or shown. Local tables are described from their columns every
// time; back-end entities are discovered from one record and kept in the session's
// cache (definitions().definitionLearntAt) under their probe URL, so later
// resolutions share the cached definition. A discovery that learned no element names
// is not cached: the next resolution asks the back-end again.
//
// Made for one resolution and dropped afterwards.
#include <memory>
#include <optional>
#include <string>

#include "backend/entity_definition_repository.h"
#include "definition/entity_definition.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class EntityDefinitionService {
public:
    // Works on `entityDefinition` (not copied: the caller's own, read by nobody else), or
    // on a new parent definition of the path, module and type when none is given. Either
    // way the definition's entityName becomes the label made from the entity path. A
    // discovery points `page` (the page of the screen being opened) at the entity.
    // `session` and `page` outlive the service.
    EntityDefinitionService(Session& session, PageState& page, std::optional<std::string> entityPath,
                            std::optional<std::string> entityModule, std::optional<EntityType> entityType,
                            std::shared_ptr<EntityDefinition> entityDefinition = nullptr);

    // The definition with its element names: from the local table for the local type
    // (or an instance code "LOCAL" or module "LOCAL_ADMIN" of any non-SAP, non-Oracle
    // Cloud similar type, which turns the type local), else from the cache, else by
    // discovery. Fails only when a local table cannot be described.
    Result<std::shared_ptr<const EntityDefinition>> getEntityDefinition();

    const std::shared_ptr<const EntityDefinition>& entityDefinition() const { return _entityDefinition; }
    const EntityDefinitionRepository& entityDefinitionRepository() const { return _entityDefinitionRepository; }
    std::string toString() const;

private:
    std::string probeUrl() const;
    Result<std::shared_ptr<const EntityDefinition>> resolveLocal();
    // The cached definition of the probe URL, when `usable` accepts it; else the
    // discovery's, cached when it learned the element names.
    template <class Discover, class Usable>
    std::shared_ptr<const EntityDefinition> cachedOrDiscovered(Discover discover, Usable usable);

    Session& _session;
    std::optional<std::string> _entityPath;
    std::optional<std::string> _entityModule;
    EntityDefinitionRepository _entityDefinitionRepository;  // fills the definition being resolved
    std::shared_ptr<const EntityDefinition> _entityDefinition;
};

}  // namespace plexar
