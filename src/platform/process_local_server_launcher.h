#pragma once
// Starts the local server program as a process of its own, through QProcess: the
// program and its arguments are fixed when the launcher is made, and nothing passes
// through a shell.
#include <QString>
#include <QStringList>

#include "core/admin/local_server_launcher.h"

namespace plexar {

class ProcessLocalServerLauncher final : public LocalServerLauncher {
public:
    // The local server program "ebs", found on the search path.
    static constexpr const char* kProgram = "ebs";

    explicit ProcessLocalServerLauncher(QString program = kProgram, QStringList arguments = {});

    // Succeeds once the program runs on its own; fails with the program's name and why.
    Result<> start() override;

private:
    QString _program;
    QStringList _arguments;
};

}  // namespace plexar
