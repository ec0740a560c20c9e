/*
 * Seeds a collection with rows built from hostile texts, then searches it for each of those texts
 * under each condition and compares the result with what a plain C++ reading of the condition
 * selects. hostileValues feeds both seededRows and the criteria, so a value is searched among rows
 * that hold it whole, enclosed and as a prefix. The expected rows come from meets, the actual ones
 * from searchedRows and, where the backend has a lookup path, lookedUpRows; both gather pages
 * until a short one. The rows must be held before the first search, and their order counts in the
 * comparison.
 */
#include "e2e/typed_criteria_table.h"

#include <gtest/gtest.h>

#include <utility>

#include "e2e/program_roads.h"
#include "e2e/query_languages.h"
#include "lookup/lookup_page_url.h"
#include "lookup/lookup_search.h"
#include "search/search_screen_session.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// Far below the 67 seeded rows, so wide conditions have to turn pages: a search that selects them
// all takes six full pages and one of 7.
constexpr std::int64_t kPageSize = 10;
constexpr std::size_t kMostPages = 20;  // a search that pages on longer fails

struct HostileValue {
    const char* name;
    std::string value;  // "{text}" and "{code}" stand for the collection's two fields
};

// Each alone, and the injections each would make where it escaped its literal.
std::vector<HostileValue> hostileValues(const TypedCriteriaBackend& backend)
{
    // The injections aim at rows the typed text does not select. Unescaped in a quoted literal,
    // quote_injection would read = 'x' or {text}<>'x', which is true of every row.
    std::vector<HostileValue> values = {
        {"quote", "'"},
        {"quote_injection", "x' or {text}<>'x"},
        {"double_quote", "\""},
        {"backslash", "\\"},
        {"backslash_before_quote", "\\'"},
        {"caret", "^"},
        {"caret_or", "^OR{code}=K2"},
        {"semicolon", ";"},
        {"semicolon_condition", "x;{text}<>x"},
        {"ampersand", "&"},
        {"ampersand_parameter", "x&{code}=K2"},
        {"hash", "#"},
        {"plus", "+"},
        {"percent", "%"},
        {"newline", "first line\nsecond line"},
        {"non_ascii", "Grüße – 東京"},
        {"two_thousand_characters", std::string(1996, 'x') + "'^;&"},
        // A value that would lengthen an operator written right before it: "Name>" and
        // "=5" read as "Name>=" and "5" where the value is not quoted.
        {"equals_sign", "="},
        {"equals_first", "=5"},
        {"greater_first", ">5"},
        {"less_first", "<5"},
        {"not_equal_first", "!=5"},
    };
    // Filled in before the values are seeded or typed, so stored and searched text stay the same
    // and an injection names fields that exist.
    for (HostileValue& hostile : values) {
        replaceAll(hostile.value, "{text}", backend.textField);
        replaceAll(hostile.value, "{code}", backend.codeField);
    }
    return values;
}

// The rows of each value: itself, inside other text, and at the start of other text.
std::vector<TextAndCode> seededRows(const std::vector<HostileValue>& values)
{
    std::vector<TextAndCode> rows = {{"plain", "K2"}};
    for (const HostileValue& hostile : values) {
        // The codes split each trio: under a second criterion of K1 the value itself and its
        // "-tail" row remain and the enclosed row drops out, so a lost criterion shows.
        rows.emplace_back(hostile.value, "K1");
        rows.emplace_back("<" + hostile.value + ">", "K2");
        rows.emplace_back(hostile.value + "-tail", "K1");
    }
    return rows;
}

// Whether the row's text meets the typed condition, as the system reads it.
bool meets(const std::string& text, const std::string& condition, const std::string& typed, bool percentWidens)
{
    const LikeRules like{.underscore = false, .backslash = false};
    if (condition == "=")
        return text == typed;
    if (condition == "!=")
        return text != typed;
    // std::string compares byte by byte as unsigned values, so the expected order is that of the
    // UTF-8 bytes, not of a locale. "=5" is greater than "=" because a longer text follows its own
    // prefix.
    if (condition == ">")
        return text > typed;
    if (condition == "<")
        return text < typed;
    // Where percent widens, a typed "%" makes the pattern "%%" and every row matches; elsewhere
    // only "%" and "%-tail" start with it.
    if (condition == "STARTS WITH")
        return percentWidens ? likeMatches(text, typed + "%", like) : text.starts_with(typed);
    return percentWidens ? likeMatches(text, "%" + typed + "%", like) : text.find(typed) != std::string::npos;
}

// The rows as a failure names them, long texts cut short.
std::string shown(const std::vector<TextAndCode>& rows)
{
    constexpr std::size_t kShownLength = 40;
    std::string text = std::to_string(rows.size()) + " rows:";
    for (const auto& [value, code] : rows)
        text += " [" + (value.size() > kShownLength ? value.substr(0, kShownLength) + "..." : value) + " | " + code +
                "]";
    return text;
}

// Reduces the rows to their two fields as text, in the order given. A missing field is read as a
// JSON null, and anything but an array gives no pairs.
std::vector<TextAndCode> pairsOf(const Json& rows, const TypedCriteriaBackend& backend)
{
    std::vector<TextAndCode> pairs;
    for (const Json& row : rows.is_array() ? rows : Json::array())
        pairs.emplace_back(textForm(row.value(backend.textField, Json())), textForm(row.value(backend.codeField, Json())));
    return pairs;
}

// Every row the search shows, page after page as the result screen turns them.
std::vector<TextAndCode> searchedRows(const TypedCriteriaBackend& backend, const std::vector<SearchCriteria>& criteria)
{
    // No service or no result counts as no rows, which fails the caller's comparison wherever rows
    // are expected.
    const auto service = searchFirstPage(backend.instance, backend.path, backend.definition, criteria, kPageSize);
    if (!service || !service->searchResult)
        return {};
    ResultPageView page = resultPageViewOf(test::session().settings(), service);
    std::vector<TextAndCode> shown = pairsOf(page.rows, backend);
    // A full page may have a successor; a short one ends the search. Twenty rows take three reads,
    // the last one empty. The count starts at 1 for the page already read, so the limit strikes
    // when the twentieth page is full too.
    for (std::size_t pages = 1; page.rows.size() == std::size_t(kPageSize); ++pages) {
        if (pages == kMostPages) {
            ADD_FAILURE() << "The search pages on without end";
            break;
        }
        const auto turned = turnResultPage(test::session().settings(), page, false);
        if (!turned) {
            ADD_FAILURE() << "The page did not turn: " << turned.error();
            break;
        }
        page = turned->page;
        if (const auto& error = page.service->searchResult->errorMessage)
            ADD_FAILURE() << "A later page failed: " << *error;
        for (TextAndCode& pair : pairsOf(page.rows, backend))
            shown.push_back(std::move(pair));
    }
    return shown;
}

// Every row the lookup dialog offers, page after page.
std::vector<TextAndCode> lookedUpRows(const TypedCriteriaBackend& backend, const std::vector<SearchCriteria>& criteria)
{
    LookupSearch search({.appInstance = backend.instance,
                         .menuFormField = MenuFormField(backend.textField,
                                                        {.selectPathCodeFieldName = backend.textField}),
                         .entityPath = backend.lookupPath,
                         .entityType = backend.instance.type});
    std::vector<LookupInput> inputs;
    for (const SearchCriteria& criterion : criteria)
        inputs.push_back({criterion.fieldName, criterion.fieldValue.value_or(""), criterion.condition});
    LookupPage page = search.search(LookupReads::of(test::session()), inputs, 0);
    std::vector<TextAndCode> offered;
    // pageNo is both the number of pages read and the zero-based number of the next: after page 0
    // it is 1 and asks for page 1. The later calls pass no criteria, so they must go to the same
    // object that ran the search.
    for (int pageNo = 1;; ++pageNo) {
        // A failed read can arrive as rows whose first one holds an "error" key, so this is
        // checked before the rows are taken as data.
        if (!page.rows.is_array() || (!page.rows.empty() && page.rows[0].contains("error"))) {
            ADD_FAILURE() << "The lookup failed at " << page.url << ": " << page.rows.dump();
            break;
        }
        for (TextAndCode& pair : pairsOf(page.rows, backend))
            offered.push_back(std::move(pair));
        if (page.rows.size() < std::size_t(kLookupPageSize) || pageNo == int(kMostPages))
            break;
        page = search.page(LookupReads::of(test::session()), pageNo);
    }
    return offered;
}

}  // namespace

void runTypedCriteriaTable(const TypedCriteriaBackend& backend)
{
    const std::vector<HostileValue> values = hostileValues(backend);
    const std::vector<TextAndCode> rows = seededRows(values);
    std::vector<Json> held;
    for (const auto& [text, code] : rows)
        held.push_back({{backend.textField, text}, {backend.codeField, code}});
    backend.holdRows(held);

    std::vector<std::string> conditions = {"=", "%", "STARTS WITH", ">", "<"};
    if (backend.offersNotEqual)
        conditions.push_back("!=");
    for (const HostileValue& hostile : values)
        for (const std::string& condition : conditions)
            for (const bool second : {false, true}) {
                SCOPED_TRACE(std::string(hostile.name) + " " + (condition == "%" ? "contains" : condition) +
                             (second ? " and " + backend.codeField + " = K1" : ""));
                std::vector<SearchCriteria> criteria = {{backend.textField, hostile.value, condition}};
                if (second)
                    criteria.push_back({backend.codeField, "K1", "="});
                std::vector<TextAndCode> selected;
                // Walking the rows as seeded gives the expected order too. A typed quote under
                // contains selects 12 rows, hence two pages, and 8 of them carry K1.
                for (const TextAndCode& row : rows)
                    if (meets(row.first, condition, hostile.value, backend.percentWidens) &&
                        (!second || row.second == "K1"))
                        selected.push_back(row);

                const std::vector<TextAndCode> searched = searchedRows(backend, criteria);
                // Compared inside EXPECT_TRUE so that a failure prints the shortened rows and not
                // whole 2,000-character texts.
                EXPECT_TRUE(searched == selected) << "The search shows " << shown(searched) << "\ninstead of "
                                                  << shown(selected);
                if (backend.lookupPath) {
                    const std::vector<TextAndCode> offered = lookedUpRows(backend, criteria);
                    EXPECT_TRUE(offered == selected) << "The lookup dialog offers " << shown(offered)
                                                     << "\ninstead of " << shown(selected);
                }
            }
}

}  // namespace plexar::test
