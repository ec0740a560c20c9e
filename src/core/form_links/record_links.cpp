/*
 * Turns a data value that stands for navigation into parts to draw, choosing the treatment by the
 * shape of the value: file address, list of links, reference map or deferred link. Each path makes
 * its buttons through one helper and then lets ChildCollections add to the same output list, so
 * the order of parts is the order on screen. Besides building parts, the list path writes to the
 * record, whose full entity path it takes from its self link. A press later combines a button's
 * link with the documents of the same context.
 */
#include "form_links/record_links.h"

#include "backend/backend_system.h"
#include "backend/cloud_links.h"
#include "form/document_system.h"
#include "form_links/child_collections.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr int kLeadingGap = 32;

// Without the menu path the button carries a null one; that is how the self links of "FileUrl" and
// of deferred properties are made.
LinkButton button(const RecordLinkContext& context, std::string name, std::string href, HrefLinkType type,
                      HrefLinkAction action, bool withMenuPath)
{
    return {{.name = std::move(name),
             .href = std::move(href),
             .linkType = type,
             .linkAction = action,
             .appInstance = context.appInstance,
             .menuPath = withMenuPath ? context.menuPath : nullptr}};
}

// "LOCAL_GET" must match exactly, as kind or as action type, while "collection" matches in any
// case and only as kind.
bool switchesToActionMode(const CloudLinks& link)
{
    return link.kind == "LOCAL_GET" || link.actionType == "LOCAL_GET" ||
           (link.kind && toLowerText(*link.kind) == "collection");
}

// The record's full entity path becomes the href of its own last "self" link.
void takeSelfLink(FormHeader& record)
{
    // Absent data reads as a null value and fails the object test. The reference keeps the
    // temporary alive to the end of the function.
    const Json& data = record.formData ? *record.formData : Json();
    if (!data.is_object() || !data.contains("links") || !data["links"].is_array())
        return;
    // There is no early exit, so a later self link replaces an earlier one, and a self link
    // without an href clears the path.
    for (const Json& link : data["links"])
        if (link.is_object() && link.value("rel", Json()) == "self")
            record.fullEntityPath = link.contains("href") ? std::optional(textForm(link["href"])) : std::nullopt;
}

// The label of the record's form field of that name; empty without one.
std::string fieldLabel(const FormHeader* record, const std::string& name)
{
    if (!record)
        return {};
    // The record's own fields come before those of its definition. A field with a blank label does
    // not end the search, so the definition can still supply the words.
    const std::vector<MenuFormField>* lists[] = {
        record->formFields.get(), record->entityDefinition ? record->entityDefinition->formFields.get() : nullptr};
    for (const std::vector<MenuFormField>* fields : lists) {
        if (!fields)
            continue;
        for (const MenuFormField& field : *fields)
            if (field.name == name && field.label && !trimText(*field.label).empty())
                return std::string(trimText(*field.label));
    }
    return {};
}

// A reference to another record names what it opens: the words its system gives for the
// referenced record, else the label of its field, else the field's name in capital words.
// Never only the last part of a name such as "caller_id".
std::string referenceCaption(const FormHeader* record, const std::string& dataKey, const ReferenceLink& reference)
{
    if (reference.caption)
        return *reference.caption;
    if (std::string label = fieldLabel(record, dataKey); !label.empty())
        return label;
    return std::string(trimText(getCapitalWords(dataKey).value_or(dataKey)));
}

}  // namespace

FormButtonElement::Params RecordLinks::pressParams(const RecordLinkContext& context,
                                                   const FormButtonElement::Link& link)
{
    return {.link = link, .parentFormHeader = context.parentFormHeader, .formHeader = context.formHeader};
}

LinkParts RecordLinks::getButtonWidgetForLinks(const RecordLinkContext& context,
                                               const std::optional<std::string>& buttonRelType,
                                               const std::string& dataKey, const Json& value)
{
    LinkParts parts;
    // Tested before the shape of the value, so under this key a list or map is also taken as text
    // for the address.
    if (dataKey == "FileUrl") {
        parts.emplace_back(button(context, "FileUrl", textForm(value), HrefLinkType::self, HrefLinkAction::get, false));
        ChildCollections::addButtonChildElements(context, textForm(value), "FileUrl", parts);
    } else if (value.is_array()) {
        getButtonWidgetForLinksInList(context, value, buttonRelType, parts);
    } else if (value.is_object()) {
        const ReferenceLink referenced = backendSystemOf(context.formHeader.get()).referenceOf(value);
        const std::string& href = referenced.address;
        LinkButton reference = button(context, dataKey, href, HrefLinkType::child, HrefLinkAction::get, true);
        reference.link.caption = referenceCaption(context.formHeader.get(), dataKey, referenced);
        // Copied before the button is moved into the list, because the child panel needs the same
        // words afterwards.
        const std::string caption = reference.link.caption;
        parts.emplace_back(std::move(reference));
        ChildCollections::addButtonChildElements(context, href, dataKey, parts, caption);
    } else {
        return {LinkSpacer{}};
    }
    // The gap is added last and only when something was made: a list whose links yield no part
    // gives an empty result, not a lone spacer.
    if (!parts.empty())
        parts.insert(parts.begin(), LinkSpacer{kLeadingGap});
    return parts;
}

// The mode is taken by value, so a switch inside the loop lasts for the rest of this list and does
// not reach the caller.
void RecordLinks::getButtonWidgetForLinksInList(const RecordLinkContext& context, const Json& links,
                                                std::optional<std::string> buttonRelType, LinkParts& output)
{
    for (const Json& map : links) {
        const CloudLinks link = CloudLinks::fromMap(map);
        const std::string href = link.href.value_or("");
        const std::string name = link.name.value_or("");
        // The switch is made while walking, so earlier links keep the old mode. With no mode
        // given, the list child, "LOCAL_GET" action, child makes a button for the first child and
        // one for the action, but none for the last child.
        if (link.rel == "action" && !buttonRelType && switchesToActionMode(link))
            buttonRelType = "action";
        // An upload link makes its row in either mode, whatever its rel says.
        if (link.kind == "upload") {
            output.emplace_back(UploadRow{href});
        } else if (buttonRelType != "action" && link.rel == "child") {
            // The record itself is changed here, so the context must hold one whenever a child
            // link can occur.
            takeSelfLink(*context.formHeader);
            output.emplace_back(button(context, name, href, HrefLinkType::child, HrefLinkAction::get, true));
        } else if (buttonRelType == "action" && link.rel == "action") {
            output.emplace_back(button(context, name, href, HrefLinkType::action,
                                       CommonUtils::getActionType(link.actionType.value_or("")), true));
        }
        // The test looks at the whole output and not at this link: once any part is there, a link
        // that made no button of its own is still offered to the child collections.
        if (!output.empty())
            ChildCollections::addButtonChildElements(context, href, name, output);
    }
}

LinkParts RecordLinks::getButtonWidgetForDeferredLink(const RecordLinkContext& context, const std::string& dataKey,
                                                  const Json& value)
{
    if (value.is_null())
        return {LinkSpacer{}};
    LinkParts parts;
    // How the address is read from the value is left to the record's back-end. Without an address
    // there is no button, yet the child collection is still looked up by its data key.
    const std::optional<std::string> uri = backendSystemOf(context.formHeader.get()).deferredLinkAddress(value);
    if (uri)
        parts.emplace_back(button(context, dataKey, *uri, HrefLinkType::self, HrefLinkAction::get, false));
    ChildCollections::addButtonChildElements(context, uri.value_or(""), dataKey, parts);
    return parts;
}

}  // namespace plexar
