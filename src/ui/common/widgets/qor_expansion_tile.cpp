/*
 * Folds a block of children in and out under a header row. A click or key on the header reaches
 * toggle through the event filter; toggle flips the open state and starts the animation, whose
 * values go to applyProgress. From that one progress value follow the height of the clip box, the
 * turn of the arrow and the colours. The state at construction comes from the page storage or the
 * fields, and showOpen sets the open state without the animation.
 */
#include "ui/common/widgets/qor_expansion_tile.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/common/activation_key.h"
#include "ui/common/argb_color.h"
#include "ui/common/widgets/page_storage.h"
#include "ui/common/widgets/turning_icon.h"

namespace plexar {
namespace {

constexpr int kIconSize = 12;

// The ease-in curve: slow start, full speed at the end.
QEasingCurve easeIn()
{
    // Progress itself runs evenly and is eased where it is used: halfway, at 0.5, the curve gives
    // about 0.315, so a block 200 high shows 63 pixels.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    return curve;
}

QColor mix(const QColor& from, const QColor& to, double t)
{
    const auto lerp = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

// Holds the block vertically centred and clips it to its own, scaled, height.
class ClipBox final : public QWidget {
public:
    explicit ClipBox(QWidget* block, QWidget* parent) : QWidget(parent), _block(block)
    {
        _block->setParent(this);
        // The fixed height policy holds the layout to the scaled height, so what lies below the
        // tile moves along as it unfolds.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void setFactor(double factor)
    {
        _factor = factor;
        updateGeometry();
        placeBlock();
    }
    QSize sizeHint() const override
    {
        return {_block->sizeHint().width(), qRound(blockHeight(width()) * _factor)};
    }
    // No minimum width of its own, while the height may not be squeezed below the scaled one.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    // Children that wrap (rows of fields) are as tall as the width they are given asks.
    bool hasHeightForWidth() const override { return _block->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return qRound(blockHeight(width) * _factor); }

protected:
    void resizeEvent(QResizeEvent*) override { placeBlock(); }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) {  // the children grew or shrank
            updateGeometry();
            placeBlock();
        }
        return QWidget::event(event);
    }

private:
    int blockHeight(int width) const
    {
        // Wrapping children are measured at the given width; without a width the size hint has to
        // do.
        return _block->hasHeightForWidth() && width > 0 ? _block->heightForWidth(width) : _block->sizeHint().height();
    }
    void placeBlock()
    {
        const int height = blockHeight(width());
        // The block keeps its full height and the box cuts it off: at a factor of 0.25 a block 200
        // high sits at (50 - 200) / 2 = -75 in a box of 50, which shows its middle.
        _block->setGeometry(0, (this->height() - height) / 2, width(), height);
    }

    QWidget* _block;
    double _factor = 0;
};

}  // namespace

QorExpansionTile::QorExpansionTile(QorExpansionTileFields fields, QWidget* parent)
    : QWidget(parent), _fields(std::move(fields)), _header(new QWidget(this)),
      _icon(new TurningIcon(QStringLiteral("expand_more"), kIconSize)), _block(new QWidget)
{
    auto* headerRow = new QHBoxLayout(_header);
    headerRow->setContentsMargins(16, 0, 16, 0);  // a dense list row
    // The title takes the spare width, or an empty stretch does, so the arrow stands at the right
    // edge either way.
    if (_fields.title)
        headerRow->addWidget(_fields.title, 1);
    else
        headerRow->addStretch(1);
    headerRow->addWidget(_icon);
    _header->setFixedHeight(qRound(_fields.headerHeight.value_or(kDefaultHeaderHeight)));
    _header->setCursor(Qt::PointingHandCursor);
    // A stop of the Tab order, as a button is: Return or Space opens or folds the tile.
    _header->setFocusPolicy(Qt::StrongFocus);
    _header->installEventFilter(this);

    auto* column = new QVBoxLayout(_block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Centred children keep the width they ask for rather than being stretched to the tile's.
    for (QWidget* child : _fields.children)
        column->addWidget(child, 0, Qt::AlignHCenter);
    _clip = new ClipBox(_block, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_header);
    layout->addWidget(_clip);

    _controller.setDuration(kAnimationMs);
    _controller.setStartValue(0.0);
    _controller.setEndValue(1.0);
    connect(&_controller, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyProgress(value.toDouble()); });
    connect(&_controller, &QVariantAnimation::finished, this, [this] { layoutBlock(); });

    // A stored state wins over initiallyExpanded: a tile the user closed comes back closed even if
    // it starts open by default.
    const std::optional<bool> stored =
        _fields.pageStorage ? _fields.pageStorage->readOpen(_fields.storageKey) : std::nullopt;
    _open = stored.value_or(_fields.initiallyExpanded);
    // The colours must be read before applyProgress, which puts them on the arrow and the title.
    readColors();
    applyProgress(_open ? 1.0 : 0.0);
}

bool QorExpansionTile::showsChildren() const
{
    // isHidden asks only about the clip box itself, so the answer holds while the tile or its page
    // is off screen.
    return !_clip->isHidden();
}

QColor QorExpansionTile::headerTextColor() const
{
    return mix(_closedTextColor, _openColor, easeIn().valueForProgress(_progress));
}

QColor QorExpansionTile::iconColor() const
{
    return mix(_closedIconColor, _openColor, easeIn().valueForProgress(_progress));
}

void QorExpansionTile::toggle()
{
    _open = !_open;
    _controller.stop();
    _controller.setStartValue(_progress);
    _controller.setEndValue(_open ? 1.0 : 0.0);
    // The time left is the share of the way still to go.
    _controller.setDuration(qMax(1, qRound(kAnimationMs * (_open ? 1 - _progress : _progress))));
    layoutBlock();
    _controller.start();
    if (_fields.pageStorage)
        _fields.pageStorage->writeOpen(_fields.storageKey, _open);
    // Told last, when the new state is already set and stored.
    if (_fields.onExpansionChanged)
        _fields.onExpansionChanged(_open);
}

void QorExpansionTile::showOpen()
{
    _open = true;
    // A running animation would overwrite the full progress with its next value.
    _controller.stop();
    applyProgress(1.0);
}

bool QorExpansionTile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _header)
        return QWidget::eventFilter(watched, event);
    const bool clicked = event->type() == QEvent::MouseButtonRelease
                         && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool pressed = event->type() == QEvent::KeyPress && isActivationKey(*static_cast<QKeyEvent*>(event));
    if (!clicked && !pressed)
        return QWidget::eventFilter(watched, event);
    toggle();
    // The event ends here, so the key or click does not go on to the widgets behind the header.
    return true;
}

void QorExpansionTile::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A change of theme recolours the tile where it stands, even halfway through unfolding.
    if (event->type() == QEvent::PaletteChange) {
        readColors();
        applyProgress(_progress);
    }
}

void QorExpansionTile::applyProgress(double value)
{
    // Stored first, as iconColor and headerTextColor compute from it.
    _progress = value;
    const double eased = easeIn().valueForProgress(value);
    static_cast<ClipBox*>(_clip)->setFactor(eased);
    // Half a turn from closed to open.
    _icon->setTurns(0.5 * eased);
    _icon->setColor(iconColor());
    if (_fields.title) {
        QPalette palette = _fields.title->palette();
        palette.setColor(QPalette::WindowText, headerTextColor());
        _fields.title->setPalette(palette);
    }
    layoutBlock();
}

void QorExpansionTile::readColors()
{
    // The header stands on the page: the open colour and the pale closed arrow take the
    // shade of theirs that reads there, words at 4.5:1 and the arrow at 3:1.
    const QPalette& theme = palette();
    const Argb page = theme.color(QPalette::Window).rgba();
    const auto onPage = [page](const QColor& colour, double minimum) {
        return toQColor(readableShade(page, drawnOver(colour.rgba(), page), minimum));
    };
    // The closed title takes the theme's text colour as it is, without the contrast step of the
    // other two.
    _closedTextColor = theme.color(QPalette::WindowText);
    _closedIconColor = onPage(theme.color(QPalette::Disabled, QPalette::WindowText), kIconContrast);
    _openColor = onPage(_fields.primaryColor.value_or(theme.color(QPalette::Highlight)), kTextContrast);
}

void QorExpansionTile::layoutBlock()
{
    // A closed tile whose animation has run back leaves its children out.
    _clip->setHidden(!_open && _progress <= 0);
}

}  // namespace plexar
