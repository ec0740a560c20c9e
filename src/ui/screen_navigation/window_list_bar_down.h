#pragma once
// The bottom bar of the search, form and dashboard screens: the search result's own bar
// when the screen gives one, and from a width of 600 on one cell per pinned form, with
// a button that reopens the form and one that removes it.
#include <QWidget>
#include <optional>

#include "core/util/device_details.h"
#include "ui/common/screen_context.h"

namespace plexar {

class WindowListBarDown final : public QWidget {
    Q_OBJECT
public:
    // `resultBar`, when given, is shown first in a box 400 wide. `reopenFlag` is handed
    // to the form screen of a reopened form; none counts as false.
    WindowListBarDown(const ScreenContext& screens, const DeviceDetails& device, QWidget* resultBar = nullptr,
                      std::optional<bool> reopenFlag = std::nullopt, QWidget* parent = nullptr);

private:
    void rebuildCells();
    void reopen(const std::string& windowKey);

    ScreenContext _screens;
    DeviceDetails _device;
    bool _reopenFlag;
    QWidget* _cells = nullptr;  // null on windows narrower than 600
};

}  // namespace plexar
