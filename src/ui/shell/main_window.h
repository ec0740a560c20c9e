#pragma once
// The program's top-level window: a stack of screens. For now its first screen reports
// the opening of the local database, which runs on the core worker.
#include <QMainWindow>
#include <filesystem>

#include "core/util/result.h"

class QLabel;

namespace plexar {

class CoreWorker;
class ScreenNavigator;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Asks `worker` to open the shared database; `worker` must outlive the request,
    // which it does when it outlives the window.
    explicit MainWindow(CoreWorker& worker, QWidget* parent = nullptr);

    ScreenNavigator& navigator() const { return *_navigator; }

private:
    void showDatabaseOutcome(const Result<std::filesystem::path>& opened);

    ScreenNavigator* _navigator;
    QLabel* _body;
};

}  // namespace plexar
