#pragma once
// Settings for a test, read from preferences the way the program reads them.
#include <initializer_list>
#include <string>
#include <utility>

#include "services/preference_store.h"
#include "session/global_settings.h"
#include "session/session.h"

namespace plexar::test {

using Preferences = std::initializer_list<std::pair<std::string, std::string>>;

// The settings `start` with the preferences given read over them (GlobalSettings::readSettings):
// each key takes the text beside it.
inline GlobalSettings settingsWith(Preferences preferences, GlobalSettings start = {})
{
    InMemoryPreferenceStore store;
    for (const auto& [key, value] : preferences)
        store.setString(key, value);
    start.readSettings(store);
    return start;
}

// Reads the preferences given into the session's settings, over what they hold.
inline void readIntoSettings(Session& session, Preferences preferences)
{
    session.changeSettings() = settingsWith(preferences, session.settings());
}

}  // namespace plexar::test
