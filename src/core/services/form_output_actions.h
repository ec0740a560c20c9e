#pragma once
// Print, share and export of an open form's document. The core only knows this
// interface; the implementation is one of the core services (the program installs
// DocumentOutputActions, tests start on UnavailableFormOutputActions).
#include <memory>
#include <string>

#include "util/result.h"

namespace plexar {

class FormHeaderService;

class FormOutputActions {
public:
    virtual ~FormOutputActions() = default;
    // Each returns the text shown to the user, or why it failed.
    virtual Result<std::string> printFormHeaderData(FormHeaderService& service) = 0;
    virtual Result<std::string> shareFormHeaderData(FormHeaderService& service) = 0;
    virtual Result<std::string> exportFormHeaderData(FormHeaderService& service) = 0;
};

// Each action fails with "Printing is not available", "Sharing is not available" or
// "Export is not available".
class UnavailableFormOutputActions final : public FormOutputActions {
public:
    Result<std::string> printFormHeaderData(FormHeaderService& service) override;
    Result<std::string> shareFormHeaderData(FormHeaderService& service) override;
    Result<std::string> exportFormHeaderData(FormHeaderService& service) override;
};

}  // namespace plexar
