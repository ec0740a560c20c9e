#pragma once
// A record just created, or one whose lines a save changed, is read back from its
// address, so that the form is the record as the service holds it: the number, status and
// values the service gave it (an order's total), and its child tabs read anew from it (its
// lines with the keys the service gave them), which the answer to the save may not hold.
// The read never takes a field off the form: a field the entity configures that the
// service does not answer keeps the value the form held (what the user typed), else stays
// empty, so that it can still be typed into.
#include "form/form_header_repository.h"

namespace plexar {

// Reads the repository's document, created by the save that just ended, back from the
// whole address the create gave it; nothing without one.
void readBackCreatedRecord(FormHeaderRepository& repository);
// Reads the repository's document, saved by the save that just ended, back from its
// address. The save's outcome stays the document's; a read that fails leaves the document
// as the save left it and goes to the log.
void readBackSavedRecord(FormHeaderRepository& repository);

}  // namespace plexar
