/*
 * Shows title and detail joined in one centred label, while the members keep them apart for a test
 * to compare.
 */
#include "support/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace plexar {

PlaceholderPage::PlaceholderPage(const QString& title, const QString& detail, QWidget* parent)
    : QWidget(parent), _title(title), _detail(detail)
{
    // An empty detail adds no blank lines.
    auto* text = new QLabel(detail.isEmpty() ? title : title + QStringLiteral("\n\n") + detail, this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    (new QVBoxLayout(this))->addWidget(text, 1);
}

}  // namespace plexar
