// A click into a field's input puts the cursor there, and what is typed next lands in it:
// every text of the instance form that "Create New" of the drawer's "Application Instance"
// opens, every text criterion of that search screen, and every text of a long back-end
// record, in a light and a dark scheme. The press goes to the window at the input's place,
// as a user's does, so whatever lies over the input or keeps the focus from it shows. Tab
// goes on from a clicked field to the next one, a clicked text is handed on as a tabbed
// one is, and a date takes a typed date.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QToolButton>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "form_walk_fixtures.h"
#include "session/local_data.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/form_screen/form_menu.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/search_screen/search_criteria_form.h"

namespace plexar {
namespace {

using namespace test;

// Scrolls the form's column, as its scroll bar does, until every field's cell is made.
void scrollThroughForm(QWidget& form, const std::function<void()>& settle)
{
    FormSectionList* list = visibleColumnOf(form);
    if (!list)
        return;
    for (int made = -1; made != fieldsShown(form).size();) {
        made = int(fieldsShown(form).size());
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        settle();
    }
    list->verticalScrollBar()->setValue(0);
    settle();
}

// Clicks into each text field of the form, from the top, and types its name there in
// place of what it held. Gives the fields whose input did not take what was typed.
QStringList clickAndTypeEachText(QWidget& form, const std::function<void()>& settle)
{
    scrollThroughForm(form, settle);
    QStringList missed;
    for (GenericFormField* field : fieldsShown(form)) {
        QWidget* input = textInputOf(*field);
        if (!input || !input->isEnabled() || isReadOnly(*input))
            continue;
        scrollIntoView(*field);
        settle();
        clickInto(*input);
        settle();
        typeIntoFocus(field->objectName());
        settle();
        if (textOf(input) != field->objectName())
            missed << field->objectName() + " holds \"" + textOf(input) + "\"";
    }
    return missed;
}

class InstanceFormByMouse : public InstanceScreensFixture {
protected:
    // Clicks into the text of the form's field of that name, scrolled into view, and types
    // the text there.
    void clickAndType(QWidget& form, const char* name, const QString& text)
    {
        auto* field = form.findChild<GenericFormField*>(name);
        ASSERT_TRUE(field && textInputOf(*field)) << name;
        scrollIntoView(*field);
        settle();
        clickInto(*textInputOf(*field));
        typeIntoFocus(text);
        settle();
    }
    // Picks the choice of that value from the drop-down of the form's field of that name.
    void clickAndPick(QWidget& form, const char* name, const QString& value)
    {
        GenericFormField* field = nullptr;
        for (GenericFormField* shown : fieldsShown(form))
            if (shown->objectName() == QLatin1String(name))
                field = shown;
        auto* choices = field ? field->findChild<QComboBox*>("fieldChoices") : nullptr;
        ASSERT_TRUE(choices) << name;
        scrollIntoView(*field);
        settle();
        pickFromDropDown(*choices, value);
        settle();
        EXPECT_EQ(choices->currentData().toString(), value) << name;
    }
};

TEST_F(InstanceFormByMouse, EveryTextOfTheNewInstanceTakesAClickAndTyping)
{
    for (const std::string& scheme : kWalkSchemes) {
        SCOPED_TRACE(scheme);
        EntityFormScreen* form = createNewInstance(scheme);
        ASSERT_TRUE(form);
        const QStringList missed = clickAndTypeEachText(*form, [this] { settle(); });
        EXPECT_TRUE(missed.isEmpty()) << missed.join(", ").toStdString();
        auto* name = form->findChild<GenericFormField*>("instance_name");
        ASSERT_TRUE(name);
        scrollIntoView(*name);
        settle();
        clickInto(*textInputOf(*name));  // the picture shows where the focus is
        settle();
        test::saveScreenshot(*window, QString::fromStdString("form_mouse_instance_" + scheme));
        window.reset();
    }
}

// Opens the form's menu with a click and clicks its entry of that text, as a user does.
void chooseFromFormMenu(FormMenu& menu, const QString& text)
{
    QTimer::singleShot(0, &menu, [text] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction* entry : popup->actions())
            if (entry->text() == text)
                return QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entry).center());
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        popup->close();
    });
    clickInto(menu);
}

// "Create New" of the form's menu, while a typed field still has the focus: the new
// record's form starts empty, and so does its document.
TEST_F(InstanceFormByMouse, CreateNewFromTheFormMenuStartsEmpty)
{
    EntityFormScreen* form = createNewInstance(kWalkSchemes.front());
    ASSERT_TRUE(form);
    scrollThroughForm(*form, [this] { settle(); });
    for (const char* name : {"instance_name", "host_port", "identifier"})
        clickAndType(*form, name, QString::fromLatin1(name));
    ASSERT_EQ(fieldHolding(QApplication::focusWidget())->objectName(), "identifier");

    chooseFromFormMenu(*form->menu(), QStringLiteral("Create New"));
    settle();
    auto* created = qobject_cast<EntityFormScreen*>(window->navigator().top());
    ASSERT_TRUE(created);
    showDetailedForm(*created);
    scrollThroughForm(*created, [this] { settle(); });
    QStringList kept;
    for (GenericFormField* field : fieldsShown(*created))
        if (QWidget* input = textInputOf(*field); input && !textOf(input).isEmpty())
            kept << field->objectName() + " holds \"" + textOf(input) + "\"";
    EXPECT_TRUE(kept.isEmpty()) << kept.join(", ").toStdString();
    test::saveScreenshot(*window, "form_mouse_instance_created_new");

    // Saved, the new instance holds what was typed into it alone.
    const std::pair<const char*, const char*> typed[] = {
        {"instance_name", "Second"}, {"sequence", "2"}, {"host_name", "https://erp.example"}};
    for (const auto& [name, text] : typed)
        clickAndType(*created, name, QString::fromLatin1(text));
    clickAndPick(*created, "type", QStringLiteral("oracleCloud"));
    clickAndPick(*created, "rest_type_code", QStringLiteral("oracle"));
    clickInto(*created->saveButton());
    settle();
    test::saveScreenshot(*window, "form_mouse_instance_created_saved");
    const auto* told = created->findChild<FormMessageBar*>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->message(), "Created: App Instance Second");
    const Json rows = *test::localData().runSQL("SELECT * FROM app_instance", {});
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["instance_name"], "Second");
    for (const char* untyped : {"host_port", "identifier"})
        EXPECT_TRUE(rows[0][untyped].is_null() || rows[0][untyped] == "") << untyped << ": " << rows[0][untyped];
}

// The wheel turned over every control of the form, drop-downs among them, while the focus
// is in a text, scrolls the form down and back up and changes no value: what is saved is
// what was picked.
TEST_F(InstanceFormByMouse, TheWheelOverTheFormsControlsScrollsAndSavesNothingElse)
{
    EntityFormScreen* form = createNewInstance(kWalkSchemes.front());
    ASSERT_TRUE(form);
    scrollThroughForm(*form, [this] { settle(); });
    clickAndType(*form, "instance_name", QStringLiteral("Wheel"));
    clickAndType(*form, "sequence", QStringLiteral("3"));
    clickAndPick(*form, "type", QStringLiteral("oracleCloud"));
    clickAndPick(*form, "rest_type_code", QStringLiteral("oracle"));
    clickAndPick(*form, "authorization_type", QStringLiteral("OAuth2"));
    clickAndType(*form, "host_name", QStringLiteral("https://erp.example"));
    FormSectionList* column = visibleColumnOf(*form);
    ASSERT_TRUE(column);
    column->verticalScrollBar()->setValue(0);
    settle();

    int passed = 0;
    int overChoices = 0;
    for (const int notches : {1, -1}) {
        QList<GenericFormField*> fields = fieldsShown(*form);
        if (notches < 0)
            std::reverse(fields.begin(), fields.end());
        for (GenericFormField* field : fields) {
            auto* choices = field->findChild<QComboBox*>("fieldChoices");
            QWidget* control = choices ? choices : field->focusProxy();
            if (!control || control->visibleRegion().isEmpty() || control->hasFocus())
                continue;
            wheelOver(*control, notches);
            settle();
            ++passed;
            overChoices += qobject_cast<QComboBox*>(control) ? 1 : 0;
        }
        if (notches > 0 && column->verticalScrollBar()->maximum() > 0) {
            EXPECT_GT(column->verticalScrollBar()->value(), 0) << "the wheel did not scroll the form";
        }
    }
    EXPECT_GT(passed, 10);
    EXPECT_GE(overChoices, 3);
    test::saveScreenshot(*window, "form_wheel_instance_after_scrolling");
    clickInto(*form->saveButton());
    settle();
    const Json rows = *test::localData().runSQL("SELECT * FROM app_instance", {});
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["instance_name"], "Wheel");
    EXPECT_EQ(rows[0]["type"], "oracleCloud");
    EXPECT_EQ(rows[0]["rest_type_code"], "oracle");
    EXPECT_EQ(rows[0]["authorization_type"], "OAuth2");
}

// The questions asked while `road` runs, each answered "Keep Editing"; their texts.
QStringList questionsAsked(const std::function<void()>& road)
{
    QStringList asked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!question || !question->isVisible())
            return;
        asked << dialog_test::labelTexts(*question).join(" / ");
        question->done(QDialog::Rejected);
    });
    watch.start(0);
    road();
    return asked;
}

// An OAuth2 instance saved with the last typed field still focused is saved: the back
// arrow asks nothing and goes back.
TEST_F(InstanceFormByMouse, TheBackArrowAsksNothingAfterASaveThatLanded)
{
    EntityFormScreen* form = createNewInstance(kWalkSchemes.front());
    ASSERT_TRUE(form);
    scrollThroughForm(*form, [this] { settle(); });
    clickAndType(*form, "instance_name", QStringLiteral("Signed"));
    clickAndType(*form, "sequence", QStringLiteral("1"));
    clickAndPick(*form, "type", QStringLiteral("msDynamicsBusiness"));
    clickAndPick(*form, "rest_type_code", QStringLiteral("d365bc"));
    clickAndPick(*form, "authorization_type", QStringLiteral("OAuth2"));
    for (const char* name : {"host_name", "authorization_end_point", "token_end_point", "identifier"})
        clickAndType(*form, name, QStringLiteral("https://erp.example/") + QLatin1String(name));
    ASSERT_EQ(fieldHolding(QApplication::focusWidget())->objectName(), "identifier");

    clickInto(*form->saveButton());
    settle();
    const auto* told = form->findChild<FormMessageBar*>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->message(), "Created: App Instance Signed");
    test::saveScreenshot(*window, "form_mouse_instance_saved");
    const QStringList asked = questionsAsked([&] {
        clickInto(*form->findChild<QToolButton*>(QStringLiteral("formBack")));
        settle();
    });
    EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
    EXPECT_NE(window->navigator().top(), form);
}

using InstanceSearchByMouse = InstanceScreensFixture;

TEST_F(InstanceSearchByMouse, EveryTextCriterionTakesAClickAndTyping)
{
    for (const std::string& scheme : kWalkSchemes) {
        SCOPED_TRACE(scheme);
        EntitySearchScreen* search = openInstanceSearch(scheme);
        ASSERT_TRUE(search && search->criteriaForm());
        SearchCriteriaForm& criteria = *search->criteriaForm();
        QStringList missed;
        int typed = 0;
        for (GenericFormField* field : criteria.findChildren<GenericFormField*>()) {
            QLineEdit* input = criteria.textInput(field->objectName().toStdString());
            if (!input || !input->isVisible())
                continue;
            scrollIntoView(*input);
            settle();
            clickInto(*input);
            typeIntoFocus(QStringLiteral("x"));
            settle();
            ++typed;
            if (input->text() != "x")
                missed << field->objectName() + " holds \"" + input->text() + "\"";
        }
        EXPECT_GT(typed, 1);
        EXPECT_TRUE(missed.isEmpty()) << missed.join(", ").toStdString();
        // The page size, a text of its own, as before.
        scrollIntoView(*criteria.perPageField());
        settle();
        clickInto(*criteria.perPageField());
        typeIntoFocus(QStringLiteral("25"));
        EXPECT_EQ(criteria.perPageField()->text(), "25");
        window.reset();
    }
}

using RecordFormByMouse = LongRecordFixture;

TEST_F(RecordFormByMouse, EveryTextOfALongRecordTakesAClickAndTypingAndGoesToTheDocument)
{
    for (const std::string& scheme : kWalkSchemes) {
        SCOPED_TRACE(scheme);
        auto screen = openLongRecord(scheme);
        const QStringList missed = clickAndTypeEachText(*screen, [this] { settle(); });
        EXPECT_TRUE(missed.isEmpty()) << missed.join(", ").toStdString();

        // The text typed after a click is handed on as the field is left, by Tab or by a click.
        const QStringList shown = shownOrder(*screen);
        ASSERT_GT(shown.size(), 20);
        auto* note = screen->findChild<GenericFormField*>("Note03");
        ASSERT_TRUE(note && textInputOf(*note));
        scrollIntoView(*note);
        settle();
        clickInto(*textInputOf(*note));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        EXPECT_EQ(fieldHolding(QApplication::focusWidget()), screen->findChild<GenericFormField*>(shown.at(
                                                                 shown.indexOf("Note03") + 1)))
            << "Tab goes on from the clicked field to the next one";
        // The date takes a typed date too, handed on as the next field is clicked.
        auto* date = screen->findChild<GenericFormField*>("Note09");
        ASSERT_TRUE(date && date->findChild<QLineEdit*>());
        scrollIntoView(*date);
        settle();
        clickInto(*date->findChild<QLineEdit*>());
        typeIntoFocus(QStringLiteral("2025-05-01"));
        clickInto(*textInputOf(*screen->findChild<GenericFormField*>("Note10")));
        settle();

        const Json data = *documentsOf(*screen).formHeader->formData;
        for (const char* name : {"Note01", "Note03", "Note17", "Note30"})
            EXPECT_EQ(data.value(name, Json()), name) << name;
        EXPECT_EQ(data.value("Note09", Json()), "2025-05-01");
    }
}

}  // namespace
}  // namespace plexar
