/*
 * Answers the form screen's questions about tabs, editing, menu, titles and layout from the values
 * passed in. Nothing is kept between calls, but tabTitles rewrites the caller's page titles in
 * place. The titles and the pin key are chosen by firstPresent, which goes through candidates in
 * order of preference.
 */
#include "form_model/form_screen_rules.h"

#include "backend/rest_replies.h"
#include "backend/backend_system.h"
#include "form/document_system.h"
#include "form/form_screen_utils.h"
#include "form_model/form_navigator.h"
#include "session/session.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Returns the first value that is set, and a set but empty string counts. The result refers to the
// caller's own optional, so that must outlive its use; the static empty one gives a valid
// reference when nothing is set. Null pointers are skipped, which lets callers pass candidates of
// a missing document.
const std::optional<std::string>& firstPresent(std::initializer_list<const std::optional<std::string>*> values)
{
    static const std::optional<std::string> none;
    for (const auto* value : values)
        if (value && *value)
            return *value;
    return none;
}

}  // namespace

std::vector<FormTabTitle> FormScreenRules::tabTitles(const FormHeader* document, bool isCloud,
                                                     const FormHeader* pinnedFrom, std::vector<FormTabTitle> current,
                                                     std::vector<FormTabTitle>& pageTitles)
{
    // Pinned titles win over everything else, and pageTitles is left untouched in that case.
    if (pinnedFrom && pinnedFrom->formTabTitles && !pinnedFrom->formTabTitles->empty())
        return *pinnedFrom->formTabTitles;
    const auto type = document ? document->entityType() : std::nullopt;
    if (document && (isCloud || RestReplies::entityHasRestData(type))) {
        // The reset comes before the titles are added again, since each drawing rebuilds the list
        // and would otherwise add to the one before.
        FormScreenUtils::resetFormTabTitle(pageTitles);
        FormScreenUtils::addFormTabTitle(pageTitles, "Basics", std::nullopt);
        for (const auto& [key, child] : *document->childForms) {
            // A child whose definition has no path type, or that has no definition, gets the plain
            // child tab type.
            const bool typed = child && child->entityDefinition && child->entityDefinition->pathType;
            FormScreenUtils::addFormTabTitle(
                pageTitles, key,
                typed ? FormHeader::getFormTabType(*child->entityDefinition->pathType) : FormTabType::child,
                child ? child->linkCaption : std::nullopt);
        }
        FormScreenUtils::addFormTabTitle(pageTitles, "Actions", std::nullopt);
        current = pageTitles;
    }
    if (current.empty())
        current.push_back(FormTabTitle{"Basics", "basics", std::nullopt});
    return current;
}

bool FormScreenRules::allowEditOnForm(const FormHeader* document, const MenuPath* screenMenuPath)
{
    if (!document)
        return false;
    // The view mode is decided before the menu path: a record being created can be edited even
    // under a path that allows neither post nor patch, and a read-only one cannot even if both are
    // allowed.
    if (document->formViewMode == FormViewMode::create)
        return true;
    if (document->formViewMode == FormViewMode::readOnly)
        return false;
    if (!screenMenuPath)
        return true;
    if (screenMenuPath->allowPost == 1 || screenMenuPath->allowPatch == 1)
        return true;
    // Reached when the path grants neither right; only records of local tables stay editable then.
    return backendSystemOf(document->entityType()).profile().address.localTable;
}

std::vector<FormAction> FormScreenRules::menuEntries(bool allowEdit)
{
    std::vector<FormAction> entries;
    if (allowEdit)
        entries = {FormAction::duplicateHeader, FormAction::addHeader, FormAction::save, FormAction::delete_};
    // These four follow the editing entries, so the menu has eight entries with editing allowed
    // and four without.
    for (const FormAction always : {FormAction::pinToDock, FormAction::export_, FormAction::print, FormAction::share})
        entries.push_back(always);
    return entries;
}

std::string FormScreenRules::menuEntryText(FormAction action)
{
    switch (action) {
    case FormAction::duplicateHeader: return "Copy Form";
    case FormAction::addHeader: return "Create New";
    case FormAction::save: return "Save";
    case FormAction::delete_: return "Delete";
    case FormAction::pinToDock: return "Pin To Dock";
    case FormAction::export_: return "Export";
    case FormAction::print: return "Print";
    case FormAction::share: return "Share";
    default: return {};
    }
}

std::string FormScreenRules::docTitle(const FormHeader* document, const MenuPath* screenMenuPath,
                                      const std::optional<std::string>& lastDocTitle)
{
    const EntityDefinition* definition = document ? document->entityDefinition.get() : nullptr;
    const MenuPath* documentPath = document ? document->menuPath.get() : nullptr;
    // With no document name, a path code "ORD" and an entity name "Order", the title is "ORD".
    const auto& named = firstPresent({document ? &document->name : nullptr,
                                      documentPath ? &documentPath->pathCode : nullptr,
                                      definition ? &definition->entityName : nullptr,
                                      definition ? &definition->restTableName : nullptr});
    if (named)
        return *named;
    // A definition without any of these names ends the search here, so the paths below serve only
    // a document without a definition or no document at all.
    if (definition)
        return "Entity";
    const auto& path = firstPresent({screenMenuPath ? &screenMenuPath->pathUrl : nullptr,
                                     documentPath ? &documentPath->pathUrl : nullptr, &lastDocTitle});
    return path.value_or("Form");
}

std::string FormScreenRules::pinKey(std::size_t pinnedCount, const FormHeader& formHeader)
{
    const auto* definition = formHeader.entityDefinition.get();
    const auto& title = firstPresent({&formHeader.name, definition ? &definition->entityPath : nullptr});
    // With two forms pinned, one named "Order" gets "3_Order"; with none pinned, a form without
    // name and entity path gets "1_null".
    return std::to_string(pinnedCount + 1) + "_" + title.value_or("null");
}

MessageBarPlacement FormScreenRules::messageBarPlacement(double deviceWidth, SearchResultDisplayType display)
{
    // Exactly 600 still counts as narrow. A window of 1000 gives a bar of 600, or one of 1000
    // raised by 40 for a table.
    if (deviceWidth <= 600)
        return {.width = deviceWidth, .bottomOffset = 0};
    if (display == SearchResultDisplayType::TABLE)
        return {.width = deviceWidth, .bottomOffset = 40};
    return {.width = deviceWidth - 400, .bottomOffset = 0};
}

bool FormScreenRules::startsInStepForm(const FormTabTitle& tab, const FormHeader* document)
{
    // A tab without a name is compared as an empty text, so it is not taken for the "Actions" tab.
    return document && document->formViewMode == FormViewMode::create &&
           !backendSystemOf(document).profile().address.localTable && toLowerText(tab.name.value_or("")) != "actions";
}

}  // namespace plexar
