/*
 * Turns a path, module and type, or a definition handed in, into a resolved definition. The
 * constructor gives the repository the definition to work on and keeps a read-only pointer to it.
 * getEntityDefinition then picks one of two routes by the profile of the type: resolveLocal, which
 * has the repository describe the table, or cachedOrDiscovered, which probes only when the cache
 * has nothing usable. Each successful route replaces _entityDefinition, so the accessor and
 * toString show the unresolved definition until then.
 */
#include "backend/entity_definition_service.h"

#include <utility>

#include "backend/backend_system.h"
#include "definition/definition_caches.h"
#include "backend/login_urls.h"
#include "util/identifier_labels.h"
#include "util/log.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The path, module and type are used only when no definition is given; a given one keeps its own
// and has just its entityName overwritten.
std::shared_ptr<EntityDefinition> definitionToResolve(std::shared_ptr<EntityDefinition> given,
                                                      const std::optional<std::string>& entityPath,
                                                      const std::optional<std::string>& entityModule,
                                                      std::optional<EntityType> entityType)
{
    auto definition = given ? std::move(given)
                            : std::make_shared<EntityDefinition>(EntityDefinition::noParams(
                                  {.entityPath = entityPath,
                                   .entityModule = entityModule,
                                   .entityType = entityType,
                                   .entityHierarchyType = EntityHierarchyType::parent}));
    definition->entityName = getCapitalWords(entityPath);
    return definition;
}

// The word must be given in upper case, since only the text is trimmed and upper-cased: " local "
// matches "LOCAL". An absent text matches nothing.
bool isNamed(const std::optional<std::string>& text, std::string_view word)
{
    return text && toUpperText(trimText(*text)) == word;
}

bool anyDefinition(const EntityDefinition&)
{
    return true;
}

bool hasElementNames(const EntityDefinition& definition)
{
    return definition.elementNames && !definition.elementNames->empty();
}

}  // namespace

// Members are initialised in the order the class declares them. The path and module must stay
// ahead of the repository, whose initialiser reads them after the move, and the repository ahead
// of _entityDefinition, which is fetched from it.
EntityDefinitionService::EntityDefinitionService(EntityDefinitionParts parts, DefinitionCaches& definitions,
                                                 PageState& page, std::optional<std::string> entityPath,
                                                 std::optional<std::string> entityModule,
                                                 std::optional<EntityType> entityType,
                                                 std::shared_ptr<EntityDefinition> entityDefinition)
    : _definitions(definitions),
      _logins(parts.logins),
      _log(*parts.log),
      _entityPath(std::move(entityPath)),
      _entityModule(std::move(entityModule)),
      _entityDefinitionRepository(std::move(parts), page,
                                  definitionToResolve(std::move(entityDefinition), _entityPath, _entityModule, entityType)),
      _entityDefinition(_entityDefinitionRepository.entityDefinition())
{
}

template <class Discover, class Usable>
std::shared_ptr<const EntityDefinition> EntityDefinitionService::cachedOrDiscovered(Discover discover, Usable usable)
{
    // Taken once, before the discovery, so that the lookup and the store use the same key even if
    // probing changes the definition.
    const std::string url = probeUrl();
    DefinitionCaches& caches = _definitions;
    if (auto cached = caches.definitionLearntAt(url); cached && usable(*cached))
        return cached;
    DiscoveredDefinition discovered = discover();
    if (discovered.learned)
        caches.keepDefinitionLearntAt(url, discovered.definition);
    return discovered.definition;
}

Result<std::shared_ptr<const EntityDefinition>> EntityDefinitionService::getEntityDefinition()
{
    const BackendProfile& profile = backendSystemOf(_entityDefinition->entityType).profile();
    if (profile.address.localTable)
        return resolveLocal();
    if (profile.probe.localByName &&
        (isNamed(_entityDefinition->entityInstanceCode, "LOCAL") || isNamed(_entityModule, "LOCAL_ADMIN"))) {
        // The type is changed through the repository because _entityDefinition points to a const
        // object. It has to happen before resolveLocal, so that the definition is already local
        // when the table is described.
        _entityDefinitionRepository.entityDefinition()->entityType = EntityType::local;
        return resolveLocal();
    }
    // Where the profile asks for element names, a cached definition without them counts as a miss
    // and the probe runs again.
    const auto usable = profile.probe.cachedNeedsElementNames ? hasElementNames : anyDefinition;
    _entityDefinition = cachedOrDiscovered([&] { return _entityDefinitionRepository.probeEntityDetails(); }, usable);
    return _entityDefinition;
}

Result<std::shared_ptr<const EntityDefinition>> EntityDefinitionService::resolveLocal()
{
    auto resolved = _entityDefinitionRepository.getEntityDetailsForLocalEntity();
    // On failure the error is passed on and _entityDefinition stays as it was.
    if (!resolved)
        return Error{resolved.error()};
    _entityDefinition = *resolved;
    return _entityDefinition;
}

std::string EntityDefinitionService::probeUrl() const
{
    const auto url = findEntityDefinitionURL(_logins, *_entityDefinition, _entityPath, _entityModule);
    if (!url)
        _log.write("EntityDefinitionService: no probe URL for " + _entityPath.value_or("null"));
    return url.value_or("");
}

std::string EntityDefinitionService::toString() const
{
    return "EntityDefinitionService{entityDefinition: " + _entityDefinition->toString()
           + ", entityDefinitionRepository: " + _entityDefinitionRepository.toString() + "}";
}

}  // namespace plexar
