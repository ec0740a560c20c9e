#include "ui/form_lines/line_field_delegate.h"

#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/line_cell_value.h"
#include "ui/form_lines/line_rows_model.h"

namespace plexar {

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
    description.resultDisplayType = ResultDisplayType::TABLE;
    description.rowIndex = index.row();
    description.formHeader = row.lineSnapshot;
    auto sink = std::make_shared<FieldEditSink>(_screens.worker(), documentsNamed(_findDocuments, row.documents));
    auto* editor = new GenericFormField(_screens, std::move(description), std::move(sink), parent);
    editor->setAutoFillBackground(true);
    // A picked value shows in the table at once, not only when the cell is left.
    whenLineCellPicked(*editor, [delegate = const_cast<LineFieldDelegate*>(this), editor] {
        emit delegate->commitData(editor);
    });
    return editor;
}

void LineFieldDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // The control starts from its description's value.
}

void LineFieldDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* field = qobject_cast<GenericFormField*>(editor);
    if (const auto value = field ? lineCellValue(*field) : std::nullopt)
        model->setData(index, *value);
}

}  // namespace plexar
