#pragma once
// The search action of the dashboards' app bars: it opens the quick search on a new page.
#include <QToolButton>

namespace plexar {

class CoreWorker;

class QuickSearchIcon final : public QToolButton {
    Q_OBJECT
public:
    explicit QuickSearchIcon(CoreWorker& worker, QWidget* parent = nullptr);

    // Pushes the quick search onto the navigator of `context`.
    static void openQuickSearch(CoreWorker& worker, QWidget* context);
};

}  // namespace plexar
