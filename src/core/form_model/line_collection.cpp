/*
 * Prepares the lines of a child tab for display: when they must be rebuilt, how each is captioned,
 * what its menu and view switches offer, and which panel is open. alignLine brings a line's
 * document in step with its tab's definition. The panel functions share the PageState: lineAdded
 * opens the newest line through panelOpened and leaves a note in lineToType, which takeLineToType
 * later hands out once.
 */
#include "form_model/line_collection.h"

#include <utility>

#include "form/unfilled_row.h"
#include "form_model/line_permissions.h"
#include "form/title_fields.h"
#include "session/session.h"
#include "util/date_texts.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

constexpr std::size_t kMaxCaptionEntries = 2;
constexpr std::size_t kMaxCaptionValueLength = 50;

bool isCreating(const FormHeader* document)
{
    return document && document->formViewMode == FormViewMode::create;
}

LineViewSwitch switchTo(FormDisplayType target, const std::string& tooltip)
{
    switch (target) {
    case FormDisplayType::step:
        return {tooltip, target, "viewDataInSimpleStepsFormat"};
    case FormDisplayType::table:
        return {tooltip, target, "viewDataInTabularFormat"};
    case FormDisplayType::list:
        break;
    }
    return {tooltip, FormDisplayType::list, "viewDataInListFormat"};
}

// The "Label : value" pairs of lineCaption; empty when the row has no usable value.
std::string valuesCaption(const Json& formData)
{
    // Two pairs give "Name : Pump | City : Oslo  ", and a single pair still ends in " | ". Only
    // accepted pairs count towards the limit, so skipped fields do not use up a place.
    std::string caption;
    std::size_t taken = 0;
    if (formData.is_object()) {
        for (const auto& [key, value] : formData.items()) {
            if (taken >= kMaxCaptionEntries)
                break;
            const std::string text = shownValueText(value);
            if (!namesATitleField(key) || isNewRowMarker(key, value) || !isTitleText(text, kMaxCaptionValueLength))
                continue;
            caption += getCapitalWords(key).value_or(key) + " : " + text + (taken == 0 ? " | " : "  ");
            ++taken;
        }
    }
    // An accepted pair holds at least the three characters of " : ", so this is empty exactly when
    // no field was accepted.
    return caption.size() < 3 ? "" : caption;
}

}  // namespace

bool LineCollection::needsRebuild(const FormHeader& tabDocument, const FormHeader* parentDocument,
                                  std::size_t rowCount)
{
    if (!tabDocument.formLines)
        return true;
    const std::size_t lineCount = tabDocument.formLines->size();
    // A tab with no line or one is rebuilt even when the counts agree, unless the tab's document
    // or its parent is being created. One line for one row is thus rebuilt when viewing but kept
    // while creating; three lines for three rows are kept in both cases.
    if (lineCount <= 1 && !isCreating(&tabDocument) && !isCreating(parentDocument))
        return true;
    return lineCount != rowCount;
}

std::string LineCollection::lineCaption(const Json& formData, std::size_t index)
{
    const std::string caption = valuesCaption(formData);
    return caption.empty() ? "Item " + std::to_string(index) : caption;
}

std::string LineCollection::lineTitle(const Json& formData, std::size_t index, bool isNewLine)
{
    const std::string caption = valuesCaption(formData);
    // The sequence number counts from 1 while "Item" keeps the index from 0, so a first line
    // without usable values reads "LineSeq 1 - Item 0", or "LineSeq 1 - New line" if it is new.
    return "LineSeq " + std::to_string(index + 1) + " - " +
           (!caption.empty() ? caption : isNewLine ? "New line" : "Item " + std::to_string(index));
}

void LineCollection::alignLine(FormHeader& lineDocument, const FormHeader& tabDocument)
{
    // Done first, because the permissions and fields below are read from the line's definition.
    // Where the tab has none, the line keeps its own.
    if (tabDocument.entityDefinition)
        lineDocument.entityDefinition =
            std::make_shared<EntityDefinition>(EntityDefinition::withCopy(*tabDocument.entityDefinition));
    const auto& definition = lineDocument.entityDefinition;
    // Both permissions must be 0 to make the line read-only; otherwise the mode is left as it was.
    if (definition && definition->allowPost == 0 && definition->allowPatch == 0)
        lineDocument.formViewMode = FormViewMode::readOnly;
    const auto old = lineDocument.formFields;
    auto renewed = std::make_shared<std::vector<MenuFormField>>();
    const auto& defined = definition ? definition->formFields : nullptr;
    // A line with at least as many fields as the definition keeps its own, copied. With fewer, say
    // 3 against 5, it gets all 5 from the definition.
    if (defined && old && old->size() >= defined->size()) {
        // A copy of a field the user changed is still a change to save.
        for (const MenuFormField& field : *old) {
            MenuFormField copy = MenuFormField::withCopy(field);
            copy.isValueChanged = field.isValueChanged;
            renewed->push_back(std::move(copy));
        }
    } else if (defined) {
        for (const MenuFormField& field : *defined) {
            MenuFormField copy = MenuFormField::withCopy(field);
            // Only a disabled state is carried over, matched by name; a previously enabled field
            // does not lift a disabling that the definition sets.
            if (old)
                for (const MenuFormField& previous : *old)
                    if (previous.name == field.name && previous.isDisabled)
                        copy.isDisabled = previous.isDisabled;
            renewed->push_back(std::move(copy));
        }
    }
    // Where no fields are defined, this leaves an empty list rather than null.
    lineDocument.formFields = std::move(renewed);
    if (!lineDocument.entityPath)
        lineDocument.entityPath = tabDocument.entityPath;
}

std::vector<ChildLineMenuEntry> LineCollection::listRowMenuEntries(const FormHeader& lineDocument,
                                                                   const FormHeader& tabDocument,
                                                                   const MenuPath* menuPath)
{
    // One check on the line's document governs adding, duplicating and updating; deletion has its
    // own, which also takes the menu path.
    const bool canCreate = checkCreateNewEnabled(lineDocument);
    std::vector<ChildLineMenuEntry> entries = {
        {"Add New Entity", FormAction::add, canCreate},
        {"Duplicate Entity", FormAction::duplicate, canCreate},
        {"Delete", FormAction::delete_, checkDeleteEnabled(lineDocument, menuPath)},
        {"Update Entity", FormAction::updateEntity, canCreate},
    };
    if (tabDocument.entityDefinition && tabDocument.entityDefinition->postUrl)
        entries.push_back({"Post", FormAction::navigateToPost, false});
    return entries;
}

std::vector<LineViewSwitch> LineCollection::viewSwitches(FormDisplayType shown)
{
    // Offers the two views other than the one shown, in a fixed order for each.
    switch (shown) {
    case FormDisplayType::table:
        return {switchTo(FormDisplayType::step, "View simple step form"),
                switchTo(FormDisplayType::list, "View data in list format")};
    case FormDisplayType::step:
        return {switchTo(FormDisplayType::list, "View data in list format"),
                switchTo(FormDisplayType::table, "View data in tabular format")};
    case FormDisplayType::list:
        break;
    }
    return {switchTo(FormDisplayType::step, "View simple step form"),
            switchTo(FormDisplayType::table, "View data in tabular format")};
}

bool LineCollection::panelStartsOpen(const PageState& page, std::size_t index)
{
    const auto& opened = page.expnadedListIndex;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return opened && *opened >= 0 && static_cast<std::size_t>(*opened) == index;
}

void LineCollection::panelOpened(PageState& page, std::size_t index)
{
    page.expnadedListIndex = static_cast<std::int64_t>(index);
    auto& once = page.formLinesOnceExpanded;
    if (!once)
        once.emplace();
    once->push_back(static_cast<std::int64_t>(index));
}

void LineCollection::lineAdded(PageState& page, const std::string& tabName, const FormHeader& tabDocument)
{
    const Json rows = tabDocument.formData && tabDocument.formData->is_object()
                          ? tabDocument.formData->value("items", Json::array())
                          : Json::array();
    if (!rows.is_array() || rows.empty())
        return;
    // The new line is taken to be the last row, so the row must already be in the tab's "items"
    // when this is called. With three rows the index is 2; with none the page stays unchanged.
    const std::size_t index = rows.size() - 1;
    panelOpened(page, index);
    page.lineToType = {tabName, index};
}

std::optional<std::size_t> LineCollection::takeLineToType(PageState& page, const std::string& tabName)
{
    // A note meant for another tab is left in place for that tab to take.
    if (!page.lineToType || page.lineToType->first != tabName)
        return std::nullopt;
    // Reads and clears in one step, so a second call gets nothing until another line is added.
    return std::exchange(page.lineToType, std::nullopt)->second;
}

}  // namespace plexar
