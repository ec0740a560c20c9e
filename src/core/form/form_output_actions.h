#pragma once
// Print, share and export of an open form's document. The core only knows this
// interface; the output layer installs its implementation at start-up.
#include <memory>
#include <string>

namespace plexar {

class FormHeaderService;

class FormOutputActions {
public:
    virtual ~FormOutputActions() = default;
    // Each returns the text shown to the user; a failure throws.
    virtual std::string printFormHeaderData(FormHeaderService& service) = 0;
    virtual std::string shareFormHeaderData(FormHeaderService& service) = 0;
    virtual std::string exportFormHeaderData(FormHeaderService& service) = 0;
};

// Installs the implementation (null removes it).
void setFormOutputActions(std::shared_ptr<FormOutputActions> actions);
// The installed implementation; null when there is none.
FormOutputActions* formOutputActions();

}  // namespace plexar
