/*
 * Builds the parts of an administration page: control descriptions from menu fields, titled frames
 * around controls, and the scrolling page for those frames. AppActionsScreen passes its column
 * layout to scrollingBoxes once, then makes a control from each description and adds one fieldBox
 * per group to that column. Frames and page are created without a parent, so the caller has to
 * place them.
 */
#include "ui/admin_screens/field_boxes.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/common/text_styles.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/screen_navigation/flow_layout.h"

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
    // Without a text controller, eValue stays as the new description has it.
    if (field.textEditingController)
        description.eValue = *field.textEditingController;
    description.inputType = field.inputType;
    description.isReadOnly = field.isReadonly.value_or(false);
    description.selectList = field.selectList;
    description.isConfirmationRequired = field.isConfirmationRequired;
    description.buttonPath = field.buttonPath;
    return description;
}

QFrame* fieldBox(const QString& heading, const QList<GenericFormField*>& controls, const ColorScheme& scheme)
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("fieldBox"));
    // On the scheme's surface, where the fields' labels read.
    const ShellColors colors = shellColors(scheme);
    // The first arg fills the background and the second the border. The #fieldBox selector keeps
    // both off the child widgets.
    box->setStyleSheet(QStringLiteral("#fieldBox { background: %1; border: 1px solid %2; border-radius: 5px; }")
                           .arg(cssColor(toQColor(colors.surface)), cssColor(toQColor(colors.boundary))));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 6, 10, 10);
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("boxHeading"));
    title->setAlignment(Qt::AlignRight);
    QFont small = scaledFont(title->font(), 0.8);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    title->setFont(small);
    title->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(cssColor(toQColor(colors.surfaceCaption))));
    layout->addWidget(title);
    auto* flow = new FlowLayout;
    for (GenericFormField* control : controls) {
        // Two controls need at least 560 together, so in a box 500 wide the second one wraps to
        // the next row.
        control->setMinimumWidth(kMinimumFieldWidth);
        flow->addWidget(control);
    }
    layout->addLayout(flow);
    return box;
}

QScrollArea* scrollingBoxes(QVBoxLayout* boxes)
{
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(10, 10, 10, 10);
    boxes->setSpacing(10);
    contentLayout->addLayout(boxes);
    // Takes up the spare height; without it, a few boxes would be stretched or spread over the
    // whole page.
    contentLayout->addStretch();
    auto* scroll = new QScrollArea;
    // Makes the content follow the viewport's width, so that the rows in the boxes wrap again when
    // the window changes size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

}  // namespace plexar
