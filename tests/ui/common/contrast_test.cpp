// Every colour scheme keeps the screens readable: measured on the pixels the widgets draw,
// text reaches 4.5:1 against its background, and icons and the edges of inputs, drop-downs
// and switches, empty or not, 3:1.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <map>

#include "core/form/form_screen_utils.h"
#include "core/form_model/form_navigator.h"
#include "core/search/search_fixture.h"
#include "core/search/search_screen_session.h"
#include "core/session/session.h"
#include "core/session/readable_colors.h"
#include "support/drawn_contrast.h"
#include "ui/common/scheme_contrast.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/charts/chart_for_module.h"
#include "ui/dashboard_screens/dashboard_store.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/fixed_dashboard.h"
#include "ui/dashboard_screens/screen_title.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/dialogs/message_list_dialog.h"
#include "ui/field_widgets/toggle_switch.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/form_screen/form_menu.h"
#include "ui/form_screen/form_screen_fixture.h"
#include "ui/form_screen/form_section_view.h"
#include "ui/home/login_form.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"
#include "ui/search_screen/entity_search_screen.h"
#include "ui/search_screen/search_result_screen.h"
#include "ui/settings/app_config_screen.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/status_views.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

using test::drawnContrast;
using test::SchemeContrast;

// Puts the drawer, a dashboard and the login form side by side and measures them all in one
// picture per scheme. Parts with a known place are measured by name first, then the two general
// checks go over the whole content.
TEST_F(SchemeContrast, TextAndIconsOfTheShellAreReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* row = new QHBoxLayout(content);
        // Made before the drawer, which takes a reference to it, but added to the row after it, so
        // that it stands to the drawer's right.
        auto* navigator = new ScreenNavigator;
        row->addWidget(new PrimaryDrawer(screens.on(worker), *navigator, DeviceDetails::forWindow(500, 900), {}));
        AppInstance instance;
        instance.instanceName = "Readable";
        const DashboardRoute route{DashboardKind::systemDefault, DashboardPlacement::push, instance, std::nullopt,
                                   EntityType::oracleCloud};
        // The cast holds because the function passed to `push` makes exactly this type.
        auto* dashboard = static_cast<FixedDashboard*>(
            navigator->push([&] { return new FixedDashboard(screens.on(worker), route); }));
        // The stretch gives the navigator the width that the drawer and the login form leave over.
        row->addWidget(navigator, 1);
        auto* login = new LoginForm(screens.on(worker));
        row->addWidget(login);
        // Every area below is looked up in this one picture, so the widgets must keep their places
        // until the last measurement.
        const QImage image = pictureOf(*content, QSize(1600, 900));

        // Icon and label are measured apart because they have different limits: 3:1 for the icon
        // and 4.5:1 for the text.
        for (const TileButton* tile : dashboard->tilesOf(0)) {
            expectAtLeast(image, areaOf(*tile, tile->iconRect()), kIconContrast, "tile icon");
            expectAtLeast(image, areaOf(*tile, tile->labelRect()), kTextContrast, "tile label");
        }
        const ScreenTitle* title = dashboard->screenTitle();
        expectAtLeast(image, areaOf(*title->titleLabel()), kTextContrast, "screen title");
        expectAtLeast(image, areaOf(*title->restartButton()), kIconContrast, "title icon");

        auto* drawer = content->findChild<PrimaryDrawer*>();
        expectAtLeast(image, areaOf(*drawer->findChild<ShowText*>("drawerTitle")), kTextContrast, "drawer header");
        for (const NavigationListTile* entry : drawer->findChildren<NavigationListTile*>()) {
            // The entry's first label is taken as its icon, and its text is found by its own type.
            // Another label placed in front of the icon would be measured in its stead.
            const auto labels = entry->findChildren<QLabel*>();
            expectAtLeast(image, areaOf(*labels.front()), kIconContrast, "drawer icon");
            expectAtLeast(image, areaOf(*entry->findChild<ShowText*>()), kTextContrast, "drawer entry");
        }
        for (const QLabel* caption : login->findChildren<QLabel*>("fieldCaption"))
            expectAtLeast(image, areaOf(*caption), kTextContrast, "login caption");
        expectReadable(image, *content);  // and the rest: the tabs with their icons, the bars
        expectControlsVisible(image, *content);

        if (scheme == "Black" || scheme == "Orange")
            test::saveScreenshot(window, QStringLiteral("scheme_%1").arg(QString::fromStdString(scheme)));
        // These are the names the measurements were counted under, both the ones given above and
        // those of the general checks, so a renamed part has to change here too.
        done(content, {"tile icon", "tile label", "screen title", "title icon", "drawer header", "drawer icon",
                       "drawer entry", "login caption", "tab label", "tab icon", "text line"});
    }
}

// The parts of a record form and the messages over it read in every scheme: the tab labels
// on the theme's tab colour, a section header on its shaded bar, the entries of the form's
// menu, the login page's placeholders on their fields and "Close Message" on its button.
TEST_F(SchemeContrast, FormPartsPlaceholdersAndMessagesAreReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        auto* tabs = new QTabWidget;
        tabs->addTab(new QWidget, QStringLiteral("Basics"));
        tabs->addTab(new QWidget, QStringLiteral("Lines •"));
        column->addWidget(tabs);
        // A section without fields is enough, as only its header is measured. The function that
        // makes the cells returns bare widgets.
        SectionLayout reference;
        reference.name = "REFERENCE";
        reference.title = "Reference";
        auto* section = new FormSectionView(
            reference, [](const CellLayout&, QWidget* parent) { return new QWidget(parent); }, 0, 600, each);
        column->addWidget(section);
        auto* login = new LoginForm(screens.on(worker));
        column->addWidget(login, 1);
        // At an opacity of 0.8 the colour behind the sheet shows through, so the contrast of its
        // text follows from the drawn pixels and not from the header colour alone.
        auto* sheet = new MessageSheet(withOpacity(each.headerBg, 0.8), false, QStringLiteral("Saved"), false,
                                       screens.parts.look());
        column->addWidget(sheet);
        column->addWidget(new QPushButton(QStringLiteral("Login to Readable")));  // the browser sign-in's button
        const QImage image = pictureOf(*content, QSize(700, 1000));

        // `tabRect` counts from the tab bar's corner, so the area is taken from the tab bar and
        // not from the tab widget around it.
        for (int index = 0; index < tabs->count(); ++index)
            expectAtLeast(image, areaOf(*tabs->tabBar(), tabs->tabBar()->tabRect(index)), kTextContrast, "tab label");
        // The header's title, right of its arrow.
        const QToolButton* header = section->header();
        // Leaves out a square at the left for the arrow and takes half the width from there. A
        // header of 600 by 30 is measured from x 30 to 330 over its full height.
        const QRect title(header->height(), 0, header->width() / 2, header->height());
        expectAtLeast(image, areaOf(*header, title), kTextContrast, "section header");
        // The placeholder, right of the field's leading icon.
        const QLineEdit* userName = login->userNameField();
        // With a text in the field the measurement would be of that text and not of the
        // placeholder.
        ASSERT_TRUE(userName->text().isEmpty());
        // The 4 pixels left out above and below keep the frame out of the measurement. A field of
        // 300 by 40 is measured from x 40 to 190 and from y 4 to 36.
        const QRect placeholder(userName->height(), 4, userName->width() / 2, userName->height() - 8);
        expectAtLeast(image, areaOf(*userName, placeholder), kTextContrast, "login placeholder");
        const QComboBox* instances = login->instanceBox();
        // Index -1 means nothing is chosen, which is when the box draws its placeholder.
        ASSERT_EQ(instances->currentIndex(), -1);
        // There is no leading icon to step over here, so the area starts just inside the frame.
        const QRect instancePlaceholder(4, 4, instances->width() / 2, instances->height() - 8);
        expectAtLeast(image, areaOf(*instances, instancePlaceholder), kTextContrast, "login placeholder");
        expectControlsVisible(image, *content);  // the login's fields, and the edges of every button
        // The middle of the button, inside its frame.
        const QPushButton* close = sheet->closeButton();
        // Half the width and half the height, centred: for a button of 120 by 40 that is 60 by 20,
        // starting at (30, 10).
        const QRect label(close->width() / 4, close->height() / 4, close->width() / 2, close->height() / 2);
        expectAtLeast(image, areaOf(*close, label), kTextContrast, "Close Message");

        // The menu is a window of its own.
        auto* menu = new FormMenu([] { return true; }, [](FormAction) {}, content);
        // `popup` returns at once, unlike `exec`, so the test can go on with the menu open. The
        // events are processed before the menu is pictured.
        menu->entries()->popup(content->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        const QImage entries = menu->entries()->grab().toImage();
        // Without entries the loop below would pass and measure nothing.
        ASSERT_FALSE(menu->entries()->actions().isEmpty());
        for (QAction* entry : menu->entries()->actions()) {
            // Counted by hand because the contrast is read from the menu's own picture and not
            // through `expectAtLeast`. The key has to match the name in the list given to `done`.
            ++measured["menu entry"];
            EXPECT_GE(drawnContrast(entries, menu->entries()->actionGeometry(entry)), kTextContrast)
                << entry->text().toStdString() << " in " << scheme;
        }

        if (scheme == kDefaultColorSchemeName || scheme == "Black") {
            test::saveScreenshot(window, QStringLiteral("form_parts_%1").arg(QString::fromStdString(scheme)));
            test::saveScreenshot(*menu->entries(), QStringLiteral("form_menu_%1").arg(QString::fromStdString(scheme)));
        }
        // An open popup takes the mouse and keyboard input for itself, so it is closed before the
        // buttons are put through their states.
        menu->entries()->close();
        expectEveryButtonStateReadable(*content);

        // The message window is a window of its own; each entry is a box of its colours.
        MessageListDialog messages(QStringLiteral("Messages"),
                                   {QStringLiteral("Create action is completed."),
                                    QStringLiteral("Unable to complete last request")},
                                   QStringLiteral("No messages"));
        // Shown without waiting for an answer, so that the test can picture the window while it is
        // open.
        messages.show();
        QApplication::processEvents();
        const QImage listed = messages.grab().toImage();
        // The entries' rectangles count from this viewport, while the picture is of the whole
        // window.
        const QWidget* viewport = messages.findChild<QTextBrowser*>("messages")->viewport();
        for (const QRectF& entry : messages.entryRects()) {
            ++measured["message entry"];
            // Takes 4 pixels off each side to keep the box's edge out, then moves the rectangle by
            // the viewport's place in the window. An entry of 200 by 40 is measured over 192 by
            // 32.
            const QRect inside =
                entry.toRect().adjusted(4, 4, -4, -4).translated(viewport->mapTo(&messages, QPoint()));
            EXPECT_GE(drawnContrast(listed, inside), kTextContrast) << "message entry in " << scheme;
        }
        if (scheme == "Black")
            test::saveScreenshot(messages, QStringLiteral("message_list_Black"));
        messages.hide();
        done(content, {"tab label", "section header", "login placeholder", "Close Message", "menu entry",
                       "input boundary", "choice boundary", "button boundary", "hovered button", "pressed button",
                       "disabled button", "message entry"});
    }
}

// The record form, its step form, the search screen and its result cards against an
// in-process back-end. Every text the screens draw is measured where it is drawn: a
// label's box, an input's or a button's face inside its frame, each line of a card.
class ScreenContrast : public SchemeContrast {
protected:
    // The back-end knows one order and one list of incidents and answers 404 to any other path,
    // "/orders" included, which is the address of a new record.
    ScreenContrast()
    {
        server.setHandler([this](const test::RecordedRequest& request) -> test::FakeReply {
            if (request.path == "/orders/1") {
                Json order = test::purchaseOrder();
                // One switch on and one off, so that both looks are drawn. The keys are the names
                // of the two switch fields in `orderDefinition`.
                order["Urgent"] = true;
                order["Confirmed"] = false;
                return {200, order.dump()};
            }
            if (request.path == "/incident")
                return {200, Json{{"result", incidents}}.dump()};
            return {404, "{}"};
        });
    }

    // Walks `content` with Tab from its first stop around to it again, picturing each stop
    // with the focus and without it: what the focus changes there reaches 3:1 over at least
    // a thin outline's worth of pixels (all of its outline for a small stop).
    void expectEveryStopShowsTheFocus(QWidget& content, int leastStops)
    {
        // A widget gets the keyboard focus only in the active window. Without this, `focusWidget`
        // below would not follow the walk.
        QApplication::setActiveWindow(&window);
        // Steps over widgets that Tab does not stop at. The whole `TabFocus` bit pattern is
        // compared, so policies that include it, such as `StrongFocus`, count as well.
        QWidget* first = content.nextInFocusChain();
        while (first && (first->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            first = first->nextInFocusChain();
        ASSERT_TRUE(first);
        first->setFocus(Qt::TabFocusReason);
        settle();
        QStringList unseen;
        int stops = 0;
        // The limit of 200 ends a walk that never comes back to its first stop. It also ends when
        // no widget has the focus.
        for (QWidget* stop = first; stop && stops < 200; ++stops) {
            // The picture with the focus has to come first, as the focus is then taken away for
            // the second one.
            const QImage focused = window.grab().toImage();
            const QRect area = areaOf(*stop);
            stop->clearFocus();
            settle();
            // The length of the stop's outline, at most 96 pixels. A stop of 20 by 16 needs 72,
            // while a field of 300 by 40 has an outline of 680 and needs 96.
            const int needed = std::min(2 * (area.width() + area.height()), 96);
            const int changed = test::pixelsChangedBy(window.grab().toImage(), focused, area, kIconContrast);
            // A stop with an empty area has nothing to compare and is passed over. The others are
            // collected, so that one run names every stop that fell short in this scheme.
            if (!area.isEmpty() && changed < needed)
                unseen << QStringLiteral("%1 \"%2\" in %3: %4 of %5 pixels")
                              .arg(QString::fromLatin1(stop->metaObject()->className()), stop->objectName(),
                                   QString::fromLatin1(stop->parentWidget()->metaObject()->className()))
                              .arg(changed)
                              .arg(needed);
            // Keeps a picture of tab bars and of the direct children of a section, with a margin
            // around them so that the surroundings can be seen too.
            if ((qobject_cast<QTabBar*>(stop) || qobject_cast<FormSectionView*>(stop->parentWidget())) &&
                (scheme == kDefaultColorSchemeName || scheme == "Black"))
                focused.copy(area.adjusted(-40, -20, 40, 20))
                    .save(QStringLiteral(PLEXAR_TEST_OUTPUT_DIR "/focus_%1_%2.png")
                              .arg(QString::fromStdString(scheme), QString::fromLatin1(stop->metaObject()->className())));
            // Gives back the focus that was taken for the second picture, since Tab moves on from
            // the widget that has it.
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stop, Qt::Key_Tab);
            settle();
            stop = QApplication::focusWidget();
            if (stop == first)
                break;
        }
        // A walk that ends early would find few faults, so a least number of stops is asked for as
        // well.
        EXPECT_GE(stops, leastStops) << scheme;
        EXPECT_TRUE(unseen.isEmpty()) << scheme << ":\n" << unseen.join("\n").toStdString();
    }

    // The order's fields as a form shows them: required, read-only, a choice, a date, plain,
    // a switch on and one off.
    std::shared_ptr<const EntityDefinition> orderDefinition() const
    {
        auto made = std::make_shared<EntityDefinition>();
        made->entityType = EntityType::externalREST;
        made->entityPath = "orders";
        made->entityName = "Purchase Order";
        std::vector<MenuFormField> fields{
            MenuFormField("OrderNumber", {.label = "Order Number", .isReadonly = true}),
            MenuFormField("Supplier", {.label = "Supplier", .isRequired = true}),
            MenuFormField("Status", {.label = "Status", .inputType = InputType::select,
                                     .selectList = Json{{"Open", "Open"}, {"Closed", "Closed"}}}),
            MenuFormField("OrderDate", {.label = "Order Date", .inputType = InputType::date, .isRequired = true}),
            MenuFormField("CreatedBy", {.label = "Created By"}),
            MenuFormField("Total", {.label = "Total", .inputType = InputType::number}),
            MenuFormField("Urgent", {.label = "Urgent", .inputType = InputType::switchField}),
            MenuFormField("Confirmed", {.label = "Confirmed", .inputType = InputType::switchField})};
        // Has to be done before the list is moved into its shared, constant form below, after
        // which the fields can no longer be changed.
        for (MenuFormField& field : fields)
            field.fieldGroup = "DEFAULT";
        made->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        return made;
    }

    // Points the form at the in-process server, with an instance that needs no sign-in. `event`
    // decides both the address and what the form does first: opening the stored order or starting
    // a new one.
    FormOpenRequest orderRequest(FormOpenEvent event) const
    {
        AppInstance instance;
        instance.type = EntityType::externalREST;
        instance.instanceCode = "EX";
        instance.hostName = server.baseUrl();
        instance.authorizationType = AuthorizationType::noAuth;
        // A new record has an address of its own: the forms keep their documents by address.
        const std::string address = event == FormOpenEvent::create ? "/orders" : "/orders/1";
        return FormOpenRequest{.entityPath = server.baseUrl() + address,
                               .entityDefinition = orderDefinition(),
                               .appInstance = instance,
                               .name = "Purchase Order",
                               .firstEvent = event};
    }

    // Defines two fields, while the incidents the server sends carry a `short_description` as
    // well. The path "incident" is the one the handler answers.
    std::shared_ptr<const EntityDefinition> incidentDefinition() const
    {
        auto made = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "incident", .entityModule = "api", .entityType = EntityType::serviceNow,
             .entityName = "Incidents"}));
        made->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{
            MenuFormField("number", {.label = "Number"}),
            MenuFormField("state", {.label = "State"})});
        return made;
    }

    test::FakeHttpServer server;
    // Read by the handler at the time of each request. The two differ in every value, so the
    // results are two distinct cards.
    Json incidents = Json::array({{{"number", "INC1"}, {"short_description", "Disk full"}, {"state", "New"}},
                                  {{"number", "INC2"}, {"short_description", "No mail"}, {"state", "Closed"}}});
};

TEST_F(ScreenContrast, FormStepSearchAndResultScreensAreReadableInEveryScheme)
{
    // Made once for all schemes, as nothing in it depends on the colours.
    const AppInstance incidentDesk = test::loggedInInstance(EntityType::serviceNow, server.baseUrl());
    for (const ColorScheme& each : colorSchemes()) {
        const QString name = QString::fromStdString(std::string(each.name));
        // The record's form, its labels beside the inputs, and a new record's step form.
        for (const FormOpenEvent event : {FormOpenEvent::fetch, FormOpenEvent::create}) {
            QWidget* content = contentIn(each);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            auto* form =
                new EntityFormScreen(screens.on(worker), orderRequest(event), {.isCloud = true, .deviceWidth = 1200});
            column->addWidget(form);
            // The returned picture is dropped. The call is made to show the content at this size,
            // and the picture that counts is taken once the message bar is there.
            pictureOf(*content, QSize(1200, 700));
            const bool steps = event == FormOpenEvent::create;
            // The message bar over the form, in the colours of an outcome that went well and one that did not.
            worker.post([steps](Session& session) {
                session.formMessages().show(steps ? "Unable to complete last request" : "Saved",
                                                   steps ? kFailureDeepOrange : kSuccessGreen);
            });
            settle();
            const QImage image = window.grab().toImage();
            expectReadable(image, *form);
            expectControlsVisible(image, *form);
            expectEveryButtonStateReadable(*form);
            if (scheme == kDefaultColorSchemeName || scheme == "Black")
                test::saveScreenshot(window, QStringLiteral("contrast_%1_%2").arg(steps ? "steps" : "form", name));
            // A new record's steps hold no typed value; the message bar's line is a label.
            if (steps)
                done(content, {"label", "button", "input boundary", "hovered button", "pressed button",
                               "disabled button"});
            else
                done(content, {"label", "button", "input", "input boundary", "choice", "choice boundary", "switch",
                               "hovered button", "pressed button", "disabled button"});
        }
        // The search form with its settings, then the result cards.
        QWidget* content = contentIn(each);
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        auto* search = new EntitySearchScreen(screens.on(worker), {true, incidentDefinition(), nullptr, incidentDesk});
        row->addWidget(search, 1);
        // Runs the search directly on the test's session and builds the result screen from the
        // page it returns, so no button has to be pressed in the search form beside it.
        SearchScreenSession session(incidentDefinition(), std::nullopt, incidentDesk, true);
        const SearchRunOutcome run = session.run(test::session(), SearchButton::search, {});
        // The page is dereferenced below, so the test stops here without one and prints the
        // message of the search.
        ASSERT_TRUE(run.page) << run.message.value_or("");
        auto* results =
            new SearchResultScreen(screens.on(worker), {true, incidentDefinition(), nullptr, incidentDesk}, *run.page);
        row->addWidget(results, 1);
        pictureOf(*content, QSize(1400, 600));
        settle();
        const QImage image = window.grab().toImage();
        expectReadable(image, *content);
        expectControlsVisible(image, *search);
        // The cards are measured before the loop below rebuilds the same screen in its other
        // views.
        expectCardsReadable(image, *results->list());
        if (scheme == kDefaultColorSchemeName || scheme == "Black")
            test::saveScreenshot(window, QStringLiteral("contrast_search_%1").arg(name));
        // The same page as tiles and as a table.
        for (const SearchResultDisplayType view : {SearchResultDisplayType::TILE, SearchResultDisplayType::TABLE}) {
            // The rebuilt view is settled and pictured anew, since areas of the new widgets do not
            // fit the earlier picture.
            results->rebuildWithSearchResultDisplayType(view);
            settle();
            const QImage shown = window.grab().toImage();
            expectReadable(shown, *results);
            for (const QTableView* table : results->findChildren<QTableView*>())
                expectCellsReadable(shown, *table);
            if (scheme == "Black")
                test::saveScreenshot(window, QStringLiteral("contrast_results_%1_%2").arg(int(view)).arg(name));
        }
        done(content, {"label", "button", "card title", "card line", "table cell", "input boundary",
                       "choice boundary", "button boundary"});
    }
    // The loop left its last message in the session, so the text is cleared before the test ends.
    worker.post([](Session& session) { session.formMessages().clearText(); });
}

// Every stop of the record form, the search screen and its results shows where the focus
// is, in every scheme: the tab bar, the section headers, the buttons of the bars, the
// fields, the result list.
TEST_F(ScreenContrast, EveryFocusStopShowsTheFocusInEveryScheme)
{
    const AppInstance incidentDesk = test::loggedInInstance(EntityType::serviceNow, server.baseUrl());
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        // The stretches 2, 1 and 1 share the 2000 pixels out to about 1000 for the form and 500
        // for each of the search screens.
        row->addWidget(new EntityFormScreen(screens.on(worker), orderRequest(FormOpenEvent::fetch),
                                            {.isCloud = true, .deviceWidth = 1200}),
                       2);
        row->addWidget(new EntitySearchScreen(screens.on(worker), {true, incidentDefinition(), nullptr, incidentDesk}),
                       1);
        SearchScreenSession session(incidentDefinition(), std::nullopt, incidentDesk, true);
        const SearchRunOutcome run = session.run(test::session(), SearchButton::search, {});
        ASSERT_TRUE(run.page) << run.message.value_or("");
        row->addWidget(new SearchResultScreen(screens.on(worker), {true, incidentDefinition(), nullptr, incidentDesk},
                                              *run.page),
                       1);
        // Only the size and the showing matter here, as the walk takes its own pictures at every
        // stop.
        pictureOf(*content, QSize(2000, 900));
        settle();
        expectEveryStopShowsTheFocus(*content, 20);
        // The list is empty because the walk counts nothing by name.
        done(content, {});
    }
}

// The dashboard of an instance: its tab of a module group, the group's module, a message
// tile and the card that says no chart is defined, read in every scheme, and each of its
// stops shows the focus.
TEST_F(ScreenContrast, TheDashboardIsReadableInEveryScheme)
{
    // Starts from an empty store, so that rows from elsewhere add no tabs or tiles.
    test::DashboardStore::clearDashboardRows();
    // The three rows hang together by their codes: the module names the group "SCM" and the
    // message box names the module "INV".
    test::DashboardStore::group(1, "SCM", "local_shipping");
    test::DashboardStore::module(1, "INV", "Inventory", "SCM", "inventory");
    test::DashboardStore::messageBox("LATE", "INV", {{"message_data", "3 receipts are late"}});
    AppInstance instance;
    instance.instanceName = "Service Desk";
    instance.type = EntityType::serviceNow;
    instance.applicationCode = "APP";
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        auto* navigator = new ScreenNavigator;
        column->addWidget(navigator);
        const DashboardRoute route{DashboardKind::systemDefault, DashboardPlacement::push, instance, std::nullopt,
                                   EntityType::serviceNow};
        auto* dashboard = navigator->push([&] { return new DefaultDashboardErp(screens.on(worker), route); });
        pictureOf(*content, QSize(1200, 700));
        settle();
        const QImage image = window.grab().toImage();
        const auto* noChart = content->findChild<ChartForModule*>();
        // Makes sure the card without charts is really on the screen, as the general checks below
        // would pass without it.
        ASSERT_TRUE(noChart && noChart->findChild<FullPageCard*>()) << "the card without charts";
        expectReadable(image, *dashboard);  // the card's icon, a glyph, and the tabs' icons as well
        expectControlsVisible(image, *dashboard);
        // Comes after the measurements because the walk moves the focus and so changes what is
        // drawn.
        expectEveryStopShowsTheFocus(*content, 6);
        if (scheme == "Black" || scheme == kDefaultColorSchemeName)
            test::saveScreenshot(window, QStringLiteral("contrast_dashboard_%1").arg(QString::fromStdString(scheme)));
        done(content, {"label", "tab label", "tab icon"});
    }
    // Takes the rows out again, so that the store is left empty.
    test::DashboardStore::clearDashboardRows();
}

// The Settings screen: its boxes, labels, inputs, switches and the note on the colour scheme.
TEST_F(ScreenContrast, TheSettingsScreenIsReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        // The function passed in supplies a widget for the screen, and an empty label is enough
        // for measuring the rest.
        auto* settings = new AppConfigScreen(screens.on(worker), [] { return new QLabel; });
        column->addWidget(settings);
        pictureOf(*content, QSize(1200, 900));
        settle();
        const QImage image = window.grab().toImage();
        expectReadable(image, *settings);
        expectControlsVisible(image, *settings);
        if (scheme == "Black")
            test::saveScreenshot(window, QStringLiteral("contrast_settings_Black"));
        // Boxes, drop-downs and switches are listed apart from the labels, since their edges are
        // held to 3:1 and the text to 4.5:1.
        done(content, {"label", "input boundary", "choice boundary", "switch"});
    }
}

}  // namespace
}  // namespace plexar
