#pragma once
// A menu path of sales orders of an Oracle Cloud application, stored in the local
// database of the test's home, with the id of its stored row.
#include <gtest/gtest.h>

#include <memory>

#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "support/test_services.h"

namespace plexar::test {

inline std::shared_ptr<const MenuPath> storeSalesOrdersPath()
{
    MenuPath stored;
    stored.pathUrl = "salesOrders";
    stored.pathCode = "SO";
    stored.moduleName = "OM";
    stored.moduleApi = "fscmRestApi";
    stored.type = EntityType::oracleCloud;
    stored.applicationCode = "ORDERS";
    stored.entityDefinition = std::make_shared<EntityDefinition>();
    const auto row = test::localData().save(stored, true);
    EXPECT_TRUE(row && !row->contains("error")) << (row ? row->dump() : "");
    stored.id = row ? std::stoll((*row)["id"].get<std::string>()) : -1;
    return std::make_shared<MenuPath>(stored);
}

}  // namespace plexar::test
