#pragma once
// The user's settings: a key-value store of texts, keyed in PascalCase
// ("SearchResultLimit"). The desktop build keeps them in QSettings.
#include <map>
#include <optional>
#include <string>

namespace plexar {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;

    bool contains(const std::string& key) const { return getString(key).has_value(); }
    std::optional<int> getInt(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
    void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
};

// Settings that live as long as the object: tests, and runs that must not touch
// the user's settings.
class InMemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override { _values[key] = value; }
    void remove(const std::string& key) override { _values.erase(key); }

private:
    std::map<std::string, std::string> _values;
};

}  // namespace plexar
