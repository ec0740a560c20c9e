/*
 * Keeps a private copy of the field's description and works out value, choices and selection from
 * it on each call, so nothing derived can go stale. A pick is written into the copy's definition,
 * which from then on overrides the given value, and is returned as an edit for the caller to hand
 * on. A later update carries that pick over into the new description.
 */
#include "fields/select_field_state.h"

#include "backend/lov/lov_cache.h"
#include "fields/field_look.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

std::string trimmed(std::string_view text)
{
    return std::string(trimText(text));
}

std::vector<SelectChoice> choicesOf(const std::optional<Json>& list)
{
    std::vector<SelectChoice> choices;
    // A missing list, or one that is not an object, gives no choices.
    if (!list || !list->is_object())
        return choices;
    for (const auto& [value, label] : list->items())
        if (!label.is_null())  // the note of a list cut short
            choices.push_back({trimmed(value), trimmed(label.is_string() ? label.get<std::string>() : textForm(label))});
    return choices;
}

bool hasChoices(const std::optional<Json>& list)
{
    // An empty object does not count, so list() then falls back to the description's list.
    return list && list->is_object() && !list->empty();
}

}  // namespace

SelectFieldState::SelectFieldState(FieldDescription description)
{
    update(std::move(description));
}

void SelectFieldState::update(FieldDescription description)
{
    // Must run before _description is replaced: the old definition holds the pick, and without
    // this copy a new description could bring back the earlier value.
    if (_description.entityFormField && description.entityFormField && _description.entityFormField->isValueChanged) {
        description.entityFormField->isValueChanged = true;
        description.entityFormField->textEditingController = _description.entityFormField->textEditingController;
    }
    _description = std::move(description);
    if (!isReadOnly() && isRequired())
        _labelColor = kRequiredLabelColor;
    else if (isReadOnly())
        _labelColor = kReadOnlyColor;
}

std::string SelectFieldState::label() const
{
    const std::string label = _description.eLabel.value_or(_description.eName.value_or(""));
    return !isReadOnly() && isRequired() ? starredLabel(label) : label;
}

std::string SelectFieldState::fieldValue() const
{
    const auto& definition = _description.entityFormField;
    // Once marked changed, the definition decides even without a text: the value is then empty,
    // not eValue.
    if (definition && definition->isValueChanged)
        return definition->textEditingController.value_or("");
    if (!_description.eValue)
        return "";
    const Json& value = *_description.eValue;
    return value.is_string() ? value.get<std::string>() : textForm(value);
}

const std::optional<Json>& SelectFieldState::list() const
{
    const auto& definition = _description.entityFormField;
    // Returns a reference into _description, so it must not be kept across update().
    return definition && hasChoices(definition->selectList) ? definition->selectList : _description.selectList;
}

std::vector<SelectChoice> SelectFieldState::choices() const
{
    return choicesOf(list());
}

std::optional<std::string> SelectFieldState::listNote() const
{
    return list() ? LovCache::noteOf(*list()) : std::nullopt;
}

std::optional<std::size_t> SelectFieldState::selectedIndex() const
{
    const std::string value = fieldValue();
    // The text "null" stands for no value and is never looked up among the choices.
    if (value == "null")
        return std::nullopt;
    const std::string key = trimmed(value);
    const auto all = choices();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Both sides are trimmed, so " 10 " finds "10". If two stored values become equal by
        // trimming, the first one wins.
        if (all[i].value == key)
            return i;
    }
    return std::nullopt;
}

std::vector<SelectChoice> SelectFieldState::offeredChoices() const
{
    const auto selected = selectedIndex();
    // Without a matching choice, even a read-only field offers the whole list; pick() then ignores
    // what is chosen.
    if (isReadOnly() && selected)
        return {choices()[*selected]};
    return choices();
}

SelectFieldState::Pick SelectFieldState::pick(const std::string& value)
{
    // Taken before the definition is written below, since that changes what fieldValue() returns.
    const bool selected = selectedIndex().has_value();
    if (isReadOnly())
        return {selected ? SelectPickResult::refused : SelectPickResult::ignored, std::nullopt};
    auto& definition = _description.entityFormField;
    // With neither a selected choice nor a definition the pick is dropped; the default Pick means
    // ignored.
    if (!selected && !definition)
        return {};
    const std::string text = trimmed(value);
    if (definition) {
        definition->isValueChanged = true;
        definition->textEditingController = text;
    }
    // The definition is copied into the edit only after it was marked, so the edit carries the new
    // text and the changed flag.
    return {SelectPickResult::applied,
            FieldEdit{.kind = FieldEditKind::picked,
                      .fieldName = _description.eName.value_or(""),
                      .definition = definition,
                      .text = text,
                      .valueChanged = true}};
}

bool SelectFieldState::offersViewAsText() const
{
    if (!StringExtension::isNotNull(fieldValue()))
        return true;
    const auto& definition = _description.entityFormField;
    const auto flag = [](const std::optional<bool>& value) { return value.value_or(false); };
    // A field with a value needs all three flags off: the description's isReadOnly and the
    // definition's isDisabled and isReadonly.
    return !isReadOnly() && !(definition && (flag(definition->isDisabled) || flag(definition->isReadonly)));
}

FieldDescription SelectFieldState::textFieldDescription() const
{
    FieldDescription text = _description;
    text.inputType = InputType::textField;
    text.selectList.reset();
    text.resultDisplayType.reset();
    // A choice shows by its words; what the user types in their place is the new value.
    const auto selected = selectedIndex();
    // With value "10" labelled "Open" the input starts with "Open"; a value matching no choice is
    // shown as it is.
    const std::string shown = selected ? choices()[*selected].label : fieldValue();
    text.controller = shown;
    // The definition's text is set as well, but its changed flag is left alone, so switching the
    // view does not count as an edit. This is a copy; the select's own state stays as it was.
    if (text.entityFormField)
        text.entityFormField->textEditingController = shown;
    return text;
}

std::optional<std::string> SelectFieldState::validationError() const
{
    // A value outside the choices counts as missing too: "99" fails when the list has only "10"
    // and "20".
    if (isRequired() && !selectedIndex())
        return requiredError(label());
    return std::nullopt;
}

}  // namespace plexar
