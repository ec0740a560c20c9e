#pragma once
// The administration tiles ("Configurations"): the fixed configuration buttons, whatever
// the local store holds. The title bar's search finds screens by typed words.
#include <QWidget>

namespace plexar {

class CoreWorker;

class CustomizationListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CustomizationListScreen(CoreWorker& worker, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Configurations";
};

}  // namespace plexar
