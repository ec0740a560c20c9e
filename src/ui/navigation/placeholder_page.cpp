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
    auto* text = new QLabel(detail, this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text, 1);
}

}  // namespace plexar
