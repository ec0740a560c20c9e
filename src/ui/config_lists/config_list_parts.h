#pragma once
// The parts shared by the lists of configuration records: a title bar whose one action is
// a search icon, and a scrolling list of entries with a card of its own when it is empty.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/device_details.h"

class QVBoxLayout;
class QWidget;

namespace plexar {

struct ScreenLook;

// Lays the screen out as its title bar, in `look`, with the search icon (none when `title`
// is none) over the body, which it gives.
QVBoxLayout* configListFrame(QWidget& screen, const ScreenLook& look, const std::optional<QString>& title,
                             std::function<void()> search);
// The entries top to bottom, or a card with `noEntriesText` when there are none.
QWidget* configList(const std::vector<QWidget*>& entries, const std::string& noEntriesText,
                    const DeviceDetails& device);

}  // namespace plexar
