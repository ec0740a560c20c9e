#pragma once
// The search action of the dashboards' app bars: it opens the quick search on a new page.
#include <QToolButton>
#include <optional>

#include "core/definition/app_instance.h"

namespace plexar {

class CoreWorker;

class QuickSearchIcon final : public QToolButton {
    Q_OBJECT
public:
    QuickSearchIcon(CoreWorker& worker, std::optional<AppInstance> appInstance, QWidget* parent = nullptr);

    // Pushes the quick search onto the navigator of `context`.
    static void openQuickSearch(CoreWorker& worker, const std::optional<AppInstance>& appInstance, QWidget* context);
};

}  // namespace plexar
