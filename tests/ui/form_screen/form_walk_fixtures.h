#pragma once
// What the walks over long record forms share, by keyboard or by mouse: the field that
// holds a widget, a text field's input and its text, the column a field stands in, the
// order the form shows its fields in, the colour schemes the walks run in, and the two
// forms walked: the instance form that "Create New" of the drawer's "Application Instance"
// opens, and a back-end record of thirty fields.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "form_screen_fixture.h"
#include "support/settings_setup.h"
#include "ui/common/screen_settings.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/form_screen/form_section_list.h"
#include "ui/form_screen/form_section_view.h"
#include "ui/home/program_fixture.h"
#include "ui/search_screen/entity_search_screen.h"

namespace plexar::test {

inline constexpr int kWalkWindowWidth = 1200;
inline constexpr int kWalkWindowHeight = 700;
inline constexpr QSize kNarrowerPlace(880, 760);

inline GenericFormField* fieldHolding(QWidget* widget)
{
    while (widget && !qobject_cast<GenericFormField*>(widget))
        widget = widget->parentWidget();
    return qobject_cast<GenericFormField*>(widget);
}

// The input of a text field (a secret among them); none for a choice, a date or a switch.
inline QWidget* textInputOf(const GenericFormField& field)
{
    if (field.control() != FieldControl::text)
        return nullptr;
    if (auto* text = field.findChild<QPlainTextEdit*>())
        return text;
    return field.findChild<QLineEdit*>();
}

// An input that takes no typing: the id of a new record, which the database gives.
inline bool isReadOnly(const QWidget& input)
{
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&input))
        return text->isReadOnly();
    const auto* line = qobject_cast<const QLineEdit*>(&input);
    return line && line->isReadOnly();
}

inline QString textOf(const QWidget* input)
{
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(input))
        return text->toPlainText();
    const auto* line = qobject_cast<const QLineEdit*>(input);
    return line ? line->text() : QString();
}

inline FormSectionList* listHolding(const QWidget& widget)
{
    for (QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
        if (auto* list = qobject_cast<FormSectionList*>(above))
            return list;
    return nullptr;
}

// The column of the form that is on screen.
inline FormSectionList* visibleColumnOf(QWidget& form)
{
    FormSectionList* list = nullptr;
    for (FormSectionList* each : form.findChildren<FormSectionList*>())
        if (each->isVisible())
            list = each;
    return list;
}

// The fields of the form's visible column in the order it shows them: row by row, each
// row from the left.
inline QList<GenericFormField*> fieldsShown(QWidget& form)
{
    FormSectionList* list = visibleColumnOf(form);
    if (!list)
        return {};
    QList<GenericFormField*> fields;
    for (GenericFormField* field : list->widget()->findChildren<GenericFormField*>())
        if (field->isVisible() && field->focusProxy())
            fields << field;
    std::stable_sort(fields.begin(), fields.end(), [list](const GenericFormField* a, const GenericFormField* b) {
        const QPoint at = a->mapTo(list->widget(), QPoint(0, 0));
        const QPoint bt = b->mapTo(list->widget(), QPoint(0, 0));
        return std::pair(at.y(), at.x()) < std::pair(bt.y(), bt.x());
    });
    return fields;
}

inline QStringList shownOrder(QWidget& form)
{
    QStringList names;
    for (const GenericFormField* field : fieldsShown(form))
        names << field->objectName();
    return names;
}

// The colour schemes the walks run in: the default light one and the dark one.
inline const std::vector<std::string> kWalkSchemes{"DarkBlue", "Black"};

// Hands the screens settings that name the scheme, as a change of the settings does.
inline void applyScheme(ScreenSettings& screenSettings, std::string_view scheme)
{
    screenSettings.update(test::settingsWith({{"SelectedColorSchemeName", std::string(scheme)}}));
}

// The program's window in a scheme, on the drawer's "Application Instance" search screen
// or on the new instance's detailed form that its "Create New" opens.
class InstanceScreensFixture : public ProgramFixture {
protected:
    void TearDown() override
    {
        ProgramFixture::TearDown();
        prefs.remove(kSchemeKey);
        applyScheme(screens.parts.settings(), kDefaultColorSchemeName);
    }
    static constexpr auto kSchemeKey = "SelectedColorSchemeName";

    // The instance search screen, opened from the drawer in the scheme the settings name
    // when the program starts.
    EntitySearchScreen* openInstanceSearch(const std::string& scheme)
    {
        prefs.setString(kSchemeKey, scheme);
        window = std::make_unique<MainWindow>(screens.on(*worker));
        window->resize(kWalkWindowWidth, kWalkWindowHeight);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
        openDrawerEntry("Application Instance");
        return qobject_cast<EntitySearchScreen*>(window->navigator().top());
    }

    // The new instance's form in its detailed view, as the user opens it.
    EntityFormScreen* createNewInstance(const std::string& scheme)
    {
        EntitySearchScreen* search = openInstanceSearch(scheme);
        if (!search)
            return nullptr;
        chooseFromMenu(*search->menuButton(), "Create New");
        settle();
        auto* form = qobject_cast<EntityFormScreen*>(window->navigator().top());
        if (form)
            showDetailedForm(*form);
        return form;
    }
};

// A back-end record of thirty fields: texts, a choice and a date, in an untitled first
// block and a titled section.
class LongRecordFixture : public FormScreenFixture {
protected:
    LongRecordFixture()
    {
        auto made = std::make_shared<EntityDefinition>();
        made->entityType = EntityType::externalREST;
        made->entityPath = "orders";
        made->entityName = "Purchase Order";
        std::vector<MenuFormField> fields;
        record = Json::object();
        for (int index = 1; index <= 30; ++index) {
            const std::string name = "Note" + std::string(index < 10 ? "0" : "") + std::to_string(index);
            MenuFormField field(name, {.label = "Note " + std::to_string(index)});
            if (index == 5) {
                field.inputType = InputType::select;
                field.selectList = Json{{"Open", "Open"}, {"Closed", "Closed"}};
            }
            if (index == 9)
                field.inputType = InputType::date;
            field.fieldGroup = index <= 12 ? "DEFAULT" : "DETAILS";
            fields.push_back(field);
            record[name] = index == 5 ? "Open" : index == 9 ? "2026-01-02" : "";
        }
        made->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        _definition = made;
    }
    ~LongRecordFixture() override { applyScheme(screens.parts.settings(), kDefaultColorSchemeName); }

    // The record's form in the scheme, shown in a window of the walks' size.
    std::unique_ptr<EntityFormScreen> openLongRecord(const std::string& scheme)
    {
        applyScheme(screens.parts.settings(), scheme);
        auto screen = open(request(_definition), {.deviceWidth = kWalkWindowWidth});
        screen->resize(kWalkWindowWidth, kWalkWindowHeight);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        settle();
        return screen;
    }

    std::shared_ptr<EntityDefinition> _definition;
};

// A ServiceNow incident of twenty texts, two references to other records, which the form
// shows as buttons in its Reference section, and last a date and time: the cell at the
// form's bottom right.
class ReferenceRecordFixture : public FormScreenFixture {
protected:
    ReferenceRecordFixture()
    {
        auto made = std::make_shared<EntityDefinition>();
        made->entityType = EntityType::serviceNow;
        made->entityPath = "incident";
        made->entityName = "Incidents";
        std::vector<MenuFormField> fields;
        Json incident = Json::object();
        for (int index = 1; index <= 20; ++index) {
            const std::string name = "u_note" + std::string(index < 10 ? "0" : "") + std::to_string(index);
            fields.push_back(MenuFormField(name, {.label = "Note " + std::to_string(index), .fieldGroup = "DEFAULT"}));
            incident[name] = "";
        }
        for (const char* reference : {"caller_id", "assignment_group", "location"})
            incident[reference] = {{"link", server.baseUrl() + "/api/now/table/sys_user/" + reference},
                                   {"value", reference}};
        // Defined without a group: the form lists it where the record has it, after the references.
        fields.push_back(MenuFormField("resolved_at", {.label = "Resolved", .inputType = InputType::dateTime}));
        incident["resolved_at"] = "2026-01-02 10:30:00";
        made->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        _definition = made;
        server.setHandler([incident](const RecordedRequest& request) -> FakeReply {
            if (request.method == "GET" && request.path == "/api/now/table/incident/1")
                return {200, Json{{"result", incident}}.dump()};
            return {404, "{}"};
        });
    }
    ~ReferenceRecordFixture() override { applyScheme(screens.parts.settings(), kDefaultColorSchemeName); }

    // The incident's form in the scheme, as the list of results shows a record beside its
    // rows: laid out for the laptop's window, shown in the narrower panel, where its cells
    // reach across the form.
    std::unique_ptr<EntityFormScreen> openIncident(const std::string& scheme)
    {
        applyScheme(screens.parts.settings(), scheme);
        AppInstance instance;
        instance.type = EntityType::serviceNow;
        instance.instanceCode = "SN";
        instance.hostName = server.baseUrl();
        instance.authorizationType = AuthorizationType::basic;
        instance.userName = "integration.user";
        instance.password = "Secr3t:pw";
        auto screen = open({.entityPath = server.baseUrl() + "/api/now/table/incident/1",
                            .entityDefinition = _definition,
                            .appInstance = instance,
                            .name = "Incident"},
                           {.embedded = true, .isCloud = true, .deviceWidth = 1280});
        screen->resize(kNarrowerPlace);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        settle();
        return screen;
    }

    std::shared_ptr<EntityDefinition> _definition;
};

}  // namespace plexar::test
