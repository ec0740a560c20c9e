#pragma once
// The user's settings kept by QSettings: the registry on Windows, a property list
// on macOS, an INI file elsewhere.
//
// Use it from one thread at a time (the core worker).
#include <QSettings>
#include <filesystem>

#include "core/services/preference_store.h"

namespace plexar {

class QtPreferenceStore final : public PreferenceStore {
public:
    // The user's settings of organisation "Qorvane", application "Plexar".
    QtPreferenceStore();
    // Settings kept in the given INI file instead, for tests.
    explicit QtPreferenceStore(const std::filesystem::path& iniFile);

    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

private:
    QSettings _settings;
};

}  // namespace plexar
