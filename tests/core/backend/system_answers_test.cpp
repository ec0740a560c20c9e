// What each system reads in a record and in the answer to a write: the record's version,
// the business error the answer reports, the links it names, the navigation properties not
// read with the record and the form of a date the service takes. A system answers for its
// own dialect; the base answers as every service would, and a system of the tests' own
// replaces each answer without anything outside it changing.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "every_system.h"
#include "util/date_texts.h"

namespace plexar {
namespace {

using ET = EntityType;
using Messages = std::vector<std::string>;

const DateAndTime kMorning{{2026, 3, 14}, {9, 0, 0}};

// Columns: the versions it reads ("odata": "__metadata", "@odata.etag" and the record "d"
// of an answer; "none"), the business errors it reads ("flagged": the flags and
// explanations, and the "error" member; "errorMember": that member alone), whether it
// reads the links of an answer, whether it reads deferred navigation properties, the date
// form it writes.
struct AnswerRow {
    std::string versions;
    std::string errors;
    bool answeredLinks;
    bool deferredLinks;
    std::optional<std::string> dateText;
};

std::string versionsRead(const BackendSystem& system)
{
    const Json v2Answer = {{"d", {{"__metadata", {{"etag", "W/\"2\""}}}, {"Id", 1}}}};
    Json v4Record = {{"@odata.etag", "W/\"4\""}, {"Id", 1}};
    const bool reads = system.recordVersion(v4Record) == "W/\"4\"" &&
                       system.versionInAnswer(v2Answer) == "W/\"2\"" && system.isVersionMember("@odata.etag");
    system.keepRecordVersion(v4Record, "W/\"5\"");
    const bool keeps = v4Record["@odata.etag"] == "W/\"5\"";
    const bool none = !system.recordVersion(v4Record) && !system.versionInAnswer(v2Answer) &&
                      !system.isVersionMember("@odata.etag") && !keeps;
    return reads && keeps ? "odata" : none ? "none" : "mixed";
}

std::string errorsRead(const BackendSystem& system)
{
    const auto flagged = system.businessErrorOf({{"ReturnStatus", "ERROR"}, {"ErrorExplanation", "On hold"}});
    const auto lines = system.businessErrorOf(
        {{"ErrorsExistFlag", true}, {"lines", {{{"ErrorMessages", "Line 1: no quantity"}}}}});
    const auto member = system.businessErrorOf({{"error", {{"message", {{"value", "Blocked"}}}}}});
    if (member != Messages{"Blocked"} || system.businessErrorOf({{"Id", 1}, {"ReturnStatus", "SUCCESS"}}))
        return "other";
    if (flagged == Messages{"On hold"} && lines == Messages{"Line 1: no quantity"})
        return "flagged";
    return !flagged && !lines ? "errorMember" : "other";
}

bool readsAnsweredLinks(const BackendSystem& system)
{
    const AnsweredLinks links = system.answeredLinks(
        {{"links",
          {{{"rel", "self"}, {"href", "/orders/7"}}, {{"rel", "child"}, {"name", "lines"}, {"href", "/orders/7/lines"}}}}});
    using Children = std::vector<std::pair<std::string, std::string>>;
    return links.own == "/orders/7" && links.children == Children{{"lines", "/orders/7/lines"}};
}

bool readsDeferredLinks(const BackendSystem& system)
{
    const Json deferred = {{"__deferred", {{"uri", "/Orders('7')/Lines"}}}};
    return system.isDeferredLink(deferred) && system.deferredLinkAddress(deferred) == "/Orders('7')/Lines" &&
           system.deferredLinkAddress(deferred.dump()) == "/Orders('7')/Lines";
}

void expectAnswers(const BackendSystem& system, const AnswerRow& e)
{
    EXPECT_EQ(versionsRead(system), e.versions);
    EXPECT_EQ(errorsRead(system), e.errors);
    EXPECT_EQ(readsAnsweredLinks(system), e.answeredLinks);
    EXPECT_EQ(readsDeferredLinks(system), e.deferredLinks);
    EXPECT_EQ(system.ownDateText(kMorning), e.dateText);
}

TEST(SystemAnswers, EachSystemReadsItsOwnDialect)
{
    const AnswerRow erp{"none", "flagged", true, false, std::nullopt};
    const AnswerRow plain{"none", "errorMember", false, false, std::nullopt};
    const AnswerRow sap{"odata", "errorMember", false, true, "/Date(1773478800000)/"};
    const AnswerRow dynamics{"odata", "errorMember", false, true, std::nullopt};
    const std::map<ET, AnswerRow> expected = {
        {ET::oracleCloud, erp},  {ET::oracleEBS, erp},       {ET::oracleCloudSimilar, erp},
        {ET::sapHana, sap},      {ET::sapHanaCloud, sap},    {ET::sapHanaCloudSimilar, sap},
        {ET::msDynamics, dynamics}, {ET::msDynamicsBusiness, dynamics},
        {ET::serviceNow, plain}, {ET::salesForce, plain},    {ET::quickBooks, plain},
        {ET::qorREST, erp},      {ET::externalREST, erp},    {ET::local, plain},
        {ET::webLocal, erp},     {ET::Others, erp},          {ET::chart, erp},
        {ET::scan, erp},         {ET::modulePath, erp},      {ET::demo, erp},
    };
    expectEverySystem(expected, erp, expectAnswers);
}

// A ledger service of the tests' own: its records keep their version in "rev", its answers
// report a refusal as {"fault": text} and name the record written in "at", and a line it
// did not send is {"more": address}.
class LedgerSystem final : public BackendSystem {
public:
    LedgerSystem() : BackendSystem(BackendProfile{}) {}

    std::optional<std::string> recordVersion(const Json& record) const override
    {
        return record.contains("rev") ? std::optional(record["rev"].get<std::string>()) : std::nullopt;
    }
    std::optional<std::string> versionInAnswer(const Json& body) const override { return recordVersion(body); }
    void keepRecordVersion(Json& record, const std::string& etag) const override { record["rev"] = etag; }
    bool isVersionMember(std::string_view member) const override { return member == "rev"; }
    std::optional<std::vector<std::string>> businessErrorOf(const Json& reply) const override
    {
        if (!reply.contains("fault"))
            return std::nullopt;
        return std::vector<std::string>{reply["fault"].get<std::string>()};
    }
    AnsweredLinks answeredLinks(const Json& reply) const override
    {
        return {.own = reply.value("at", std::string()), .children = {}};
    }
    bool isDeferredLink(const Json& value) const override { return value.is_object() && value.contains("more"); }
    std::optional<std::string> deferredLinkAddress(const Json& value) const override
    {
        return isDeferredLink(value) ? std::optional(value["more"].get<std::string>()) : std::nullopt;
    }
};

TEST(SystemAnswers, ASystemOfItsOwnReplacesEveryAnswerOfTheBase)
{
    const LedgerSystem ledger;
    const BackendSystem& system = ledger;  // as the generic code holds every system
    Json record = {{"rev", "3"}, {"Amount", 12}};
    EXPECT_EQ(system.recordVersion(record), "3");
    EXPECT_EQ(system.versionInAnswer({{"rev", "4"}}), "4");
    system.keepRecordVersion(record, "5");
    EXPECT_EQ(record["rev"], "5");
    EXPECT_TRUE(system.isVersionMember("rev"));
    EXPECT_FALSE(system.isVersionMember("@odata.etag"));
    EXPECT_EQ(system.businessErrorOf({{"fault", "Period closed"}}), Messages{"Period closed"});
    EXPECT_FALSE(system.businessErrorOf({{"error", {{"message", "Blocked"}}}}));
    EXPECT_EQ(system.answeredLinks({{"at", "/ledger/9"}}).own, "/ledger/9");
    EXPECT_TRUE(system.isDeferredLink({{"more", "/ledger/9/lines"}}));
    EXPECT_EQ(system.deferredLinkAddress({{"more", "/ledger/9/lines"}}), "/ledger/9/lines");
    // What the base answers for every service stays where the system says nothing.
    EXPECT_FALSE(system.ownDateText(kMorning));
}

}  // namespace
}  // namespace plexar
