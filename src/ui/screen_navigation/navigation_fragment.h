#pragma once
// A set of menu elements shown as a grid of boxes or as a list, with a button that
// switches between the two looks. The owner builds the elements in the current look.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/util/device_details.h"
#include "core/util/enums.h"

class QToolButton;

namespace plexar {

struct NavigationFragmentFields {
    MenuElementType elementType = MenuElementType::box;  // the look to start with
    QString groupName{};
    std::vector<QWidget*> elements{};
    // Called after the look changed; returns the elements built in the new look.
    std::function<std::vector<QWidget*>(MenuElementType)> rebuildElements{};
    // Called instead when the owner puts a new fragment in this one's place (the module
    // dashboard); gets the group name and the new look.
    std::function<void(const QString& groupName, MenuElementType)> replaceFragment{};
    std::optional<double> width{};  // none: the window's width less 300
};

class NavigationFragment final : public QWidget {
    Q_OBJECT
public:
    NavigationFragment(NavigationFragmentFields fields, const DeviceDetails& device, QWidget* parent = nullptr);

    MenuElementType look() const { return _look; }
    QToolButton* lookButton() const { return _lookButton; }

private:
    void switchLook();
    void showElements(std::vector<QWidget*> elements);
    void updateLookButton();

    NavigationFragmentFields _fields;
    DeviceDetails _device;
    MenuElementType _look;
    QToolButton* _lookButton;
    QWidget* _area;
};

}  // namespace plexar
