#include "ui/form_lines/form_lines_view.h"

#include <QHBoxLayout>
#include <QMetaMethod>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/fields/field_look.h"
#include "core/form_model/line_collection.h"
#include "core/form_model/line_rows.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/form/screen_form_navigator.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_lines/step_form_view.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {
namespace {

constexpr int kIconSize = 28;  // twice the default font size
constexpr const char* kTargetProperty = "targetView";

QString iconOf(FormDisplayType target)
{
    switch (target) {
    case FormDisplayType::step:
        return QStringLiteral("format_list_numbered");
    case FormDisplayType::table:
        return QStringLiteral("table_chart");
    case FormDisplayType::list:
        break;
    }
    return QStringLiteral("view_list");
}

}  // namespace

FormLinesView::FormLinesView(CoreWorker& worker, const FormTabView& tab, FormHeaderPtr form,
                             const std::optional<AppInstance>& appInstance, QWidget* parent)
    : QWidget(parent), _worker(worker), _tab(tab), _form(std::move(form)), _appInstance(appInstance),
      _pages(new QStackedWidget(this)), _switchColumn(new QWidget(this))
{
    _list = new LineRowList(
        worker, _tab.lines, _form, [this](int row, FormAction action) { onRowAction(row, action, false); }, _pages);
    _table = new LineTableView(
        worker, _tab.lines, _form, [this](int row, FormAction action) { onRowAction(row, action, true); }, _pages);
    _step = new StepFormView(worker, _tab.lines, _form,
                             {.onRowAction = [this](int row, FormAction action) { onRowAction(row, action, false); },
                              .onSave = [this] { requestSave(); }},
                             _pages);
    _pages->addWidget(_list);
    _pages->addWidget(_table);
    _pages->addWidget(_step);
    auto* switches = new QVBoxLayout(_switchColumn);
    switches->setContentsMargins(4, 4, 4, 4);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->addWidget(_pages, 1);
    layout->addWidget(_switchColumn, 0, Qt::AlignBottom);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton(_switchColumn);
        button->setIconSize(QSize(kIconSize, kIconSize));
        connect(button, &QToolButton::clicked, this, [this, button] {
            showView(static_cast<FormDisplayType>(button->property(kTargetProperty).toInt()));
        });
        switches->addWidget(button);
        _switches.append(button);
    }
    showView(FormDisplayType::list);
}

void FormLinesView::showView(FormDisplayType type)
{
    _displayType = type;
    switch (type) {
    case FormDisplayType::table:
        _pages->setCurrentWidget(_table);
        break;
    case FormDisplayType::step:
        _pages->setCurrentWidget(_step);
        break;
    case FormDisplayType::list:
        _pages->setCurrentWidget(_list);
        break;
    }
    const std::vector<LineViewSwitch> switches = LineCollection::viewSwitches(type);
    for (std::size_t i = 0; i < switches.size() && i < static_cast<std::size_t>(_switches.size()); ++i) {
        QToolButton* button = _switches[static_cast<int>(i)];
        button->setObjectName(QString::fromStdString(switches[i].id));
        button->setToolTip(QString::fromStdString(switches[i].tooltip));
        button->setIcon(MaterialIcons::icon(iconOf(switches[i].target), QColor::fromRgba(kTextLabelColor), kIconSize));
        button->setProperty(kTargetProperty, static_cast<int>(switches[i].target));
    }
}

void FormLinesView::requestSave()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&FormLinesView::saveRequested)))
        emit saveRequested();
    else
        QorDialog::showDialogMessage(this, QStringLiteral("No function found for this action"), nullptr,
                                     QStringLiteral("Error!"));
}

void FormLinesView::onRowAction(int row, FormAction action, bool fromTable)
{
    const auto index = static_cast<std::size_t>(row);
    LineRowChoice choice{
        .tabDocument = _tab.liveDocument,
        .parentDocument = _form != _tab.liveDocument ? _form : nullptr,
        .formTabTitle = _tab.title,
        .appInstance = fromTable ? std::nullopt : _appInstance,
        .index = index,
        .action = action,
    };
    // The table's menu acts on the row it was given; the list's on what its panel shows.
    if (fromTable && index < _tab.rows.size())
        choice.row = _tab.rows[index];
    else if (!fromTable && index < _tab.lines.rows.size())
        choice.row = _tab.lines.rows[index].values;
    auto navigator = std::make_shared<ScreenFormNavigator>(_worker, this, [] {});
    _worker.call<bool>(
        [choice, navigator] {
            bool redrawn = false;
            LineRows::choose(choice, *navigator, [&redrawn] { redrawn = true; });
            return redrawn;
        },
        this, [this](bool redrawn) {
            if (redrawn)
                emit linesChanged();
        });
}

}  // namespace plexar
