// Saving the lines of a local document in one transaction.
#include "definition/db_repository.h"
#include "store/transaction.h"

namespace plexar {

Result<Json> DbRepository::saveLines(Json lines, bool isNewEntity)
{
    auto transaction = Transaction::begin(_dbConnection);
    if (!transaction)
        return Error{transaction.error()};
    Json saved = Json::array();
    for (Json& line : lines) {
        if (!line.is_object())
            return Error{"A line of the document is not a row"};
        auto result = saveEntity(std::move(line), isNewEntity);
        if (!result)
            return result;  // the guard rolls every line back
        saved.push_back(std::move(*result));
    }
    if (auto committed = transaction->commit(); !committed)
        return Error{committed.error()};
    return Json{{"items", std::move(saved)}};
}

}  // namespace plexar
