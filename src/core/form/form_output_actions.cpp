#include "form/form_output_actions.h"

namespace plexar {
namespace {

std::shared_ptr<FormOutputActions>& installed()
{
    static std::shared_ptr<FormOutputActions> actions;
    return actions;
}

}  // namespace

void setFormOutputActions(std::shared_ptr<FormOutputActions> actions)
{
    installed() = std::move(actions);
}

FormOutputActions* formOutputActions()
{
    return installed().get();
}

}  // namespace plexar
