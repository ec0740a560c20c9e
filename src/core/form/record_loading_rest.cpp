// Reads of Dynamics, ServiceNow, Salesforce and QuickBooks records: only a 200 reply
// is taken, and the address read is kept as the document's fullEntityPath.
#include <stdexcept>

#include "backend/entity_urls.h"
#include "form/record_loading.h"
#include "session/session.h"
#include "util/percent_encoding.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Shared by the Dynamics and ServiceNow reads below; fetchEntityDetails passes its own prefix.
constexpr std::string_view kDynamicsLogPrefix = "Error at FormHeaderRepository -> fetchD365EntityDetails  ";

// The given instance, else the logged-in one of the type; a read without either cannot start.
AppInstance chooseInstance(const LoginState& logins, const std::optional<AppInstance>& given,
                           std::optional<EntityType> type)
{
    if (given)
        return *given;
    if (auto loggedIn = logins.getAppInstance(type))
        return *loggedIn;
    // Throwing here leaves the document as it was, because the callers choose the instance before
    // they set fullEntityPath. Handing readRecord no instance would instead mark the document
    // loadingFailed.
    throw std::runtime_error("No logged-in instance of " +
                             (type ? std::string(toValue(*type)) : std::string("an unknown type")));
}

// The reference points into the document's own definition, so it must not be used after
// entityDefinition is replaced.
const EntityDefinition& definitionOf(const FormHeader& document)
{
    if (!document.entityDefinition)
        throw std::runtime_error("The document has no entity definition");
    return *document.entityDefinition;
}

}  // namespace

// Treats entityPath as relative to the instance and leaves it unchanged here, so a repeated read
// builds the address from the same parts instead of adding host and prefix twice.
FormHeaderPtr FormHeaderRepository::fetchD365EntityDetails(std::optional<AppInstance> instance)
{
    if (!formHeader)
        return nullptr;
    const EntityDefinition& definition = definitionOf(*formHeader);
    const AppInstance chosen = chooseInstance(session.logins(), instance, definition.entityType);
    formHeader->fullEntityPath = joinUrl({chosen.hostName.value_or(""), EntityUrls::getPathPreFix(&definition),
                                          formHeader->entityPath.value_or("")});
    return readRecord(*this, chosen, {formHeader->fullEntityPath, AcceptedStatus::exactlyOk, kDynamicsLogPrefix});
}

FormHeaderPtr FormHeaderRepository::fetchServiceNowEntityDetails(std::optional<AppInstance> instance)
{
    if (!formHeader)
        return nullptr;
    const EntityDefinition& definition = definitionOf(*formHeader);
    // Looked up by the fixed type, not by the definition's; the definition only supplies parts of
    // the address.
    const AppInstance chosen = chooseInstance(session.logins(), instance, EntityType::serviceNow);
    const std::string& path = formHeader->entityPath.value_or("");
    if (path.starts_with("http")) {
        formHeader->fullEntityPath = path;
    } else {
        // Checked first because value() below throws a less telling error on JSON that is no
        // object.
        if (!formHeader->formData || !formHeader->formData->is_object())
            throw std::runtime_error("A ServiceNow record without form data has no sys_id to read");
        const Json sysId = formHeader->formData->value("sys_id", Json());
        // The id is encoded on its own, before joining, so that the separators between the parts
        // stay intact.
        formHeader->fullEntityPath =
            joinUrl({chosen.hostName.value_or(""), EntityUrls::getPathPreFix(&definition),
                     definition.entityPath.value_or(""), percentEncode(textForm(sysId))});
    }
    return readRecord(*this, chosen, {formHeader->fullEntityPath, AcceptedStatus::exactlyOk, kDynamicsLogPrefix});
}

// Takes entityPath as the whole address: the instance supplies the client, but neither host nor
// prefix is added. The document needs a definition even when an instance is given, since its type
// is read before the choice is made.
FormHeaderPtr FormHeaderRepository::fetchEntityDetails(std::optional<AppInstance> instance)
{
    if (!formHeader)
        return nullptr;
    const AppInstance chosen = chooseInstance(session.logins(), instance, definitionOf(*formHeader).entityType);
    // Without an entityPath this also clears an address kept from an earlier read.
    formHeader->fullEntityPath = formHeader->entityPath;
    return readRecord(*this, chosen,
                      {formHeader->entityPath, AcceptedStatus::exactlyOk, "Error at fetchEntityDetails  "});
}

}  // namespace plexar
