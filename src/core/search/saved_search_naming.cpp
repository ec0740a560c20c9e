/*
 * Names a result page that is to be kept and stores it as a saved search. saveSearchResult passes
 * one time point to newSavedSearch, which derives the name, code and description from it, so they
 * agree on the moment. The caller gets the record parsed from the row that the save returns, not
 * the one built here. Lengths are counted in UTF-8 characters, so a cut does not split one.
 */
#include "search/saved_search_naming.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "definition/local_data_repository.h"
#include "definition/record_from_row.h"
#include "search/saved_search_of_page.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The first `count` characters (not bytes) of a UTF-8 text.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Continuation bytes have the form 10xxxxxx and are not counted. With a count of 2, "aéb"
        // is cut at b, where the third character starts, and three bytes remain.
        const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count)
            return text.substr(0, at);
    }
    return text;
}

std::size_t characterCount(const std::string& text)
{
    std::size_t characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

// A text longer than `limit` characters keeps its first limit - 1.
std::string cutAbove(std::string text, std::size_t limit)
{
    // With a limit of 10, a text of 10 characters stays whole and one of 11 is cut to 9.
    return characterCount(text) > limit ? firstCharacters(text, limit - 1) : text;
}

std::string codeText(std::string code)
{
    // The cast is needed because toupper is undefined for a negative char, which bytes above 127
    // can be.
    for (char& c : code)
        c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::int64_t epochMillis(std::chrono::system_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

}  // namespace

std::string savedAtText(std::chrono::system_clock::time_point at)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The remainder is negative for times before the epoch, so a full second is added and the
    // result reduced again: -1 becomes 999999.
    const long withinSecond = static_cast<long>(((micros % 1000000) + 1000000) % 1000000);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03ld", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, withinSecond / 1000);
    std::string moment = text;
    // Microseconds are added only when they are not zero: 123456 ends in .123456, but 123000 in
    // .123. The buffer can be reused because moment already holds a copy.
    if (withinSecond % 1000 != 0) {
        std::snprintf(text, sizeof text, "%03ld", withinSecond % 1000);
        moment += text;
    }
    return moment;
}

SavedSearchResult newSavedSearch(const SearchResult& page, const MenuPath& menuPath,
                                 std::chrono::system_clock::time_point at)
{
    const std::string moment = savedAtText(at);
    const std::string pathWords = getCapitalWords(menuPath.pathUrl).value_or("Query");
    const bool labelled = StringExtension::isNotNull(menuPath.label);
    const std::string stem = labelled ? *menuPath.label : pathWords;
    // Only a labelled path puts the moment into the name; one without a label is named by its path
    // words, or "Query" when there are none.
    const std::string name = cutAbove(labelled ? stem + " saved on " + moment : stem, kSavedNameLimit);
    // The label "Open Items" at 5000 milliseconds after the epoch gives OPEN_ITEMS_5000. The stem
    // is used uncut, so the name limit does not remove the time from the code.
    const std::string code = codeText(stem + "_" + std::to_string(epochMillis(at)));

    SavedSearchResult saved = savedSearchOfPage(page, name, code, menuPath.id);
    // Without a description of its own the path lends the name, which has already been cut to the
    // shorter form above.
    saved.description = StringExtension::isNotNull(menuPath.description)
                            ? cutAbove(*menuPath.description + " of " + stem + " saved on " + moment,
                                       kSavedDescriptionLimit)
                            : name;
    saved.icon = menuPath.icon;
    saved.defaultViewType = "LIST";
    return saved;
}

Result<SavedSearchResult> saveSearchResult(const LocalDataRepository& data, std::chrono::system_clock::time_point now, const SearchResult& page, const MenuPath& menuPath)
{
    SavedSearchResult saved = newSavedSearch(page, menuPath, now);
    const auto row = data.save(saved, true);
    if (!row)
        return Error{"The query could not be saved: " + row.error()};
    auto stored = parsedRecord<SavedSearchResult>(*row);
    if (!stored)
        return Error{"The query could not be saved: " + stored.error()};
    saved = std::move(*stored);
    // A row without a positive id counts as a failure even though the save returned it, so a
    // successful result has an id above 0.
    if (!saved.id || *saved.id <= 0)
        return Error{"The query could not be saved"};
    return saved;
}

std::string savedQueryCreatedText(const SavedSearchResult& saved)
{
    return "A new saved query named \" " + saved.savedResultName.value_or("") + "\" is created";
}

}  // namespace plexar
