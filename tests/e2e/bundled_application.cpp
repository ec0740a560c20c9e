/*
 * Installs one catalogue application into a test's home, stores and logs in an instance of it, and
 * resolves its menu paths as taps. The class adds only the application code to its base:
 * instances, logins and definitions go through the shared test session and local data, so the tap
 * methods can be static. Store and both logins pass through storedInstance, and both kinds of tap
 * through definitionOf. The install comes first, in the constructor, and an instance is stored
 * before it is logged in.
 */
#include "e2e/bundled_application.h"

#include <gtest/gtest.h>

#include "admin/qorvane_application_service.h"
#include "backend/oauth2_client.h"
#include "backend/rest_service.h"
#include "navigation/menu_tap.h"
#include "session/app_instances.h"
#include "session/session.h"
#include "startup/instance_login.h"
#include "backend/entity_definition_repository.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// Reads the instance back by the id it was stored under, so the caller works with what the program
// loads, not with the test's own values. The code given here replaces the one in the instance.
AppInstance storedInstance(TestInstance instance, const std::string& applicationCode)
{
    instance.applicationCode = applicationCode;
    const std::int64_t id = InstanceHome::addInstance(instance);
    // as start-up offers the stored instances
    EXPECT_TRUE(setAppAndInstances(test::session().logins(), test::localData(), test::log(), true));
    auto loaded = InstanceLogin::loadedInstance(test::session().logins(), id);
    // Throws because there is no instance to return; a recorded failure alone would let the caller
    // go on.
    if (!loaded)
        throw std::runtime_error("The instance was not stored");
    return *loaded;
}

// The definition a tap leads to; a test failure naming the path when it leads nowhere.
std::shared_ptr<const EntityDefinition> definitionOf(const MenuTapOutcome& outcome, const MenuPath& path)
{
    if (const auto* search = std::get_if<menu_tap::OpenSearch>(&outcome))
        return search->definition;
    if (const auto* form = std::get_if<menu_tap::OpenRecordForm>(&outcome))
        return form->definition;
    // Denied is singled out for its message alone: it and each remaining outcome end in a null
    // pointer, which callers have to check.
    if (const auto* denied = std::get_if<menu_tap::Denied>(&outcome))
        ADD_FAILURE() << path.pathCode.value_or("") << " denied: " << denied->message;
    else
        ADD_FAILURE() << path.pathCode.value_or("") << " opens nothing";
    return nullptr;
}

}  // namespace

BundledApplication::BundledApplication(std::string applicationCode) : _applicationCode(std::move(applicationCode))
{
    // Drops clients left by an earlier test before this one makes its own.
    test::restClients().clear();
    const Json found =
        (*test::localData().runSQL("SELECT id FROM qorvane_application WHERE code = ?", {Json(_applicationCode)}));
    // GoogleTest's fatal assertions cannot be used in a constructor, so the failure is recorded
    // and the install skipped for want of an id.
    if (!found.is_array() || found.empty()) {
        ADD_FAILURE() << "No catalogue application " << _applicationCode;
        return;
    }
    const auto installed = QorvaneApplicationService::installApplication(test::session().services(), test::session().prefs(), found[0]["id"].get<std::int64_t>());
    if (!installed)
        ADD_FAILURE() << "Installing " << _applicationCode << " failed: " << installed.error();
}

BundledApplication::~BundledApplication()
{
    test::restClients().clear();
}

AppInstance BundledApplication::store(TestInstance instance) const
{
    return storedInstance(std::move(instance), _applicationCode);
}

AppInstance BundledApplication::logIn(TestInstance instance, const std::string& userName, const std::string& password)
{
    const LoginOutcome outcome =
        InstanceLogin::login(test::session(), storedInstance(std::move(instance), _applicationCode),
                             {userName, password});
    // A failed login does not stop the test: the outcome's instance is returned either way. Either
    // message may be absent, so both are joined.
    if (!outcome.loggedIn)
        ADD_FAILURE() << "Login failed: " << outcome.messageLine.value_or("") << outcome.bottomSheet.value_or("");
    return outcome.instance;
}

AppInstance BundledApplication::logInWithToken(TestInstance instance, const std::string& accessToken,
                                               const Json& loginValues)
{
    // Has to be set before the instance is stored; the token and login values go on the loaded
    // copy, before recordSession is given it.
    instance.authorizationType = "OAuth2";
    AppInstance stored = storedInstance(std::move(instance), _applicationCode);
    stored.token = accessToken;
    stored.oauthResponseParameters = loginValues;
    test::session().logins().keepOAuthClient(stored.id.value_or(0), std::make_shared<FixedTokenClient>(accessToken));
    InstanceLogin::recordSession(test::session().logins(), stored, {});
    return stored;
}

std::vector<MenuPath> BundledApplication::menuPaths() const
{
    const Json rows = (*test::localData().runSQL("SELECT * FROM menu_path WHERE application_code = ? ORDER BY id",
                                                  {Json(_applicationCode)}));
    std::vector<MenuPath> paths;
    for (const Json& row : rows.is_array() ? rows : Json::array())
        paths.push_back(MenuPath::fromMap(row));
    return paths;
}

MenuPath BundledApplication::menuPath(const std::string& pathCode) const
{
    // The list is a temporary that lives until the loop ends, so the match is returned as a copy.
    // A path without a code matches nothing.
    for (MenuPath& path : menuPaths())
        if (path.pathCode == pathCode)
            return path;
    ADD_FAILURE() << "No bundled menu path " << pathCode;
    return MenuPath{};
}

std::shared_ptr<EntityDefinition> BundledApplication::openMenuPath(const MenuPath& path)
{
    PageState opened;  // the page of the screen the tap opens
    // Passes a copy of the menu path along with the tap, which discoverElements leaves out. A path
    // with no type counts as local.
    const auto definition = definitionOf(resolveMenuTap(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                                        {.uriPath = path.pathUrl,
                                                         .module = path.moduleApi,
                                                         .entityType = path.type.value_or(EntityType::local),
                                                         .menuPath = std::make_shared<MenuPath>(path)},
                                                        opened),
                                         path);
    // The test's own copy: the record links it makes keep their key fields on it.
    return definition ? std::make_shared<EntityDefinition>(*definition) : nullptr;
}

std::vector<BundledApplication::OpenedPath> BundledApplication::openedMenuPaths() const
{
    std::vector<OpenedPath> opened;
    for (MenuPath& path : menuPaths())
        if (auto definition = openMenuPath(path))
            opened.push_back({std::move(path), std::move(definition)});
    return opened;
}

std::vector<std::string> BundledApplication::discoverElements(const MenuPath& path)
{
    PageState opened;  // the page of the screen the tap opens
    const auto definition = definitionOf(
        resolveMenuTap(
            EntityDefinitionParts::of(test::session()), test::session().definitions(),
            {.uriPath = path.pathUrl, .module = path.moduleApi, .entityType = path.type.value_or(EntityType::local)},
            opened),
        path);
    // A null definition has already failed the test in definitionOf; a definition without element
    // names gives an empty list and no failure.
    if (!definition || !definition->elementNames)
        return {};
    return *definition->elementNames;
}

}  // namespace plexar::test
