#pragma once
// The administration tiles ("Configurations"): the fixed configuration buttons, whatever
// the local store holds. The title bar's search finds screens by typed words.
#include <QWidget>

#include "ui/common/screen_context.h"

namespace plexar {

class CustomizationListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CustomizationListScreen(const ScreenContext& screens, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Configurations";
};

}  // namespace plexar
