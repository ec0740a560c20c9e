#pragma once
// The tips that take turns over the window while an application's configuration loads,
// over a bar of how far the load has come.
class QDialog;
class QWidget;

namespace plexar {

// Opens the tips over the window of `context` and returns at once; the caller closes them.
QDialog* showConfigurationTips(QWidget* context);

}  // namespace plexar
