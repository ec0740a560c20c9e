#include "ui/form_lines/line_field_delegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include "ui/common/core_worker.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/form_lines/line_cell_value.h"
#include "ui/form_lines/line_rows_model.h"

namespace plexar {
namespace {

// The cell editor an input belongs to; none for the editor itself or a widget outside one.
GenericFormField* editorAround(QObject* input)
{
    auto* widget = qobject_cast<QWidget*>(input);
    if (!widget || qobject_cast<GenericFormField*>(widget))
        return nullptr;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* editor = qobject_cast<GenericFormField*>(up))
            return editor;
    return nullptr;
}

std::optional<std::string> heldText(const FormHeader& line, const std::string& field)
{
    if (!line.formFields)
        return std::nullopt;
    for (const MenuFormField& held : *line.formFields)
        if (held.name == field)
            return held.textEditingController;
    return std::nullopt;
}

}  // namespace

LineFieldDelegate::LineFieldDelegate(const ScreenContext& screens, FindViewDocuments findDocuments, QObject* parent)
    : QStyledItemDelegate(parent), _screens(screens), _findDocuments(std::move(findDocuments))
{
}

QWidget* LineFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const LineRowsModel*>(index.model());
    const CellLayout* cell = model ? model->cellAt(index) : nullptr;
    if (!cell || cell->kind != CellLayout::Kind::control)
        return nullptr;
    const LineRowLayout& row = model->layout().rows[static_cast<std::size_t>(index.row())];
    FieldDescription description = cell->description;
    description.resultDisplayType = SearchResultDisplayType::TABLE;
    description.rowIndex = index.row();
    description.formHeader = row.lineSnapshot;
    auto sink = std::make_shared<FieldEditSink>(_screens.worker(), documentsNamed(_findDocuments, row.documents));
    auto* editor = new GenericFormField(_screens, std::move(description), std::move(sink), parent);
    editor->setAutoFillBackground(true);
    auto* self = const_cast<LineFieldDelegate*>(this);
    // A picked value shows in the table at once, not only when the cell is left.
    whenLineCellPicked(*editor, [self, editor] { emit self->commitData(editor); });
    // The table's editing keys reach it before the inputs inside the control take them.
    for (QWidget* input : editor->findChildren<QWidget*>())
        if (input->focusPolicy() != Qt::NoFocus)
            input->installEventFilter(self);
    // The cell's text is chosen: what is typed takes its place.
    if (auto* text = qobject_cast<TextFieldWithScanner*>(editor->fieldControl()))
        text->editor()->selectAll();
    return editor;
}

void LineFieldDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // The control starts from its description's value.
}

void LineFieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* field = qobject_cast<GenericFormField*>(editor);
    const auto value = field ? lineCellValue(*field) : std::nullopt;
    if (!value)
        return;
    model->setData(index, *value);
    if (qobject_cast<TextFieldWithScanner*>(field->fieldControl()))
        showWhatTheLineHolds(*model, index);
}

void LineFieldDelegate::showWhatTheLineHolds(QAbstractItemModel& model, const QModelIndex& index) const
{
    const auto* rows = qobject_cast<const LineRowsModel*>(&model);
    const CellLayout* cell = rows ? rows->cellAt(index) : nullptr;
    if (!cell || !cell->description.eName)
        return;
    auto find = documentsNamed(_findDocuments, rows->layout().rows[static_cast<std::size_t>(index.row())].documents);
    // Asked on the next turn, when the closed editor has handed its text on: the worker
    // takes the edit first.
    QTimer::singleShot(0, &model, [&model, &worker = _screens.worker(), shown = QPersistentModelIndex(index),
                                   field = *cell->description.eName, find = std::move(find)] {
        worker.call<std::optional<std::string>>(
            [find, field](Session&) -> std::optional<std::string> {
                const std::optional<FieldDocuments> documents = find();
                return documents && documents->formHeader ? heldText(*documents->formHeader, field) : std::nullopt;
            },
            &model,
            [&model, shown](std::optional<std::string> text) {
                if (text && shown.isValid())
                    model.setData(shown, QString::fromStdString(*text));
            });
    });
}

bool LineFieldDelegate::eventFilter(QObject* watched, QEvent* event)
{
    GenericFormField* editor = editorAround(watched);
    if (!editor)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    if (tab && (key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::AltModifier)) {
        event->accept();
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        emit tableLeft(!back);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (tab) {
        event->accept();
        emit commitData(editor);
        emit closeEditor(editor, back ? EditPreviousItem : EditNextItem);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        if (auto* text = qobject_cast<TextFieldWithScanner*>(editor->fieldControl()))
            text->giveUpTyping();
        event->accept();
        const auto* view = qobject_cast<QAbstractItemView*>(parent());
        const QModelIndex edited = view ? view->indexAt(editor->geometry().center()) : QModelIndex();
        emit closeEditor(editor, RevertModelCache);
        // What the cell handed on before, as the focus left it for a while (a question asked
        // over the record), is the line's: the cell shows what the line holds, which a save
        // sends, not what it held when the edit began.
        if (edited.isValid())
            showWhatTheLineHolds(*const_cast<QAbstractItemModel*>(edited.model()), edited);
        return true;
    }
    return false;
}

}  // namespace plexar
