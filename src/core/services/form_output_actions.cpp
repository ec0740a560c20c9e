/*
 * Answers each output action with a fixed error and leaves the form service untouched, so a caller
 * handles it like any other failed action.
 */
#include "services/form_output_actions.h"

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

}  // namespace plexar
