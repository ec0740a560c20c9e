#include "form/form_header_repository.h"

#include "definition/menu_path_integrator.h"

namespace plexar {

FormHeaderRepository::FormHeaderRepository(std::shared_ptr<PageState> page, FormHeaderPtr formHeader,
                                           std::optional<FormHeaderEvent> event,
                                           std::optional<AppInstance> appInstance)
    : page(std::move(page)), formHeader(std::move(formHeader)), event(event), appInstance(std::move(appInstance))
{
}

Result<bool> FormHeaderRepository::updateEntityDefinition()
{
    if (!formHeader)
        return Error{"The form has no document"};
    return MenuPathIntegrator::updateEntityDefinition(*formHeader);
}

}  // namespace plexar
