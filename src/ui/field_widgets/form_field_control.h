#pragma once
// The shared frame of the field controls: the label beside the input on a wide screen
// (a box 180 wide), above it otherwise, none in a table cell; the input; the text of a
// failed check below it; a thin line under the whole field. Focusing the field focuses
// its input. Label and error keep their colours where these read in the selected scheme.
#include <QWidget>
#include <optional>
#include <string>

#include "core/util/argb.h"
#include "ui/common/screen_context.h"

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace plexar {

enum class FieldLayout { tableCell, labelBeside, labelAbove };

class FormFieldControl : public QWidget {
    Q_OBJECT
public:
    // The field's check: the error text, shown below the input, or none.
    virtual std::optional<std::string> validate() { return std::nullopt; }

    QString labelText() const;
    QString errorText() const;

protected:
    FormFieldControl(const ScreenContext& screens, QWidget* parent);

    // Beside on a device wider than 900, above otherwise; alone in a table cell.
    static FieldLayout layoutFor(bool tableCell, const QWidget* parent);
    // Lays the field out once, with the input and the actions that end it.
    void place(FieldLayout layout, QWidget* input);
    void setLabel(const std::string& text, Argb color);
    void showError(const std::optional<std::string>& error);
    // Hides the whole field and shows `other` in its place.
    void replaceBy(QWidget* other);
    // The row that holds the input and its actions.
    QHBoxLayout* inputRow() const { return _inputRow; }
    double defaultFontSize() const { return _defaultFontSize; }
    // What the field was built with: its look, its scanner, its dialogs.
    const ScreenContext& screens() const { return _screens; }

private:
    ScreenContext _screens;
    QLabel* _label = nullptr;
    QLabel* _error = nullptr;
    QHBoxLayout* _inputRow = nullptr;
    double _defaultFontSize;
};

// A small icon button at the end of an input.
QToolButton* fieldActionButton(const QString& iconName, const QString& toolTip, double size, QWidget* parent);

}  // namespace plexar
