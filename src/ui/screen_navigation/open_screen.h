#pragma once
// Opening the next screen from a screen: on the navigator of its window or, for a screen
// shown in a dialog (which has none: the window's screens are behind the dialog), in a
// dialog over it.
#include "ui/common/screen_navigator.h"

namespace plexar {

void openScreen(QWidget* context, const ScreenNavigator::ScreenBuilder& build);

}  // namespace plexar
