#pragma once
// The message strip of a module-group dashboard: one message tile per box of the group
// type, back-end type and application, flowing in rows. "Hide" on a tile keeps its box
// off the dashboards and reads the strip again.
#include <optional>
#include <vector>

#include "core/definition/app_instance.h"
#include "core/definition/message_box.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"
#include "ui/screen_navigation/flow_sized_widget.h"

class QVBoxLayout;

namespace plexar {

class MessageForModule final : public FlowSizedWidget {
    Q_OBJECT
public:
    MessageForModule(const ScreenContext& screens, std::optional<AppInstance> appInstance,
                     std::optional<ModuleGroupType> moduleGroupType, QWidget* parent = nullptr);

    // The boxes shown by the last read, in their order.
    const std::vector<MessageBox>& messageBoxes() const { return _boxes; }
    void hideMessage(const MessageBox& messageBox);

signals:
    // A read has ended and its tiles are placed.
    void loaded();

private:
    void load();
    void showBoxes(std::vector<MessageBox> boxes);

    ScreenContext _screens;
    std::optional<AppInstance> _appInstance;
    std::optional<ModuleGroupType> _moduleGroupType;
    std::vector<MessageBox> _boxes;
    QVBoxLayout* _body;
};

}  // namespace plexar
