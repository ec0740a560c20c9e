/*
 * Draws the search criteria of an entity as form fields and gives back what they hold. The
 * constructor walks the sections: addSection() turns each element into a field through
 * descriptionOf(), files it by name in _criteria and puts its box in _boxes; addSettings() adds
 * the two settings at the end. values(), validate() and clearTexts() go over _criteria, so the
 * settings take no part in them, while fitToWidth() sizes the boxes of both. The owner has to call
 * fitToWidth() for the boxes to get their width.
 */
#include "ui/search_screen/search_criteria_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/search/search_layout.h"
#include "core/util/common_utils.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/search_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/toggle_switch.h"
#include "ui/screen_navigation/flow_layout.h"

namespace plexar {
namespace {

constexpr int kWideFieldWidth = 450;
constexpr const char* kDisplayTypeName = "SearchResultDisplayType";

// Turns an element of the core's form into the description its field is built from; the input type
// set here is what tells a text criterion from a select or a switch.
FieldDescription descriptionOf(const SearchFieldView& element, const std::string& formName)
{
    FieldDescription description{.entityFormField = element.fieldRecord,
                                 .eName = element.name,
                                 .eLabel = element.label,
                                 .isReadOnly = false,
                                 .isRequired = element.required,
                                 .formName = formName,
                                 .rowIndex = element.position,
                                 .lovHrefPath = element.lovHrefPath,
                                 .entityType = element.entityType};
    switch (element.kind) {
    case SearchElementKind::text:
        description.inputType = InputType::searchField;
        break;
    case SearchElementKind::select:
        description.inputType = InputType::select;
        // A select without a list gets an empty object, so the description still carries a list.
        description.selectList = element.selectList.value_or(Json::object());
        break;
    case SearchElementKind::switchField:
        description.inputType = InputType::switchField;
        break;
    }
    return description;
}

// A field in its box of the form, with the label above it when the field has none.
QWidget* boxed(QWidget* field, const QString& label = {})
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    // The gaps between fields are part of the box: 16 on the right and 8 below, so a box 450 wide
    // leaves 434 for its field.
    layout->setContentsMargins(0, 0, 16, 8);
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label));
    layout->addWidget(field);
    return box;
}

QLabel* errorMessageCard(const std::string& message)
{
    auto* card = new QLabel(QString::fromStdString(message));
    card->setObjectName(QStringLiteral("entityErrorMessage"));
    card->setWordWrap(true);
    card->setStyleSheet(QStringLiteral("background: #FFAB40; color: white; font-weight: bold; font-size: 16px; "
                                       "padding: 8px;"));
    return card;
}

}  // namespace

SearchCriteriaForm::SearchCriteriaForm(const ScreenContext& screens, const SearchFormView& form,
                                       const QString& docTitle, std::shared_ptr<FieldEditSink> sink,
                                       std::int64_t perPage, SearchResultDisplayType displayType, QWidget* parent)
    : QWidget(parent), _screens(screens), _perPage(new QLineEdit)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (form.errorMessage)
        column->addWidget(errorMessageCard(*form.errorMessage));
    for (std::size_t index = 0; index < form.sections.size(); ++index)
        addSection(form.sections[index], index == 0, form.formName, sink);
    // An error message already says why the form is empty, so the card is made only without one.
    // fitToWidth() decides whether it shows.
    if (form.sections.empty() && !form.errorMessage) {
        _noFields = new QLabel(
            tr("No fields found for %1. Read the user guide to understand how new menu paths are defined; else, "
               "contact your admin.\n\nYou can try a blank search by clicking on the below search button.")
                .arg(docTitle));
        _noFields->setObjectName(QStringLiteral("noFieldsCard"));
        _noFields->setWordWrap(true);
        column->addWidget(_noFields);
    }
    // The input was made without a parent; boxed() in addSettings() puts it into a layout, which
    // gives it one.
    _perPage->setObjectName(QStringLiteral("PerPage"));
    _perPage->setText(QString::number(perPage));
    column->addWidget(addSettings(displayType));
}

// Works through layout(), so the constructor's column has to exist first. Each section lands below
// the ones before it.
void SearchCriteriaForm::addSection(const SearchSectionView& section, bool open, const std::string& formName,
                                    const std::shared_ptr<FieldEditSink>& sink)
{
    auto* body = new QWidget;
    auto* flow = new FlowLayout(body);
    for (const SearchFieldView& element : section.fields) {
        auto* field = new GenericFormField(_screens, descriptionOf(element, formName), sink, body);
        // Names have to differ across all sections: a second field of the same name would take
        // this entry, and values(), validate() and clearTexts() would reach the later one alone.
        _criteria[element.name] = field;
        QWidget* box = boxed(field);
        _boxes.push_back(box);
        flow->addWidget(box);
    }
    if (section.title.empty()) {  // element names: no header, always shown
        layout()->addWidget(body);
        return;
    }
    auto* header = new QToolButton;
    header->setText(QString::fromStdString(section.title));
    header->setCheckable(true);
    header->setChecked(open);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    header->setAutoRaise(true);
    // A heading on the page, not a button in the theme's colour: open or not, it reads in
    // the page's text colour.
    header->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 4px;"
                                         " color: palette(window-text); }"));
    // The body is the context object of the connection, so the handler goes when the body does.
    connect(header, &QToolButton::toggled, body, [header, body](bool shown) {
        body->setVisible(shown);
        header->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    });
    layout()->addWidget(header);
    layout()->addWidget(body);
    body->setVisible(open);  // placed first: shown on its own, it would be a window of its own
}

// Builds the row of the two settings and returns it for the constructor to place. Neither field is
// entered in _criteria and the display type has no sink, so a change there does not count as a
// criterion.
QWidget* SearchCriteriaForm::addSettings(SearchResultDisplayType displayType)
{
    _settings = new QWidget;
    auto* flow = new FlowLayout(_settings);
    QWidget* perPageBox = boxed(_perPage, tr("Per Page"));
    // The field starts on the display type the results now open in, by the word of the
    // list ("List"); a pick is remembered as the display type of the results to come.
    _displayType = new GenericFormField(_screens,
                                        {.entityFormField = MenuFormField(kDisplayTypeName),
                                         .eName = kDisplayTypeName,
                                         .eLabel = tr("Result Display Type").toStdString(),
                                         .eValue = std::string(toValue(displayType)),
                                         .isReadOnly = false,
                                         .rowIndex = 0,
                                         .inputType = InputType::select,
                                         .selectList = CommonUtils::getResultDisplayTypesInString()},
                                        nullptr, _settings);
    // activated comes from a pick by the user and not from setCurrentIndex(), so setting the field
    // in code emits no displayTypePicked. The key sent is the item's data, not its visible text.
    if (auto* select = qobject_cast<SelectFormField*>(_displayType->fieldControl()))
        connect(select->comboBox(), &QComboBox::activated, this, [this, select](int index) {
            emit displayTypePicked(select->comboBox()->itemData(index).toString());
        });
    QWidget* displayBox = boxed(_displayType);
    for (QWidget* box : {perPageBox, displayBox}) {
        _boxes.push_back(box);
        flow->addWidget(box);
    }
    return _settings;
}

// Tells the kind of each field by casting its control, then reads the matching value. A control of
// another kind adds no entry; an empty text, a select without a pick and a switch that is off each
// add an empty string. With "abc" typed in `name` and the switch `active` off, the map is active:
// "", name: "abc".
std::map<std::string, std::string> SearchCriteriaForm::values() const
{
    std::map<std::string, std::string> given;
    for (const auto& [name, field] : _criteria) {
        FormFieldControl* control = field->fieldControl();
        if (auto* text = qobject_cast<SearchFormField*>(control))
            given[name] = text->text().toStdString();
        else if (auto* select = qobject_cast<SelectFormField*>(control))
            given[name] = select->comboBox()->currentData().toString().toStdString();
        else if (auto* toggle = qobject_cast<SwitchFormField*>(control))
            given[name] = toggle->toggle()->isChecked() ? std::string("1") : std::string();
    }
    return given;
}

bool SearchCriteriaForm::validate()
{
    bool passed = true;
    // The field's own check stands first in the condition: the other way round, && would skip the
    // remaining fields after the first failure and their messages would not show.
    for (const auto& [name, field] : _criteria)
        passed = !field->validate() && passed;
    return passed;
}

void SearchCriteriaForm::clearTexts()
{
    for (const auto& [name, field] : _criteria) {
        FormFieldControl* control = field->fieldControl();
        // Index -1 leaves a select without a current item, so values() reads an empty string for
        // it afterwards.
        if (auto* text = qobject_cast<SearchFormField*>(control))
            text->editor()->clear();
        else if (auto* select = qobject_cast<SelectFormField*>(control))
            select->comboBox()->setCurrentIndex(-1);
    }
}

GenericFormField* SearchCriteriaForm::criterion(const std::string& name) const
{
    const auto found = _criteria.find(name);
    return found == _criteria.end() ? nullptr : found->second;
}

// Null both for an unknown name and for a criterion that is not a text, so callers have to check
// it.
QLineEdit* SearchCriteriaForm::textInput(const std::string& name) const
{
    const GenericFormField* field = criterion(name);
    auto* text = field ? qobject_cast<SearchFormField*>(field->fieldControl()) : nullptr;
    return text ? text->editor() : nullptr;
}

void SearchCriteriaForm::fitToWidth(int width)
{
    const bool wide = searchFormIsWide(width);
    // A narrow form of 400 gives boxes of 368; below 32 the width stops at 0 instead of going
    // negative.
    const int boxWidth = wide ? kWideFieldWidth : std::max(0, width - 32);
    for (QWidget* box : _boxes)
        box->setFixedWidth(boxWidth);
    // Without criteria a wide form shows only why; a narrow one still offers the settings.
    if (_noFields) {
        _noFields->setVisible(wide);
        _settings->setVisible(!wide);
    }
}

}  // namespace plexar
