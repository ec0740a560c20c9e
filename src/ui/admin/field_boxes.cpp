/*
 * Turns menu fields into descriptions for field controls, and lays finished controls out in a
 * titled frame. fieldDescriptionOf copies a field's data and fills gaps with defaults, such as the
 * name for a missing label. fieldBox takes controls built elsewhere and returns a frame without a
 * parent, which the caller has to place.
 */
#include "ui/admin/field_boxes.h"

#include <algorithm>

#include <QLabel>
#include <QVBoxLayout>

#include "ui/fields/generic_form_field.h"
#include "ui/navigation/flow_layout.h"

namespace plexar {
namespace {

constexpr int kMinimumFieldWidth = 280;

}  // namespace

FieldDescription fieldDescriptionOf(const MenuFormField& field)
{
    FieldDescription description;
    description.entityFormField = field;
    description.eName = field.name;
    description.eLabel = field.label.value_or(field.name);
    if (field.textEditingController)
        description.eValue = *field.textEditingController;
    description.inputType = field.inputType;
    description.isReadOnly = field.isReadonly.value_or(false);
    description.selectList = field.selectList;
    description.isConfirmationRequired = field.isConfirmationRequired;
    description.buttonPath = field.buttonPath;
    return description;
}

QFrame* fieldBox(const QString& heading, const QList<GenericFormField*>& controls)
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("fieldBox"));
    // Naming the object keeps the border off the child widgets, which a rule without a selector
    // would also reach.
    box->setStyleSheet(QStringLiteral("#fieldBox { background: white; border: 1px solid #e0e0e0; border-radius: 5px; }"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 6, 10, 10);
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("boxHeading"));
    title->setAlignment(Qt::AlignRight);
    QFont small = title->font();
    // Scales whichever size the font carries to four fifths: 10 points become 8, 15 pixels become
    // 12, and a pixel size never drops below 1.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.8);
    else  // a font sized in pixels has no point size
        small.setPixelSize(std::max(1, small.pixelSize() * 4 / 5));
    small.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    title->setFont(small);
    title->setStyleSheet(QStringLiteral("color: #616161; border: none;"));
    layout->addWidget(title);
    auto* flow = new FlowLayout;
    for (GenericFormField* control : controls) {
        control->setMinimumWidth(kMinimumFieldWidth);
        flow->addWidget(control);
    }
    layout->addLayout(flow);
    return box;
}

}  // namespace plexar
