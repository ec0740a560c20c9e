#pragma once
// The small progress parts that screens swap in while a request runs. Each returns a new
// widget for the caller to place; `showProgress` is the caller's copy of the shared
// "request running" flag.
#include <QColor>

class QWidget;

namespace plexar {

struct ColorScheme;

// The ring of a message sheet (stroke 15, white track, the scheme's header colour), or
// nothing when `showLoading` is false.
QWidget* showProgressIndicator(bool showLoading, const ColorScheme& scheme);

// A ring in `color` while `showProgress` is true, else the navigate_next icon of size 32
// in the icon colour of the theme of `scheme`.
QWidget* showProgressIcon(const QColor& color, bool showProgress, const ColorScheme& scheme);

// The content of the advanced search button: a white ring while `showProgress` is true,
// else "View Advanced Search" in bold white beside the screen_search_desktop icon.
QWidget* goToSearchButton(bool showProgress);

}  // namespace plexar
