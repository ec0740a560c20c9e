#pragma once
// The parts of what a session of the program knows: the user's settings, the logins of the
// back-ends, the caches of the run, the form messages and the ids it issued.
#include "session/form_messages.h"
#include "session/global_caches.h"
#include "session/global_settings.h"
#include "session/issued_ids.h"
#include "session/login_state.h"
