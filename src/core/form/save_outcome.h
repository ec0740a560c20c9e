#pragma once
// What the form tells when a save ends: the words, their colour and where they go (a
// short snack bar on the screen, or the form's message bar). Made on the core worker, in
// one place, from the saved document; the message bar's text is shown there, and the
// state that ends the save carries the rest to the screen.
#include <string>

#include "form/form_header.h"
#include "util/argb.h"

namespace plexar {

struct FormOutcome {
    enum class Channel { snackBar, formMessage };
    Channel channel = Channel::snackBar;
    std::string text;
    Argb color = 0;

    bool operator==(const FormOutcome&) const = default;
};

// By the status of the saved document. A success tells its message (the line naming the
// record saved); a failure tells why first (the message's lines without their "Action
// Message : " lead), then "Error in completing the last action."; a save with a warning
// tells the warning first, in the warning colour, then its message.
FormOutcome shownOutcome(const FormHeader* document);

}  // namespace plexar
