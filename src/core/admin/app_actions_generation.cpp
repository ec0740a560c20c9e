// The administrator job that generates an application's menu paths from its back-end's
// database description.
#include "admin/app_actions_cubit.h"
#include "definition/qorvane_application.h"
#include "definition/record_from_row.h"
#include "generation/menu_generator.h"
#include "store/db_connection.h"

namespace plexar {

void AppActionsCubit::createRestApis(std::string_view applicationCode)
{
    runJob("Creating REST APIs", [&]() -> Result<std::string> {
        auto rows = database().findBySQL("SELECT * FROM qorvane_application WHERE code = ? ORDER BY id",
                                         {Json(std::string(applicationCode))});
        if (!rows)
            return failure(rows.error());
        if (rows->empty())
            return failure("\nFailed to create REST APIs");
        const auto application = parsedRecord<QorvaneApplication>(rows->at(0));
        if (!application)
            return failure(application.error());
        MenuGenerator generator(_session, database(), *application);
        if (auto created = generator.createAllMenuPaths(); !created)
            return failure(created.error());
        return "\nREST APIs are successfully created for  " + application->name.value_or("");
    });
}

}  // namespace plexar
