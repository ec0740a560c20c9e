/*
 * Checks that the password, login key and client secret of an instance are kept in a SecretStore
 * under its instance code and not in the stored row. toStoredRow moves them out of a row,
 * withSecretsFrom puts them back into a record, and moveSecrets and forgetSecrets follow a rename
 * or a deletion. Since the instance code is the key, a secret cannot be kept without one. A store
 * that refuses changes shows what is left after a failure.
 */
#include <gtest/gtest.h>

#include "definition/app_instance.h"
#include "services/secret_store.h"

namespace plexar {
namespace {

// Keeps secrets in memory but refuses every change under one instance code.
class RefusingSecretStore final : public SecretStore {
public:
    explicit RefusingSecretStore(std::string refusedCode) : _refusedCode(std::move(refusedCode)) {}
    // Reading is never refused, so a test can still look at what is stored after a failed change.
    std::optional<std::string> get(const std::string& code, const std::string& name) override
    {
        return _kept.get(code, name);
    }
    // The code is checked before anything is passed on, so a refused call leaves the kept secrets
    // as they were.
    Result<> set(const std::string& code, const std::string& name, const std::string& value) override
    {
        if (code == _refusedCode)
            return Error{"locked (test)"};
        return _kept.set(code, name, value);
    }
    Result<> remove(const std::string& code, const std::string& name) override
    {
        if (code == _refusedCode)
            return Error{"locked (test)"};
        return _kept.remove(code, name);
    }

private:
    std::string _refusedCode;
    InMemorySecretStore _kept;
};

class AppInstanceSecrets : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no secret carries over from one to
    // the next.
    InMemorySecretStore store;

    // A failed ASSERT here ends only this helper. The test goes on, but is marked as failed.
    void keep(const std::string& code, const std::string& name, const std::string& value)
    {
        ASSERT_TRUE(store.set(code, name, value));
    }
};

TEST_F(AppInstanceSecrets, StoredRowHasEmptySecretColumnsAndTheStoreHoldsThem)
{
    // The login key comes under its camel case name. The store must still file it as login_key,
    // while the stored row keeps the key as it was given.
    const Json row = {{"id", "3"}, {"instance_code", "FIN_PROD"}, {"user_name", "ann"}, {"password", "pw"},
                      {"loginKey", "api-key"}, {"secret", "client-secret"}, {"sequence", 10}};
    const auto stored = AppInstance::toStoredRow(row, store);
    ASSERT_TRUE(stored) << stored.error();
    // The secret columns stay in the row as null instead of being removed, and the other entries
    // keep their order and type, such as the id "3" as text.
    EXPECT_EQ(stored->dump(), R"({"id":"3","instance_code":"FIN_PROD","user_name":"ann","password":null,)"
                              R"("loginKey":null,"secret":null,"sequence":10})");
    EXPECT_EQ(store.get("FIN_PROD", "password"), "pw");
    EXPECT_EQ(store.get("FIN_PROD", "login_key"), "api-key");
    EXPECT_EQ(store.get("FIN_PROD", "secret"), "client-secret");

    const AppInstance readBack = AppInstance::fromMap(*stored).withSecretsFrom(store);
    // Stored row and store together give the same record as the original row, so nothing is lost
    // by splitting them.
    EXPECT_EQ(readBack, AppInstance::fromMap(row));
}

TEST_F(AppInstanceSecrets, StoredRowClearsOnlyTheSecretsItNames)
{
    keep("FIN_PROD", "password", "old");
    keep("FIN_PROD", "login_key", "old-key");
    keep("FIN_PROD", "secret", "old-secret");
    // An empty text and a null both mean that the secret is to be removed. The column secret is
    // not in the row, so its kept value must survive an update that does not mention it.
    const Json row = {{"instanceCode", "FIN_PROD"}, {"password", ""}, {"login_key", nullptr}};
    const auto stored = AppInstance::toStoredRow(row, store);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ(store.get("FIN_PROD", "password"), std::nullopt);
    EXPECT_EQ(store.get("FIN_PROD", "login_key"), std::nullopt);
    EXPECT_EQ(store.get("FIN_PROD", "secret"), "old-secret");
    // A secret the row did not name is not added to it as null either.
    EXPECT_FALSE(stored->contains("secret"));
}

TEST_F(AppInstanceSecrets, StoredRowFailsRatherThanWriteASecretItCannotKeep)
{
    struct Case {
        const char* name;
        Json row;
        std::string refusedCode;
        std::string error;
    };
    // A secret with a value needs a code to be kept under, and the text "null" counts as an empty
    // code. In the last case the code is fine but the store refuses, and its own message is passed
    // on. No row is returned, so the caller has nothing to save without its secret.
    const std::vector<Case> cases = {
        {"no_code", {{"instance_name", "Prod"}, {"password", "pw"}}, "",
         "The instance's password cannot be kept: its Instance Code is empty. Give the instance a code."},
        {"code_null_text", {{"instance_code", "null"}, {"secret", "cs"}}, "",
         "The instance's secret cannot be kept: its Instance Code is empty. Give the instance a code."},
        {"store_refuses", {{"instance_code", "FIN_PROD"}, {"password", "pw"}}, "FIN_PROD", "locked (test)"},
    };
    for (const auto& c : cases) {
        RefusingSecretStore refusing(c.refusedCode);
        const auto stored = AppInstance::toStoredRow(c.row, refusing);
        ASSERT_FALSE(stored) << c.name;
        EXPECT_EQ(stored.error(), c.error) << c.name;
    }
}

TEST_F(AppInstanceSecrets, RowWithoutCodeOrSecretValuesNeedsNoStore)
{
    // The password is null, so there is nothing to keep and the absent code is no error. The row
    // comes back unchanged.
    const Json row = {{"instance_name", "Prod"}, {"password", nullptr}};
    const auto stored = AppInstance::toStoredRow(row, store);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ(*stored, row);
}

TEST_F(AppInstanceSecrets, ReadInstanceTakesKeptSecretsAndKeepsOthersAsRead)
{
    keep("FIN_PROD", "password", "kept-pw");
    keep("OTHER", "secret", "not-ours");
    // The password has a kept value, which replaces the one read. The login key has none and keeps
    // the value from the row, and the secret kept under OTHER must not be picked up.
    const AppInstance read = AppInstance::fromMap({{"instance_code", "FIN_PROD"}, {"password", "clear-pw"},
                                                   {"login_key", "clear-key"}});
    const AppInstance filled = read.withSecretsFrom(store);
    EXPECT_EQ(filled.password, "kept-pw");
    EXPECT_EQ(filled.loginKey, "clear-key");
    EXPECT_EQ(filled.secret, std::nullopt);

    // Without an instance code there is nothing to look up, so the record stays as it is.
    const AppInstance noCode = AppInstance::fromMap({{"password", "clear-pw"}});
    EXPECT_EQ(noCode.withSecretsFrom(store), noCode);
}

TEST_F(AppInstanceSecrets, SecretsFollowARenamedInstance)
{
    keep("OLD", "password", "pw");
    keep("OLD", "secret", "cs");
    // OLD has no login key. The one already under NEW must go, or the renamed instance would take
    // over a key that was never its own.
    keep("NEW", "login_key", "stale key of a deleted instance");
    ASSERT_TRUE(AppInstance::moveSecrets(store, "OLD", "NEW"));
    EXPECT_EQ(store.get("NEW", "password"), "pw");
    EXPECT_EQ(store.get("NEW", "secret"), "cs");
    EXPECT_EQ(store.get("NEW", "login_key"), std::nullopt);
    // All secret names are checked, so nothing may remain under the old code.
    for (const auto name : AppInstance::kSecretColumns)
        EXPECT_EQ(store.get("OLD", std::string(name)), std::nullopt) << name;

    // Source and target are the same here. Copying and then clearing the old code would delete the
    // secrets just written.
    ASSERT_TRUE(AppInstance::moveSecrets(store, "NEW", "NEW"));
    EXPECT_EQ(store.get("NEW", "password"), "pw") << "renaming to the same code keeps the secrets";
}

TEST_F(AppInstanceSecrets, RenameKeepsTheOldSecretsWhenTheNewCodeCannotTakeThem)
{
    // Only changes under NEW are refused, so the setup under OLD works and the move fails at its
    // target.
    RefusingSecretStore refusing("NEW");
    ASSERT_TRUE(refusing.set("OLD", "password", "pw"));
    const auto moved = AppInstance::moveSecrets(refusing, "OLD", "NEW");
    ASSERT_FALSE(moved);
    EXPECT_EQ(moved.error(), "locked (test)");
    // The old entry must not be removed before the new code has taken the secret; otherwise a
    // failed rename would lose it.
    EXPECT_EQ(refusing.get("OLD", "password"), "pw");
}

TEST_F(AppInstanceSecrets, ForgettingAnInstanceLeavesNothingUnderItsCode)
{
    keep("FIN_PROD", "password", "pw");
    keep("FIN_PROD", "login_key", "k");
    // A second instance with a similar code shows that only an exact match is cleared.
    keep("FIN_TEST", "password", "other");
    ASSERT_TRUE(AppInstance::forgetSecrets(store, "FIN_PROD"));
    for (const auto name : AppInstance::kSecretColumns)
        EXPECT_EQ(store.get("FIN_PROD", std::string(name)), std::nullopt) << name;
    EXPECT_EQ(store.get("FIN_TEST", "password"), "other");
}

}  // namespace
}  // namespace plexar
