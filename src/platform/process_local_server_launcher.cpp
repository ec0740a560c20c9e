/*
 * Holds a program with its arguments and starts it detached, with its three standard streams on
 * the null device.
 */
#include "platform/process_local_server_launcher.h"

#include <QProcess>

namespace plexar {

ProcessLocalServerLauncher::ProcessLocalServerLauncher(QString program, QStringList arguments)
    : _program(std::move(program)), _arguments(std::move(arguments))
{
}

Result<> ProcessLocalServerLauncher::start()
{
    // This object may end when start() returns, since a detached process does not depend on it.
    QProcess process;
    process.setProgram(_program);
    process.setArguments(_arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached())
        return {};
    return Error{(_program + ": " + process.errorString()).toStdString()};
}

}  // namespace plexar
