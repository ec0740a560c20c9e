#pragma once
// What a save sends of a document: `changedData` rebuilt from the fields at the moment
// of the save, {save path: change map} or, for a document with two or more lines in
// formData["items"], {save path: [change map per line]}. A change map holds the edited
// fields' texts; for a new entry (line_identity.h: isNewEntry, a line by its life) it also
// holds every filled value of the record. The
// single-form merge folds the document's posted elements and its child forms' lines into
// one map under the same save path.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

class GlobalSettings;

// A new record whose service takes it without its rows: they follow once it exists, so
// its single-form map leaves out its child forms.
bool createsLinesAfterRecord(const FormHeader& document);

class ChangeTracking {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `settings` and `appInstance` give the entity URL of a save path; a merge for a
    // transaction path is rewritten as its system says (BackendSystem::transactionOf), its
    // dates taken at `now`; `topDocument` is the document the save started from: its entity
    // path decides the rewrite of every merge.
    ChangeTracking(const GlobalSettings& settings, Clock now, const AppInstance* appInstance,
                   FormHeaderPtr topDocument);

    // fullEntityPath or entityPath when it is a URL ("http..."), else the entity URL of
    // the definition ("" when there is none).
    std::string getSaveEntityPath(const FormHeader& document) const;

    // Replaces document.changedData by the change maps of its rows. Edited texts are also
    // written into the rows. Throws std::runtime_error for a row that is not a map and for a
    // new entry without entity definition.
    void updateChangedDataFromFields(FormHeader& document) const;
    // The rebuild, then the single-form map of the document in its save path entry.
    void updateChangedDataFromFieldsForSingleForm(FormHeader& document) const;

    // The lines of the document's child forms, each prepared as a new record:
    // {child name: [change map per line]}, the child named by its member in the record
    // (FormHeader::memberInParent) or else by its key; lines without any value are left
    // out, and so is a child with no line left. Sets the view mode of the children it
    // visits and rebuilds their lines' changedData.
    Json getAndSetChildFormData(FormHeader& document) const;

private:
    // The change map of one row (formData or one of its "items"), every filled value of it
    // included when the document goes out as a new entry (`asNew`); none for a null row.
    static std::optional<Json> getChangedValueForUpdateChangedDataFromFields(const FormHeader& document, Json* row,
                                                                            bool asNew);
    void updateChangedData(FormHeader& document, bool asNew) const;
    void _prepareChildLine(FormHeader& line) const;

    const GlobalSettings& _settings;
    Clock _now;
    const AppInstance* _appInstance;
    FormHeaderPtr _topDocument;
};

}  // namespace plexar
