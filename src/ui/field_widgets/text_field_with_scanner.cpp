/*
 * Ties a plain text editor to a TextFieldState and sizes it by the line count the state gives.
 * Typing only informs the state; the text goes to the sink when the focus leaves or a scan fills
 * the field. The outcome comes back to showOutcome(), where a list-of-values pick ends too, and
 * can replace the text, announce texts for other fields, show a message or report an error.
 */
#include "ui/field_widgets/text_field_with_scanner.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

#include "core/fields/field_look.h"
#include "ui/common/error_boundary.h"
#include "ui/common/snack_bar.h"
#include "ui/common/window_device.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/scan_input.h"
#include "ui/field_widgets/text_field_lookups.h"

namespace plexar {
namespace {

// Qt calls the main key Return and the one on the number pad Enter.
bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

TextFieldWithScanner::TextFieldWithScanner(const ScreenContext& screens, const FieldDescription& description,
                                           std::shared_ptr<FieldEditSink> sink, QWidget* parent)
    : FormFieldControl(screens, parent),
      _state(description),
      _sink(std::move(sink)),
      _editor(new QPlainTextEdit(this)),
      _layout(layoutFor(description.isTableCell(), parent))
{
    // The state has to know the layout before the font, colours, label and height are taken from
    // it below.
    _state.update(description, _layout == FieldLayout::labelBeside);
    _editor->setObjectName(QStringLiteral("fieldText"));
    _editor->setPlainText(QString::fromStdString(_state.startText()));
    _editor->setReadOnly(_state.isReadOnly());
    // Otherwise Tab would type a tab character and the focus would stay in the editor.
    _editor->setTabChangesFocus(true);
    _editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    _editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = _editor->font();
    font.setPixelSize(int(defaultFontSize() * _state.fontFactor()));
    _editor->setFont(font);
    // On white in every scheme, in the field's text colour; the theme draws its edge.
    QPalette colours = _editor->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, QColor::fromRgba(_state.textColor()));
    _editor->setPalette(colours);
    // QPlainTextEdit has no signal for the end of editing, so leaving is seen through its focus
    // events.
    _editor->installEventFilter(this);
    place(_layout, _editor);
    setLabel(_state.label(), _state.labelColor());
    _lookups = new TextFieldLookups(
        screens, description, _sink, this, [this] { return _state.leave(text().toStdString()); },
        [this](const FieldEditOutcome& outcome) { showOutcome(outcome); });
    _lookups->addTo(*inputRow(), _state, 1.3 * defaultFontSize());
    if (_state.offersScanner()) {
        _scan = fieldActionButton(QStringLiteral("camera_alt"), tr("Scan"), 1.3 * defaultFontSize(), this);
        inputRow()->addWidget(_scan, 0, Qt::AlignTop);
        inputRow()->addSpacing(int(defaultFontSize()));
        connectScanner(screens, *_scan, *_editor, [this](const QString& scanned) { fillScanned(scanned); });
    }
    fitHeight();
    showError(_state.typingError(text().toStdString()));  // a text typed before, still to be mended
    // textChanged also fires for setPlainText(), so connecting only now keeps the starting text
    // from counting as typed.
    connect(_editor, &QPlainTextEdit::textChanged, this, &TextFieldWithScanner::textEdited);
}

QString TextFieldWithScanner::text() const
{
    return _editor->toPlainText();
}

std::optional<std::string> TextFieldWithScanner::validate()
{
    const auto error = _state.validationError(text().toStdString());
    showError(error);
    return error;
}

bool TextFieldWithScanner::eventFilter(QObject* watched, QEvent* event)
{
    // The focus also goes out when another window takes it, so left() can run several times while
    // the user works on one text.
    if (watched == _editor && event->type() == QEvent::FocusOut)
        left();
    // The type test must stay ahead of the cast, which holds only for key events. Outside a table
    // cell, a text shown on two or more lines lets Enter through to the editor.
    if (watched == _editor && event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event)) &&
        (_layout == FieldLayout::tableCell || _lines == 1)) {
        // A one-line text takes no line break. In a table cell Enter ends the cell's edit:
        // the key goes on to the table, which closes the editor.
        if (_layout == FieldLayout::tableCell)
            event->ignore();
        // True keeps the key from the editor in both cases. A key left accepted stops here, while
        // an ignored one is offered by Qt to the parent widget.
        return true;
    }
    return FormFieldControl::eventFilter(watched, event);
}

void TextFieldWithScanner::textEdited()
{
    _state.typed(text().toStdString());
    fitHeight();
}

void TextFieldWithScanner::fillScanned(const QString& scanned)
{
    // A read-only editor stops only the user: setPlainText() would still change its text.
    if (_state.isReadOnly())
        return;
    _editor->setPlainText(scanned);  // marks the definition changed, as typing does
    left();                          // the focus may never come back: hand the text on now
}

void TextFieldWithScanner::left()
{
    showError(_state.typingError(text().toStdString()));  // the text goes on, to be mended
    // After giveUpTyping() the focus still goes out and leads here, so the edit is stopped before
    // the state builds it.
    if (!_sink || _givenUp)
        return;
    _sink->send(_state.leave(text().toStdString()), this,
                [this](const FieldEditOutcome& outcome) { showOutcome(outcome); });
}

void TextFieldWithScanner::showFilledText(const QString& text)
{
    {
        // The blocker keeps textEdited() from running, so its two steps follow by hand below;
        // listeners hear textReplaced() instead, once the text and height are settled.
        const QSignalBlocker quiet(_editor);
        _editor->setPlainText(text);
    }
    _state.typed(text.toStdString());
    fitHeight();
    emit textReplaced();
}

void TextFieldWithScanner::showOutcome(const FieldEditOutcome& outcome)
{
    // No text leaves the field as it is, while an empty one clears it.
    if (outcome.text)
        showFilledText(QString::fromStdString(*outcome.text));
    // Other fields are not touched from here: whoever listens finds them by key.
    for (const auto& [key, text] : outcome.otherTexts)
        emit otherFieldFilled(QString::fromStdString(key), QString::fromStdString(text));
    if (outcome.message)
        customSnackBar(screens().textStyles(), this, QString::fromStdString(outcome.message->text),
                       QColor::fromRgba(outcome.message->color));
    if (outcome.error)
        ErrorBoundary::reportError(*outcome.error);
}

// Narrow screens give the field its height factor in font sizes; otherwise the field is
// one input high, or as high as the lines its text takes.
void TextFieldWithScanner::fitHeight()
{
    // The count kept here also decides what Enter does in eventFilter(), so a change of text has
    // to be followed by this method.
    _lines = _state.noteText(text().toStdString());
    const QFontMetrics metrics(_editor->font());
    // The document margin counts twice, above and below, plus 4 pixels. A margin of 4 gives 12, so
    // two lines of 20 pixels need 52.
    const int frame = 2 * int(_editor->document()->documentMargin()) + 4;
    const int linesHigh = _lines * metrics.lineSpacing() + frame;
    if (_layout == FieldLayout::labelAbove)
        _editor->setFixedHeight(std::max(linesHigh, int(defaultFontSize() * _state.heightFactor())));
    else
        _editor->setFixedHeight(std::max(linesHigh, int(defaultFontSize() * kInputFieldHeightFactor)));
}

}  // namespace plexar
