// A tab body of a long record: field controls are made as they scroll into view.
#include "ui/form_screen/form_tab_body.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_screen/form_section_view.h"

namespace plexar {
namespace {

// Counts the field widgets under the body, so a field that is laid out but has no control yet does
// not count.
TEST(FormTabBodyTest, FieldControlsOfALongRecordAreMadeAsTheyScrollIntoView)
{
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    constexpr int kFields = 60;
    auto definition = std::make_shared<EntityDefinition>();
    definition->entityType = EntityType::oracleCloud;
    std::vector<MenuFormField> fields;
    Json row = Json::object();
    for (int f = 0; f < kFields; ++f) {
        const std::string name = "field" + std::to_string(f);
        // Integer division puts fields 0 to 19 in GROUP0, 20 to 39 in GROUP1 and 40 to 59 in
        // GROUP2.
        fields.push_back(MenuFormField(name, {.fieldGroup = "GROUP" + std::to_string(f / 20)}));
        row[name] = f;
    }
    definition->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    auto document = FormHeader::withEntity("orders/1", definition);
    document->formExpanded = true;
    const DeviceDetails device = DeviceDetails::forWindow(1000, 600);
    FormTabView tab{.title = {"Basics", "basics", std::nullopt}, .body = TabBodyKind::singleEntity};
    tab.sections = FormSectionLayout::sectionsOf({TokenSources::of(test::session()), test::session().valueLists()},
                                                 *document, row, "Basics", std::nullopt, device);
    tab.document = snapshotOf(document);
    auto documents = std::make_shared<ViewDocuments>();
    // The tab carries only this id; the body gets the document through the finder below, whose
    // copy of the pointer keeps the register alive.
    tab.documents = documents->add(
        {.formHeader = document, .topLevelFormHeader = document, .page = std::make_shared<PageState>()});

    FormTabBody body(
        screens.on(worker), tab, [documents](DocumentId id) { return documents->find(id); }, std::nullopt, nullptr,
        device);
    body.resize(1000, 600);
    body.show();
    QCoreApplication::processEvents();
    const auto madeAtFirst = body.findChildren<GenericFormField*>().size();
    // How many controls fit depends on the layout, so only the bounds are checked: some, but not
    // all sixty.
    EXPECT_GT(madeAtFirst, 0);
    EXPECT_LT(madeAtFirst, kFields);

    auto* scroll = body.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The maximum is read again at each step because the content may grow as controls are made.
    // Twenty steps bound the loop, so missing controls fail the check below instead of hanging the
    // test.
    for (int step = 0; step < 20 && body.findChildren<GenericFormField*>().size() < kFields; ++step) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(body.findChildren<GenericFormField*>().size(), kFields);
    for (FormSectionView* section : body.sections())
        EXPECT_TRUE(section->hasAllCells());
    // Queued work finishes here, while the body and its documents still exist.
    worker.drain();
}

}  // namespace
}  // namespace plexar
