#pragma once
// The tips that take turns over the window while an application's configuration loads,
// over a bar of how far the load has come.
#include "core/configuration/home_screen_service.h"

class QDialog;
class QWidget;

namespace plexar {

struct ColorScheme;

// Opens the tips over the window of `context`, their progress ring in the icon colour of
// `scheme`, and returns at once; the caller closes them.
QDialog* showConfigurationTips(QWidget* context, const ColorScheme& scheme);
// The report a load on the core worker gives its progress to: it moves the bar of the tips
// (nothing once they are closed).
HomeScreenService::ProgressReport configurationProgressOf(QDialog* tips);

}  // namespace plexar
