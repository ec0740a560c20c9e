// Wires the desktop's folders, settings, credential store and shipped assets into the
// core, sets up error reporting and the colour theme, then opens the window.
#include <memory>

#include "core/platform/asset_reader.h"
#include "core/state/global_states.h"
#include "core/store/db_connection.h"
#include "core/store/instance_secret_rows.h"
#include "core/util/file_utils.h"
#include "platform/asset_location.h"
#include "platform/keychain_secret_store.h"
#include "platform/qt_platform_dirs.h"
#include "platform/qt_preference_store.h"
#include "ui/common/core_worker.h"
#include "ui/common/error_handler.h"
#include "ui/common/qor_error_widget_with_app_bar.h"
#include "ui/common/reporting_application.h"
#include "ui/common/selected_color_scheme.h"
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
    DbConnection::setShared(std::make_shared<DbConnection>(dirs, std::make_shared<FolderAssetReader>(assetRoot())));
    setInstanceSecretStore(std::make_shared<KeychainSecretStore>());

    CoreWorker worker;  // declared first: outlives the window and its pending results
    ErrorHandler errorHandler;
    errorHandler.setBuilder(
        [&worker](const ErrorDetails& details) { return QorErrorWidgetWithAppBar::showWidget(details, worker); });
    applyColorScheme(GlobalStates::settings.selectedColorSchemeName);

    MainWindow window(worker);
    window.show();
    return ErrorHandler::runApp([&app] { return app.exec(); }).value_or(1);
}
