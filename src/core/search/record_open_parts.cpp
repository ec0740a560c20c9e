#include "search/record_open_parts.h"

#include "session/session.h"

namespace plexar {

RecordOpenParts RecordOpenParts::of(Session& session)
{
    return {session.settings(), session.logins(), RestClients::of(session), session.documents()};
}

}  // namespace plexar
