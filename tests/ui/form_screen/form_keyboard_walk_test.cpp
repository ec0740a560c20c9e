// Tab through a record form longer than its window: every field is reached in the order
// the form shows them, however late its cell was made, with no stop in between; each is
// scrolled into view as it takes the focus; what is typed lands in it; and every field is
// laid out alike. Over the instance form that "Create New" of the drawer's "Application
// Instance" opens, over a back-end record of thirty fields, and over a record whose
// references are buttons, in a light and a dark scheme.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimeEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "form_walk_fixtures.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/dialogs/dialog_helpers.h"

namespace plexar {
namespace {

using namespace test;

// The whole cell of the field lies within what its column shows.
bool inView(const GenericFormField& field)
{
    const FormSectionList* list = listHolding(field);
    return list && list->viewport()->rect().contains(QRect(field.mapTo(list->viewport(), QPoint(0, 0)), field.size()));
}

// Where a field's label stands: beside its input or above it.
std::string labelPlace(const GenericFormField& field)
{
    const auto* label = field.findChild<QLabel*>("fieldLabel");
    const QWidget* input = field.focusProxy() ? field.focusProxy()->focusProxy() : nullptr;
    if (!label || !input)
        return "none";
    const QRect labelBox(label->mapTo(&field, QPoint(0, 0)), label->size());
    const QRect inputBox(input->mapTo(&field, QPoint(0, 0)), input->size());
    return labelBox.right() < inputBox.left() ? "beside" : labelBox.bottom() < inputBox.top() ? "above" : "overlapping";
}

// What a walk with Tab from the first field around to it again met.
struct TabWalk {
    QStringList stops;       // a field's name, "[title]" for a section's header, else "<class>" of what took the focus
    QStringList fields;      // the fields, in the order Tab reached them
    QStringList outOfView;   // fields not wholly in view when they had the focus
    QStringList typedAmiss;  // fields whose text is not what was typed while they had the focus
};

class KeyboardWalk {
public:
    explicit KeyboardWalk(std::function<void()> settle) : _settle(std::move(settle)) {}

    // Focuses `first`, then presses Tab until the focus is back on it, typing each text
    // field's name into it on the way; `shot` is called on the field named `shotAt`.
    TabWalk from(GenericFormField& first, const QString& shotAt = {}, const std::function<void()>& shot = {})
    {
        TabWalk walk;
        first.setFocus(Qt::TabFocusReason);
        _settle();
        for (int step = 0; step < 200; ++step) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused) {
                walk.stops << "<nothing>";
                break;
            }
            GenericFormField* field = fieldHolding(focused);
            if (field == &first && step > 0)
                break;
            if (field && (walk.fields.isEmpty() || walk.fields.back() != field->objectName())) {
                walk.stops << field->objectName();
                walk.fields << field->objectName();
                if (!inView(*field))
                    walk.outOfView << field->objectName();
                if (field->objectName() == shotAt && shot)
                    shot();
            } else if (!field) {
                walk.stops << stopName(*focused);
            }
            // A text field takes what is typed in place of what it held; a read-only one
            // takes nothing.
            if (QWidget* input = field ? textInputOf(*field) : nullptr; input == focused && !isReadOnly(*input)) {
                QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focused, field->objectName());
                if (textOf(input) != field->objectName())
                    walk.typedAmiss << field->objectName() + " holds " + textOf(input);
            }
            QTest::keyClick(focused, Qt::Key_Tab);
            _settle();
        }
        return walk;
    }

private:
    static QString stopName(const QWidget& stop)
    {
        if (const auto* header = qobject_cast<const QToolButton*>(&stop); header && listHolding(stop))
            return "[" + header->text() + "]";
        return QStringLiteral("<%1>").arg(QString::fromLatin1(stop.metaObject()->className()));
    }

    std::function<void()> _settle;
};

// Every field reached once, in the order shown, with no stop between two fields but the
// headers of the sections; each in view when focused; the typed text in the focused field;
// one layout for all.
void expectWalkedInOrder(QWidget& form, const TabWalk& walk, const std::string& scheme)
{
    SCOPED_TRACE(scheme + ": " + walk.stops.join(" ").toStdString());
    const QStringList shown = shownOrder(form);
    ASSERT_GT(shown.size(), 20);
    EXPECT_EQ(walk.fields.join(" ").toStdString(), shown.join(" ").toStdString());
    const auto from = walk.stops.indexOf(shown.front());
    const auto to = walk.stops.indexOf(shown.back());
    for (const QString& stop : walk.stops.mid(from, to - from + 1))
        EXPECT_TRUE(shown.contains(stop) || stop.startsWith('[')) << stop.toStdString() << " between two fields";
    EXPECT_FALSE(walk.stops.join(" ").contains("FormSectionList")) << "the column itself is no stop";
    EXPECT_TRUE(walk.outOfView.isEmpty()) << walk.outOfView.join(", ").toStdString();
    EXPECT_TRUE(walk.typedAmiss.isEmpty()) << walk.typedAmiss.join(", ").toStdString();
    std::set<std::string> places;
    for (const GenericFormField* field : form.findChildren<GenericFormField*>())
        if (field->isVisible())
            places.insert(labelPlace(*field));
    EXPECT_EQ(places, std::set<std::string>{"beside"}) << "a window wider than 900 has every label beside its input";
}

using InstanceFormWalk = InstanceScreensFixture;

TEST_F(InstanceFormWalk, TabReachesEveryFieldOfTheNewInstanceInOrderAndWhatIsTypedLandsThere)
{
    for (const std::string& scheme : kWalkSchemes) {
        EntityFormScreen* form = createNewInstance(scheme);
        ASSERT_TRUE(form);
        auto* first = form->findChild<GenericFormField*>("id");
        ASSERT_TRUE(first && first->isVisible());
        ASSERT_TRUE(form->findChild<GenericFormField*>("instance_name"));
        EXPECT_FALSE(form->findChild<GenericFormField*>("application_code")) << "made only when scrolled or tabbed to";

        const QString name = QString::fromStdString(scheme);
        const TabWalk walk = KeyboardWalk([this] { settle(); }).from(*first, "application_code", [&] {
            test::saveScreenshot(*window, "form_tab_walk_instance_" + name);
        });
        expectWalkedInOrder(*form, walk, scheme);
        const auto typed = [form](const char* name) {
            const auto* field = form->findChild<GenericFormField*>(name);
            return field ? textOf(textInputOf(*field)) : QString();
        };
        EXPECT_EQ(typed("instance_name"), "instance_name");
        EXPECT_EQ(typed("host_name"), "host_name");
        EXPECT_TRUE(walk.fields.contains("application_code")) << "a drop-down, reached as the texts are";
        EXPECT_EQ(walk.fields.indexOf("user_name"), walk.fields.indexOf("authorization_type") + 1);
        window.reset();
    }
}

using RecordFormWalk = LongRecordFixture;

TEST_F(RecordFormWalk, TabReachesEveryFieldOfALongRecordInOrderAndWhatIsTypedLandsThere)
{
    for (const std::string& scheme : kWalkSchemes) {
        auto screen = openLongRecord(scheme);
        auto* first = screen->findChild<GenericFormField*>("Note01");
        ASSERT_TRUE(first && first->isVisible());
        EXPECT_FALSE(screen->findChild<GenericFormField*>("Note30")) << "made only when scrolled or tabbed to";

        const QString name = QString::fromStdString(scheme);
        const TabWalk walk = KeyboardWalk([this] { settle(); }).from(*first, "Note24", [&] {
            test::saveScreenshot(*screen, "form_tab_walk_record_" + name);
        });
        expectWalkedInOrder(*screen, walk, scheme);
        EXPECT_TRUE(walk.fields.contains("Note05") && walk.fields.contains("Note09")) << "the choice and the date";
    }
}

// Where a stop of a form's column stands in reading order: its section's place, then its
// cell's row and place in the row, then its place inside the cell; a section's header
// comes before the section's cells.
struct ReadingPlace {
    int top;
    int left;
    int inCellTop;
    int inCellLeft;
    auto operator<=>(const ReadingPlace&) const = default;
};

ReadingPlace readingPlaceOf(const QWidget& stop, const FormSectionList& list)
{
    // A section's header, or the cell (a child of a section's cells) that holds the stop.
    const QWidget* cell = &stop;
    while (cell->parentWidget() && !qobject_cast<const FormSectionView*>(cell->parentWidget()) &&
           !qobject_cast<const FormSectionView*>(cell->parentWidget()->parentWidget()))
        cell = cell->parentWidget();
    const QPoint cellAt = cell->mapTo(list.widget(), QPoint(0, 0));
    const QPoint inCell = stop.mapTo(cell, QPoint(0, 0));
    return {cellAt.y(), cellAt.x(), inCell.y(), inCell.x()};
}

// What lies over the stop, if anything: a click at its middle or near one of its corners
// reaches another widget of the window.
const QWidget* coveringOf(const QWidget& stop)
{
    const QWidget* window = stop.window();
    const QRect inside = stop.rect().adjusted(2, 2, -3, -3);
    for (const QPoint& at : {inside.center(), inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                             inside.bottomRight()}) {
        const QWidget* hit = window->childAt(stop.mapTo(window, at));
        if (hit != &stop && !stop.isAncestorOf(hit))
            return hit ? hit : window;
    }
    return nullptr;
}

// What lies in the window's view: a stop of the column within what the column shows.
bool shownWhole(const QWidget& stop)
{
    if (const FormSectionList* list = listHolding(stop))
        return list->viewport()->rect().contains(QRect(stop.mapTo(list->viewport(), QPoint(0, 0)), stop.size()));
    return stop.window()->rect().contains(QRect(stop.mapTo(stop.window(), QPoint(0, 0)), stop.size()));
}

QString stopLabel(const QWidget& stop)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&stop); button && !button->text().isEmpty())
        return button->text();
    if (const GenericFormField* field = fieldHolding(const_cast<QWidget*>(&stop)))
        return field->objectName() + (stop.toolTip().isEmpty() ? QString() : "/" + stop.toolTip());
    return QStringLiteral("<%1>").arg(QString::fromLatin1(stop.metaObject()->className()));
}

using ReferenceFormWalk = ReferenceRecordFixture;

// The buttons of a record's references are reached where they stand, between the fields
// before and after them, and no stop hides under the buttons that float over the form: the
// time button of the date and time at the form's bottom right is seen and takes a click.
TEST_F(ReferenceFormWalk, TabFollowsTheReadingOrderAndNoStopLiesUnderAnother)
{
    for (const std::string& scheme : kWalkSchemes) {
        auto screen = openIncident(scheme);
        auto* first = screen->findChild<GenericFormField*>("u_note01");
        ASSERT_TRUE(first && first->isVisible());
        first->setFocus(Qt::TabFocusReason);
        settle();
        QStringList hidden;
        QStringList outOfView;
        QList<QWidget*> columnStops;
        QWidget* start = QApplication::focusWidget();
        for (int step = 0; step < 120; ++step) {
            QWidget* stop = QApplication::focusWidget();
            ASSERT_TRUE(stop);
            if (step > 0 && stop == start)
                break;
            if (!shownWhole(*stop))
                outOfView << stopLabel(*stop);
            else if (const QWidget* over = coveringOf(*stop))
                hidden << stopLabel(*stop) + " under " + QString::fromLatin1(over->metaObject()->className()) + " " +
                              over->objectName();
            if (listHolding(*stop) && (columnStops.isEmpty() || columnStops.back() != stop))
                columnStops << stop;
            if (stopLabel(*stop) == "resolved_at/Select time")
                test::saveScreenshot(*screen, "form_tab_walk_reference_" + QString::fromStdString(scheme));
            QTest::keyClick(stop, Qt::Key_Tab);
            settle();
        }
        SCOPED_TRACE(scheme);
        EXPECT_TRUE(hidden.isEmpty()) << "under another widget: " << hidden.join(", ").toStdString();
        EXPECT_TRUE(outOfView.isEmpty()) << "not in view: " << outOfView.join(", ").toStdString();

        // The column's stops in the order Tab reached them are those the eye reads.
        const FormSectionList* list = listHolding(*first);
        QList<QWidget*> read = columnStops;
        std::stable_sort(read.begin(), read.end(), [list](const QWidget* a, const QWidget* b) {
            return readingPlaceOf(*a, *list) < readingPlaceOf(*b, *list);
        });
        QStringList reached;
        QStringList expected;
        for (const QWidget* stop : columnStops)
            reached << stopLabel(*stop);
        for (const QWidget* stop : read)
            expected << stopLabel(*stop);
        EXPECT_EQ(reached.join(" ").toStdString(), expected.join(" ").toStdString());
        for (const char* reference : {"Caller Id", "Assignment Group", "Location"})
            EXPECT_TRUE(reached.contains(reference)) << reference;

        // The time button takes a click where it is seen: the time picker opens.
        auto* resolved = screen->findChild<GenericFormField*>("resolved_at");
        auto* time = resolved ? resolved->findChild<QToolButton*>() : nullptr;
        for (QToolButton* button : resolved ? resolved->findChildren<QToolButton*>() : QList<QToolButton*>{})
            if (button->toolTip() == "Select time")
                time = button;
        ASSERT_TRUE(time && time->toolTip() == "Select time");
        test::scrollIntoView(*time);
        settle();
        bool picked = false;
        dialog_test::whenDialogOpens([&picked](QDialog& dialog) {
            picked = dialog.findChild<QTimeEdit*>() != nullptr;
            dialog.reject();
        });
        test::clickInto(*time);
        settle();
        EXPECT_TRUE(picked) << "the click did not reach the time button";
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace plexar
