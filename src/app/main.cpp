// Wires the desktop's folders, settings, credential store, JavaScript engine and shipped
// assets into the core, sets up error reporting, then opens the window, whose root reads
// the colour scheme and runs the start-up tasks on the core worker.
#include <memory>

#include "core/platform/asset_reader.h"
#include "core/shell/home_screen_service.h"
#include "core/state/global_states.h"
#include "core/store/db_connection.h"
#include "core/store/instance_secret_rows.h"
#include "core/util/file_utils.h"
#include "platform/asset_location.h"
#include "platform/keychain_secret_store.h"
#include "platform/qt_js_engine.h"
#include "platform/qt_platform_dirs.h"
#include "platform/qt_preference_store.h"
#include "ui/common/core_worker.h"
#include "ui/common/error_handler.h"
#include "ui/common/qor_error_widget_with_app_bar.h"
#include "ui/common/reporting_application.h"
#include "ui/shell/main_window.h"

int main(int argc, char** argv)
{
    using namespace plexar;
    ReportingApplication app(argc, argv);
    ReportingApplication::setOrganizationName(QStringLiteral("Qorvane"));
    ReportingApplication::setApplicationName(QStringLiteral("Plexar"));

    // Settings are read before the worker starts; from then on the state is the worker's.
    QtPreferenceStore preferences;
    GlobalStates::prefs = &preferences;
    GlobalStates::readSettings(preferences);

    const PlatformDirs dirs = qtPlatformDirs();
    FileUtils::setShared(dirs);
    const auto assets = std::make_shared<FolderAssetReader>(assetRoot());
    DbConnection::setShared(std::make_shared<DbConnection>(dirs, assets));
    setConfigurationAssetReader(assets);
    setInstanceSecretStore(std::make_shared<KeychainSecretStore>());
    installQtJsClient();

    CoreWorker worker;  // declared first: outlives the window and its pending results
    ErrorHandler errorHandler;
    errorHandler.setBuilder(
        [&worker](const ErrorDetails& details) { return QorErrorWidgetWithAppBar::showWidget(details, worker); });

    MainWindow window(worker);
    window.show();
    return ErrorHandler::runApp([&app] { return app.exec(); }).value_or(1);
}
