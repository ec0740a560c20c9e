/*
 * Exercises the helpers that form screens use for tab titles, screen keys, field groups, colours,
 * backgrounds, print heights, lists of values and the compressed database copy. The expected
 * results are worked out by hand for edge inputs such as null pointers, negative indexes and
 * multi-byte text. Several checks go through the shared test session: the background test changes
 * its settings step by step, and the pending-values test fills its list of transaction types, so
 * the order of the calls inside those two matters.
 */
#include "form/form_screen_utils.h"

#include <gtest/gtest.h>

#include <memory>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "session/session.h"
#include "session/color_schemes.h"
#include "session/indexed_colors.h"
#include "support/editable.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/file_io.h"
#include "util/gzip.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

// GoogleTest builds a new fixture object for each test, so the title list starts empty every time.
class FormScreenUtilsTest : public ::testing::Test {
protected:
    std::vector<FormTabTitle> titles;  // of a form screen's page
};

TEST_F(FormScreenUtilsTest, TabTitlesAreNamedAfterThePathsLastPartAndKeptOncePerName)
{
    EXPECT_EQ(FormScreenUtils::addFormTabTitle(titles, "po_lines", FormTabType::child).name, "lines");
    // The underscore takes precedence over the hyphen: "a-b_c-d" is cut after its underscore
    // although a hyphen follows, while "x-lines" below has no underscore and is cut at its hyphen.
    EXPECT_EQ(FormScreenUtils::addFormTabTitle(titles, "a-b_c-d", FormTabType::child).name, "c-d");
    EXPECT_EQ(FormScreenUtils::addFormTabTitle(titles, "plain", FormTabType::reference).name, "plain");

    // The caller gets a title with the new path and type, but the list isn't touched, as it
    // already has a title named "lines": four calls leave three titles.
    const auto again = FormScreenUtils::addFormTabTitle(titles, "x-lines", FormTabType::reference);
    EXPECT_EQ(again.name, "lines");
    EXPECT_EQ(again.path, "x-lines");
    EXPECT_EQ(again.formTabType, FormTabType::reference);

    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].path, "po_lines");  // the first title of a name stays

    FormScreenUtils::resetFormTabTitle(titles);
    EXPECT_TRUE(titles.empty());
}

TEST_F(FormScreenUtilsTest, ScreenMapKeyJoinsInstanceCodeAndDefinition)
{
    AppInstance instance;
    instance.instanceCode = "PROD";
    FormHeader document;
    document.entityDefinition = std::make_shared<EntityDefinition>();
    test::editable(document.entityDefinition).entityType = EntityType::oracleCloud;
    test::editable(document.entityDefinition).entityPath = "purchaseOrders";

    EXPECT_EQ(FormScreenUtils::getScreenMapKey(nullptr, nullptr), "");
    // The underscore belongs to the instance part, so it stays at the end when no definition
    // follows, and without an instance the key has no leading underscore.
    EXPECT_EQ(FormScreenUtils::getScreenMapKey(&instance, nullptr), "PROD_");
    EXPECT_EQ(FormScreenUtils::getScreenMapKey(&instance, &document), "PROD_oracleCloud_purchaseOrders");
    EXPECT_EQ(FormScreenUtils::getScreenMapKey(nullptr, &document), "oracleCloud_purchaseOrders");
    // A document without a definition counts like no document at all, so the key stops after the
    // instance code.
    const FormHeader withoutDefinition;
    EXPECT_EQ(FormScreenUtils::getScreenMapKey(&instance, &withoutDefinition), "PROD_");
}

TEST_F(FormScreenUtilsTest, FieldGroupIsTheFirstGroupWithAKeywordInTheName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"uomCodeDate", "DEFAULT"},   // the first group wins
        {"dueDate", "DATE"},          // not FINANCE, which lists "date" too
        {"defaultValue", "PLANNING"}, // "lt"
        {"width", "REFERENCE"},       // "id"
        {"OnHandQuantity", "DATA"},   // letter case ignored
        {"SUBINVENTORY", "ENTITY"},
        {"xyz", "DEFAULT"},
    };
    // Keywords are found anywhere in the name, even inside a word, so the order in which the
    // groups are tried decides names that fit several. Moving a group can change the result for
    // "uomCodeDate" or "dueDate".
    for (const auto& [name, group] : cases)
        EXPECT_EQ(FormScreenUtils::getFormFieldGroup(name), group) << name;
}

TEST_F(FormScreenUtilsTest, IndexedColoursWrapAndFadePastTheirLists)
{
    // Keeps the low 24 bits of the colour and puts the given alpha into the top byte.
    const auto at = [](Argb color, int alpha) { return (static_cast<Argb>(alpha) << 24) | (color & 0xFFFFFF); };
    // The list wraps after 15 colours: 17 gives 17 - 15 = 2. For -1 the result has to be 14; the
    // C++ remainder -1 % 15 is -1 and would point before the list.
    EXPECT_EQ(FormScreenUtils::getBackGroundColor(17), genericColors[2]);
    EXPECT_EQ(FormScreenUtils::getBackGroundColor(-1), genericColors[14]);

    EXPECT_EQ(FormScreenUtils::getTextColor(3), genericColors[3]);
    // Past the list the colour wraps and the opacity becomes a fraction of 255: 20/35 * 255 is
    // 145.7, rounded to 146, and 0.075 * 255 is 19.1, rounded to 19.
    EXPECT_EQ(FormScreenUtils::getTextColor(20), at(genericColors[5], 146));  // 20/35
    EXPECT_EQ(FormScreenUtils::getTextColor(45), at(genericColors[0], 135));  // 45/85
    EXPECT_EQ(FormScreenUtils::getTextColor(75), at(genericColors[0], 19));   // 0.075
    EXPECT_EQ(FormScreenUtils::getTextColor(-3), at(genericColors[12], 0));   // opacity held at 0
    EXPECT_EQ(FormScreenUtils::getTextColor(1500), genericColors[0]);        // held at 1

    EXPECT_EQ(FormScreenUtils::getChartColor(4), colorsForChart[4].base);
    // Past the end of the chart colours the index starts over with the lighter shade, so 15 lands
    // on entry 2.
    EXPECT_EQ(FormScreenUtils::getChartColor(15), colorsForChart[2].lighter);
}

TEST_F(FormScreenUtilsTest, BackgroundsFollowTheImageSettingAndTheScheme)
{
    // An unknown scheme name has to fall back to the default scheme's header colour.
    test::readIntoSettings(test::session(), {{"SelectedColorSchemeName", "no such scheme"}});
    EXPECT_EQ(FormScreenUtils::headerBackGround(test::session().settings()).color,
              colorSchemeNamed(kDefaultColorSchemeName).headerBg);
    // With the image setting off, the body has no fill unless the caller passes a colour, which is
    // then used unchanged.
    EXPECT_EQ(FormScreenUtils::bgDecoration(test::session().settings()), BoxFill{});
    EXPECT_EQ(FormScreenUtils::bgDecoration(test::session().settings(), 0xFF123456).color, 0xFF123456u);

    // The checks above rely on the setting still being off, so this step has to come after them.
    // From here on an image replaces the colour, even one the caller passes.
    test::readIntoSettings(test::session(), {{"ShowBackGroundImage", "true"}});
    EXPECT_EQ(FormScreenUtils::headerBackGround(test::session().settings()),
              (BoxFill{"assets/images/header_bg_01.jpg", 1, std::nullopt}));
    EXPECT_EQ(FormScreenUtils::bgDecoration(test::session().settings(), 0xFF123456),
              (BoxFill{"assets/images/body_bg_01.jpg", 0.2, std::nullopt}));
    EXPECT_EQ(FormScreenUtils::bgDecoration(test::session().settings(), std::nullopt, "x.png", 0.5),
              (BoxFill{"x.png", 0.5, std::nullopt}));
}

TEST_F(FormScreenUtilsTest, PrintTextHeightGrowsWithLinesBetweenBounds)
{
    const struct {
        std::size_t length;
        bool fullText;
        double height;
    } cases[] = {{0, false, 32}, {32, false, 32}, {33, false, 48}, {48, false, 48},
                 {49, false, 64}, {200, false, 200}, {0, true, 200}, {1000, true, 200}};
    // Each started run of 16 characters adds 16 to the height, held between 32 and 200: 33
    // characters make 3 runs and 48, while 200 characters make 13 runs and 208, cut to 200. Full
    // text takes the upper bound whatever its length.
    for (const auto& c : cases)
        EXPECT_EQ(FormScreenUtils::getPrintTextHeight(std::string(c.length, 'x'), c.fullText), c.height)
            << c.length;
    // Characters count, not bytes: 33 two-byte letters make three lines.
    std::string accented;
    for (int i = 0; i < 33; ++i)
        accented += "\xC3\xA9";
    // Counting the 66 bytes instead would make 5 runs and a height of 80.
    EXPECT_EQ(FormScreenUtils::getPrintTextHeight(accented), 48);
}

TEST_F(FormScreenUtilsTest, PendingValuesAreDistributedOnlyWhenAllSucceed)
{
    // Wraps a ready value in a function, the form in which a pending value is passed.
    const auto value = [](Json v) -> PendingValue { return [v] { return Result<Json>(v); }; };
    Json select = {{"keep", 1}, {"lov", "old"}};
    ASSERT_TRUE(FormScreenUtils::getAllFutureValues(test::session().valueLists(),
        {{"lov", value({1, 2})}, {"none", value(nullptr)},
         {"transactionTypeData", value({{"Issue", 1}, {"Receipt", 2}})}},
        &select));
    // "keep" has no pending value and stays, "lov" is replaced, the null for "none" adds no key,
    // and the transaction types are added although the target didn't have them.
    EXPECT_EQ(select, Json::parse(R"({"keep":1,"lov":[1,2],"transactionTypeData":{"Issue":1,"Receipt":2}})"));
    // The same object also feeds the session's value lists, which take its keys and not its
    // numbers.
    EXPECT_EQ(test::session().valueLists().inventoryTransactionTypes(), (std::vector<std::string>{"Issue", "Receipt"}));

    // A target that starts out empty stays empty, even though the lookup succeeds.
    Json empty = Json::object();
    ASSERT_TRUE(FormScreenUtils::getAllFutureValues(test::session().valueLists(), {{"lov", value(1)}}, &empty));
    EXPECT_TRUE(empty.empty());

    Json untouched = {{"a", 1}};
    // The transaction types come first and succeed, so they would already be stored if values were
    // handed out one by one; the failure of the second entry must hold them back.
    const auto failed = FormScreenUtils::getAllFutureValues(test::session().valueLists(),
        {{"transactionTypeData", value({{"Ship", 1}})},
         {"a", [] { return Result<Json>(Error{"lookup failed"}); }}},
        &untouched);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "lookup failed");
    EXPECT_EQ(untouched, (Json{{"a", 1}}));
    // Still the two names from the first call of this test; storing "Ship" would have left one.
    EXPECT_EQ(test::session().valueLists().inventoryTransactionTypes().size(), 2u);
}

TEST_F(FormScreenUtilsTest, DatabaseCopyIsTheGzipOfTheFileBesideIt)
{
    test::TempDir folder;
    // There is no database file in the folder yet, so the call has to report failure.
    EXPECT_FALSE(FormScreenUtils::createDbZipFile(folder.path(), "qorvane_erp"));

    ASSERT_TRUE(writeFileAtomically(folder / "qorvane_erp.db", "SQLite format 3 rows"));
    ASSERT_TRUE(FormScreenUtils::createDbZipFile(folder.path(), "qorvane_erp"));
    // The copy has the extension .txt although its content is gzip data.
    const auto copy = readFile(folder / "qorvane_erp.txt");
    ASSERT_TRUE(copy);
    // Checked by unpacking, because compressed bytes may differ between compression settings while
    // the content is the same.
    const auto restored = gzipDecompress(*copy);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, "SQLite format 3 rows");
}

}  // namespace
}  // namespace plexar
