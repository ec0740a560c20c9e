/*
 * Draws one row of the layout as a column of step headers, with the field control open under the
 * current step and a closing row at the end. The row index and current step are the whole
 * navigation state: a click on a header, on Next or Previous, or on a row control changes one of
 * them and calls rebuild, which replaces the content widget with a new one. The step count is
 * worked out in rebuild and read by the builders it calls. Saving and adding or duplicating rows
 * are left to the callbacks in Actions.
 */
#include "ui/form_lines/step_form_view.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/form_model/step_form.h"
#include "ui/form_lines/line_row_menu.h"
#include "ui/common/material_icons.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/generic_form_field.h"

namespace plexar {
namespace {

// The green of the closing row, dark enough for its white text to read (green 800).
constexpr const char* kSaveGreen = "#2E7D32";

QString badgeStyle(StepMark mark)
{
    switch (mark) {
    case StepMark::save:
        return QStringLiteral("background:%1;").arg(QLatin1String(kSaveGreen));
    case StepMark::current:
        return QStringLiteral("background:#1565C0;");
    case StepMark::done:
        return QStringLiteral("background:rgba(76,175,80,179);");
    // Pending shares the return after the switch, and so would a mark added later without a case
    // of its own.
    case StepMark::pending:
        break;
    }
    return QStringLiteral("background:rgba(0,0,0,115);");
}

QString badgeIcon(StepMark mark)
{
    switch (mark) {
    case StepMark::save:
        return QStringLiteral("save");
    case StepMark::current:
        return QStringLiteral("edit_road");
    case StepMark::done:
        return QStringLiteral("check");
    case StepMark::pending:
        break;
    }
    return QStringLiteral("edit");
}

// The label doubles as the object name, by which button() finds it. Changing the text "Save" here
// would also break the lookup in focusCurrentStep.
QPushButton* namedButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(text);
    return button;
}

}  // namespace

StepFormView::StepFormView(const ScreenContext& screens, const LineTableLayout& layout, FindViewDocuments findDocuments,
                           Actions actions, FormEntityType entityType, QWidget* parent)
    : QWidget(parent), _screens(screens), _layout(layout), _findDocuments(std::move(findDocuments)),
      _actions(std::move(actions)), _entityType(entityType)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    // The layout must be installed first, since rebuild adds the content to it.
    rebuild();
}

void StepFormView::showRow(int row)
{
    // The row controls pass their target unchecked, so the ends are guarded here: from row 0 a
    // step back asks for -1, which changes nothing. The size is cast to int to keep that
    // comparison signed.
    if (row < 0 || row >= static_cast<int>(_layout.rows.size()))
        return;
    // The current step is kept, so moving on from row 0 with step 2 open shows step 2 of row 1.
    _rowIndex = row;
    rebuild();
}

void StepFormView::rebuild()
{
    // Rebuild is mostly called from the click of a button inside the old content. Deleting that
    // content at once would destroy the button while its signal is still being delivered, so it is
    // taken out, hidden and deleted later.
    if (_content) {
        layout()->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    _content = new QWidget(this);
    // The old menu button goes with the old content. closingRow sets the pointer again, for a
    // collection only.
    _rowMenu = nullptr;
    layout()->addWidget(_content);
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    std::vector<const CellLayout*> cells;
    // With no rows the index 0 is out of range: the cells stay empty and only the closing row is
    // drawn.
    if (_rowIndex < static_cast<int>(_layout.rows.size()))
        cells = StepForm::controlCells(_layout.rows[static_cast<std::size_t>(_rowIndex)]);
    // Fields run parallel to cells, so a position found in one is valid in the other. Every
    // control cell must carry its form field, as it is dereferenced untested.
    std::vector<MenuFormField> fields;
    for (const CellLayout* cell : cells)
        fields.push_back(*cell->description.entityFormField);
    const std::vector<std::size_t> required = StepForm::requiredPositions(fields);
    const std::vector<std::string> titles = StepForm::stepTitles(fields);
    // Set before the first header is made, because stepHeader compares positions with it.
    _stepCount = required.size();
    for (std::size_t i = 0; i < _stepCount; ++i) {
        column->addWidget(stepHeader(i, QString::fromStdString(titles[i])));
        // Steps count required fields only, and required maps them back to cells: with required
        // positions 1 and 3, step 0 opens cells[1] and step 1 opens cells[3].
        if (i == _currentStep)
            column->addWidget(currentStepBody(*cells[required[i]]));
    }
    // The position one past the last step stands for the closing row. With two steps the headers
    // are 0 and 1, and this one is 2.
    column->addWidget(stepHeader(_stepCount, QString()));
    column->addStretch(1);
}

QWidget* StepFormView::stepHeader(std::size_t position, const QString& title)
{
    auto* row = new QWidget(_content);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const StepMark mark = StepForm::markOf(position, _currentStep, _stepCount);
    auto* badge = new QLabel(row);
    const int iconSize = mark == StepMark::save ? 15 : 13;  // 1.1 and 0.9 font sizes
    badge->setPixmap(MaterialIcons::icon(badgeIcon(mark), Qt::white, iconSize).pixmap(iconSize, iconSize));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(24, 24);
    badge->setStyleSheet(badgeStyle(mark) + QStringLiteral("color:white; border-radius:12px;"));
    line->addWidget(badge);
    if (position == _stepCount) {
        line->addWidget(closingRow(), 1);
        return row;
    }
    auto* header = new QPushButton(title, row);
    // The names step0, step1 and so on are what stepTitles filters by.
    header->setObjectName(QStringLiteral("step%1").arg(position));
    header->setFlat(true);
    header->setStyleSheet(QStringLiteral("text-align:left; font-style:italic;"));
    // Any step can be opened directly, in any order; nothing checks the steps before it.
    connect(header, &QPushButton::clicked, this, [this, position] {
        _currentStep = position;
        rebuild();
    });
    line->addWidget(header, 1);
    return row;
}

QWidget* StepFormView::currentStepBody(const CellLayout& cell)
{
    auto* body = new QWidget(_content);
    // The selector names the body, so the border is not repeated on the widgets inside it.
    body->setStyleSheet(QStringLiteral("QWidget#stepBody { border-left: 2px solid #1565C0; }"));
    body->setObjectName(QStringLiteral("stepBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(32, 0, 0, 0);
    const LineRowLayout& row = _layout.rows[static_cast<std::size_t>(_rowIndex)];
    // The layout is shared and const, so the row's snapshot is put into a copy of the description.
    FieldDescription description = cell.description;
    description.formHeader = row.lineSnapshot;
    auto sink = std::make_shared<FieldEditSink>(_screens.worker(), documentsNamed(_findDocuments, row.documents));
    column->addWidget(new GenericFormField(_screens, std::move(description), std::move(sink), body), 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    auto* next = namedButton(QStringLiteral("Next"), body);
    // The step is read at the click through this, and the focus is moved only after rebuild has
    // made the widget that is to receive it.
    connect(next, &QPushButton::clicked, this, [this] {
        _currentStep = StepForm::next(_currentStep, _stepCount);
        rebuild();
        focusCurrentStep();
    });
    buttons->addWidget(next);
    // The first step has no Previous button, so button() returns null for that name there.
    if (_currentStep > 0) {
        auto* previous = namedButton(QStringLiteral("Previous"), body);
        previous->setFlat(true);
        connect(previous, &QPushButton::clicked, this, [this] {
            _currentStep = StepForm::previous(_currentStep);
            rebuild();
            focusCurrentStep();
        });
        buttons->addWidget(previous);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    return body;
}

// The pressed button went with the step it was in: the focus goes on to the field of the
// step shown now, or to Save after the last one.
void StepFormView::focusCurrentStep()
{
    // Only the open step has a field control, so the first one found is the right one. The search
    // starts in the new content, and the old one, still waiting for deletion, cannot be hit.
    if (auto* field = _content->findChild<GenericFormField*>())
        field->setFocus(Qt::TabFocusReason);
    else if (QPushButton* save = button(QStringLiteral("Save")))
        save->setFocus(Qt::TabFocusReason);
}

QWidget* StepFormView::closingRow()
{
    auto* row = new QWidget(_content);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* save = namedButton(QStringLiteral("Save"), row);
    save->setStyleSheet(QStringLiteral("background:%1; color:white; padding:4px 16px;").arg(QLatin1String(kSaveGreen)));
    connect(save, &QPushButton::clicked, this, [this] {
        if (_actions.onSave)
            _actions.onSave();
    });
    line->addWidget(save);
    const std::size_t rowCount = _layout.rows.size();
    // A single record skips this block and keeps a null row menu.
    if (_entityType == FormEntityType::multiple) {
        const auto index = static_cast<std::size_t>(_rowIndex);
        auto* previous = namedButton(QStringLiteral("<<"), row);
        previous->setToolTip(QStringLiteral("Previous Row"));
        previous->setEnabled(StepForm::previousRowEnabled(index));
        connect(previous, &QPushButton::clicked, this, [this] { showRow(_rowIndex - 1); });
        auto* next = namedButton(QStringLiteral(">>"), row);
        next->setToolTip(QStringLiteral("Next Row"));
        next->setEnabled(StepForm::nextRowEnabled(index, rowCount));
        connect(next, &QPushButton::clicked, this, [this] { showRow(_rowIndex + 1); });
        // Its menu adds or duplicates a row (unless those are hidden) and goes to any row.
        _rowMenu = plexar::rowMenuButton(_layout.hideRowActions ? QStringLiteral("View a row")
                                                                : QStringLiteral("Add, duplicate or view a row"),
                                         row);
        auto* menu = new QMenu(_rowMenu);
        for (const StepRowMenuEntry& entry : StepForm::rowMenu(rowCount, _layout.hideRowActions)) {
            QAction* action = menu->addAction(QString::fromStdString(entry.label));
            // The value is copied because the list of entries is gone by the time an action is
            // triggered. Zero and above is a row index to show; a negative value is a command, add
            // for kAddRow and duplicate otherwise, applied to the row shown at the click.
            connect(action, &QAction::triggered, this, [this, value = entry.value] {
                if (value >= 0)
                    showRow(value);
                else if (_actions.onRowAction)
                    _actions.onRowAction(_rowIndex, value == StepForm::kAddRow ? FormAction::add
                                                                               : FormAction::duplicate);
            });
            // Sets the commands apart from the rows listed after them.
            if (entry.value == StepForm::kDuplicateRow)
                menu->addSeparator();
        }
        setRowMenu(*_rowMenu, menu);
        line->addWidget(previous);
        line->addWidget(next);
        line->addWidget(_rowMenu);
    }
    line->addStretch(1);
    return row;
}

QStringList StepFormView::stepTitles() const
{
    QStringList titles;
    // Only push buttons are looked at, so the widget named stepBody is not taken for a header.
    if (_content)
        for (QPushButton* header : _content->findChildren<QPushButton*>())
            if (header->objectName().startsWith(QStringLiteral("step")))
                titles << header->text();
    return titles;
}

// Returns null when the current content has no such button. The pointer is good only until the
// next rebuild, so look it up again after a step or row change.
QPushButton* StepFormView::button(const QString& name) const
{
    return _content ? _content->findChild<QPushButton*>(name) : nullptr;
}

}  // namespace plexar
