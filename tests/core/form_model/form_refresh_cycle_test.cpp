// A refresh asked for by a field is taken up only by a form drawn after a refresh, and ends
// or completes as the tabs show.
#include "form_model/form_refresh_cycle.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using K = ShowFormStateKind;
using S = FormRefreshStatus;

class FormRefreshCycleTest : public ::testing::Test {
protected:
    PageState page;  // of the form screen
};

TEST_F(FormRefreshCycleTest, TabsStartOverOnlyWhenARefreshedFormMeetsARequest)
{
    struct Case {
        S before;
        bool formRefreshed;
        K start;
        S afterStart;
        S afterShown;  // the tab shown in its start state
    };
    const Case cases[] = {
        {S::refresh, true, K::refresh, S::inProgress, S::inactive},
        {S::refresh, false, K::initial, S::refresh, S::inactive},
        {S::inactive, true, K::initial, S::inactive, S::inactive},
        {S::completed, true, K::initial, S::completed, S::inactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toText(c.before) + (c.formRefreshed ? " refreshed" : ""));
        page.isFormRefreshed = c.before;
        EXPECT_EQ(FormRefreshCycle::startState(page, c.formRefreshed), c.start);
        EXPECT_EQ(page.isFormRefreshed, c.afterStart);
        FormRefreshCycle::onShown(page, c.start);
        EXPECT_EQ(page.isFormRefreshed, c.afterShown);
    }
}

TEST_F(FormRefreshCycleTest, ALoadedTabCompletesOnlyARefreshInProgress)
{
    for (const auto& [before, after] : {std::pair{S::inProgress, S::completed}, std::pair{S::refresh, S::refresh},
                                       std::pair{S::inactive, S::inactive}}) {
        page.isFormRefreshed = before;
        FormRefreshCycle::onShown(page, K::loaded);
        EXPECT_EQ(page.isFormRefreshed, after) << toText(before);
        FormRefreshCycle::onShown(page, K::updated);
        EXPECT_EQ(page.isFormRefreshed, after) << toText(before);
    }
}

TEST_F(FormRefreshCycleTest, WorkReportsOnlyTheRequestItMade)
{
    const auto asks = [this] { page.isFormRefreshed = S::refresh; };
    const auto leaves = [] {};
    struct Case {
        S before;
        bool asking;
        bool reported;
    };
    const Case cases[] = {
        {S::inactive, true, true},   {S::completed, true, true}, {S::inProgress, true, true},
        {S::refresh, true, false},   // asked for already: the form is on its way
        {S::inactive, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toText(c.before) + (c.asking ? " asking" : ""));
        page.isFormRefreshed = c.before;
        EXPECT_EQ(FormRefreshCycle::requestedDuring(page, c.asking ? std::function<void()>(asks) : leaves), c.reported);
    }
}

}  // namespace
}  // namespace plexar
