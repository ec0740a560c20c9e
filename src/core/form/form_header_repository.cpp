#include "form/form_header_repository.h"

#include "form/menu_path_integrator.h"
#include "session/local_data.h"

namespace plexar {

FormHeaderRepository::FormHeaderRepository(Session& session, std::shared_ptr<PageState> page,
                                           FormHeaderPtr formHeader, std::optional<FormHeaderEvent> event,
                                           std::optional<AppInstance> appInstance)
    : session(session),
      page(std::move(page)),
      formHeader(std::move(formHeader)),
      event(event),
      appInstance(std::move(appInstance))
{
}

Result<bool> FormHeaderRepository::updateEntityDefinition()
{
    if (!formHeader)
        return Error{"The form has no document"};
    return MenuPathIntegrator::updateEntityDefinition(localData(session), *formHeader);
}

}  // namespace plexar
