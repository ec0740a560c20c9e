/*
 * Lays out a page with an app bar and, below it, a centred text made from the title and the
 * optional detail.
 */
#include "ui/navigation/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/app_bar.h"

namespace plexar {

PlaceholderPage::PlaceholderPage(const QString& title, const QString& detail, QWidget* parent)
    : QWidget(parent), _title(title), _detail(detail)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppBar(title, this));
    const QString notYet = title + QStringLiteral(" is not available yet.");
    // An empty detail leaves just the "not available yet" line; otherwise the detail comes first,
    // with a blank line between the two.
    _text = new QLabel(detail.isEmpty() ? notYet : detail + QStringLiteral("\n\n") + notYet, this);
    _text->setObjectName(QStringLiteral("placeholderText"));
    _text->setAlignment(Qt::AlignCenter);
    _text->setWordWrap(true);
    layout->addWidget(_text, 1);
}

QString PlaceholderPage::text() const
{
    return _text->text();
}

}  // namespace plexar
