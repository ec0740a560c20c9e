#include "ui/charts/chart_message_card.h"

#include "ui/common/window_device.h"
#include "ui/shell/full_page_card.h"

namespace plexar {

QWidget* chartMessageCard(const QString& message, const QWidget& context)
{
    return new FullPageCard(
        {.message = message, .icon = QStringLiteral("error"), .iconColor = QColor(0, 0, 0, 115), .plainCard = true},
        windowDevice(&context));
}

}  // namespace plexar
