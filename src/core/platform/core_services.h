#pragma once
// The services the core runs on: the local database, the HTTP transport, the shipped
// configuration files, the instance secret store, the posting layer, print/share/export,
// the JavaScript engine, the URL launcher and the forms of the local tables. The program builds them once in main (tests
// in one fixture) and installs them as one set into the session; a missing service is a
// start-up error, never a silent stand-in. The core reaches them through the session it
// is given (session.services()). Installed before the core worker starts and replaced
// only while no core call runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "util/platform_dirs.h"

namespace plexar {

class AssetReader;
class DbConnection;
class FormOutputActions;
class HttpTransport;
class JsDeviceConfig;
class LocalTableForms;
class PreferenceStore;
class SecretStore;
class TransactionPoster;
class UrlLauncher;

// Makes the JavaScript engine of a session, on first use, on the session's preferences.
using JsClientFactory = std::function<std::unique_ptr<JsDeviceConfig>(const PreferenceStore& preferences)>;

struct CoreServices {
    PlatformDirs dirs;
    std::shared_ptr<DbConnection> database;
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<const AssetReader> assets;
    std::shared_ptr<SecretStore> secrets;
    std::shared_ptr<TransactionPoster> poster;
    std::shared_ptr<FormOutputActions> outputActions;
    JsClientFactory javaScript;
    std::shared_ptr<UrlLauncher> urlLauncher;
    std::shared_ptr<LocalTableForms> tableForms;

    // The names of the services that are absent, in member order.
    std::vector<std::string> missing() const;
};

}  // namespace plexar
