#pragma once
// The search action of the dashboards' app bars: it opens the quick search on a new page.
#include <QToolButton>

#include "ui/common/screen_context.h"

namespace plexar {

class QuickSearchIcon final : public QToolButton {
    Q_OBJECT
public:
    explicit QuickSearchIcon(const ScreenContext& screens, QWidget* parent = nullptr);

    // Pushes the quick search onto the navigator of `context`.
    static void openQuickSearch(const ScreenContext& screens, QWidget* context);
};

}  // namespace plexar
