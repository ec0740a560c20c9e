#pragma once
// The title bar of the scanning page: "Scan" in the colour scheme's header colours behind
// a rounded back arrow (object name "scanBack").
class QToolButton;
class QWidget;

namespace plexar {

struct ColorScheme;

// The bar in the colours of `scheme`, and through `back` its back arrow for the caller
// to connect.
QWidget* scanTitleBar(QWidget* parent, QToolButton** back, const ColorScheme& scheme);

}  // namespace plexar
