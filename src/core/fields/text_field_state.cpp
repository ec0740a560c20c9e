/*
 * Resolves a field description into what a text control shows, and collects what its user types.
 * The constructor fixes the compact flag and the first value; update then reworks flags, label and
 * colours and stores the names and the kind of input that leave and the two checks use, so it has
 * to run before them. Typing is tracked twice: by the definition's change mark, which update
 * carries along, and by a flag that leave clears.
 */
#include "fields/text_field_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "util/string_extension.h"
#include "util/typed_field_texts.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr double kMaxLines = 4;
// A maximum length has to exceed this to raise the height of a short text: 300 still gives one
// line, 350 gives 3.5.
constexpr std::int64_t kLongMaxLength = 300;

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t characterCount(const std::string& text)
{
    return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

bool isTrue(const std::optional<bool>& flag)
{
    return flag.value_or(false);
}

}  // namespace

TextFieldState::TextFieldState(const FieldDescription& description)
    : _isCompact(description.isTableCell()),
      _initialValue(description.eValue),
      _definition(description.entityFormField)
{}

void TextFieldState::update(const FieldDescription& description, bool wideScreen)
{
    _fieldName = description.eName.value_or("");
    _formName = description.formName;
    _rowIndex = description.rowIndex;
    _maxLength = description.maxLength;
    _callerText = description.controller;
    _kind = description.inputType.value_or(InputType::textField);
    if (description.entityFormField) {
        const bool changed = _definition && _definition->isValueChanged;
        _definition = description.entityFormField;
        // The incoming definition replaces the stored one, but a change mark already set is
        // carried over; without that, a redraw from an unmarked definition would silence the
        // typing check and the edit's changed flag.
        _definition->isValueChanged = _definition->isValueChanged || changed;
    }
    if (_definition && isTrue(_definition->isDisabled))
        _isLocked = _isReadOnly = true;
    // Skipped once the field is read-only, so no later description can make it editable again.
    if (!_isReadOnly) {
        if (description.formHeader && isTrue(description.formHeader->formReadOnly)) {
            _isLocked = _isReadOnly = true;
        } else {
            // What the description says wins, even an explicit false; the definition's flag counts
            // only when the description says nothing.
            _isReadOnly = description.isReadOnly.value_or(_definition && isTrue(_definition->isReadonly));
        }
    }
    _isRequired = isTrue(description.isRequired);
    _label = _isCompact ? "" : description.eLabel.value_or(_fieldName);

    _labelBeside = _labelBeside || wideScreen;
    _fontFactor = wideScreen ? 0.85 : 0.9;
    if (!_isReadOnly) {
        _labelColor = kTextLabelColor;
        _textColor = kBlack;
        if (_isRequired)
            _label = starredLabel(_label) + " ";
    } else {
        _labelColor = kTextReadOnlyLabelColor;
        _textColor = kReadOnlyColor;
        if (_isCompact)
            _fontFactor = 0.85;
    }
}

std::string TextFieldState::startText() const
{
    // A definition's text is taken even when it is empty; the caller's text serves only where the
    // definition has none.
    std::optional<std::string> text =
        _definition && _definition->textEditingController ? _definition->textEditingController : _callerText;
    if (_initialValue && _definition) {
        const bool emptyController = text && text->empty();
        if (emptyController || (!StringExtension::isNotNull(text) && !_definition->isValueChanged))
            text = textForm(*_initialValue);
    }
    return StringExtension::isNotNull(text) ? *text : "";
}

int TextFieldState::noteText(const std::string& text)
{
    const std::size_t characters = characterCount(text);
    double lines = 1;
    // 100 characters give 2.5 lines, so the height factor rises to 10 and 3 is returned; from 160
    // characters on it stays at 4 lines and a factor of 16.
    if (characters > kCharactersPerLine)
        lines = double(characters) / double(kCharactersPerLine);
    else if (_maxLength && *_maxLength > kLongMaxLength)
        lines = double(*_maxLength) / 100.0;
    lines = std::min(lines, kMaxLines);
    if (lines > 1)
        _heightFactor = std::max(_heightFactor, 4 * lines);
    return int(std::ceil(lines));
}

void TextFieldState::typed(const std::string& text)
{
    if (_isReadOnly)
        return;
    if (_definition) {
        _definition->textEditingController = text;
        _definition->isValueChanged = true;
    }
    _typedSinceLeft = true;
}

FieldEdit TextFieldState::leave(const std::string& text)
{
    // Reading the flag also clears it, so leaving again without typing reports no change although
    // the definition stays marked.
    const bool typedHere = std::exchange(_typedSinceLeft, false);
    return FieldEdit{.kind = FieldEditKind::leftText,
                     .fieldName = _fieldName,
                     .definition = _definition,
                     .text = text,
                     .valueChanged = !_isReadOnly && _definition && _definition->isValueChanged && typedHere,
                     .readOnly = _isReadOnly,
                     .formName = _formName,
                     .rowIndex = _rowIndex};
}

std::optional<std::string> TextFieldState::typingError(const std::string& text) const
{
    // Values that were loaded, not typed, are not checked.
    if (_isReadOnly || !_definition || !_definition->isValueChanged)
        return std::nullopt;
    return typingHint(_kind, text);
}

std::optional<std::string> TextFieldState::validationError(const std::string& text) const
{
    if (_isRequired && text.empty())
        return requiredError(_label);
    return typingError(text);
}

}  // namespace plexar
