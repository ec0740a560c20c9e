/*
 * Builds the parts a line menu's choice works with from one session.
 */
#include "form_model/line_menu_parts.h"

#include "session/local_data.h"

namespace plexar {

LineMenuParts LineMenuParts::of(Session& session)
{
    return LineMenuParts{TokenSources::of(session), localData(session), RestClients::of(session)};
}

}  // namespace plexar
