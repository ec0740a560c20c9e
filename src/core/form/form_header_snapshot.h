#pragma once
// What the screens see of an open document: a deep copy taken on the core worker when
// the form's state machine publishes a state. The worker goes on changing the live
// document; the copy shares nothing with it, so a screen may read it from its own thread
// for as long as it likes, and asks for changes by adding events to the machine.
#include <memory>

#include "form/form_header.h"

namespace plexar {

using FormHeaderSnapshot = std::shared_ptr<const FormHeader>;

// A copy of `document` that shares no map, list, definition, menu path, child form or
// line with it, other than the lists of its definitions, which no holder can change; none
// for none. Objects the document holds more than once (a definition
// that is also its menu path's, say) are copied once and held as often in the copy.
// Child forms and lines of the copy name their copied parent; the copy itself has no
// parent, since the parent of a child form is not part of what is copied.
FormHeaderSnapshot snapshotOf(const FormHeaderPtr& document);
// The same copy, for its holder to change: a form serving a document the document cache
// keeps works on one.
FormHeaderPtr workingCopyOf(const std::shared_ptr<const FormHeader>& document);

}  // namespace plexar
