#pragma once
// The road of a new user, up to the first request: a fresh home with the initial
// database, one bundled application installed from its configuration files, an instance
// of it pointing at an in-process service, a login, and the application's menu paths
// opened as the module menus open them.
#include <memory>
#include <string>
#include <vector>

#include "backend/lov/lov_cache.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header_service.h"
#include "support/instance_fixture.h"
#include "util/result.h"

namespace plexar::test {

class BundledApplication : public InstanceHome {
public:
    // Installs the application of that catalogue code; a failed install fails the test.
    explicit BundledApplication(std::string applicationCode);
    ~BundledApplication();

    // Stores the instance (its application is this one) and logs in without OAuth:
    // basic, no-auth or JWT against the instance's login URL.
    AppInstance logIn(TestInstance instance, const std::string& userName, const std::string& password);
    // Stores an OAuth2 instance and logs it in as the browser login would leave it: a
    // client holding `accessToken`, and `loginValues` as the login's answer (realmId ...).
    AppInstance logInWithToken(TestInstance instance, const std::string& accessToken,
                               const Json& loginValues = Json::object());

    // The application's menu paths, in id order.
    std::vector<MenuPath> menuPaths() const;
    MenuPath menuPath(const std::string& pathCode) const;
    // The menu paths that name `parent` as theirs, each with its form fields in its
    // definition, as a search attaches them before it opens a record of `parent`.
    std::vector<MenuPath> childMenus(const MenuPath& parent) const;
    // The menu path as a search screen hands it to a record it opens: with its child
    // menu paths, each holding its form fields.
    std::shared_ptr<MenuPath> withChildMenus(const MenuPath& path) const;
    // The rows of the first page of the definition's collection, read as a search reads
    // them: its search URL limited to one page, sent by the instance's client, the reply
    // unwrapped. None, and a test failure, without a 200 answer.
    static Json firstPageRows(const AppInstance& instance, const EntityDefinition& definition);

    // The definition a tap on the menu path resolves to (form fields loaded, elements
    // discovered from the back-end where the type discovers them); fails the test when
    // the tap leads nowhere.
    std::shared_ptr<EntityDefinition> openMenuPath(const MenuPath& path) const;
    // The same for the bundled menu path of that code.
    std::shared_ptr<EntityDefinition> openMenuPath(const std::string& pathCode) const;

    // The rows of the first page of the menu path's search, as the program builds its
    // URL (search URL, page limit), sends it and unwraps the answer; none when nothing
    // came back.
    static Json firstPage(const AppInstance& instance, const EntityDefinition& definition);
    // The form of the record at `address`, read the way an open form reads it, with the
    // menu path's child menu paths and their fields as the search screen hands them over.
    static FormHeaderService openRecord(const AppInstance& instance, const MenuPath& path,
                                        std::shared_ptr<EntityDefinition> definition, std::string address);
    // The data of the record's child tab under `key`, loaded as the form loads a tab.
    static Json childData(const AppInstance& instance, FormHeader& record, const std::string& key);
    // Every menu path with the definition it opens to; a path that opens nothing fails
    // the test and is left out.
    struct OpenedPath {
        MenuPath path;
        std::shared_ptr<EntityDefinition> definition;
    };
    std::vector<OpenedPath> openedMenuPaths() const;

private:
    std::string _applicationCode;
};

// The list of values of the entity path's records, each code member's value shown by the
// label member, as a form field's list reads it (LovCloud, kept by the instance's code).
Result<LovValues> listOfValues(const AppInstance& instance, std::shared_ptr<EntityDefinition> definition,
                               const std::string& entityPath, const std::string& codeMember,
                               const std::string& labelMember);

// The form service of the record at `link`, as opening a search row makes it (event
// get); its getFormHeaderData reads the record through the type's road.
FormHeaderService openedRecord(const AppInstance& instance, const std::string& link,
                               std::shared_ptr<EntityDefinition> definition);

}  // namespace plexar::test
