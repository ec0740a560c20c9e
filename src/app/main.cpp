// Wires the desktop's folders and the shipped assets into the core, then opens the window.
#include <QApplication>
#include <memory>

#include "core/platform/asset_reader.h"
#include "core/store/db_connection.h"
#include "core/store/instance_secret_rows.h"
#include "platform/asset_location.h"
#include "platform/keychain_secret_store.h"
#include "platform/qt_platform_dirs.h"
#include "ui/common/core_worker.h"
#include "ui/shell/main_window.h"

int main(int argc, char** argv)
{
    using namespace plexar;
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Qorvane"));
    QApplication::setApplicationName(QStringLiteral("Plexar"));

    DbConnection::setShared(std::make_shared<DbConnection>(
        qtPlatformDirs(), std::make_shared<FolderAssetReader>(assetRoot())));
    setInstanceSecretStore(std::make_shared<KeychainSecretStore>());

    CoreWorker worker;  // declared first: outlives the window and its pending results
    MainWindow window(worker);
    window.show();
    return app.exec();
}
