/*
 * Shows the owner's menu elements in cells that flow in rows, and keeps the current look. A click
 * on the look button flips the look and then asks the owner either to replace the whole fragment
 * or to supply new elements, which showElements wraps in cells sized for that look.
 */
#include "ui/screen_navigation/navigation_fragment.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/clear_layout.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/screen_navigation/flow_layout.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

// _look reads the member _fields, as the parameter has been moved from by then; this relies on
// _fields being declared before _look.
NavigationFragment::NavigationFragment(NavigationFragmentFields fields, const DeviceDetails& device, QWidget* parent)
    : QWidget(parent), _fields(std::move(fields)), _device(device), _look(_fields.elementType)
{
    const auto metrics = ScreenMetrics::of(device);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 12, 0);
    buttonRow->addStretch(1);
    _lookButton = new QToolButton(this);
    _lookButton->setAutoRaise(true);
    const int iconSize = static_cast<int>(2 * metrics.defaultFontSize);
    _lookButton->setIconSize({iconSize, iconSize});
    _lookButton->setFixedSize(iconSize, iconSize);
    connect(_lookButton, &QToolButton::clicked, this, &NavigationFragment::switchLook);
    buttonRow->addWidget(_lookButton);
    column->addLayout(buttonRow);

    _area = new QWidget(this);
    // Without a given width a window 1000 wide leaves 700 for the elements.
    _area->setFixedWidth(static_cast<int>(_fields.width.value_or(metrics.width - 300)));
    new FlowLayout(_area);
    column->addWidget(_area, 1);

    updateLookButton();
    // The exchange leaves the stored list empty, so _fields keeps no pointers to widgets that now
    // belong to the cells.
    showElements(std::exchange(_fields.elements, {}));
}

void NavigationFragment::updateLookButton()
{
    const bool box = _look == MenuElementType::box;
    _lookButton->setIcon(styleVariantIcon(box ? QStringLiteral("list") : QStringLiteral("view_module"),
                                             palette().color(QPalette::WindowText), _lookButton->iconSize().width()));
    _lookButton->setToolTip(box ? QStringLiteral("List View") : QStringLiteral("Grid View"));
}

void NavigationFragment::showElements(std::vector<QWidget*> elements)
{
    auto* layout = _area->layout();
    clearLayout(*layout);
    const double fontSize = ScreenMetrics::of(_device).defaultFontSize;
    for (QWidget* element : elements) {
        auto* cell = new QWidget(_area);
        auto* cellLayout = new QVBoxLayout(cell);
        if (_look == MenuElementType::list) {
            // With a font size of 16 the cell is 396 by 56, and the right margin of 96 leaves 300
            // for the element.
            cell->setFixedSize(300 + static_cast<int>(6 * fontSize), static_cast<int>(3.5 * fontSize));
            cellLayout->setContentsMargins(0, 0, static_cast<int>(6 * fontSize), 0);
        } else {
            // Half the font size is cut to whole pixels first so that size and margins agree: at
            // 15 it is 7, the cell is 150 + 28 = 178 square, and margins of 14 leave 150 for the
            // element.
            const int half = static_cast<int>(fontSize / 2);
            cell->setFixedSize(static_cast<int>(10 * fontSize) + 4 * half, static_cast<int>(10 * fontSize) + 4 * half);
            cellLayout->setContentsMargins(2 * half, 2 * half, 2 * half, 2 * half);
        }
        cellLayout->addWidget(element);
        layout->addWidget(cell);
    }
}

void NavigationFragment::switchLook()
{
    _look = _look == MenuElementType::box ? MenuElementType::list : MenuElementType::box;
    updateLookButton();
    // replaceFragment wins when both callbacks are set. It must stay the last step, since the
    // owner may put another fragment in this one's place during the call.
    if (_fields.replaceFragment)
        _fields.replaceFragment(_fields.groupName, _look);
    else if (_fields.rebuildElements)
        showElements(_fields.rebuildElements(_look));
}

}  // namespace plexar
