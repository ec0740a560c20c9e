#pragma once
// The select control's state: the choices it offers, the one it shows selected, what a
// pick does, and the switch to a plain text input ("View as text field"). A read-only
// field never writes: a pick on it is refused with a message or ignored.
#include <optional>
#include <string>
#include <vector>

#include "fields/field_description.h"
#include "fields/field_edit.h"
#include "util/argb.h"

namespace plexar {

struct SelectChoice {
    std::string value;  // the stored value, trimmed
    std::string label;  // the shown text, trimmed

    bool operator==(const SelectChoice&) const = default;
};

enum class SelectPickResult { applied, refused, ignored };

class SelectFieldState {
public:
    static constexpr const char* kRefusedTitle = "Action not allowed";
    static constexpr const char* kRefusedMessage =
        "Read only field.\nEither you are not allowed to change the field or you don't have the "
        "necessary authority to change the value";
    static constexpr const char* kViewAsText = "View as text field";

    explicit SelectFieldState(FieldDescription description);

    // Takes a new description; the definition keeps a pick made in this control.
    void update(FieldDescription description);

    // The value: the definition's text once it is marked changed, else the given value.
    std::string fieldValue() const;
    // The definition's choices when it has any, else the description's, in their order.
    std::vector<SelectChoice> choices() const;
    // What the list says of itself when a bound cut it short (backend/lov/lov_cache.h): it
    // is no choice.
    std::optional<std::string> listNote() const;
    // The position among choices() of the value, trimmed; none for "null" and unknown values.
    std::optional<std::size_t> selectedIndex() const;
    // A read-only field with a selected value offers that choice alone.
    std::vector<SelectChoice> offeredChoices() const;

    // Applies a pick of a stored value: the edit to hand on when it is applied.
    struct Pick {
        SelectPickResult result = SelectPickResult::ignored;
        std::optional<FieldEdit> edit;
    };
    Pick pick(const std::string& value);

    bool offersViewAsText() const;
    // The description of the text input that replaces the drop-down: the same field,
    // showing the current value (a choice by its words), so that an edit there is recorded
    // like any text.
    FieldDescription textFieldDescription() const;

    std::optional<std::string> validationError() const;

    bool isReadOnly() const { return _description.isReadOnly.value_or(false); }
    std::string label() const;
    Argb labelColor() const { return _labelColor; }

private:
    // The definition's list when it has choices, else the description's.
    const std::optional<Json>& list() const;
    bool isRequired() const { return _description.isRequired.value_or(false); }

    FieldDescription _description;
    Argb _labelColor = kBlack;
};

}  // namespace plexar
