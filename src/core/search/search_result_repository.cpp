/*
 * Fills a shared SearchResult with one page of rows, from a remote back-end or from the local
 * tables. findSearchResults passes the result to the back-end system of the entity's type, which
 * fills it in; findLocalSearchResults runs the query itself and records rows, paging or an error
 * message. Both return the object the repository was made with, so errors are read from the result
 * and not from a return code.
 */
#include "search/search_result_repository.h"

#include "backend/backend_system.h"
#include "definition/db_repository.h"
#include "form/local_records_tables.h"
#include "util/log.h"

namespace plexar {
namespace {

// The rows of the table the entity path names exactly; none for any other path. The
// store checks table and columns against the live schema and binds every value.
Result<std::optional<Json>> searchLocalEntity(const LocalDataRepository& local, const std::string& entityPath,
                                              std::int64_t limit,
                                              std::int64_t offset, const Json& values,
                                              const std::optional<std::vector<SearchCriteria>>& criteria)
{
    // A success without a value means the path is not local, which differs from a local table with
    // no matching rows.
    if (!isLocalEntityPath(entityPath))
        return std::optional<Json>();
    DbRepository repository = local.getClientRepository();
    // The entity has to be set up before the search below uses its table.
    if (const auto className = localClassName(entityPath))
        repository.initEntity(*className);
    // The options take int, so limit and offset must fit into one.
    const ColumnSearchOptions options{.limit = static_cast<int>(limit),
                                      .offset = static_cast<int>(offset),
                                      .searchCriteriaList = criteria};
    auto rows = repository.searchRecords(values, entityPath, false, options);
    if (!rows)
        return Error{rows.error()};
    return std::optional<Json>(std::move(*rows));
}

}  // namespace

SearchResultRepository::SearchResultRepository(SearchParts parts, std::shared_ptr<SearchResult> searchResult)
    : searchResult(std::move(searchResult)), _parts(std::move(parts))
{
}

std::shared_ptr<SearchResult> SearchResultRepository::findSearchResults(const std::optional<AppInstance>& instance)
{
    const auto& definition = searchResult->entityDefinition;
    // Without a definition the back-end is looked up for no type. An instance given by the caller
    // goes before the repository's own.
    backendSystemOf(definition ? definition->entityType : std::nullopt)
        .fetchSearchPage(_parts.backend.logins, _parts.backend.clients, *searchResult, instance ? instance : appInstance);
    return searchResult;
}

std::shared_ptr<SearchResult> SearchResultRepository::findLocalSearchResults(
    std::shared_ptr<const EntityDefinition> entityDefinition, std::int64_t limit, std::int64_t offset, const Json& values,
    const std::optional<std::vector<SearchCriteria>>& criteria)
{
    SearchResult& result = *searchResult;
    result.entityDefinition = entityDefinition;
    const std::string path = entityDefinition ? entityDefinition->entityPath.value_or("") : "";
    // Three layers come back: a failure caught by resultOf, the search's own error, and the
    // optional rows. They must be checked in that order before the rows are reached.
    const auto rows =
        resultOf([&] { return searchLocalEntity(_parts.localTables(), path, limit, offset, values, criteria); });
    if (!rows || !*rows) {
        result.errorMessage = "The search of " + path + " failed: " + (!rows ? rows.error() : rows->error());
        _parts.backend.log->write(*result.errorMessage);
        return searchResult;
    }
    // For a path that is not local the result keeps its definition but is not marked as answered,
    // and no error is set.
    if (!**rows)
        return searchResult;
    result.items = std::move(***rows);
    result.limit = limit;
    result.offset = offset;
    // Set after the rows are in place, so a failed search never reaches it.
    result.answered = true;
    // Counts rows from 1, not pages: offset 0 gives 1 and offset 40 gives 41.
    if (page)
        page->currentPage = offset + 1;
    return searchResult;
}

}  // namespace plexar
