// A click into a field's input puts the cursor there, and what is typed next lands in it:
// every text of the instance form that "Create New" of the drawer's "Application Instance"
// opens, every text criterion of that search screen, and every text of a long back-end
// record, in a light and a dark scheme. The press goes to the window at the input's place,
// as a user's does, so whatever lies over the input or keeps the focus from it shows. Tab
// goes on from a clicked field to the next one, a clicked text is handed on as a tabbed
// one is, and a date takes a typed date.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "form_walk_fixtures.h"
#include "support/screenshot.h"
#include "support/user_input.h"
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
        if (!input || !input->isEnabled())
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

using InstanceFormByMouse = InstanceScreensFixture;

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
        test::saveScreenshot(*window, QString::fromStdString("form_mouse_instance_" + scheme));
        window.reset();
    }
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
