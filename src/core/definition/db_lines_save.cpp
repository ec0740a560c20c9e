// Saving the lines of a local document in one transaction.
#include "definition/db_repository.h"
#include "store/transaction.h"

namespace plexar {

Json DbRepository::saveLines(Json lines, bool isNewEntity)
{
    auto transaction = Transaction::begin(_dbConnection);
    if (!transaction)
        return Json{{"error", transaction.error()}};
    Json saved = Json::array();
    for (Json& line : lines) {
        if (!line.is_object())
            return Json{{"error", "A line of the document is not a row"}};
        Json result = saveEntity(std::move(line), isNewEntity);
        if (result.contains("error"))
            return result;  // the guard rolls every line back
        saved.push_back(std::move(result));
    }
    if (auto committed = transaction->commit(); !committed)
        return Json{{"error", committed.error()}};
    return Json{{"items", std::move(saved)}};
}

}  // namespace plexar
