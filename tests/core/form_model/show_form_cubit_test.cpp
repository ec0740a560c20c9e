// The tab view model: rows, attachments, the body chosen, and which states are published.
#include "form_model/show_form_cubit.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

using K = ShowFormStateKind;

// A tab over a document of its own, with the cubit under test and the kinds it publishes. The
// default argument is evaluated at each construction, so noParams() is called anew for every tab
// that passes no document. The subscription captures this, so a Tab has to stay where it was
// built: a copied or moved one would go on recording into the old object.
struct Tab {
    explicit Tab(std::string name, Json data, FormHeaderPtr document = FormHeader::noParams())
        : document(std::move(document))
    {
        // The parameter of the same name hides the member and has already been moved from, hence
        // this->.
        this->document->formData = std::move(data);
        // The optional lets the cubit be built here, after the data is in the document, instead of
        // in the initializer list.
        cubit.emplace(ShowFormCubit::Params{.formHeader = this->document, .formTabTitle = {.name = std::move(name)}});
        cubit->subscribe([this](const ShowFormState& state) { published.push_back(state.kind); });
    }
    FormHeaderPtr document;
    std::optional<ShowFormCubit> cubit;
    std::vector<K> published;
};

// Every case loads once and must publish loading, then loaded. The number of rows does not decide
// alone: one row under "items" is still a multiple body on Lines, and the read-only page mode
// overrides two rows on Basics.
TEST(ShowFormCubitTest, BodyFollowsRowsTabAndViewMode)
{
    struct Case {
        const char* name;
        std::string tab;
        Json data;
        std::optional<FormViewMode> mode;
        TabBodyKind body;
    };
    const Json oneRow = {{"a", 1}};
    const Json twoRows = {{"items", Json::array({oneRow, oneRow})}};
    const Case cases[] = {
        {"no rows", "Lines", {{"items", Json::array()}}, {}, TabBodyKind::noElements},
        {"basics with its data", "Basics", oneRow, {}, TabBodyKind::singleEntity},
        {"two lines", "Lines", twoRows, {}, TabBodyKind::multipleEntity},
        {"one line outside basics", "Lines", {{"items", Json::array({oneRow})}}, {}, TabBodyKind::multipleEntity},
        {"read-only page wins", "Basics", twoRows, FormViewMode::noFormReadOnly, TabBodyKind::nonFormPage},
        {"actions tab without actions", "Actions", oneRow, {}, TabBodyKind::singleEntity},
    };
    for (const Case& c : cases) {
        Tab tab(c.tab, c.data);
        // A case without a mode runs as update. The mode has to be in the document before
        // loadForm() picks the body.
        tab.document->formViewMode = c.mode.value_or(FormViewMode::update);
        tab.cubit->loadForm();
        // An ASSERT, because the next line dereferences formWidget, which needs the loaded state.
        ASSERT_EQ(tab.published, (std::vector<K>{K::loading, K::loaded})) << c.name;
        EXPECT_EQ(tab.cubit->state().formWidget->kind, c.body) << c.name;
    }
    Tab empty("Lines", {{"items", Json::array()}});
    EXPECT_EQ(empty.cubit->getFormWidget()->noElementsText, "No elements defined for Lines");
}

// The first action has no header and falls back to GET and MANUAL; the second takes path, name,
// type and method from its header and gets no "kind" key, since it has none.
TEST(ShowFormCubitTest, ActionsTabRowHoldsOneLinkPerAction)
{
    auto document = FormHeader::noParams();
    ActionHeader header;
    header.actionPath = "/approve";
    header.actionName = "Approve";
    header.actionType = "POST";
    header.actionMethod = "AUTO";
    document->formEntityActions->push_back({.name = "Close", .link = "/close", .kind = "k"});
    document->formEntityActions->push_back({.actionHeader = header});
    const Json rows = TabRows::getAndSetItems(document.get(), {.name = "actions"});
    EXPECT_EQ(rows, Json::array({{{"links",
                                   Json::array({{{"href", "/close"}, {"name", "Close"}, {"kind", "k"},
                                                 {"rel", "action"},
                                                 {"actionType", "GET"}, {"actionMethod", "MANUAL"}},
                                                {{"href", "/approve"}, {"name", "Approve"}, {"rel", "action"},
                                                 {"actionType", "POST"}, {"actionMethod", "AUTO"}}})}}}));
    // Without a document the rows are a null JSON value, not a failure.
    EXPECT_EQ(TabRows::getAndSetItems(nullptr, {.name = "Basics"}), nullptr);
}

// Links of the group "attachment" move from "links" to "attachments". A row that loses its only
// link keeps an empty "links" array, and a second call finds nothing left to move.
TEST(ShowFormCubitTest, AttachmentsAreSplitOnce)
{
    Json rows = Json::array({{{"links", Json::array({{{"group", "attachment"}, {"href", "/a"}}, {{"href", "/s"}}})}},
                             {{"links", Json::array({{{"group", "attachment"}}})}}});
    TabRows::addAttachment(rows);
    EXPECT_EQ(rows[0]["links"], Json::array({{{"href", "/s"}}}));
    EXPECT_EQ(rows[0]["attachments"].size(), 1u);
    EXPECT_EQ(rows[1]["links"], Json::array());
    const Json once = rows;
    TabRows::addAttachment(rows);
    EXPECT_EQ(rows, once);

    // A link that is a text instead of an object ends the load in the error state.
    Json broken = Json::array({{{"links", Json::array({"text"})}}});
    Tab tab("Lines", {{"items", broken}});
    tab.cubit->loadForm();
    EXPECT_EQ(tab.published, (std::vector<K>{K::loading, K::error}));
}

TEST(ShowFormCubitTest, OnceSingleAlwaysSingleAndTablesGetAMargin)
{
    Tab tab("Basics", {{"a", 1}});
    tab.document->searchResultDisplayType = SearchResultDisplayType::TABLE;
    // This first call settles the tab as a single entity, so it has to run before the data is
    // replaced by two rows.
    EXPECT_TRUE(tab.cubit->getFormWidget()->withTableMargin);
    (*tab.document->formData) = {{"items", Json::array({{{"a", 1}}, {{"a", 2}}})}};
    EXPECT_EQ(tab.cubit->getFormWidget()->kind, TabBodyKind::singleEntity);
}

// Eight emits give six published states: the second loaded is dropped because its body is equal,
// and the second loading is dropped too, while updated and fetchingNewData are published on each
// call.
TEST(ShowFormCubitTest, EqualLoadedStatesPublishOnceOtherStatesAlways)
{
    Tab tab("Basics", {{"a", 1}});
    tab.cubit->emitShowFormLoaded(tab.cubit->getFormWidget());
    tab.cubit->emitShowFormLoaded(tab.cubit->getFormWidget());  // an equal body
    tab.cubit->emitShowFormUpdated(tab.cubit->formWidget, "done");
    tab.cubit->emitShowFormUpdated(tab.cubit->formWidget, "done");
    tab.cubit->emitShowFormFetchingNewData();
    tab.cubit->emitShowFormFetchingNewData();
    tab.cubit->emitShowFormLoading();
    tab.cubit->emitShowFormLoading();
    EXPECT_EQ(tab.published, (std::vector<K>{K::loaded, K::updated, K::updated, K::fetchingNewData,
                                             K::fetchingNewData, K::loading}));

    Tab unnamed("", Json::object());
    // No formTabTitle is given, and loading without one ends in error. The unnamed tab only lends
    // its document.
    ShowFormCubit nameless({.formHeader = unnamed.document});
    nameless.loadForm();
    EXPECT_EQ(nameless.state().kind, K::error);
}

}  // namespace
}  // namespace plexar
