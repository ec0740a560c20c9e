#pragma once
// The title bar of the scanning page: "Scan" in the colour scheme's header colours behind
// a rounded back arrow (object name "scanBack").
class QToolButton;
class QWidget;

namespace plexar {

// The bar, and through `back` its back arrow for the caller to connect.
QWidget* scanTitleBar(QWidget* parent, QToolButton** back);

}  // namespace plexar
