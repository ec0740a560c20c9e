/*
 * Builds the tab for a child collection shown in a dialog of its own. It finds the document and
 * the loaded collection, prepares the line documents for the rows, then registers a new set of
 * documents and lays the table out over them. Any missing piece ends the work before something is
 * drawn.
 */
#include "form_links/separate_screen_form.h"

#include "form_links/child_collections.h"
#include "form_model/line_rows.h"

namespace plexar {

std::optional<FormTabView> separateScreenForm(const CellSources& sources, const RecordLinkContext& context,
                                              const CollectionPanel& panel, LinkNavigator& navigator,
                                              ViewDocuments& documents)
{
    const FormHeaderPtr document = ChildCollections::separateScreenDocument(context, panel.name, navigator);
    // The collection is looked up only once the document is known, so a context already refused is
    // not searched.
    const FormHeaderPtr collection =
        document ? ChildCollections::collectionOf(context, panel.collectionKey) : nullptr;
    if (!collection)
        return std::nullopt;
    // Preparation comes before the layout and the snapshot below, so both see the document after
    // its lines were matched to these rows.
    Json rows = ChildCollections::rowsOf(*collection);
    LineRows::prepare(sources.tokens, context.appInstance ? &*context.appInstance : nullptr, *document, rows,
                      context.parentFormHeader.get());
    FormTabView tab{.title = context.formTabTitle, .label = panel.title, .body = TabBodyKind::multipleEntity};
    for (const Json& row : rows)
        tab.rows.push_back(row);
    // A screen of its own: its page starts afresh.
    const FieldDocuments edited{.formHeader = document,
                                .topLevelFormHeader = context.parentFormHeader ? context.parentFormHeader
                                                                               : context.formHeader,
                                .page = std::make_shared<PageState>()};
    documents.startDrawing();
    tab.documents = documents.add(edited);
    // The layout gets the same documents that were just numbered, so cells and tab refer to one
    // document and one fresh page.
    tab.lines = LineTableLayout::of(sources, *document, context.formTabTitle.name.value_or(""), context.appInstance,
                                    true, edited, documents);
    tab.document = snapshotOf(document);
    return tab;
}

}  // namespace plexar
