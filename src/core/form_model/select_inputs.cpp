/*
 * Works out what a field offers: its select options, the address its list of values is fetched
 * from, and the value that replaces a default-value token. Options are searched from the most
 * specific source to the least: the field's own list, then cache keys built from its path code, or
 * from the entity type when it has no path code. The option and address lookups only read the
 * caches and the definition, while resolving a token also writes to the field.
 */
#include "form_model/select_inputs.h"

#include <algorithm>

#include "backend/entity_urls.h"
#include "backend/backend_system.h"
#include "session/default_value_tokens.h"
#include "session/session.h"
#include "util/placeholder_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::optional<Json> cached(const ValueListCache& caches, const std::string& key)
{
    // An entry that is absent gives nullopt, which callers take as "not loaded, try the next key";
    // an entry that is present but empty still counts as found.
    if (const Json* values = caches.valuesOf(key))
        return *values;
    return std::nullopt;
}

// The options cached under the bare name of a listed field: none while not loaded; an
// empty map when the name is no list-of-values field at all.
std::optional<Json> listedOrEmpty(const ValueListCache& caches, const std::string& name)
{
    if (caches.hasListOfValues(name))
        return cached(caches, name);
    return Json::object();
}

}  // namespace

std::optional<Json> SelectInputs::checkIfSelectInput(const ValueListCache& caches, const std::string& fieldName,
                                                     const AppInstance* appInstance,
                                                     const EntityDefinition* entityDefinition,
                                                     const MenuFormField* field)
{
    if (field && field->selectList)
        return field->selectList;
    // Once a path code is usable, the entity type is never consulted: both the composed key and
    // the bare code come from the path code.
    if (field && StringExtension::isNotNull(field->selectPathCode)) {
        const std::string& code = *field->selectPathCode;
        std::string key = code + "-" + fieldName;
        // With code "C", field "F" and instance "I" the key is "I-C-F"; without a definition or an
        // instance code it stays "C-F". Just one of the two forms is tried before the bare code.
        if (entityDefinition && appInstance && appInstance->instanceCode)
            key = *appInstance->instanceCode + "-" + key;
        if (auto options = cached(caches, key))
            return options;
        return listedOrEmpty(caches, std::string(trimText(code)));
    }
    if (!entityDefinition || !validateSelectField(caches, fieldName, *entityDefinition))
        return Json::object();
    // A definition without a type looks under the literal prefix "null", so field "F" is sought as
    // "null-F".
    const std::string typeName =
        entityDefinition->entityType ? std::string(toValue(*entityDefinition->entityType)) : "null";
    if (auto options = cached(caches, typeName + "-" + fieldName))
        return options;
    return listedOrEmpty(caches, std::string(trimText(fieldName)));
}

bool SelectInputs::validateSelectField(const ValueListCache& caches, const std::string& fieldName,
                                       const EntityDefinition& entityDefinition)
{
    return caches.hasListRecordOfType(trimText(fieldName), entityDefinition.entityType);
}

std::optional<std::string> SelectInputs::checkDeferredSelectInput(const GlobalSettings& settings,
                                                                  const AppInstance* appInstance, const Json& data,
                                                                  const EntityDefinition& entityDefinition,
                                                                  const MenuFormField& field)
{
    std::optional<std::string> url;
    const bool linksNameLovs = backendSystemOf(entityDefinition.entityType).profile().lookup.lovLinks;
    if (linksNameLovs && data.is_object() && data.contains("links") && data["links"].is_array()) {
        // The loop does not stop at a match, so the last fitting link wins. For a field named
        // "Status" the link must have the rel "lov" and the name "StatusLov".
        for (const Json& link : data["links"])
            if (link.is_object() && link.value("rel", Json()) == "lov" &&
                link.value("name", Json()) == field.name + "Lov" && link.contains("href"))
                url = textForm(link["href"]);
    }
    if (url || !field.lovHrefPath)
        return url;
    // The text "null" in any letter case counts as no path, just as an empty one does.
    const std::string lower = toLowerText(*field.lovHrefPath);
    if (lower.empty() || lower == "null")
        return std::nullopt;
    if (backendSystemOf(entityDefinition.entityType).profile().address.localTable)
        return field.lovHrefPath;
    return EntityUrls::getLovSearchUrl(settings, appInstance, &entityDefinition, *field.lovHrefPath);
}

std::optional<std::string> SelectInputs::updateDefaultValueOverride(Session& session, FormHeader& formHeader,
                                                                    MenuFormField& field,
                                                                    std::optional<std::string> currentValue,
                                                                    const AppInstance* appInstance)
{
    if (!StringExtension::isNotNull(field.defaultValue))
        return currentValue;
    const std::string& defaultValue = *field.defaultValue;
    // A default that holds a placeholder is not resolved here; the current value passes through
    // and the field stays untouched.
    if (holdsPlaceholder(defaultValue))
        return currentValue;
    const std::string token(trimText(defaultValue));
    if (token == "QV_SELECTED_ACTION") {
        const auto& definition = formHeader.entityDefinition;
        if (!definition || !definition->selectedAction)
            return currentValue;  // nothing to show instead of the token itself
        currentValue = definition->selectedAction;
        // The selected action replaces even a value already present, in the control as well as in
        // the result.
        field.textEditingController = currentValue;
        field.isValueChanged = true;
    } else if (DefaultValueTokens::isToken(token)) {
        // The field's default is overwritten before the current value is looked at, so the
        // resolved value is stored even when the current one is returned below.
        field.defaultValue = DefaultValueTokens::getDefaultValueOverride(TokenSources::of(session), token, appInstance, field.name);
    } else {
        return currentValue;
    }
    if (StringExtension::isNotNull(currentValue))
        return currentValue;
    field.isValueChanged = true;
    return field.defaultValue;
}

}  // namespace plexar
