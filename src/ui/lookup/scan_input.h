#pragma once
// The camera of a search input: the scanning page in a dialog, or, on a computer
// without a camera, the message that says so.
#include <QString>
#include <optional>

class QWidget;

namespace plexar {

// The scanned text; none without a camera or when the page ends without a value.
std::optional<QString> scanForInput(QWidget* parent);

}  // namespace plexar
