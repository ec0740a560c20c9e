/*
 * Answers print, share and export requests with a fixed error and leaves the form service
 * untouched, and gives access to the output actions that the core services hold.
 */
#include "form/form_output_actions.h"

#include "platform/core_services.h"

namespace plexar {

Result<std::string> UnavailableFormOutputActions::printFormHeaderData(FormHeaderService&)
{
    return Error{"Printing is not available"};
}

Result<std::string> UnavailableFormOutputActions::shareFormHeaderData(FormHeaderService&)
{
    return Error{"Sharing is not available"};
}

Result<std::string> UnavailableFormOutputActions::exportFormHeaderData(FormHeaderService&)
{
    return Error{"Export is not available"};
}

FormOutputActions& formOutputActions()
{
    return *coreServices().outputActions;
}

}  // namespace plexar
