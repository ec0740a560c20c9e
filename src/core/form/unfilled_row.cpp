#include "form/unfilled_row.h"

#include <algorithm>
#include <string_view>

#include "form/line_identity.h"
#include "form/user_edits.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using GivenMember = std::function<bool(std::string_view, const Json&)>;

// Whether the data holds no value but links and the members the program gave it or that
// hold nothing the user chose (`given`).
bool holdsNoValue(const Json& data, const GivenMember& given)
{
    if (data.is_null())
        return true;
    if (!data.is_object())
        return !StringExtension::isNotNull(textForm(data));
    const auto items = data.find("items");
    if (items != data.end() && items->is_array())
        return std::ranges::all_of(*items, [&given](const Json& row) { return holdsNoValue(row, given); });
    return std::ranges::all_of(data.items(), [&given](const auto& member) {
        const Json& value = member.value();
        return member.key() == "links" || value.is_null() || !StringExtension::isNotNull(textForm(value)) ||
               given(member.key(), value);
    });
}

// What of a row counts for nothing the user chose: a new entry's keys, which the program
// takes from the record it belongs to (an order's company and number) or the service gives,
// and a switch that is off, as a switch not yet touched is.
GivenMember givenMembersOf(const FormHeader& document)
{
    if (!document.formFields)
        return [](std::string_view, const Json&) { return false; };
    const bool isNew = isNewEntry(document);
    return [&fields = *document.formFields, isNew](std::string_view member, const Json& value) {
        return std::ranges::any_of(fields, [&](const MenuFormField& field) {
            if (field.name != member)
                return false;
            return (isNew && field.isPrimaryKey == true) || isSwitchOff(field, value);
        });
    };
}

// A field the user typed into counts while it holds what the user typed: one typed into and
// emptied again, or a box ticked and unticked again, is as if it had never been touched.
bool holdsTypedText(const MenuFormField& field)
{
    return changesHeldValue(field, std::nullopt);
}

void visitFilledLines(const FormHeader& document, const std::function<void(const FormHeader&)>& visit)
{
    if (!document.formLines)
        return;
    for (const FormHeaderPtr& line : *document.formLines)
        if (line && !isUnfilledRow(*line))
            visit(*line);
}

}  // namespace

bool isUnfilledRow(const FormHeader& document)
{
    if (document.formFields && std::ranges::any_of(*document.formFields, holdsTypedText))
        return false;
    return holdsNoValue(document.formData.value_or(Json()), givenMembersOf(document));
}

void forEachFilledPart(const FormHeader& document, const std::function<void(const FormHeader&)>& visit)
{
    visit(document);
    visitFilledLines(document, visit);
    if (!document.childForms)
        return;
    for (const auto& [key, child] : *document.childForms) {
        if (!child)
            continue;
        if (!isUnfilledRow(*child))
            visit(*child);
        visitFilledLines(*child, visit);
    }
}

}  // namespace plexar
