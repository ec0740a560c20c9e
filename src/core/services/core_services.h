#pragma once
// The services the core runs on: the local database, the HTTP transport, the shipped
// configuration files, the instance secret store, print/share/export,
// the JavaScript engine, the URL launcher, the forms of the local tables and the diagnostic
// log. The program builds them once in main (tests in one fixture) and installs them as one
// set into the session; a missing service is a start-up error, never a silent stand-in. The
// core reaches them through the session it is given (session.services()). Installed before
// the core worker starts and replaced only while no core call runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "util/log.h"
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
class UrlLauncher;

// Makes the JavaScript engine of a session, on first use, on the session's preferences and
// writing to the services' log.
using JsClientFactory =
    std::function<std::unique_ptr<JsDeviceConfig>(const PreferenceStore& preferences, std::shared_ptr<const Log> log)>;

struct CoreServices {
    PlatformDirs dirs;
    std::shared_ptr<DbConnection> database;
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<const AssetReader> assets;
    std::shared_ptr<SecretStore> secrets;
    std::shared_ptr<FormOutputActions> outputActions;
    JsClientFactory javaScript;
    std::shared_ptr<UrlLauncher> urlLauncher;
    std::shared_ptr<LocalTableForms> tableForms;
    // Never missing: a set starts with a log of its own. The program hands the same log to
    // the services above that write to it.
    std::shared_ptr<Log> log = std::make_shared<Log>();

    // The names of the services that are absent, in member order.
    std::vector<std::string> missing() const;
};

}  // namespace plexar
