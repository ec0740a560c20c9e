/*
 * Bundles a session's back-end parts with a reference to its document cache, which must outlive
 * the bundle.
 */
#include "search/record_open_parts.h"

#include "session/session.h"

namespace plexar {

RecordOpenParts RecordOpenParts::of(Session& session)
{
    return {BackendParts::of(session), session.documents()};
}

}  // namespace plexar
