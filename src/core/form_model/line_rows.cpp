#include "form_model/line_rows.h"

#include "form_model/line_collection.h"
#include "form_model/line_documents.h"
#include "form_model/line_menu.h"

namespace plexar {

void LineRows::prepare(const GlobalSettings& settings, const AppInstance* appInstance, FormHeader& tabDocument,
                       Json& rows, const FormHeader* parentDocument)
{
    const std::size_t rowCount = rows.is_array() ? rows.size() : 0;
    if (LineCollection::needsRebuild(tabDocument, parentDocument, rowCount))
        LineDocuments::buildFormsForMultipleLines(settings, appInstance, tabDocument, rows, parentDocument);
}

void LineRows::choose(const LineMenuParts& parts, const LineRowChoice& choice, FormNavigator& navigator,
                      const std::function<void()>& redraw)
{
    const FormHeaderPtr& tab = choice.tabDocument;
    if (!tab || !tab->formLines || choice.index >= tab->formLines->size() || !(*tab->formLines)[choice.index])
        return;
    const FormHeaderPtr& line = (*tab->formLines)[choice.index];
    LineMenu::popupMenuOnSelectForLines(
        parts,
        {
            .appInstance = choice.appInstance ? &*choice.appInstance : nullptr,
            .tabDocument = tab,
            .lineDocument = line,
            .formTabTitle = choice.formTabTitle,
            .menuPath = tab->menuPath ? tab->menuPath.get() : line->menuPath.get(),
            .parentDocument = choice.parentDocument,
            .action = choice.action,
            .row = choice.row,
            .page = choice.page.get(),
        },
        navigator, redraw);
}

}  // namespace plexar
