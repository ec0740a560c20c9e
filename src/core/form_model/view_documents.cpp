/*
 * Hands out numbers for the documents of a drawing and finds them again by number. Two maps, by
 * number and by identity, must always change together.
 */
#include "form_model/view_documents.h"

namespace plexar {

std::function<std::optional<FieldDocuments>()> documentsNamed(FindViewDocuments find, DocumentId id)
{
    return [find = std::move(find), id] { return find(id); };
}

ViewDocuments::Identity ViewDocuments::identityOf(const FieldDocuments& documents)
{
    return {documents.formHeader.get(), documents.topLevelFormHeader.get(), documents.criteriaFormHeader.get(),
            documents.page.get(), documents.openForms.get()};
}

void ViewDocuments::startDrawing()
{
    ++_drawing;
    for (auto named = _named.begin(); named != _named.end();) {
        // In drawing 5, documents last named in drawing 4 stay (4 + 1 is not below 5), while those
        // last named in 3 are dropped.
        if (named->second.lastDrawing + 1 < _drawing) {
            _ids.erase(identityOf(named->second.documents));
            named = _named.erase(named);
        } else {
            ++named;
        }
    }
}

DocumentId ViewDocuments::add(const FieldDocuments& documents)
{
    // The next number is only offered here; _lastId advances below when the identity is new, so
    // numbers start at 1 and never equal kNoDocument.
    const auto [known, added] = _ids.try_emplace(identityOf(documents), _lastId + 1);
    if (added)
        _named.emplace(++_lastId, Named{.documents = documents, .lastDrawing = _drawing});
    else
        _named.at(known->second).lastDrawing = _drawing;
    return known->second;
}

std::optional<FieldDocuments> ViewDocuments::find(DocumentId id) const
{
    const auto named = _named.find(id);
    if (named == _named.end())
        return std::nullopt;
    return named->second.documents;
}

}  // namespace plexar
