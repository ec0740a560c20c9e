#pragma once
// The buttons of a dashboard tab as box elements on a springboard half the window wide.
#include <QWidget>
#include <optional>
#include <vector>

#include "core/definition/button_details.h"
#include "core/util/device_details.h"

namespace plexar {

class CoreWorker;
class SpringBoard;

class DashboardActionList final : public QWidget {
    Q_OBJECT
public:
    // An absent button leaves an empty cell. `entityType` goes to the module dashboards
    // the buttons open.
    DashboardActionList(const std::vector<std::optional<ButtonDetails>>& buttons, std::optional<EntityType> entityType,
                        CoreWorker& worker, const DeviceDetails& device, QWidget* parent = nullptr);

    SpringBoard& springBoard() const { return *_springBoard; }

private:
    SpringBoard* _springBoard;
};

}  // namespace plexar
