#pragma once
// One run of the program's core: the services it works with and everything it learns while
// it runs (settings, logins, caches, issued ids, the scheduler's work), each a part of its
// own, named. The state of a screen's page and the documents of an open form belong to the
// screen (session/page_state.h, form/open_forms.h). The core worker owns the session; a
// test builds a fresh one. Nothing of it is shared between sessions.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string_view>

#include "services/core_services.h"
#include "services/preference_store.h"
#include "session/js_client.h"
#include "session/rest_client_cache.h"
#include "session/session_clock.h"
#include "session/session_state.h"
#include "util/file_utils.h"
#include "util/result.h"

namespace plexar {

class ActionParameters;
class DocumentCache;
class EndedSignIns;
class LocalScheduleProgram;
class RandomSource;
class SearchResultCache;

class Session final {
public:
    // A session on the user's settings in `preferences`.
    explicit Session(std::unique_ptr<PreferenceStore> preferences);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // --- Services ---

    // Installs the set, replacing an earlier one and dropping what was made from it (the
    // REST clients, the JavaScript engine). Fails, installing nothing, when a service is
    // missing: "Missing core services: database, transport".
    Result<> installServices(CoreServices services);
    // The installed set; using it before installServices is a programming fault
    // (std::logic_error).
    const CoreServices& services() const;
    bool hasServices() const;
    // Drops the set and what was made from it.
    void dropServices();

    // Writes a line to the diagnostic log of the installed services.
    void log(std::string_view line) const { services().log->write(line); }

    // --- Made from the services, dropped with them ---

    // The REST client of each instance, made as a request needs it (RestClients).
    RestClientCache& restClientCache() { return _restClients; }
    // The JavaScript engine that runs the hooks, made on first use by the services' factory.
    // Installing other services drops it, so do that only while no hook runs.
    JsClient& javaScript() { return _javaScript; }

    // Where the files written for the user go: the folders of the installed services (none
    // before they are installed).
    FileUtils& files() { return _files; }

    // --- Time ---

    // The time source of unique ids, log keys and date tokens; tests set a fixed one.
    const SessionClock& clock() const { return _clock; }
    void setClock(SessionClock::Source clock) { _clock.set(std::move(clock)); }
    std::chrono::system_clock::time_point now() const { return _clock.now(); }

    // --- Ids ---

    // A number never issued before in this session, at the session's clock
    // (IssuedIds::getNextUniqueId).
    std::int64_t getNextUniqueId(std::optional<std::int64_t> startingUniqueId = std::nullopt)
    {
        return _ids.getNextUniqueId(now(), startingUniqueId);
    }

    // --- State of the run ---

    // The user's settings as they are kept between runs.
    PreferenceStore& prefs() { return *_preferences; }
    const PreferenceStore& prefs() const { return *_preferences; }

    // The user's settings as read; they change only through their named operations, on
    // the settings handed out for a change.
    const GlobalSettings& settings() const { return _settings; }
    GlobalSettings& changeSettings() { return _settings; }

    // The parts of what the session learns while it runs.
    LoginState& logins() { return _logins; }
    const LoginState& logins() const { return _logins; }
    DefinitionCaches& definitions() { return _definitions; }
    const DefinitionCaches& definitions() const { return _definitions; }
    ValueListCache& valueLists() { return _valueLists; }
    const ValueListCache& valueLists() const { return _valueLists; }
    ReplyCaches& replies() { return _replies; }
    FormMessages& formMessages() { return _formMessages; }
    const FormMessages& formMessages() const { return _formMessages; }
    IssuedIds& ids() { return _ids; }
    const IssuedIds& ids() const { return _ids; }

    // The documents read (their copies kept) and the search pages fetched.
    DocumentCache& documents() { return *_documents; }
    SearchResultCache& searchResults() { return *_searchResults; }
    // The OAuth2 sign-ins that ended while the user worked, told to whoever listens.
    EndedSignIns& endedSignIns() { return *_endedSignIns; }
    // The texts last entered for the parameters of the field-attribute actions.
    ActionParameters& actionParameters() { return *_actionParameters; }
    // The scheduler of the work on lists of values that nobody waits for.
    LocalScheduleProgram& scheduler() { return *_scheduler; }
    // The random numbers of the session, seeded on first use.
    RandomSource& randomSource();

    // Empties what a login must read afresh: the documents, the search pages, the
    // definitions and the replies read by URL.
    void clearAllCaches();

    // Every part of what was learnt back to its start value (the documents and search
    // pages emptied), the clock back to the system clock; the services, what was made from
    // them, the sign-ins ended, the action parameters, the scheduler and the random source
    // stay.
    void resetForTests();

private:
    void dropMadeFromServices();

    std::unique_ptr<PreferenceStore> _preferences;
    std::optional<CoreServices> _services;
    FileUtils _files{PlatformDirs{}};
    RestClientCache _restClients;
    JsClient _javaScript;
    SessionClock _clock;
    GlobalSettings _settings;
    LoginState _logins;
    DefinitionCaches _definitions;
    ValueListCache _valueLists;
    ReplyCaches _replies;
    std::unique_ptr<DocumentCache> _documents;
    std::unique_ptr<SearchResultCache> _searchResults;
    FormMessages _formMessages;
    IssuedIds _ids;
    std::unique_ptr<EndedSignIns> _endedSignIns;
    std::unique_ptr<ActionParameters> _actionParameters;
    std::unique_ptr<LocalScheduleProgram> _scheduler;
    std::unique_ptr<RandomSource> _randomSource;
};

}  // namespace plexar
