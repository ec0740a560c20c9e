#pragma once
// One entry of a menu (a menu path, a dashboard button, a module, a favourite), drawn
// as a row or as a box. A row opens its entity through menuOnTapAction; a box runs its
// own tap, opens a module's dashboard, runs its button action or, without one, opens
// its entity the same way.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/definition/app_instance.h"
#include "core/definition/entity_definition.h"
#include "core/definition/menu_path.h"
#include "core/util/device_details.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"
#include "ui/common/text_styles.h"

namespace plexar {

struct PrimaryNavigationElementFields {
    QString icon{};                       // empty: a box shows error_outline_sharp
    std::optional<QString> name{};
    std::optional<std::string> uriPath{};
    bool isCloud = false;
    std::optional<std::string> module{};
    std::optional<int> index{};
    std::optional<MenuElementType> elementType{};  // none: box
    std::optional<EntityType> entityType{};        // none: local
    std::optional<EntityType> parentEntityType{};  // of the module dashboard a module element opens
    std::optional<DeviceTextStyle> textStyle{};
    std::shared_ptr<const EntityDefinition> entityDefinition{};  // none with a menu path: the path's own
    // A dashboard button's action; it gets the path code for the local configuration tables.
    std::function<void(QWidget* context, const std::optional<std::string>& pathCode)> onPressed{};
    std::optional<QString> subtitle{};
    std::shared_ptr<const MenuPath> menuPath{};
    std::optional<int> boxIndex{};
    std::optional<AppInstance> appInstance{};
    std::function<void()> onTap{};  // the element's own tap (favourites)
};

class PrimaryNavigationElement final : public QWidget {
    Q_OBJECT
public:
    PrimaryNavigationElement(PrimaryNavigationElementFields fields, const ScreenContext& screens,
                             const DeviceDetails& device, QWidget* parent = nullptr);

    // The codes of the local configuration tables whose button action gets the code.
    static bool isLocalTablePathCode(const std::string& code);

    // Opens the element's entity (see menuOnTapAction); `done` as there.
    void menuOnTapAction(std::function<void()> done = {});

private:
    void onBoxTap();

    PrimaryNavigationElementFields _fields;
    ScreenContext _screens;
    DeviceDetails _device;
    EntityType _entityType;  // fixed when the element is made
};

}  // namespace plexar
