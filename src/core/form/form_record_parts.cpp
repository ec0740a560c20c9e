/*
 * Picks from a session's parts the smaller sets that child tabs, value lists and local tables
 * need.
 */
#include "form/form_record_parts.h"

#include "session/session.h"

namespace plexar {

ChildTabParts FormRecordParts::childTabs() const
{
    return {.settings = save.tokens.settings, .definitions = definitions, .local = local()};
}

ValueListReads FormRecordParts::valueListReads() const
{
    return {valueLists, {save.tokens.logins, save.tokens.settings, save.clients, services.log}};
}

// Builds a new repository on each call; the services' database and secrets must both be set, as
// they are dereferenced here.
LocalDataRepository FormRecordParts::local() const
{
    return LocalDataRepository(*services.database, *services.secrets);
}

FormRecordParts FormRecordParts::of(Session& session)
{
    return {.services = session.services(),
            .definitions = session.definitions(),
            .valueLists = session.valueLists(),
            .documents = session.documents(),
            .save = SaveRequestParts::of(session)};
}

}  // namespace plexar
