#include "e2e/program_roads.h"

#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "form/form_header_service.h"
#include "util/common_utils.h"

namespace plexar::test {

PageRead readFirstPage(const AppInstance& instance, const EntityDefinition& definition, std::string_view query)
{
    std::string url = CommonUtils::getEntitySearchUrl(&instance, &definition).value_or("");
    if (!query.empty())
        url += (url.find('?') == std::string::npos ? "?" : "&") + std::string(query);
    const std::optional<EntityType> type = instance.type;
    const RestAnswer answer = RestService::init(instance)->get(CommonUtils::getPathWithQueryLimit(url, type));
    PageRead page;
    if (!answer || !*answer) {
        ADD_FAILURE() << "No answer from " << url << (answer ? "" : ": " + answer.error());
        return page;
    }
    page.status = (*answer)->statusCode;
    const Json body = Json::parse((*answer)->body, nullptr, false);
    page.items = CommonUtils::getDataFromRestResult(body, type).value("items", Json::array());
    return page;
}

FormHeaderPtr openRecord(const AppInstance& instance, std::shared_ptr<EntityDefinition> definition,
                         std::string entityPath, Json formData, std::shared_ptr<MenuPath> menuPath)
{
    FormHeaderService service({.appInstance = instance,
                               .entityDefinition = std::move(definition),
                               .entityPath = std::move(entityPath)});
    service.event = FormHeaderEvent::get;
    service.formHeaderRepository->event = FormHeaderEvent::get;
    service.formHeader->formData = std::move(formData);
    service.formHeader->menuPath = std::move(menuPath);
    return service.getFormHeaderData();
}

}  // namespace plexar::test
