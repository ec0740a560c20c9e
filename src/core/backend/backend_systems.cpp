// The one place that builds the system object of an entity type. A new back-end system
// adds its type (util/enums.h), its folder backend/<system>/ and its line here.
#include <algorithm>
#include <stdexcept>

#include "backend/backend_system.h"
#include "backend/default_systems.h"
#include "backend/external_rest/external_rest_system.h"
#include "backend/local/local_system.h"
#include "backend/ms_dynamics/ms_dynamics_system.h"
#include "backend/oracle/oracle_cloud_system.h"
#include "backend/oracle_cloud_similar/oracle_cloud_similar_system.h"
#include "backend/qor_rest/qor_rest_system.h"
#include "backend/quick_books/quick_books_system.h"
#include "backend/sales_force/sales_force_system.h"
#include "backend/sap/sap_system.h"
#include "backend/service_now/service_now_system.h"

namespace plexar {

// The objects are built once, on first use, and never change.
const BackendSystem& backendSystemOf(std::optional<EntityType> type)
{
    // All the systems are constructed on the first call, whichever type is asked for; the language
    // makes that initialization happen once even when threads race. The references returned stay
    // valid until the statics are destroyed at program exit. No constructor here may call
    // backendSystemOf, since re-entering the initialization of a static is undefined behaviour.
    static const OracleCloudSystem oracleCloud;
    static const OracleSystem oracleEbs(oracleEbsProfile());
    static const OracleCloudSimilarSystem oracleCloudSimilar;
    static const SapHanaCloudSystem sapHanaCloud;
    static const SapHanaSystem sapHana;
    static const SapSystem sapHanaCloudSimilar(sapSimilarProfile());
    static const FinanceAndOperationsSystem financeAndOperations;
    static const BusinessCentralSystem businessCentral;
    static const ServiceNowSystem serviceNow;
    static const SalesForceSystem salesForce;
    static const QuickBooksSystem quickBooks;
    static const ExternalRestSystem externalRest;
    static const LocalSystem local;
    static const QorRestSystem qorRest;
    // An absent type counts as Others, which has no case of its own and so gets qorRest. The
    // lookup therefore cannot fail, but an enumerator added without a case here also gets qorRest
    // silently.
    switch (type.value_or(EntityType::Others)) {
    case EntityType::oracleCloud: return oracleCloud;
    case EntityType::oracleEBS: return oracleEbs;
    case EntityType::oracleCloudSimilar: return oracleCloudSimilar;
    case EntityType::sapHanaCloud: return sapHanaCloud;
    case EntityType::sapHana: return sapHana;
    case EntityType::sapHanaCloudSimilar: return sapHanaCloudSimilar;
    case EntityType::msDynamics: return financeAndOperations;
    case EntityType::msDynamicsBusiness: return businessCentral;
    case EntityType::serviceNow: return serviceNow;
    case EntityType::salesForce: return salesForce;
    case EntityType::quickBooks: return quickBooks;
    case EntityType::externalREST: return externalRest;
    case EntityType::local: return local;
    default: return qorRest;
    }
}

EntityType typePlaying(bool SystemRoles::*role)
{
    // The first type in enumValues order whose profile sets the flag wins, so a role set in two
    // profiles goes to the earlier type. Types that share the default system also share its roles.
    for (const EntityType type : enumValues<EntityType>())
        if (backendSystemOf(type).profile().roles.*role)
            return type;
    // Roles are fixed in the profiles, so a role nobody plays is a programming error, not bad
    // input.
    throw std::logic_error("no back-end system plays the role");
}

std::string systemNameOf(EntityType type)
{
    // The view is turned into an owned string on return; a profile with an empty name falls back
    // to the enumerator's own text.
    const std::string_view name = backendSystemOf(type).profile().name;
    return std::string(name.empty() ? toValue(type) : name);
}

std::span<const StandardFile> standardFilesOf(ApplicationType type)
{
    for (const EntityType system : enumValues<EntityType>()) {
        const NavigationRules& navigation = backendSystemOf(system).profile().navigation;
        // A system of the right application type but without files is passed over, so that a later
        // one can still supply them.
        if (navigation.applicationType == type && !navigation.standardFiles.empty())
            return navigation.standardFiles;
    }
    // No match is an ordinary outcome, told by an empty span.
    return {};
}

std::vector<LinkQueryForm> linkQueryForms()
{
    std::vector<LinkQueryForm> forms;
    for (const EntityType type : enumValues<EntityType>()) {
        const LinkQueryForm& form = backendSystemOf(type).profile().links.queryForm;
        // Forms are told apart by marker alone: several types can share one system and would
        // repeat its form. Markers "a", "", "a", "b" give two forms, and the first "a" is kept
        // even if the second differs elsewhere.
        const auto known = [&](const LinkQueryForm& other) { return other.marker == form.marker; };
        if (!form.marker.empty() && std::ranges::none_of(forms, known))
            forms.push_back(form);
    }
    return forms;
}

}  // namespace plexar
