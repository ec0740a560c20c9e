#include "form/form_output_actions.h"

#include <stdexcept>

#include "platform/core_services.h"

namespace plexar {
namespace {

[[noreturn]] void notAvailable(std::string_view action)
{
    throw std::runtime_error(std::string(action) + " is not available");
}

}  // namespace

std::string UnavailableFormOutputActions::printFormHeaderData(FormHeaderService&)
{
    notAvailable("Printing");
}

std::string UnavailableFormOutputActions::shareFormHeaderData(FormHeaderService&)
{
    notAvailable("Sharing");
}

std::string UnavailableFormOutputActions::exportFormHeaderData(FormHeaderService&)
{
    notAvailable("Export");
}

FormOutputActions& formOutputActions()
{
    return *coreServices().outputActions;
}

}  // namespace plexar
