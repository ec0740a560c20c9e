#pragma once
// What a tap on a menu element does: a chart element opens its sample chart, a scan
// element the barcode scanner; any other element resolves its entity on the core worker
// and then opens the record form of a "DATA" path in a dialog, or the entity's search
// screen — as a page up to 600 wide, in a dialog on wider windows. A denied entity shows
// its message in the bottom sheet and opens nothing.
#include <functional>
#include <optional>

#include "core/definition/app_instance.h"
#include "core/navigation/menu_tap.h"
#include "ui/common/screen_context.h"

class QWidget;

namespace plexar {

struct MenuTapContext {
    QWidget* context = nullptr;  // where pages are pushed and dialogs open
    double deviceWidth = 0;
    bool isCloud = false;
    std::optional<AppInstance> appInstance{};
};

// `done` runs when an opened dialog has closed, at once after a page was pushed, and
// when nothing opened.
void menuOnTapAction(const ScreenContext& screens, const MenuTapContext& where, const MenuTap& tap,
                     std::function<void()> done = {});

}  // namespace plexar
