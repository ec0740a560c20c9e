#include <gtest/gtest.h>

#include <memory>

#include "definition/local_data_repository.h"
#include "definition/rest_type.h"
#include "services/asset_reader.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Instances find their dialect by comparing their code with the lower-cased code of the
// dialect, so a seeded code with capitals could never be found.
TEST(RestTypeSeed, EveryDialectOfTheInitialDatabaseCanBeFoundAndNamesAnUpdateMethod)
{
    test::TempDir home;
    const test::ScopedServices services(home.path());
    const auto types = *test::localData().getAllRecordsAsObjects<RestType>();

    ASSERT_FALSE(types.empty());
    for (const RestType& type : types) {
        ASSERT_TRUE(type.restTypeCode && type.restTypeName);
        EXPECT_EQ(*type.restTypeCode, toLowerText(*type.restTypeCode));
        ASSERT_TRUE(type.updateType);
        EXPECT_TRUE(*type.updateType == "put" || *type.updateType == "patch") << *type.restTypeCode;
    }
}

}  // namespace
}  // namespace plexar
