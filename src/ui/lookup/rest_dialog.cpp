/*
 * Builds the picker entirely in its constructor: the title, the message, one list row for each
 * entry of the row map and a close button. A click on a row stores that entry's value and accepts
 * the dialog, and pickedValue() then returns it.
 */
#include "ui/dialogs/rest_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace plexar {

RestDialog::RestDialog(const QString& title, const QString& message, std::vector<std::pair<Json, std::string>> rowMap,
                       std::vector<std::pair<std::string, std::string>> fieldLabels, std::string entityPath,
                       std::optional<AppInstance> appInstance, MenuFormField menuFormField,
                       std::optional<EntityType> entityType, QWidget* parent)
    : DialogFrame(parent),
      _rowMap(std::move(rowMap)),
      _fieldLabels(std::move(fieldLabels)),
      _entityPath(std::move(entityPath)),
      _appInstance(std::move(appInstance)),
      _menuFormField(std::move(menuFormField)),
      _entityType(entityType)
{
    addTitle(title);
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("message"));
    body()->addWidget(text);
    auto* list = new QListWidget(this);
    for (const auto& entry : _rowMap)
        list->addItem(QString::fromStdString(entry.second));
    body()->addWidget(list, 1);
    body()->addWidget(DialogCloseButton::create(*this), 0, Qt::AlignRight);
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
        // The rows were added in _rowMap's order and the list is not sorted, so the row number is
        // also the index: a click on row 2 picks _rowMap[2]. The value is stored before accept()
        // closes the dialog.
        _picked = _rowMap[std::size_t(list->row(item))].first;
        accept();
    });
}

}  // namespace plexar
