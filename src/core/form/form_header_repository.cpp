/*
 * Stores what one form's data worker operates on and hands the rebuilding of the menu path's
 * fields to MenuPathIntegrator.
 */
#include "form/form_header_repository.h"

#include "form/menu_path_integrator.h"

namespace plexar {

FormHeaderRepository::FormHeaderRepository(FormRecordParts parts, std::shared_ptr<PageState> page,
                                           FormHeaderPtr formHeader, std::optional<FormHeaderEvent> event,
                                           std::optional<AppInstance> appInstance)
    : parts(std::move(parts)),
      page(std::move(page)),
      formHeader(std::move(formHeader)),
      event(event),
      appInstance(std::move(appInstance))
{
}

Result<bool> FormHeaderRepository::updateEntityDefinition()
{
    // The integrator takes the document by reference, so a null pointer has to end here as an
    // error.
    if (!formHeader)
        return Error{"The form has no document"};
    return MenuPathIntegrator::updateEntityDefinition(parts.local(), *formHeader);
}

}  // namespace plexar
