/*
 * Chooses the progress pop-up's text; "null" is matched in any letter case, so "NULL" also yields
 * the default.
 */
#include "ui/dialogs/progress_pop_up.h"

namespace plexar {

QString progressMessageText(const std::optional<QString>& message)
{
    if (!message || message->isEmpty() || message->compare(QStringLiteral("null"), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(kDefaultProgressMessage);
    return *message;
}

}  // namespace plexar
