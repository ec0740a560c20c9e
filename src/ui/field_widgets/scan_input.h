#pragma once
// The camera of a text input: the scanning page in a dialog, or, on a computer without a
// camera, the message that says so.
#include <QString>
#include <functional>

class QToolButton;
class QWidget;

namespace plexar {

class ScreenContext;

// Makes `button` the camera of `input`: a click scans with the cameras of `screens` and
// hands a scanned text to `fill` (nothing when the page ends without a value).
// The button takes no keyboard focus, so Tab goes from input to input; where a camera can
// be used, F9 in the input scans as the click does.
void connectScanner(const ScreenContext& screens, QToolButton& button, QWidget& input,
                    std::function<void(const QString&)> fill);

}  // namespace plexar
