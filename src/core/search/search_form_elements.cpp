/*
 * Chooses a control for each search criterion and builds the form from them. searchFormElements
 * walks the grouped form fields and asks searchFieldElement for each, or turns plain element names
 * into elements directly. Both ways end in selectOf when a list is at hand and in textOf
 * otherwise; a switch is made only for a configured field. Lists are read from the cache and
 * copied into the elements, so build the form again after new lists have arrived.
 */
#include "search/search_form_elements.h"

#include "backend/backend_system.h"
#include "backend/entity_urls.h"
#include "definition/value_list_cache.h"
#include "form_model/entity_form_utils.h"
#include "search/search_layout.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The values kept under the name of a field that has a list; null for any other field.
const Json* listOfField(const ValueListCache& caches, const std::string& name)
{
    return caches.hasListOfValues(name) ? caches.valuesOf(name) : nullptr;
}

// The field's own flag decides first. Otherwise a system that demands an organisation makes
// exactly these two names required, compared with upper and lower case distinguished.
bool isRequiredInSearch(const MenuFormField& field, std::optional<EntityType> type)
{
    if (field.isRequiredInSearch.value_or(false))
        return true;
    return backendSystemOf(type).profile().lookup.organisationRequired &&
           (field.name == "organizationId" || field.name == "orgId");
}

// The name in capital words, without the blank getCapitalWords ends them with.
std::string capitalWords(const std::string& name)
{
    // Falls back to the name as it stands when getCapitalWords returns nothing.
    return std::string(trimText(getCapitalWords(name).value_or(name)));
}

// Replaces the label as well, so a field with a configured label shows its name in capital words
// once it becomes a select.
SearchFieldView selectOf(SearchFieldView element, const Json& list)
{
    element.kind = SearchElementKind::select;
    element.label = capitalWords(element.name);
    element.selectList = list;
    return element;
}

// The complete search URL of the lookup entity; the systems searched with a query text ask
// with theirs.
std::optional<std::string> lookupSearchUrl(const GlobalSettings& settings, const std::string& lovHrefPath,
                                           const EntityDefinition& definition,
                                           const std::optional<AppInstance>& instance)
{
    // Without a search URL the criterion simply gets no lookup.
    auto url = EntityUrls::getEntitySearchUrl(settings, instance ? &*instance : nullptr, &definition, lovHrefPath);
    if (!url)
        return std::nullopt;
    // For these systems the path is appended once more after the query text, in addition to its
    // use in building the URL.
    if (const std::string_view query = backendSystemOf(definition.entityType).profile().lookup.lookupQuery; !query.empty())
        *url += std::string(query) + lovHrefPath;
    return url;
}

SearchFieldView textOf(const GlobalSettings& settings, SearchFieldView element, const EntityDefinition& definition,
                       const std::optional<AppInstance>& instance)
{
    element.kind = SearchElementKind::text;
    element.entityType = definition.entityType;
    // An element without a record, or whose record names no lookup path, stays a plain text
    // criterion.
    if (element.fieldRecord && StringExtension::isNotNull(element.fieldRecord->lovHrefPath))
        element.lovHrefPath = lookupSearchUrl(settings, *element.fieldRecord->lovHrefPath, definition, instance);
    return element;
}

// One element per element name, labelled in capital words as the record's form labels the
// name. A text criterion keeps a name-only record too, so that what the user types there
// is searched for.
std::vector<SearchFieldView> elementNameElements(const GlobalSettings& settings, const ValueListCache& valueLists, const EntityDefinition& definition,
                                                 const std::optional<AppInstance>& instance)
{
    std::vector<SearchFieldView> elements;
    const auto& names = *definition.elementNames;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        const std::string trimmed(trimText(name));
        SearchFieldView element{.name = name, .label = capitalWords(name), .position = std::int64_t(index),
                                .fieldRecord = MenuFormField(name)};
        // A list under the trimmed name is enough for a select here; searchFieldElement also
        // demands a list record of the entity type.
        if (const Json* list = listOfField(valueLists, trimmed))
            elements.push_back(selectOf(std::move(element), *list));
        else
            elements.push_back(textOf(settings, std::move(element), definition, instance));
    }
    return elements;
}

}  // namespace

// The sources are tried in a fixed order: a list under the field's name, then for a field without
// a path code its own fixed values or a switch, then for a field with one the lists kept under
// that code. A text criterion is what remains.
SearchFieldView searchFieldElement(const GlobalSettings& settings, const ValueListCache& caches, const MenuFormField& field, std::int64_t position,
                                   const EntityDefinition& definition, const std::optional<AppInstance>& instance)
{
    const std::string trimmed(trimText(field.name));
    SearchFieldView element{.name = field.name,
                            .label = field.label.value_or(field.name),
                            .required = isRequiredInSearch(field, definition.entityType),
                            .position = position,
                            .fieldRecord = field};
    // A list under the field's name settles the matter. If it has no record for this entity type,
    // the field becomes text at once, and neither its fixed values nor its path lists are tried.
    if (const Json* list = listOfField(caches, trimmed)) {
        if (caches.hasListRecordOfType(trimmed, definition.entityType))
            return selectOf(std::move(element), *list);
        return textOf(settings, std::move(element), definition, instance);
    }
    if (!field.selectPathCode) {
        // A column of fixed values offers them, as its form does.
        if (field.inputType == InputType::select && field.selectList && field.selectList->is_object() &&
            !field.selectList->empty())
            return selectOf(std::move(element), *field.selectList);
        // A switch is not required even when the field is flagged so, and it gives up its record,
        // so the search reads no text from it.
        if (field.inputType == InputType::switchField) {
            element.kind = SearchElementKind::switchField;
            element.label = capitalWords(field.name);
            element.required = false;
            element.fieldRecord.reset();
            return element;
        }
        return textOf(settings, std::move(element), definition, instance);
    }
    // With the path code "suppliers" and the field "vendorId" the key is "suppliers-vendorId"; for
    // an instance with the code "dev" the key "dev-suppliers-vendorId" is tried first, so the
    // instance's own list wins over the shared one.
    const std::string byPath = *field.selectPathCode + "-" + field.name;
    if (instance && instance->instanceCode)
        if (const Json* list = caches.valuesOf(*instance->instanceCode + "-" + byPath))
            return selectOf(std::move(element), *list);
    if (const Json* list = caches.valuesOf(byPath))
        return selectOf(std::move(element), *list);
    return textOf(settings, std::move(element), definition, instance);
}

SearchFormView searchFormElements(const GlobalSettings& settings, const ValueListCache& valueLists, const EntityDefinition& definition,
                                  const std::optional<AppInstance>& instance)
{
    SearchFormView form;
    form.formName = definition.entityPath.value_or("");
    if (definition.formFields && !definition.formFields->empty()) {
        EntityFormUtils grouping;
        grouping.createMappedEntityFormFields(definition);
        // Counts on across the sections, so that each field has its own row in the criteria form:
        // sections of three and two fields get the positions 0 to 2 and 3 to 4.
        std::int64_t position = 0;
        for (const std::string& group : grouping.fieldGroupNames) {
            SearchSectionView section{searchSectionTitle(group), {}};
            for (const SectionField& field : grouping.mappedFormFields[group])
                section.fields.push_back(searchFieldElement(settings, valueLists, *field, position++, definition, instance));
            form.sections.push_back(std::move(section));
        }
    } else if (definition.elementNames && !definition.elementNames->empty()) {
        // Element names have no groups, so they share one section whose empty title shows no
        // header.
        form.sections.push_back({"", elementNameElements(settings, valueLists, definition, instance)});
    } else {
        // May itself be unset; the form then has neither sections nor a message.
        form.errorMessage = definition.errorMessage;
    }
    return form;
}

}  // namespace plexar
