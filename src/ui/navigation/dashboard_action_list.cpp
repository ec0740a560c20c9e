/*
 * Turns a list of optional dashboard buttons into box elements and hands them, in the same order,
 * to one springboard that fills this widget. All the work is done in the constructor; a later
 * press goes from the element through a small adapter to the button's own action.
 */
#include "ui/navigation/dashboard_action_list.h"

#include <QVBoxLayout>

#include "ui/common/text_styles.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/navigation/primary_navigation_element.h"
#include "ui/navigation/spring_board.h"

namespace plexar {

DashboardActionList::DashboardActionList(const std::vector<std::optional<ButtonDetails>>& buttons,
                                         std::optional<EntityType> entityType, CoreWorker& worker,
                                         const DeviceDetails& device, QWidget* parent)
    : QWidget(parent)
{
    std::vector<QWidget*> children;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& button = buttons[i];
        if (!button) {
            // The blank widget holds the place of the absent button, so the buttons after it keep
            // their cells. The index counts it too: with a gap at 1, the next button has index 2.
            children.push_back(new QWidget);
            continue;
        }
        const int index = static_cast<int>(i);
        // Adapts the element's callback to the button's action, which takes only a code: the
        // widget is dropped and a missing code becomes an empty string. The action is copied, as
        // `buttons` belongs to the caller.
        auto onPressed = [action = button->onPressed](QWidget*, const std::optional<std::string>& code) {
            if (action)
                action(code.value_or(""));
        };
        children.push_back(new PrimaryNavigationElement(
            {.icon = QString::fromStdString(button->icon),
             .name = QString::fromStdString(button->label),
             .uriPath = button->code,
             .isCloud = button->isCloud.value_or(false),
             .module = button->moduleCode,
             .index = index,
             .elementType = MenuElementType::box,
             .entityType = button->entityType,
             .parentEntityType = entityType,
             .textStyle = TextStyles::shared().smallText,
             .onPressed = button->onPressed ? decltype(PrimaryNavigationElementFields::onPressed)(onPressed) : nullptr,
             .boxIndex = index},
            worker, device));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _springBoard = new SpringBoard(std::move(children), 0.49 * ScreenMetrics::of(device).width, device, this);
    layout->addWidget(_springBoard);
}

}  // namespace plexar
