#include "e2e/bundled_application.h"

#include <gtest/gtest.h>

#include "admin/qorvane_application_service.h"
#include "backend/lov/lov_cloud.h"
#include "backend/oauth2_client.h"
#include "backend/rest_service.h"
#include "form/rest_cloud.h"
#include "navigation/menu_tap.h"
#include "shell/home_screen_service.h"
#include "startup/instance_login.h"

namespace plexar::test {
namespace {

class TokenClient final : public OAuth2Client {
public:
    explicit TokenClient(std::string token) : _token(std::move(token)) {}
    std::optional<std::string> accessToken() override { return _token; }

private:
    std::string _token;
};

AppInstance storedInstance(TestInstance instance, const std::string& applicationCode)
{
    instance.applicationCode = applicationCode;
    const std::int64_t id = InstanceHome::addInstance(instance);
    GlobalStates::setAppAndInstances(true);  // as start-up offers the stored instances
    auto loaded = InstanceLogin::loadedInstance(id);
    if (!loaded)
        throw std::runtime_error("The instance was not stored");
    return *loaded;
}

}  // namespace

BundledApplication::BundledApplication(std::string applicationCode) : _applicationCode(std::move(applicationCode))
{
    RestService::clearClientCache();
    const Json found =
        LocalDataRepository::runSQL("SELECT id FROM qorvane_application WHERE code = ?", {Json(_applicationCode)});
    if (!found.is_array() || found.empty()) {
        ADD_FAILURE() << "No catalogue application " << _applicationCode;
        return;
    }
    const auto installed = QorvaneApplicationService::installApplication(found[0]["id"].get<std::int64_t>());
    if (!installed)
        ADD_FAILURE() << "Installing " << _applicationCode << " failed: " << installed.error();
}

BundledApplication::~BundledApplication()
{
    RestService::clearClientCache();
}

AppInstance BundledApplication::logIn(TestInstance instance, const std::string& userName, const std::string& password)
{
    const LoginOutcome outcome =
        InstanceLogin::login(storedInstance(std::move(instance), _applicationCode), {userName, password});
    if (!outcome.loggedIn)
        ADD_FAILURE() << "Login failed: " << outcome.messageLine.value_or("") << outcome.bottomSheet.value_or("");
    return outcome.instance;
}

AppInstance BundledApplication::logInWithToken(TestInstance instance, const std::string& accessToken,
                                               const Json& loginValues)
{
    instance.authorizationType = "OAuth2";
    AppInstance stored = storedInstance(std::move(instance), _applicationCode);
    stored.token = accessToken;
    stored.oauthResponseParameters = loginValues;
    GlobalStates::logins.oAuthValues[stored.id.value_or(0)] = std::make_shared<TokenClient>(accessToken);
    InstanceLogin::recordSession(stored, {});
    return stored;
}

std::vector<MenuPath> BundledApplication::menuPaths() const
{
    const Json rows = LocalDataRepository::runSQL("SELECT * FROM menu_path WHERE application_code = ? ORDER BY id",
                                                  {Json(_applicationCode)});
    std::vector<MenuPath> paths;
    for (const Json& row : rows.is_array() ? rows : Json::array())
        paths.push_back(MenuPath::fromMap(row));
    return paths;
}

MenuPath BundledApplication::menuPath(const std::string& pathCode) const
{
    for (MenuPath& path : menuPaths())
        if (path.pathCode == pathCode)
            return path;
    ADD_FAILURE() << "No bundled menu path " << pathCode;
    return MenuPath{};
}

std::vector<MenuPath> BundledApplication::childMenus(const MenuPath& parent) const
{
    std::vector<MenuPath> children;
    for (MenuPath& path : menuPaths()) {
        if (!parent.pathCode || path.parentPathCode != parent.pathCode)
            continue;
        if (auto fields = LocalDataRepository::getMenuFields(path.id); fields && path.entityDefinition)
            path.entityDefinition->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(*fields));
        children.push_back(std::move(path));
    }
    return children;
}

Json BundledApplication::firstPageRows(const AppInstance& instance, const EntityDefinition& definition)
{
    const auto url = CommonUtils::getEntitySearchUrl(&instance, &definition, std::nullopt);
    const auto answer = RestService::init(instance)->get(
        CommonUtils::getPathWithQueryLimit(url.value_or(""), definition.entityType));
    if (!answer || !*answer || (*answer)->statusCode != 200) {
        ADD_FAILURE() << "No first page at " << url.value_or("no URL");
        return Json::array();
    }
    const Json reply = Json::parse((*answer)->body, nullptr, false);
    return CommonUtils::getDataFromRestResult(reply, definition.entityType).value("items", Json::array());
}

std::shared_ptr<MenuPath> BundledApplication::withChildMenus(const MenuPath& path) const
{
    auto children = std::make_shared<std::vector<MenuPath>>(LocalDataRepository::getChildMenus(path));
    for (MenuPath& child : *children)
        child.entityDefinition->formFields = std::make_shared<std::vector<MenuFormField>>(
            LocalDataRepository::getMenuFields(child.id).value_or(std::vector<MenuFormField>{}));
    auto withChildren = std::make_shared<MenuPath>(path);
    withChildren->childMenus = std::move(children);
    return withChildren;
}

std::shared_ptr<EntityDefinition> BundledApplication::openMenuPath(const MenuPath& path) const
{
    const MenuTapOutcome outcome = resolveMenuTap({.uriPath = path.pathUrl,
                                                   .module = path.moduleApi,
                                                   .entityType = path.type.value_or(EntityType::local),
                                                   .menuPath = std::make_shared<MenuPath>(path)});
    if (const auto* search = std::get_if<menu_tap::OpenSearch>(&outcome))
        return search->definition;
    if (const auto* form = std::get_if<menu_tap::OpenRecordForm>(&outcome))
        return form->definition;
    if (const auto* denied = std::get_if<menu_tap::Denied>(&outcome))
        ADD_FAILURE() << path.pathCode.value_or("") << " denied: " << denied->message;
    else
        ADD_FAILURE() << path.pathCode.value_or("") << " opens nothing";
    return nullptr;
}

std::shared_ptr<EntityDefinition> BundledApplication::openMenuPath(const std::string& pathCode) const
{
    return openMenuPath(menuPath(pathCode));
}

Json BundledApplication::firstPage(const AppInstance& instance, const EntityDefinition& definition)
{
    const auto url = CommonUtils::getEntitySearchUrl(&instance, &definition);
    const RestAnswer answer = RestService::init(instance)->get(
        CommonUtils::getPathWithQueryLimit(url.value_or(""), definition.entityType));
    if (!answer || !*answer)
        return Json::array();
    const Json body = Json::parse((*answer)->body, nullptr, false);
    return CommonUtils::getDataFromRestResult(body, definition.entityType).value("items", Json::array());
}

FormHeaderService BundledApplication::openRecord(const AppInstance& instance, const MenuPath& path,
                                                 std::shared_ptr<EntityDefinition> definition, std::string address)
{
    FormHeaderService form({.appInstance = instance, .entityDefinition = std::move(definition),
                            .entityPath = std::move(address)});
    form.event = FormHeaderEvent::get;
    form.formHeaderRepository->event = FormHeaderEvent::get;
    auto children = std::make_shared<std::vector<MenuPath>>(LocalDataRepository::getChildMenus(path));
    for (MenuPath& child : *children)
        if (child.entityDefinition)
            child.entityDefinition->formFields = std::make_shared<std::vector<MenuFormField>>(
                LocalDataRepository::getMenuFields(child.id).value_or(std::vector<MenuFormField>{}));
    form.formHeader->menuPath = std::make_shared<MenuPath>(path);
    form.formHeader->menuPath->childMenus = std::move(children);
    form.getFormHeaderData();
    return form;
}

Json BundledApplication::childData(const AppInstance& instance, FormHeader& record, const std::string& key)
{
    FormHeader& child = *record.childForms->at(key);
    RestCloudDocument parent{record, record.entityPath, record.fullEntityPath};
    RestCloudDocument tab{child, child.entityPath, child.fullEntityPath};
    return RestCloud(parent, &tab, key, instance).getAndSetCloudEntityDataAsMap();
}

std::vector<BundledApplication::OpenedPath> BundledApplication::openedMenuPaths() const
{
    std::vector<OpenedPath> opened;
    for (MenuPath& path : menuPaths())
        if (auto definition = openMenuPath(path))
            opened.push_back({std::move(path), std::move(definition)});
    return opened;
}

Result<LovValues> listOfValues(const AppInstance& instance, std::shared_ptr<EntityDefinition> definition,
                               const std::string& entityPath, const std::string& codeMember,
                               const std::string& labelMember)
{
    LovCloud cloud;
    cloud.appInstance = instance;
    cloud.entityDefinition = std::move(definition);
    return cloud.getLovValueFromPathCode(codeMember, entityPath, labelMember, codeMember, instance.instanceCode);
}

FormHeaderService openedRecord(const AppInstance& instance, const std::string& link,
                               std::shared_ptr<EntityDefinition> definition)
{
    FormHeaderService opened(
        {.appInstance = instance, .entityDefinition = std::move(definition), .entityPath = link, .isCloud = true});
    opened.event = FormHeaderEvent::get;
    opened.formHeaderRepository->event = FormHeaderEvent::get;
    return opened;
}

}  // namespace plexar::test
