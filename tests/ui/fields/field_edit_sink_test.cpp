// An edit that asks for the form to be drawn anew is heard once per request.
#include "ui/fields/field_edit_sink.h"

#include <QObject>

#include "core/session/session.h"
#include "field_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

class FieldEditSinkTest : public test::FieldFixture {};

TEST_F(FieldEditSinkTest, TellsTheFormOnceWhenAnEditAsksForARefresh)
{
    int refreshes = 0;
    QObject receiver;
    FieldEditSink refreshing(worker, FieldDocuments{.formHeader = document, .topLevelFormHeader = document, .page = page},
                             [&refreshes] { ++refreshes; });
    const auto askRefresh = [](Session&, const FieldDocuments& documents) {
        documents.page->isFormRefreshed = FormRefreshStatus::refresh;
        return true;
    };
    std::vector<bool> results;
    const auto keep = [&results](bool result) { results.push_back(result); };

    refreshing.send(FieldEdit{.fieldName = "Status", .text = "Open"}, &receiver);
    settle();
    EXPECT_EQ(refreshes, 0);
    refreshing.call<bool>(askRefresh, &receiver, keep);
    refreshing.call<bool>(askRefresh, &receiver, keep);  // the form is on its way already
    settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));

    // A sink without a form to tell still hands back what the work gave.
    page->isFormRefreshed = FormRefreshStatus::inactive;
    sink->call<bool>(askRefresh, &receiver, keep);
    settle();
    EXPECT_EQ(results.size(), 3u);
}

}  // namespace
}  // namespace plexar
