#include "ui/common/asks_before_closing.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace plexar {
namespace {

using AskedScreens = std::vector<QPointer<QWidget>>;

void collectScreensThatAsk(QWidget& part, AskedScreens& screens)
{
    if (dynamic_cast<AsksBeforeClosing*>(&part)) {
        screens.emplace_back(&part);
        return;
    }
    for (QObject* child : part.children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            collectScreensThatAsk(*widget, screens);
}

// Asks the screen at `next` and, when it agrees, the ones after it; a screen gone since is
// passed over, as it holds nothing any more.
void askInTurn(std::shared_ptr<const AskedScreens> screens, std::size_t next, std::function<void(bool)> answer)
{
    while (next < screens->size() && !(*screens)[next])
        ++next;
    if (next == screens->size()) {
        answer(true);
        return;
    }
    auto* screen = dynamic_cast<AsksBeforeClosing*>((*screens)[next].data());
    screen->askBeforeClosing([screens, next, answer = std::move(answer)](bool mayClose) mutable {
        if (mayClose)
            askInTurn(std::move(screens), next + 1, std::move(answer));
        else
            answer(false);
    });
}

}  // namespace

void askScreensWithin(QWidget& part, std::function<void(bool mayClose)> answer)
{
    auto screens = std::make_shared<AskedScreens>();
    collectScreensThatAsk(part, *screens);
    askInTurn(std::move(screens), 0, std::move(answer));
}

}  // namespace plexar
