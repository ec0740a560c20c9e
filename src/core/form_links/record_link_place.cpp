/*
 * Joins the plain values a screen holds for a cell's links with the record, enclosing document,
 * page and open forms of its documents, giving the context from which link parts are built.
 */
#include "form_links/record_link_place.h"

namespace plexar {

RecordLinkContext recordLinkContextOf(const RecordLinkPlace& place, const FieldDocuments& documents)
{
    return RecordLinkContext{.appInstance = place.appInstance,
                             .formHeader = documents.formHeader,
                             .parentFormHeader = documents.enclosingFormHeader(),
                             .menuPath = place.menuPath,
                             .formTabTitle = place.formTabTitle,
                             .page = documents.page,
                             .openForms = documents.openForms};
}

}  // namespace plexar
