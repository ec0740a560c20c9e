#pragma once
// The parts of what a session of the program knows: the user's settings, the logins of the
// back-ends, the definitions, lists of values and replies it keeps, the form messages and
// the ids it issued.
#include "definition/definition_caches.h"
#include "definition/value_list_cache.h"
#include "session/form_messages.h"
#include "session/global_settings.h"
#include "session/issued_ids.h"
#include "session/login_state.h"
#include "session/reply_caches.h"
