#include "form_model/view_documents.h"

#include <algorithm>

namespace plexar {

void ViewDocuments::startDrawing()
{
    ++_drawing;
    std::erase_if(_named, [this](const Named& named) { return named.lastDrawing + 1 < _drawing; });
}

DocumentId ViewDocuments::add(const FieldDocuments& documents)
{
    const auto known = std::ranges::find(_named, documents, &Named::documents);
    if (known != _named.end()) {
        known->lastDrawing = _drawing;
        return known->id;
    }
    _named.push_back({.id = ++_lastId, .documents = documents, .lastDrawing = _drawing});
    return _lastId;
}

std::optional<FieldDocuments> ViewDocuments::find(DocumentId id) const
{
    const auto named = std::ranges::find(_named, id, &Named::id);
    if (named == _named.end())
        return std::nullopt;
    return named->documents;
}

}  // namespace plexar
