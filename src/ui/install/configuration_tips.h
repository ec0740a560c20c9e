#pragma once
// The tips that take turns over the window while an application's configuration loads.
class QDialog;
class QWidget;

namespace plexar {

// Opens the tips over the window of `context` and returns at once; the caller closes them.
QDialog* showConfigurationTips(QWidget* context);

}  // namespace plexar
