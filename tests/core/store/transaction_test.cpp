/*
 * Checks nested Transaction guards against a real database in a temporary folder: a guard that
 * goes out of scope uncommitted undoes its inserts, and an inner commit lasts only if the outer
 * guard commits too.
 */
#include <gtest/gtest.h>

#include "store/db_connection.h"
#include "store/schema/table_schemas.h"
#include "store/transaction.h"
#include "support/asset_fixture.h"
#include "support/temp_dir.h"
#include "util/log.h"

namespace plexar {
namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's db is constructed before SetUp runs, so the asset has to be written before
        // the first call that needs the table.
        test::writeInitialDbAsset(assets.path(), "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT)", 12);
    }
    void insert(const std::string& value)
    {
        Json row = {{"v", value}};
        ASSERT_TRUE(*db.insertObject("t", row));
    }
    std::size_t count() { return (*db.fetchAllRows("t")).size(); }

    // Both folders are declared before db because its initialiser reads their paths, and they are
    // destroyed after it.
    test::TempDir home;
    test::TempDir assets;
    DbConnection db{PlatformDirs::under(home.path()), std::make_shared<FolderAssetReader>(assets.path()), std::make_shared<Log>()};
};

TEST_F(TransactionTest, NestedGuardsCommitAndRollBackIndependently)
{
    {
        auto outer = Transaction::begin(db);
        ASSERT_TRUE(outer);
        insert("outer");
        {
            auto inner = Transaction::begin(db);
            ASSERT_TRUE(inner);
            insert("inner, rolled back");
        }  // not committed
        {
            auto inner = Transaction::begin(db);
            insert("inner, kept");
            ASSERT_TRUE(inner->commit());
            // A guard commits once; the second call reports failure.
            EXPECT_FALSE(inner->commit());
        }
        // Counted while the outer guard is still open: "outer" and "inner, kept".
        EXPECT_EQ(count(), 2u);
        ASSERT_TRUE(outer->commit());
    }
    EXPECT_EQ(count(), 2u);

    {
        auto outer = Transaction::begin(db);
        auto inner = Transaction::begin(db);
        insert("lost with the outer guard");
        // Succeeds, yet the row still goes when the outer guard ends uncommitted.
        ASSERT_TRUE(inner->commit());
    }
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(*db.findBySQL("SELECT * FROM t WHERE v = 'lost with the outer guard'"), Json::array());
}

TEST_F(TransactionTest, ReinitialisingInsideATransactionIsRefused)
{
    auto guard = Transaction::begin(db);
    ASSERT_TRUE(guard);
    EXPECT_FALSE(db.reInitializeDb());
}

}  // namespace
}  // namespace plexar
