/*
 * Keeps strings in a single QSettings object, converting keys and values between std::string and
 * QString on the way in and out.
 */
#include "platform/qt_preference_store.h"

#include "platform/qt_path.h"

namespace plexar {

QtPreferenceStore::QtPreferenceStore() : _settings(QStringLiteral("Qorvane"), QStringLiteral("Plexar"))
{}

QtPreferenceStore::QtPreferenceStore(const std::filesystem::path& iniFile)
    : _settings(toQString(iniFile), QSettings::IniFormat)
{}

std::optional<std::string> QtPreferenceStore::getString(const std::string& key) const
{
    const QString qtKey = QString::fromStdString(key);
    // Tested first because value() on an absent key gives an invalid QVariant whose toString() is
    // empty, just like a stored empty string.
    if (!_settings.contains(qtKey))
        return std::nullopt;
    return _settings.value(qtKey).toString().toStdString();
}

void QtPreferenceStore::setString(const std::string& key, const std::string& value)
{
    _settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

void QtPreferenceStore::remove(const std::string& key)
{
    _settings.remove(QString::fromStdString(key));
}

}  // namespace plexar
