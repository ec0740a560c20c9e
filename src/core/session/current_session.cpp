/*
 * Tracks the current session in one process-wide pointer that scopes set and put back like a
 * stack, so nested scopes must end in reverse order.
 */
#include "session/current_session.h"

#include <memory>

#include "session/session.h"

namespace plexar {
namespace {

Session* current = nullptr;

}  // namespace

Session& currentSession()
{
    if (!current) {
        // Built only when first needed, with settings that are gone when the process ends.
        static Session processSession(std::make_unique<InMemoryPreferenceStore>());
        current = &processSession;
    }
    return *current;
}

CurrentSessionScope::CurrentSessionScope(Session& session) : _previous(current)
{
    current = &session;
}

CurrentSessionScope::~CurrentSessionScope()
{
    // This may restore null; the next currentSession() then turns to the process's own session.
    current = _previous;
}

}  // namespace plexar
