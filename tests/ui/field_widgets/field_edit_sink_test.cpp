// An edit that asks for the form to be drawn anew is heard once per request; the documents
// of an edit are found on the worker, and an edit whose documents are gone is dropped.
#include "ui/field_widgets/field_edit_sink.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <string>
#include <vector>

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
    FieldEditSink refreshing(
        worker, test::findingAlways({.formHeader = document, .topLevelFormHeader = document, .page = page}),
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

TEST_F(FieldEditSinkTest, FindsTheDocumentsOnTheWorkerAndDropsAnEditWhoseDocumentsAreGone)
{
    QThread* foundOn = nullptr;
    bool open = true;  // changed and read on the worker only
    FieldEditSink finding(worker, [&]() -> std::optional<FieldDocuments> {
        foundOn = QThread::currentThread();
        if (!open)
            return std::nullopt;
        return FieldDocuments{.formHeader = document, .topLevelFormHeader = document, .page = page};
    });
    QObject receiver;
    std::vector<std::string> heard;
    const auto hear = [&heard](const FieldEditOutcome&) { heard.push_back("outcome"); };

    finding.send(FieldEdit{.kind = FieldEditKind::picked, .fieldName = "Status", .text = "Open"}, &receiver, hear);
    worker.post([&open](Session&) { open = false; });
    finding.send(FieldEdit{.kind = FieldEditKind::picked, .fieldName = "Status", .text = "Closed"}, &receiver, hear);
    finding.call<bool>([](Session&, const FieldDocuments&) { return true; }, &receiver,
                       [&heard](bool) { heard.push_back("work"); });
    settle();

    EXPECT_EQ(heard, std::vector<std::string>{"outcome"});
    EXPECT_EQ((*document->formData)["Status"], "Open");
    ASSERT_NE(foundOn, nullptr);
    EXPECT_NE(foundOn, qApp->thread());
}

}  // namespace
}  // namespace plexar
