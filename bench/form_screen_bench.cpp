// Opens a record of 100 fields with 1,000 lines offscreen: the record form's tab bodies
// (sections laid out by the core, field controls, the data table over the lines), built
// and painted, against a bare form of the same 100 line editors beside a bare QTableView
// over a plain model of the same 1,000 rows.
#include <benchmark/benchmark.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <memory>
#include <vector>

#include "core/form_model/form_screen_view.h"
#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "support/plain_table_model.h"
#include "app/program_screens.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_context.h"
#include "ui/common/shared_screen_parts.h"
#include "ui/form_screen/form_tab_body.h"

namespace {

// Two benchmarks build a two-page tab widget, paint both pages and destroy it again in each
// iteration. The helpers generate the field values and line rows once per benchmark, and
// paintBothTabs is shared so that both sides are drawn at the same size. The first benchmark also
// rebuilds the record, its sections and its document registration each time, then passes the
// resulting views to the tab bodies. The second puts the same values straight into Qt widgets and
// a table model.
constexpr int kFields = 100;
constexpr int kLines = 1000;
constexpr int kLineColumns = 10;

// Produces the keys field0 to field99 with the values "value 0" to "value 99". The names must
// match those of the form fields made in record(), which uses this row as its data.
plexar::Json recordRow()
{
    plexar::Json row = plexar::Json::object();
    for (int f = 0; f < kFields; ++f)
        row["field" + std::to_string(f)] = "value " + std::to_string(f);
    return row;
}

std::vector<plexar::Json> lineRows()
{
    std::vector<plexar::Json> rows;
    rows.reserve(kLines);
    for (int r = 0; r < kLines; ++r) {
        plexar::Json row = plexar::Json::object();
        for (int c = 0; c < kLineColumns; ++c)
            row["column" + std::to_string(c)] = "line " + std::to_string(r) + "." + std::to_string(c);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Builds a new document on each call, so no iteration inherits state from a document drawn
// earlier.
plexar::FormHeaderPtr record()
{
    auto definition = std::make_shared<plexar::EntityDefinition>();
    definition->entityType = plexar::EntityType::oracleCloud;
    std::vector<plexar::MenuFormField> fields;
    // Integer division puts 20 consecutive fields in each group: field45 goes to GROUP2, and the
    // hundred fields fill GROUP0 to GROUP4.
    for (int f = 0; f < kFields; ++f)
        fields.push_back(
            plexar::MenuFormField("field" + std::to_string(f), {.fieldGroup = "GROUP" + std::to_string(f / 20)}));
    // The definition holds the fields through a pointer to a const vector, so the list is
    // completed first and then moved in.
    definition->formFields = std::make_shared<const std::vector<plexar::MenuFormField>>(std::move(fields));
    auto document = plexar::FormHeader::withEntity("orders/1", definition);
    document->formData = recordRow();
    document->formExpanded = true;  // every section open, every field control drawn
    return document;
}

// Paints both pages of the tabs, as a user opening the record and its lines sees them.
void paintBothTabs(QTabWidget& tabs)
{
    // The size matches the 1280 by 800 device details used for the section layout. It is set
    // explicitly because the widget is never shown and so gets no size from a window.
    tabs.resize(1280, 800);
    for (int page = 0; page < tabs.count(); ++page) {
        // A tab widget displays only its current page, so each page has to be selected before the
        // grab or it would not be painted.
        tabs.setCurrentIndex(page);
        // The grab renders the widget and its children into a pixmap without showing a window.
        // Passing the pixmap's state to DoNotOptimize keeps the result in use.
        const QPixmap painted = tabs.grab();
        benchmark::DoNotOptimize(painted.isNull());
    }
}

// Session, worker, screen context and source rows are created once, outside the timed loop. What
// is timed runs from the new document through section layout to painting and the destruction of
// the widgets.
void BM_RecordFormBuildAndPaint(benchmark::State& state)
{
    plexar::Session session(std::make_unique<plexar::InMemoryPreferenceStore>());
    plexar::CoreWorker worker{session};
    const plexar::ProgramScreens launchers;
    plexar::SharedScreenParts parts;
    const plexar::ScreenContext screens(worker, launchers, parts);
    const plexar::Json row = recordRow();
    const std::vector<plexar::Json> lines = lineRows();
    const auto device = plexar::DeviceDetails::forWindow(1280, 800);
    auto documents = std::make_shared<plexar::ViewDocuments>();
    // The lambda holds its own shared pointer to the documents, so a tab body that keeps the
    // function can still look up ids.
    const plexar::FindViewDocuments findDocuments = [documents](plexar::DocumentId id) { return documents->find(id); };
    const plexar::CellSources sources{plexar::TokenSources::of(session), session.valueLists()};
    for (auto _ : state) {
        const plexar::FormHeaderPtr document = record();
        plexar::FormTabView basics{.title = {"Basics", "basics", std::nullopt}, .body = plexar::TabBodyKind::singleEntity};
        // The section layout is computed inside the loop, because it is part of what opening a
        // record costs.
        basics.sections =
            plexar::FormSectionLayout::sectionsOf(sources, *document, row, "Basics", std::nullopt, device);
        basics.document = plexar::snapshotOf(document);
        worker.drain();  // the documents are named while the worker is idle
        // A drawing is started before the document is added to it. The result of add is stored in
        // the view, and findDocuments looks ids up in this same object.
        documents->startDrawing();
        basics.documents = documents->add({.formHeader = document,
                                           .topLevelFormHeader = document,
                                           .page = std::make_shared<plexar::PageState>()});
        plexar::FormTabView lineTab{.title = {"lines", "lines", std::nullopt}, .body = plexar::TabBodyKind::multipleEntity};
        lineTab.rows = lines;
        // The line tab reuses the snapshot and the registration of the first tab, so both pages
        // refer to one record and it is added only once per iteration.
        lineTab.document = basics.document;
        lineTab.documents = basics.documents;

        // The widget lives on the stack of the loop body. Its destructor deletes the pages at the
        // end of the iteration, so teardown is timed as well.
        QTabWidget tabs;
        tabs.addTab(new plexar::FormTabBody(screens, basics, findDocuments, std::nullopt, nullptr, device, &tabs),
                    "Basics");
        tabs.addTab(new plexar::FormTabBody(screens, lineTab, findDocuments, std::nullopt, nullptr, device, &tabs),
                    "Lines");
        paintBothTabs(tabs);
    }
    // The worker is drained once more after the last iteration, before the session and the other
    // locals go out of scope.
    worker.drain();
}
BENCHMARK(BM_RecordFormBuildAndPaint)->Unit(benchmark::kMillisecond);

// The baseline has no session, worker or document; its loop creates nothing but Qt objects and the
// model.
void BM_BareFormAndTableViewBuildAndPaint(benchmark::State& state)
{
    const plexar::Json row = recordRow();
    const std::vector<plexar::Json> lines = lineRows();
    for (auto _ : state) {
        QTabWidget tabs;
        auto* form = new QWidget(&tabs);
        auto* layout = new QFormLayout(form);
        // Each key becomes a row label and each value the text of a line editor. The form layout
        // hands the editors to its parent widget, which deletes them.
        for (const auto& [key, value] : row.items())
            layout->addRow(QString::fromStdString(key), new QLineEdit(QString::fromStdString(value.get<std::string>())));
        auto* view = new QTableView(&tabs);
        auto* model = new plexar::bench::PlainTableModel(lines);
        // A view does not take ownership of the model it is given. Making the view the parent
        // deletes the model along with it, so iterations do not pile up models of 1,000 rows.
        model->setParent(view);
        view->setModel(model);
        tabs.addTab(form, "Basics");
        tabs.addTab(view, "Lines");
        paintBothTabs(tabs);
    }
}
BENCHMARK(BM_BareFormAndTableViewBuildAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
