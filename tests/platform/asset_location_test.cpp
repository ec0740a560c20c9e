/*
 * Checks that the asset root follows an environment variable and falls back to the executable's
 * folder when that is empty or unset.
 */
#include "platform/asset_location.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/qt_path.h"

namespace plexar {
namespace {

// Restores the variable as it was when the test started.
class AssetRootVariable {
public:
    AssetRootVariable() : _saved(qgetenv(kName)), _wasSet(qEnvironmentVariableIsSet(kName)) {}
    // qgetenv gives an empty array for an unset variable as well as an empty one, so the separate
    // flag decides between writing the old value back and removing the variable.
    ~AssetRootVariable() { _wasSet ? qputenv(kName, _saved) : qunsetenv(kName); }
    void set(const QByteArray& value) { qputenv(kName, value); }
    void unset() { qunsetenv(kName); }

private:
    static constexpr const char* kName = "PLEXAR_ASSET_ROOT";
    QByteArray _saved;
    bool _wasSet;
};

TEST(AssetLocation, EnvironmentOverridesTheExecutableFolder)
{
    AssetRootVariable variable;

    variable.set("/opt/plexar-assets");
    EXPECT_EQ(assetRoot(), std::filesystem::path("/opt/plexar-assets"));

    variable.set("");
    EXPECT_EQ(assetRoot(), toPath(QCoreApplication::applicationDirPath()));

    variable.unset();
    EXPECT_EQ(assetRoot(), toPath(QCoreApplication::applicationDirPath()));
}

}  // namespace
}  // namespace plexar
