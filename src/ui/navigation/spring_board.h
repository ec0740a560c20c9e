#pragma once
// A grid of equal square tiles, as many columns as the width holds.
#include <QWidget>
#include <vector>

#include "core/util/device_details.h"

namespace plexar {

class SpringBoard final : public QWidget {
    Q_OBJECT
public:
    // `width` of 300 or less uses the window's width.
    SpringBoard(std::vector<QWidget*> children, double width, const DeviceDetails& device,
                QWidget* parent = nullptr);

    int columnCount() const { return _columns; }

private:
    int _columns;
};

}  // namespace plexar
