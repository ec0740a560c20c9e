#pragma once
// Where a cell's record links are drawn, as a screen holds it: plain values and the number
// of the record's documents in the view's ViewDocuments. The core worker makes the links'
// context from it and the documents the number names.
#include <memory>
#include <optional>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "fields/field_edit.h"
#include "form_links/link_parts.h"
#include "form_model/view_documents.h"

namespace plexar {

struct RecordLinkPlace {
    std::optional<AppInstance> appInstance{};
    std::shared_ptr<const MenuPath> menuPath{};
    FormTabTitle formTabTitle{};
    DocumentId documents = kNoDocument;  // the record's, with its form, page and open forms
};

// The context of the links at `place`, within the documents its number names (`documents`).
RecordLinkContext recordLinkContextOf(const RecordLinkPlace& place, const FieldDocuments& documents);

}  // namespace plexar
