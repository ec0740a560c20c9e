/*
 * Lays out the bar once and afterwards redraws only its pinned cells. PinnedWindows is the single
 * source of what they show: a change there makes rebuildCells throw the cells away and build them
 * anew. The remove button therefore touches just PinnedWindows and leaves the drawing to that
 * signal. The open button carries a window key, which reopen resolves to the form at the time of
 * the click.
 */
#include "ui/screen_navigation/window_list_bar_down.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/form/form_screen_utils.h"
#include "core/navigation/navigation_layout.h"
#include "core/util/string_extension.h"
#include "ui/common/argb_color.h"
#include "ui/common/clear_layout.h"
#include "ui/common/pinned_windows.h"
#include "ui/common/screen_settings.h"
#include "ui/common/shell_colors.h"
#include "ui/common/widgets/filled_box.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/screen_navigation/shell_navigation.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

WindowListBarDown::WindowListBarDown(const ScreenContext& screens, const DeviceDetails& device, QWidget* resultBar,
                                     std::optional<bool> reopenFlag, QWidget* parent)
    : QWidget(parent), _screens(screens), _device(device), _reopenFlag(reopenFlag.value_or(false))
{
    const auto metrics = ScreenMetrics::of(device);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new FilledBox(
        FormScreenUtils::bgDecoration(_screens.settings().settings(), _screens.colorScheme().headerBg,
                                      "assets/images/header_bg_01.jpg", 1.0),
        this);
    background->setFixedWidth(static_cast<int>(metrics.width));
    outer->addWidget(background);
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(0, 0, 0, 0);
    // Adding the result bar to the row makes it a child of the background, so it is deleted
    // together with this bar.
    if (resultBar) {
        resultBar->setFixedWidth(400);
        row->addWidget(resultBar);
    }
    // Decided once, from the width at construction. On a narrow window _cells stays null, and
    // rebuildCells, which uses it unchecked, is neither called nor connected.
    if (NavigationLayout::showsPinnedForms(metrics.width)) {
        _cells = new QWidget(background);
        _cells->setObjectName(QStringLiteral("pinnedCells"));
        _cells->setStyleSheet(QStringLiteral("#pinnedCells { border-left: 1px solid rgba(0, 0, 0, 0.12); }"));
        // The layout is made once and later only emptied, because a widget that already has a
        // layout does not accept another.
        new QHBoxLayout(_cells);
        row->addWidget(_cells);
        rebuildCells();
        // With this bar as the receiver, the connection ends when the bar is destroyed, though
        // PinnedWindows may live on.
        connect(&_screens.pinnedWindows(), &PinnedWindows::changed, this, &WindowListBarDown::rebuildCells);
    }
    row->addStretch(1);
}

void WindowListBarDown::rebuildCells()
{
    auto* layout = _cells->layout();
    clearLayout(*layout);  // the click that removes a cell is still running inside it
    layout->setContentsMargins(8, 8, 8, 8);
    const auto& forms = _screens.pinnedWindows().forms();
    // The placeholder goes into the same layout as the cells, so the next rebuild clears it like
    // any other.
    if (forms.empty()) {
        auto* none = new QLabel(QStringLiteral("No pinned windows"), _cells);
        none->setStyleSheet(
            QStringLiteral("color: %1;").arg(toQColor(shellColors(_screens.colorScheme()).headerText).name()));
        layout->addWidget(none);
        return;
    }
    const double fontSize = ScreenMetrics::of(_device).defaultFontSize;
    for (const auto& [key, form] : forms.entries()) {
        auto* cell = new QFrame(_cells);
        cell->setObjectName(QStringLiteral("pinnedCell"));
        cell->setFixedWidth(200);
        cell->setStyleSheet(QStringLiteral("#pinnedCell { background: white; border: 1px solid rgba(0, 0, 0, 0.12); }"));
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(4, 0, 4, 8);
        column->setSpacing(0);

        auto* close = new QToolButton(cell);
        // The icon is drawn smaller than its button: at a font size of 20 it is 12 pixels in a
        // button of 20 by 20.
        const int iconSize = static_cast<int>(0.6 * fontSize);
        close->setIcon(styleVariantIcon(QStringLiteral("clear_rounded"), Qt::black, iconSize));
        close->setFixedSize(static_cast<int>(fontSize), static_cast<int>(fontSize));
        close->setAutoRaise(true);
        close->setToolTip(QStringLiteral("Remove this window"));
        column->addWidget(close, 0, Qt::AlignRight);

        // The label is made from the window key, not from the form's content.
        const QString label = QString::fromStdString(StringExtension::snakeToCapitalize(key));
        auto* open = new QPushButton(cell);
        QFont font = open->font();
        font.setPixelSize(static_cast<int>(0.9 * fontSize));
        open->setFont(font);
        open->setFlat(true);
        open->setStyleSheet(QStringLiteral("color: black; background: white; border: none;"));
        // The 190 is what the cell leaves for text: 200 wide, less margins of 4 + 4 and border
        // lines of 1 + 1. The tooltip keeps the full label.
        open->setText(QFontMetrics(font).elidedText(label, Qt::ElideRight, 190));
        open->setToolTip(label);
        column->addWidget(open);

        // The key is captured by copy, since the entry it comes from does not outlast its removal
        // and the lambda outlives this loop.
        connect(close, &QToolButton::clicked, this, [this, key] { _screens.pinnedWindows().remove(key); });
        connect(open, &QPushButton::clicked, this, [this, key] { reopen(key); });
        layout->addWidget(cell);
    }
}

// Looks the form up again instead of keeping it in the cell, so the click opens what is pinned
// under the key now. A key that is no longer pinned opens nothing.
void WindowListBarDown::reopen(const std::string& windowKey)
{
    for (const auto& [key, form] : _screens.pinnedWindows().forms().entries()) {
        if (key != windowKey)
            continue;
        navigateToEntityForm(_screens, this, form, _reopenFlag);
        // Leaving at once also means the loop does not step on through the entries after the
        // navigation, which could have changed them.
        return;
    }
}

}  // namespace plexar
