#pragma once
// The road of a new user, up to the first request: a fresh home with the initial
// database, one bundled application installed from its configuration files, an instance
// of it pointing at an in-process service, a login, and the application's menu paths
// opened as the module menus open them. What the program then does with an opened menu
// path is in program_roads.h.
#include <memory>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "support/instance_fixture.h"

namespace plexar::test {

class BundledApplication : public InstanceHome {
public:
    // Installs the application of that catalogue code; a failed install fails the test.
    explicit BundledApplication(std::string applicationCode);
    ~BundledApplication();

    // Stores the instance (its application is this one) as start-up offers it for login.
    AppInstance store(TestInstance instance) const;
    // Stores the instance (its application is this one) and logs in without OAuth:
    // basic, no-auth or JWT against the instance's login URL.
    AppInstance logIn(TestInstance instance, const std::string& userName, const std::string& password);
    // Stores an OAuth2 instance and logs it in as the browser login would leave it: a
    // client holding `accessToken`, and `loginValues` as the login's answer (realmId ...).
    AppInstance logInWithToken(TestInstance instance, const std::string& accessToken,
                               const Json& loginValues = Json::object());

    // The application's menu paths, in id order.
    std::vector<MenuPath> menuPaths() const;
    // The bundled menu path of that code; a missing one fails the test.
    MenuPath menuPath(const std::string& pathCode) const;

    // The definition a tap on the menu path resolves to (form fields loaded, elements
    // discovered from the back-end where the type discovers them); none, and a test
    // failure, when the tap leads nowhere.
    static std::shared_ptr<EntityDefinition> openMenuPath(const MenuPath& path);
    struct OpenedPath {
        MenuPath path;
        std::shared_ptr<EntityDefinition> definition;
    };
    // Every menu path with the definition it opens to; a path that opens nothing fails
    // the test and is left out.
    std::vector<OpenedPath> openedMenuPaths() const;
    // The element names the back-end gives for the menu path's entity, as a tap on a menu
    // element that has no stored fields learns them (one record read); none, and a test
    // failure, when the tap leads nowhere.
    static std::vector<std::string> discoverElements(const MenuPath& path);

private:
    std::string _applicationCode;
};

}  // namespace plexar::test
