#pragma once
// The program's top-level window. For now its body reports the opening of the local
// database, which runs on the core worker.
#include <QMainWindow>
#include <filesystem>

#include "core/util/result.h"

class QLabel;

namespace plexar {

class CoreWorker;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Asks `worker` to open the shared database; `worker` must outlive the request,
    // which it does when it outlives the window.
    explicit MainWindow(CoreWorker& worker, QWidget* parent = nullptr);

private:
    void showDatabaseOutcome(const Result<std::filesystem::path>& opened);

    QLabel* _body;
};

}  // namespace plexar
