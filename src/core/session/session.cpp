/*
 * Builds the parts a session owns and ties whatever is made from the installed services to the
 * life of those services. Installing and dropping both go through dropMadeFromServices, so no REST
 * client or script engine outlives the set it was made from. The two resets differ in reach:
 * clearAllCaches leaves settings, logins and value lists alone, while resetForTests starts those
 * afresh too.
 */
#include "session/session.h"

#include <stdexcept>

#include "session/action_parameters.h"
#include "session/document_cache.h"
#include "session/ended_sign_ins.h"
#include "session/local_schedule_program.h"
#include "session/random_source.h"
#include "session/search_result_cache.h"
#include "util/file_utils.h"
#include "util/text_basics.h"

namespace plexar {
Session::Session(std::unique_ptr<PreferenceStore> preferences)
    : _preferences(std::move(preferences)),
      _documents(std::make_unique<DocumentCache>()),
      _searchResults(std::make_unique<SearchResultCache>()),
      _endedSignIns(std::make_unique<EndedSignIns>()),
      _actionParameters(std::make_unique<ActionParameters>()),
      _scheduler(std::make_unique<LocalScheduleProgram>())
{
    if (!_preferences)
        throw std::logic_error("A session needs the user's settings");
}

// Defined here because the unique_ptr members need their complete types, which the header only
// declares.
Session::~Session() = default;

Result<> Session::installServices(CoreServices services)
{
    // Checked before anything changes, so a refused set leaves the earlier services and their
    // clients in use.
    if (const auto absent = services.missing(); !absent.empty())
        return Error{"Missing core services: " + joinText(absent, ", ")};
    dropMadeFromServices();
    _files = FileUtils(services.dirs);
    _services = std::move(services);
    // Reads the stored set, since `services` has been moved from by now.
    _javaScript.makeWith(_services->javaScript, prefs(), _services->log);
    return {};
}

const CoreServices& Session::services() const
{
    if (!_services)
        throw std::logic_error("The core services are used before they are installed");
    return *_services;
}

bool Session::hasServices() const
{
    return _services.has_value();
}

void Session::dropServices()
{
    dropMadeFromServices();
    _services.reset();
    _files = FileUtils(PlatformDirs{});
}

void Session::dropMadeFromServices()
{
    _restClients.clear();
    _javaScript.drop();
}

RandomSource& Session::randomSource()
{
    if (!_randomSource)
        _randomSource = std::make_unique<RandomSource>();
    return *_randomSource;
}

void Session::clearAllCaches()
{
    _documents->clear();
    _searchResults->clear();
    _definitions.clearLoginCaches();
    _replies.clearLoginCaches();
}

void Session::resetForTests()
{
    _settings = {};
    _logins = {};
    _definitions = {};
    _valueLists = {};
    _replies = {};
    // Emptied in place, so references handed out by documents() and searchResults() stay valid.
    _documents->clear();
    _searchResults->clear();
    _formMessages = {};
    _ids = {};
    _clock = {};
}

}  // namespace plexar
