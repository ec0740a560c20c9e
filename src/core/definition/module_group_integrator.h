#pragma once
// Module group types to and from the text stored in module and module_group rows.
#include <optional>
#include <string>
#include <string_view>

#include "util/enums.h"

namespace plexar {

class ModuleGroupIntegrator final {
public:
    ModuleGroupIntegrator() = delete;

    // The bare value name ("FIN").
    static std::string getModuleGroupTypeAsString(ModuleGroupType type);
    // The value whose bare or qualified name ("FIN", "ModuleGroupType.FIN") equals the
    // text exactly; none for any other text and for no text.
    static std::optional<ModuleGroupType> getModuleGroupTypeFromString(std::optional<std::string_view> text);
};

}  // namespace plexar
