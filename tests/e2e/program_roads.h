#pragma once
// The program's own roads that an end-to-end test of a bundled application drives once
// it has opened a menu path: the first page of the menu path's rows, as a search asks
// for it, and one record opened as a form opens it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar::test {

struct PageRead {
    int status = 0;
    Json items = Json::array();  // the rows, unwrapped as the type's replies are
};

// GET of the search URL, with `query` ("name=value&...", already encoded) and the page
// size added, through the instance's REST client. A failed exchange fails the test.
PageRead readFirstPage(const AppInstance& instance, const EntityDefinition& definition,
                       std::string_view query = "");

// The record at `entityPath` (the record link the program built), read through the
// form service for the definition's type; `formData` is what the search row gave the
// document, `menuPath` the menu path it was opened from (with its child menus).
FormHeaderPtr openRecord(const AppInstance& instance, std::shared_ptr<EntityDefinition> definition,
                         std::string entityPath, Json formData = Json::object(),
                         std::shared_ptr<MenuPath> menuPath = nullptr);

}  // namespace plexar::test
