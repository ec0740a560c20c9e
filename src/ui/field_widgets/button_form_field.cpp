/*
 * Draws a button field as a raised button or a link and runs its action on a click. The
 * constructor reads the text, type and read-only state once from the field state and turns them
 * into a style sheet and margins. A click then goes through pressed, which asks the same state
 * whether it may go on, whether the user must confirm, and last of all to run.
 */
#include "ui/field_widgets/button_form_field.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "ui/common/argb_color.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {
namespace {

constexpr int kMinimumWidth = 400;
constexpr QRgb kLinkColor = 0xFF2196F3;       // blue
constexpr QRgb kDisabledFill = 0x8A000000;    // black at 54 %

QString buttonStyle(ButtonType type, double fontSize, const ColorScheme& scheme)
{
    if (type == ButtonType::href)
        return QStringLiteral("QPushButton { color: %1; border: none; text-align: left; background: transparent; }"
                              "QPushButton:disabled { color: black; }")
            .arg(QColor::fromRgb(kLinkColor).name());
    // Black or white, whichever reads better on the scheme's button colour (black on orange).
    const QColor fill = QColor::fromRgba(scheme.button);
    // The sizes grow with the font: at size 14 the button is at least 35 px high and 112 px wide.
    // HexArgb keeps the alpha of the disabled fill, which a plain name() would drop, leaving solid
    // black.
    return QStringLiteral("QPushButton { color: %5; background: %1; min-height: %2px; min-width: %3px;"
                          " border-radius: 4px; }"
                          "QPushButton:disabled { background: %4; }")
        .arg(fill.name())
        .arg(int(2.5 * fontSize))
        .arg(int(8 * fontSize))
        .arg(QColor::fromRgba(kDisabledFill).name(QColor::HexArgb), textColorOn(fill).name());
}

}  // namespace

ButtonFormField::ButtonFormField(const ScreenContext& screens, const FieldDescription& description, QWidget* parent)
    : FormFieldControl(screens, parent), _state(description), _button(new QPushButton(this))
{
    _button->setObjectName(QStringLiteral("fieldButton"));
    _button->setText(QString::fromStdString(_state.text()));
    _button->setEnabled(!_state.isReadOnly());
    _button->setFlat(_state.buttonType() == ButtonType::href);
    _button->setStyleSheet(buttonStyle(_state.buttonType(), defaultFontSize(), screens.colorScheme()));
    _button->setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    // At font size 14 a link gets 7 above and below and nothing at the sides, so its text starts
    // at the field's left edge; a raised button gets 14 all round.
    const int margin = int(_state.buttonType() == ButtonType::href ? defaultFontSize() / 2 : defaultFontSize());
    column->setContentsMargins(_state.buttonType() == ButtonType::href ? 0 : margin, margin,
                               _state.buttonType() == ButtonType::href ? 0 : margin, margin);
    column->addWidget(_button);
    setMinimumWidth(kMinimumWidth);
    connect(_button, &QPushButton::clicked, this, &ButtonFormField::pressed);
}

void ButtonFormField::pressed()
{
    // Comes before the question, so a field that cannot be pressed opens no dialog.
    if (!_state.canPress())
        return;
    // The dialog opens only when the field asks for it. Any answer but Yes shows the cancel notice
    // and leaves the action unrun.
    if (_state.needsConfirmation() &&
        QorDialog::confirmAction(this, QString::fromUtf8(ButtonFieldState::kConfirmTitle),
                                 QString::fromStdString(_state.confirmationQuestion())) != UserAction::Yes) {
        customSnackBar(screens().textStyles(), this, QString::fromStdString(_state.cancelNotice()),
                       QColor::fromRgba(kCancelledBlueGrey));
        return;
    }
    _state.run();
}

}  // namespace plexar
