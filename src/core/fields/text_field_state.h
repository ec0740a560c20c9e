#pragma once
// The text control's state, kept for the life of the control: its resolved flags, its
// label, its height for long texts, its required check and what it hands on when the
// user leaves it. Read-only and locked, once set, stay set; the height never shrinks.
//
//   TextFieldState state(description);
//   state.update(description, /*wideScreen*/ false);
//   state.noteText(text);               // at every change of the text
//   FieldEdit edit = state.leave(text); // when the user leaves the field
#include <cstddef>
#include <optional>
#include <string>

#include "fields/field_description.h"
#include "fields/field_edit.h"
#include "fields/field_look.h"
#include "util/argb.h"

namespace plexar {

class TextFieldState {
public:
    static constexpr double kStartHeightFactor = 3.0;
    static constexpr std::size_t kCharactersPerLine = 40;

    explicit TextFieldState(const FieldDescription& description);

    // Takes a new description: flags, label and colours. Called before every drawing.
    void update(const FieldDescription& description, bool wideScreen);

    // The text shown when the control is made: the definition's text, else the caller's,
    // else the initial value; "null" and missing texts show empty.
    std::string startText() const;

    // The lines a text takes (1 to 4) and the field's height in default font sizes; the
    // height grows for long texts and long maximum lengths and never shrinks.
    int noteText(const std::string& text);
    double heightFactor() const { return _heightFactor; }

    // The user typed: the definition is marked changed unless the field is read-only.
    void typed(const std::string& text);

    // The edit for leaving the field: the text written when the user changed it since the
    // control was made or last left (a definition changed before, by a save that landed
    // since, say, is not changed again by passing through), and always the formula. A
    // read-only field never writes its text.
    FieldEdit leave(const std::string& text);

    // What to type in place of a text the user typed that the field's kind cannot read (a
    // number field's "12,5"; util/typed_field_texts.h); none for any other text.
    std::optional<std::string> typingError(const std::string& text) const;
    // For a required field left empty, the shown label followed by " is required "; else
    // the typing error.
    std::optional<std::string> validationError(const std::string& text) const;

    bool isReadOnly() const { return _isReadOnly; }
    bool isLocked() const { return _isLocked; }
    bool labelBeside() const { return _labelBeside; }
    bool isCompact() const { return _isCompact; }
    // The camera action: only for editable, unlocked fields outside table cells.
    bool offersScanner() const { return !_isReadOnly && !_isCompact && !_isLocked; }
    const std::string& label() const { return _label; }
    Argb labelColor() const { return _labelColor; }
    Argb textColor() const { return _textColor; }
    double fontFactor() const { return _fontFactor; }

private:
    bool _isCompact = false;
    bool _isReadOnly = false;
    bool _isRequired = false;
    bool _isLocked = false;
    bool _labelBeside = false;
    bool _typedSinceLeft = false;
    std::string _fieldName;
    std::string _label;
    std::optional<Json> _initialValue;
    std::optional<MenuFormField> _definition;
    std::optional<std::string> _formName;
    std::optional<std::int64_t> _rowIndex;
    std::optional<std::int64_t> _maxLength;
    std::optional<std::string> _callerText;
    InputType _kind = InputType::textField;
    Argb _labelColor = kTextLabelColor;
    Argb _textColor = kBlack;
    double _fontFactor = 0.9;
    double _heightFactor = kStartHeightFactor;
};

}  // namespace plexar
