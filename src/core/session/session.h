#pragma once
// One run of the program's core: the services it works with and everything it learns while
// it runs (settings, logins, caches, issued ids). The state of a screen's page and the
// documents of an open form belong to the screen (session/page_state.h, form/open_forms.h). The core worker owns the
// session; a test builds a fresh one. Nothing of it is shared between sessions.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "services/core_services.h"
#include "services/preference_store.h"
#include "session/session_state.h"
#include "util/file_utils.h"
#include "util/result.h"

namespace plexar {

class Session final {
public:
    // A session on the user's settings in `preferences`.
    explicit Session(std::unique_ptr<PreferenceStore> preferences);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // --- Services ---

    // Installs the set, replacing an earlier one. Fails, installing nothing, when a service
    // is missing: "Missing core services: database, transport".
    Result<> installServices(CoreServices services);
    // The installed set; using it before installServices is a programming fault
    // (std::logic_error).
    const CoreServices& services() const;
    bool hasServices() const;
    // Drops the set.
    void dropServices();

    // Writes a line to the diagnostic log of the installed services.
    void log(std::string_view line) const { services().log->write(line); }

    // The object of type T made by `make` from the installed services (a client cache, the
    // JavaScript engine, the device folders), made on first use and dropped with the
    // services that made it.
    template <class T, class Make>
    T& madeFromServices(const Make& make)
    {
        auto& slot = _madeFromServices[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<T>(make(services()));
        return *static_cast<T*>(slot.get());
    }

    // The session's one object of type T for a part of the core that keeps state of its own
    // (a scheduler, a random source), made on first use with
    // `make` and kept as long as the session.
    template <class T, class Make>
    T& kept(const Make& make)
    {
        auto& slot = _kept[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<T>(make());
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T& kept()
    {
        return kept<T>([] { return std::make_shared<T>(); });
    }

    // Where the files written for the user go: the folders of the installed services (none
    // before they are installed).
    FileUtils& files() { return _files; }

    // --- Time ---

    // The time source of unique ids, log keys and date tokens; tests set a fixed one.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    void setClock(Clock clock) { _clock = std::move(clock); }
    std::chrono::system_clock::time_point now() const
    {
        return _clock ? _clock() : std::chrono::system_clock::now();
    }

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

    // The session's cache of type T, of a part of the core above the session (the
    // documents read, the search pages), made on first use.
    template <std::derived_from<LoginCache> T>
    T& loginCache()
    {
        auto& slot = _loginCaches[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }
    // Empties what a login must read afresh: the documents, the search pages, the
    // definitions and the replies read by URL.
    void clearAllCaches();

    // Every part back to its start value, the clock back to the system clock; the services
    // and the objects kept stay.
    void resetForTests();

private:
    std::unique_ptr<PreferenceStore> _preferences;
    std::optional<CoreServices> _services;
    FileUtils _files{PlatformDirs{}};
    std::map<std::type_index, std::shared_ptr<void>> _madeFromServices;
    std::map<std::type_index, std::shared_ptr<void>> _kept;
    Clock _clock;
    GlobalSettings _settings;
    LoginState _logins;
    DefinitionCaches _definitions;
    ValueListCache _valueLists;
    ReplyCaches _replies;
    std::map<std::type_index, std::unique_ptr<LoginCache>> _loginCaches;
    FormMessages _formMessages;
    IssuedIds _ids;
};

}  // namespace plexar
