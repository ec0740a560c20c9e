// Texts of the entity types and hierarchy types that definitions and records store.
#include <algorithm>
#include <array>

#include "definition/entity_definition.h"
#include "util/enum_traits.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The types that name no source a definition can come from, only a screen of their own;
// every other type names a back-end, the local store or a chart.
constexpr std::array kScreenOnlyTypes = {EntityType::webLocal, EntityType::scan, EntityType::modulePath,
                                         EntityType::demo};

bool isBackEndType(EntityType type)
{
    return std::ranges::find(kScreenOnlyTypes, type) == kScreenOnlyTypes.end();
}

}  // namespace

std::optional<EntityType> EntityDefinition::getEntityTypeFromString(std::optional<std::string_view> text)
{
    if (!text || !StringExtension::isNotNull(*text))
        return std::nullopt;
    const auto type = enumFromText<EntityType>(trimText(*text));
    return type && isBackEndType(*type) ? type : std::nullopt;
}

std::optional<std::string> EntityDefinition::getEntityTypeAsString(std::optional<EntityType> type)
{
    if (!type || !isBackEndType(*type))
        return std::nullopt;
    return std::string(toValue(*type));
}

Json EntityDefinition::getEntityValues()
{
    Json values = Json::object();
    for (const EntityType type : enumValues<EntityType>())
        values[std::string(toValue(type))] = toValue(type);
    return values;
}

std::optional<EntityHierarchyType> EntityDefinition::getEntityHierarchyType(std::string_view text)
{
    return enumFromText<EntityHierarchyType>(text);
}

}  // namespace plexar
