#pragma once
// The live documents a drawn view of a form names, kept on the core worker. A view carries
// numbers, never the documents: a widget hands its number back with each edit, and the
// worker finds the documents here. A document keeps its number across drawings, so an edit
// made in a widget of the drawing before still lands where it belongs; what neither the
// newest drawing nor the one before it names is forgotten. Touched on the worker only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "fields/field_edit.h"

namespace plexar {

using DocumentId = std::uint64_t;
constexpr DocumentId kNoDocument = 0;  // a view part whose edits go nowhere

// Finds, on the core worker, the documents a number names; none once they are forgotten.
using FindViewDocuments = std::function<std::optional<FieldDocuments>(DocumentId)>;

// Finds, on the core worker, the documents of the one number `id`.
std::function<std::optional<FieldDocuments>()> documentsNamed(FindViewDocuments find, DocumentId id);

class ViewDocuments final {
public:
    // Starts the next drawing, and forgets what the last drawing did not name.
    void startDrawing();
    // The number of `documents` in the drawing being made: the one they had when named before.
    DocumentId add(const FieldDocuments& documents);
    // The documents named `id`, unless forgotten.
    std::optional<FieldDocuments> find(DocumentId id) const;

private:
    struct Named {
        FieldDocuments documents;
        std::uint64_t lastDrawing = 0;  // the newest drawing that named them
    };
    // The documents by address: what makes two FieldDocuments the same.
    using Identity = std::array<const void*, 5>;
    static Identity identityOf(const FieldDocuments& documents);

    std::map<DocumentId, Named> _named;
    std::map<Identity, DocumentId> _ids;
    DocumentId _lastId = kNoDocument;
    std::uint64_t _drawing = 0;
};

}  // namespace plexar
