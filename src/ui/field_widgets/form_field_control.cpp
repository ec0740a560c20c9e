#include "ui/field_widgets/form_field_control.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/fields/field_look.h"
#include "ui/common/material_icons.h"
#include "ui/common/shell_colors.h"
#include "ui/common/text_styles.h"
#include "ui/common/window_device.h"

namespace plexar {
namespace {

constexpr Argb kErrorColor = 0xFFD32F2F;  // red, shade 700
// The thin strokes of a label's small text rarely show their full colour: its colour reads
// with a margin.
constexpr double kLabelContrast = kTextContrast + 0.5;

// A text colour of the field's look where it reads on the page and on a form's section,
// whatever the scheme: a shade of it otherwise.
QColor readableColor(const ColorScheme& scheme, Argb color)
{
    return QColor::fromRgba(readableOnPageAndSurface(shellColors(scheme), color, kLabelContrast));
}

// Draws the text (or the line) of `widget` in `color`. A palette, not a style sheet: a
// field is made many times over in a form.
void drawIn(QWidget& widget, const QColor& color)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::WindowText, color);
    widget.setPalette(colours);
}

}  // namespace

FormFieldControl::FormFieldControl(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _defaultFontSize(windowDevice(parent).defaultFontSize)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

FieldLayout FormFieldControl::layoutFor(bool tableCell, const QWidget* parent)
{
    if (tableCell)
        return FieldLayout::tableCell;
    return windowDevice(parent).deviceWidth.value_or(0) > kWideLayoutWidth ? FieldLayout::labelBeside
                                                                            : FieldLayout::labelAbove;
}

void FormFieldControl::place(FieldLayout layout, QWidget* input)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // An input of fixed or limited width keeps its actions beside it and leaves the rest
    // of the line empty.
    const bool narrowInput = input->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed ||
                             input->maximumWidth() < QWIDGETSIZE_MAX;
    _inputRow = new QHBoxLayout;
    _inputRow->setContentsMargins(0, 0, 0, 0);
    _inputRow->addWidget(input, 1);
    setFocusProxy(input);  // focusing the field, as a table does with its cell editor, focuses the input
    auto* line = new QHBoxLayout;
    if (layout != FieldLayout::tableCell) {
        _label = new QLabel(this);
        _label->setObjectName(QStringLiteral("fieldLabel"));
        _screens.textStyles().smallText.applyTo(*_label);
        _label->setWordWrap(true);
    }
    if (layout == FieldLayout::labelBeside) {
        _label->setFixedWidth(int(kLabelBoxWidth));
        line->addWidget(_label);
        line->addSpacing(8);
    } else if (_label) {
        column->addWidget(_label);
    }
    line->addLayout(_inputRow, narrowInput ? 0 : 1);
    if (narrowInput)
        line->addStretch(1);
    column->addLayout(line);
    _error = new QLabel(this);
    _error->setObjectName(QStringLiteral("fieldError"));
    drawIn(*_error, readableColor(_screens.colorScheme(), kErrorColor));
    _error->hide();
    column->addWidget(_error);
    if (layout != FieldLayout::tableCell) {
        auto* rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Plain);
        drawIn(*rule, QColor::fromRgba(kTextLabelColor));
        column->addWidget(rule);
    }
}

void FormFieldControl::setLabel(const std::string& text, Argb color)
{
    if (!_label)
        return;
    _label->setText(QString::fromStdString(text));
    drawIn(*_label, readableColor(_screens.colorScheme(), color));
}

void FormFieldControl::showError(const std::optional<std::string>& error)
{
    if (!_error)
        return;
    _error->setText(error ? QString::fromStdString(*error) : QString());
    _error->setVisible(error.has_value());
}

void FormFieldControl::replaceBy(QWidget* other)
{
    for (auto* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->hide();
    other->setParent(this);
    layout()->addWidget(other);
    other->show();
}

QString FormFieldControl::labelText() const
{
    return _label ? _label->text() : QString();
}

QString FormFieldControl::errorText() const
{
    return _error && !_error->isHidden() ? _error->text() : QString();
}

QToolButton* fieldActionButton(const QString& iconName, const QString& toolTip, double size, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(iconName);
    button->setAutoRaise(true);
    button->setIcon(MaterialIcons::icon(iconName, QColor::fromRgba(kTextLabelColor), int(size)));
    button->setIconSize(QSize(int(size), int(size)));
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace plexar
