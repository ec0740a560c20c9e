#pragma once
// The control of every text-like field: a multi-line text that grows for long values,
// its label, and a camera action that fills the field from a scanned code (without a
// camera it says so; Tab passes it by, see ui/field_widgets/scan_input.h); a field with a
// list-of-values path also offers its lookups (ui/field_widgets/text_field_lookups.h). Leaving
// the field hands the text on, when the user changed it, and runs the field's formula; a
// number field shows below a typed text it cannot read what to type instead.
// Enter adds no line to a text shown on one line, and ends the edit of a table cell.
#include <QString>
#include <memory>

#include "core/fields/text_field_state.h"
#include "ui/field_widgets/form_field_control.h"

class QPlainTextEdit;
class QToolButton;

namespace plexar {

class FieldEditSink;
class TextFieldLookups;

class TextFieldWithScanner final : public FormFieldControl {
    Q_OBJECT
public:
    static constexpr const char* kScanTitle = "Scanner not available";
    static constexpr const char* kScanMessage = "No camera was found on this computer.";

    // `sink` may be none: the field then shows and checks its text and writes nothing.
    TextFieldWithScanner(const ScreenContext& screens, const FieldDescription& description,
                         std::shared_ptr<FieldEditSink> sink, QWidget* parent = nullptr);

    std::optional<std::string> validate() override;

    QString text() const;
    QPlainTextEdit* editor() const { return _editor; }
    QToolButton* scanButton() const { return _scan; }
    TextFieldLookups* lookups() const { return _lookups; }
    // The lines the text shows, 1 to 4.
    int shownLines() const { return _lines; }
    // Shows the text its field took by an edit of another field (a pick there), as a
    // pick of its own would.
    void showFilledText(const QString& text);
    // The typing given up, as Escape gives up the edit of a table cell: leaving the field
    // from now on hands nothing on.
    void giveUpTyping() { _givenUp = true; }

signals:
    // The field shows a text that its edit brought back rather than one typed: a pick from
    // its list of values, or what the edit left of the typed text.
    void textReplaced();
    // A pick in this field filled another field of its record (by key) with that text.
    void otherFieldFilled(const QString& key, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textEdited();
    void left();
    void showOutcome(const FieldEditOutcome& outcome);
    void fillScanned(const QString& scanned);
    void fitHeight();

    TextFieldState _state;
    std::shared_ptr<FieldEditSink> _sink;
    QPlainTextEdit* _editor;
    QToolButton* _scan = nullptr;
    TextFieldLookups* _lookups;
    FieldLayout _layout;
    int _lines = 1;
    bool _givenUp = false;
};

}  // namespace plexar
