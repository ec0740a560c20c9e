#pragma once
// The card a chart view shows instead of charts: the message under an error icon in
// black at 45 % opacity, on a plain card.
#include <QString>

class QWidget;

namespace plexar {

QWidget* chartMessageCard(const QString& message, const QWidget& context);

}  // namespace plexar
