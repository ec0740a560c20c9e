// Builds the program's core services from the desktop's folders, credential store,
// JavaScript engine, browser and shipped assets, sets up error reporting, then opens the
// window, whose root reads the colour scheme and runs the start-up tasks on the core worker.
#include <memory>

#include <QMessageBox>

#include "app/error_handler.h"
#include "app/program_screens.h"
#include "app/reporting_application.h"
#include "core/admin/administration_forms.h"
#include "core/services/http_transport.h"
#include "core/output/document_output_actions.h"
#include "core/services/asset_reader.h"
#include "core/services/core_services.h"
#include "core/session/session.h"
#include "core/store/db_connection.h"
#include "core/util/log.h"
#include "platform/asset_location.h"
#include "platform/keychain_secret_store.h"
#include "platform/qt_js_engine.h"
#include "platform/qt_pdf_painter.h"
#include "platform/qt_platform_dirs.h"
#include "platform/qt_preference_store.h"
#include "platform/qt_share_sheet.h"
#include "platform/qt_url_launcher.h"
#include "ui/common/core_worker.h"
#include "ui/common/qor_error_widget_with_app_bar.h"
#include "ui/home/main_window.h"

namespace {

plexar::CoreServices desktopServices(std::shared_ptr<plexar::Log> log)
{
    using namespace plexar;
    CoreServices services;
    services.log = std::move(log);
    services.dirs = qtPlatformDirs();
    services.assets = std::make_shared<FolderAssetReader>(assetRoot());
    services.database = std::make_shared<DbConnection>(services.dirs, services.assets, services.log);
    services.transport = std::make_shared<CurlHttpTransport>();
    services.secrets = std::make_shared<KeychainSecretStore>(services.log);
    services.outputActions =
        std::make_shared<DocumentOutputActions>(std::make_shared<QtPdfPainter>(), std::make_shared<QtShareSheet>());
    services.javaScript = makeQtJsClient;
    services.urlLauncher = std::make_shared<QtUrlLauncher>();
    services.tableForms = std::make_shared<AdministrationForms>();
    return services;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace plexar;
    ReportingApplication app(argc, argv, std::make_unique<ProgramScreens>());
    ReportingApplication::setOrganizationName(QStringLiteral("Qorvane"));
    ReportingApplication::setApplicationName(QStringLiteral("Plexar"));

    // The session of this run. Settings are read before the worker starts; from then on the
    // session is the worker's.
    auto session = std::make_unique<Session>(std::make_unique<QtPreferenceStore>());
    (*session).changeSettings().readSettings(session->prefs());

    // The diagnostic log of this run, shared by the services and the error reports (the
    // error handler passes them on to this callback).
    const auto log = std::make_shared<Log>();
    ErrorBoundary::setErrorCallback(ErrorBoundary::writingTo(log));
    if (const auto installed = session->installServices(desktopServices(log)); !installed) {
        QMessageBox::critical(nullptr, QStringLiteral("Plexar"),
                              QStringLiteral("Plexar cannot start: ") + QString::fromStdString(installed.error()));
        return 1;
    }

    CoreWorker worker(std::move(session));  // declared first: outlives the window and its pending results
    const ScreenContext screens = app.screensOn(worker);
    ErrorHandler errorHandler;
    errorHandler.setBuilder(
        [screens](const ErrorDetails& details) { return QorErrorWidgetWithAppBar::showWidget(details, screens); });

    MainWindow window(screens);
    window.show();
    return ErrorHandler::runApp([&app] { return app.exec(); }).value_or(1);
}
