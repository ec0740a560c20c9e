/*
 * Fills a CoreServices by hand, mixing real parts (the database connection, the curl transport,
 * the administration forms) with ones that keep secrets in memory or refuse to act. Only the
 * folders and the assets depend on the arguments.
 */
#include "support/stand_in_services.h"

#include "admin/administration_forms.h"
#include "services/url_launcher.h"
#include "services/http_transport.h"
#include "services/form_output_actions.h"
#include "services/asset_reader.h"
#include "services/secret_store.h"
#include "services/js_engine.h"
#include "store/db_connection.h"

namespace plexar::test {
namespace {

class NoBrowser final : public UrlLauncher {
public:
    bool canLaunch(const std::string&) override { return false; }
    bool launch(const std::string&) override { return false; }
    bool openFile(const std::filesystem::path&) override { return false; }
};

}  // namespace

CoreServices standInServices(const std::filesystem::path& home, const std::filesystem::path& assetRoot)
{
    CoreServices services;
    services.dirs = PlatformDirs::under(home);
    services.assets = std::make_shared<FolderAssetReader>(assetRoot);
    // The connection is built from the folders and assets set above, so those two assignments must
    // come first.
    services.database = std::make_shared<DbConnection>(services.dirs, services.assets, services.log);
    services.transport = std::make_shared<CurlHttpTransport>();
    services.secrets = std::make_shared<InMemorySecretStore>();
    services.outputActions = std::make_shared<UnavailableFormOutputActions>();
    // The factory can be called but gives a null pointer, so a caller has to check for an engine
    // before using it.
    services.javaScript = [](const PreferenceStore&, std::shared_ptr<const Log>) {
        return std::unique_ptr<JsDeviceConfig>();
    };
    services.urlLauncher = std::make_shared<NoBrowser>();
    services.tableForms = std::make_shared<AdministrationForms>();
    return services;
}

}  // namespace plexar::test
