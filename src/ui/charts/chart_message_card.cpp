#include "ui/charts/chart_message_card.h"

#include <QFrame>

#include "ui/common/window_device.h"
#include "ui/shell/full_page_card.h"

namespace plexar {

QWidget* chartMessageCard(const QString& message, const QWidget& context)
{
    auto* page = new FullPageCard(
        {.message = message, .icon = QStringLiteral("error"), .iconColor = QColor(0, 0, 0, 115), .plainCard = true},
        windowDevice(&context));
    // A chart view may stand in a column narrower than the window: the page follows the
    // view's width and the card narrows to fit it, keeping its usual width where there is room.
    page->widget()->setMinimumWidth(0);
    QFrame* card = page->card();
    card->setMinimumWidth(0);  // the maximum stays at the card's usual width
    card->setSizePolicy(QSizePolicy::Expanding, card->sizePolicy().verticalPolicy());
    return page;
}

}  // namespace plexar
