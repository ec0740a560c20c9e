/*
 * Builds the two halves of a configuration list screen. The frame comes first and hands back an
 * empty body layout; the scrolling list is made later, once the entries are known, and the caller
 * adds it to that body.
 */
#include "ui/config_lists/config_list_parts.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/app_bar.h"
#include "ui/common/material_icons.h"
#include "ui/shell/full_page_card.h"

namespace plexar {

QVBoxLayout* configListFrame(QWidget& screen, const ScreenLook& look, const std::optional<QString>& title,
                             std::function<void()> search)
{
    auto* layout = new QVBoxLayout(&screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (title) {
        auto* bar = new AppBar(look, *title, &screen);
        auto* button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("searchConfigurations"));
        button->setIcon(MaterialIcons::icon(QStringLiteral("search"), Qt::white));
        button->setAutoRaise(true);
        // The screen is the connection's context, so the connection ends with it and `search` may
        // capture the screen.
        QObject::connect(button, &QToolButton::clicked, &screen, std::move(search));
        bar->addAction(button);
        layout->addWidget(bar);
    }
    auto* body = new QVBoxLayout;
    layout->addLayout(body, 1);
    return body;
}

QWidget* configList(const std::vector<QWidget*>& entries, const std::string& noEntriesText,
                    const DeviceDetails& device)
{
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    // The layout makes `list` the parent of each entry, so the entries are deleted with it.
    for (QWidget* entry : entries)
        rows->addWidget(entry);
    if (entries.empty())
        rows->addWidget(new FullPageCard(
            {.message = QString::fromStdString(noEntriesText), .icon = QStringLiteral("error_outline")}, device));
    // Takes up the spare height, so that a few rows stay together at the top.
    rows->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

}  // namespace plexar
