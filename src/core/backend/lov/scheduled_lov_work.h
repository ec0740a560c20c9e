#pragma once
// What the session's scheduler (session/local_schedule_program.h) runs its work with in
// the program.
#include "session/local_schedule_program.h"

namespace plexar {

class Session;

// The session's lists of values, local tables and log, and each list fetched from the
// request's instance through the session's REST clients (a LovCloud of the request's menu
// path); a list that could not be had is logged and gives none.
LocalScheduleProgram::Parts scheduledLovWork(Session& session);

}  // namespace plexar
