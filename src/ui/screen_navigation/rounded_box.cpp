/*
 * Works out one colour when the box is built and paints the icon and the label with it, and the
 * border too unless a background image shows. Sizes all follow from the default font size of the
 * device's metrics. Mouse and keyboard end in the same stored tap, which may be empty; the box
 * then still takes the event but does nothing.
 */
#include "ui/screen_navigation/rounded_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/form/form_screen_utils.h"
#include "ui/common/activation_key.h"
#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

RoundedBox::RoundedBox(RoundedBoxFields fields, const ColorScheme& scheme, const DeviceDetails& device,
                       QWidget* parent)
    : QFrame(parent), _name(fields.name), _onTap(std::move(fields.onTap))
{
    const auto metrics = ScreenMetrics::of(device);
    // Both conditions count: an index without the multi-colour setting, or the setting without an
    // index, gives the header colour.
    const Argb argb = fields.index && fields.useMultiColorTheme ? FormScreenUtils::getTextColor(*fields.index)
                                                                : scheme.headerBg;
    // The box's icon and name stand on the page: in its colour, or the shade of it that reads there.
    const ShellColors shell = shellColors(scheme);
    _color = toQColor(readableOnPageAndSurface(shell, drawnOver(argb, shell.page), kTextContrast));
    // Over a background image the border keeps the unadjusted colour at half opacity, while icon
    // and name stay with the readable shade.
    const QColor border = fields.showBackGroundImage ? withOpacity(argb, 0.5) : _color;
    setObjectName(QStringLiteral("roundedBox"));
    // The id selector keeps the border off the child labels, which a bare declaration would reach
    // as well. HexArgb carries the alpha of the half-transparent border; the plain name would drop
    // it.
    setStyleSheet(QStringLiteral("#roundedBox { border: 1px solid %1; border-radius: 5px; }")
                      .arg(border.name(QColor::HexArgb)));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(_name);

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    const int iconSize = static_cast<int>(3 * metrics.defaultFontSize);
    auto* icon = new QLabel(this);
    icon->setPixmap(styleVariantIcon(fields.icon, _color, iconSize).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);

    auto* label = new QLabel(this);
    QFont font = label->font();
    font.setPixelSize(static_cast<int>(metrics.defaultFontSize));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setContentsMargins(8, 0, 8, 0);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(_color.name()));
    // At most two lines, the rest cut with an ellipsis.
    const QFontMetrics fm(font);
    label->setFixedHeight(fm.lineSpacing() * 2);
    // The text is measured as one line as long as both: ten font sizes per line, less the 8 pixel
    // margins on each side of the two lines. With a font size of 14 that is 140 * 2 - 32 = 248
    // pixels.
    label->setText(fm.elidedText(_name, Qt::ElideRight, static_cast<int>(10 * metrics.defaultFontSize) * 2 - 32));
    label->setToolTip(_name);
    column->addWidget(label);
}

void RoundedBox::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // The release arrives here even when the pointer has left the box, so the position is checked:
    // dragging off before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

void RoundedBox::keyPressEvent(QKeyEvent* event)
{
    if (!isActivationKey(*event))
        return QFrame::keyPressEvent(event);
    // Accepted before the tap runs, so that the key does not travel on to the parent widget.
    event->accept();
    if (_onTap)
        _onTap();
}

}  // namespace plexar
