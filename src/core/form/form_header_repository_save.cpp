// The save walk of a back-end document: the document is posted first, then each child
// form (or each of its lines, one after another), then each of its own lines. Every part
// decides for itself whether it may be posted, whether it goes out as a new entry (a line by
// its life alone, line_identity.h: isNewEntry) and whether it goes out as one merged
// single-form post. The walk waits for every post in order and
// gathers how each part ended into the save's outcome. Each part's end is written into
// that part; the top document then reports the save as failed when a part failed, as it
// does for a filled new part that may not be posted.
#include <algorithm>
#include <cctype>
#include <exception>
#include <set>
#include <string_view>
#include <utility>

#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "form/change_tracking.h"
#include "form/created_record_read.h"
#include "form/form_header_repository.h"
#include "form/form_header_repository_cloud.h"
#include "form/form_screen_utils.h"
#include "form/line_identity.h"
#include "form/save_outcome.h"
#include "form/saved_record_line.h"
#include "form/unfilled_row.h"
#include "form/user_edits.h"
#include "session/session_clock.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// A document that is, or holds, a line the user added.
bool holdsAddedLines(const FormHeader& document)
{
    return document.isAddedLine() ||
           (document.formLines && std::ranges::any_of(*document.formLines, [](const FormHeaderPtr& line) {
                return line && line->isAddedLine();
            }));
}

// A part its path takes no new entries of, or no changes: a line by its life, any other
// document by its form's mode.
bool isForbidden(const FormHeader& document)
{
    const auto& definition = document.entityDefinition;
    if (!definition)
        return false;
    if (document.lineLife)
        return (document.lineLife->isAdded() ? definition->allowPost : definition->allowPatch) == 0;
    return (definition->allowPost == 0 && document.formViewMode == FormViewMode::create) ||
           (definition->allowPatch == 0 && document.formViewMode == FormViewMode::update);
}

bool isSingleFormPost(const FormHeader& document)
{
    if (isNewEntry(document))
        return true;
    if (document.menuPath && document.menuPath->enableSingleFormSubmission == 1)
        return true;
    const auto& definition = document.entityDefinition;
    if (!definition)
        return false;
    if (definition->enableSingleFormSubmission == 1 || definition->singleFormSubmissionEnabled)
        return true;
    const auto transaction = transactionOf(*definition);
    return transaction && transaction->postsAsOneForm;
}

std::string partLabel(const FormHeader& document)
{
    if (StringExtension::isNotNull(document.name))
        return *document.name;
    if (document.entityDefinition && document.entityDefinition->entityPath)
        return *document.entityDefinition->entityPath;
    return "a line";
}

// Where `name` stands in `text` as a word of its own (not inside a longer name); npos where it
// does not.
std::size_t wordAt(std::string_view text, std::string_view name)
{
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(name); !name.empty() && at != std::string_view::npos;
         at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isNamePart(text[at - 1])) && (end == text.size() || !isNamePart(text[end])))
            return at;
    }
    return std::string_view::npos;
}

// The field of the line that its refusal names first, by the name the service knows it by;
// empty when the refusal names none of the line's fields.
std::string refusedField(const FormHeader& line, std::string_view refusal)
{
    std::vector<std::string> names;
    if (line.formFields)
        for (const MenuFormField& field : *line.formFields)
            names.push_back(field.name);
    const BackendSystem& system = backendSystemOf(line.entityType());
    if (line.formData && line.formData->is_object())
        for (const auto& [key, value] : line.formData->items())
            if (!system.isBookkeeping(key, value))
                names.push_back(key);
    std::string named;
    std::size_t first = std::string_view::npos;
    for (const std::string& name : names)
        if (const std::size_t at = wordAt(refusal, name); at < first) {
            first = at;
            named = name;
        }
    return named;
}

// The line takes the values of the record's keys it has among its own (an order's company
// and number), so that it names the record it belongs to.
void takeRecordKeys(FormHeader& line, const FormHeader& record)
{
    const auto& lineDefinition = line.entityDefinition;
    const auto& recordDefinition = record.entityDefinition;
    if (!lineDefinition || !lineDefinition->formFields || !recordDefinition || !recordDefinition->formFields ||
        !record.formData || !record.formData->is_object())
        return;
    if (!line.formData || !line.formData->is_object())
        line.formData = Json::object();
    for (const MenuFormField& field : *lineDefinition->formFields) {
        const bool recordKey = std::ranges::any_of(*recordDefinition->formFields, [&](const MenuFormField& own) {
            return own.name == field.name && own.isPrimaryKey == true;
        });
        const auto value = record.formData->find(field.name);
        if (field.isPrimaryKey == true && recordKey && value != record.formData->end() && !value->is_null())
            (*line.formData)[field.name] = *value;
    }
}

bool createsLinesOnTheirOwn(const FormHeader& record)
{
    return backendSystemOf(record.entityType()).profile().write.linesAfterRecord;
}

bool sentLines(const FormHeader& child)
{
    return child.formLines && std::ranges::any_of(*child.formLines, [](const FormHeaderPtr& line) {
               return line && line->changedData && !line->changedData->empty();
           });
}

// A record created with the rows of its child forms: they are the new record's rows now,
// which its child tabs read again from it (with their own addresses), or take from the
// record as the service answered it where they are a list inside it; so a later save
// never creates them twice.
void forgetLinesCreatedWith(FormHeader& record)
{
    if (!record.childForms)
        return;
    for (auto& [key, child] : *record.childForms) {
        if (!child || !child->memberInParent || !sentLines(*child))
            continue;
        const Json answered = child->addedFromHeaderData == true && record.formData
                                  ? record.formData->value(*child->memberInParent, Json::array())
                                  : Json();
        child->formData = answered.is_array() ? Json{{"items", answered}} : Json::object();
        child->formLines = std::make_shared<FormHeaderList>();
        child->memberInParent.reset();
    }
}

class SaveWalk {
public:
    explicit SaveWalk(FormHeaderRepository& repository)
        : _repository(repository),
          _tracking(repository.parts.save.tokens.settings,
                    [&clock = repository.parts.save.tokens.clock] { return clock.now(); },
                    repository.appInstance ? &*repository.appInstance : nullptr, repository.formHeader)
    {}

    void walk(FormHeader& document)
    {
        if (isForbidden(document)) {
            // A part the user filled in as new (a line added) that the service takes no new
            // entries of is not sent, and the save does not say it was.
            if (&document != _repository.formHeader.get() && isNewEntry(document) && !isUnfilledRow(document))
                _outcome.parts.push_back(
                    {.name = partLabel(document),
                     .ended = {.end = SaveEnd::heldBack, .message = "not saved, new entries are not allowed here"},
                     .place = placeOf(document, "")});
            return;
        }
        if (isSingleFormPost(document)) {
            const bool linesFollow = createsLinesAfterRecord(document);
            _tracking.updateChangedDataFromFieldsForSingleForm(document);
            const SaveEnd end = post(document);
            if (document.entityDefinition)
                document.entityDefinition = changedCopy(
                    document.entityDefinition, [](EntityDefinition& copy) { copy.singleFormSubmissionEnabled = false; });
            if (end == SaveEnd::landed) {
                if (linesFollow) {
                    createLinesOf(document);
                } else {
                    forgetLinesCreatedWith(document);
                    forgetUserEdits(document, true);  // what it carried is the service's now
                }
            }
            return;  // the merged post carried the child forms
        }
        _tracking.updateChangedDataFromFields(document);
        if (!document.changedData->empty())
            post(document);

        if (document.childForms) {
            for (const auto& [key, child] : *document.childForms) {
                if (child)
                    walkChildForm(key, *child, document);
            }
        }
        if (document.formLines) {
            for (const FormHeaderPtr& line : *document.formLines)
                walkLine(document, line, std::nullopt);
            dropEmptiedLines(document);
        }
    }

    // How every part ended, in the order the walk handled them.
    const SaveOutcome& outcome() const { return _outcome; }

private:
    // A child without lines is posted itself; a child with lines posts its lines only,
    // each first taking the child's own child documents under the keys the line shares.
    // Where lines are made on their own, a line added to the record names it by its keys.
    // `tab` names the child among the record's, as the tab that shows it does.
    void walkChildForm(const std::string& tab, FormHeader& child, const FormHeader& record)
    {
        if (!child.formLines || child.formLines->empty()) {
            if (!isUnfilledRow(child))
                walkPart(child);
            return;
        }
        for (std::size_t row = 0; row < child.formLines->size(); ++row) {
            const FormHeaderPtr& line = (*child.formLines)[row];
            if (line && line->childForms && child.childForms) {
                for (auto& [key, document] : *line->childForms) {
                    const auto shared = child.childForms->find(key);
                    if (shared != child.childForms->end() && shared->second)
                        document = shared->second;
                }
            }
            if (line && createsLinesOnTheirOwn(record) && line->isAddedLine() && !isUnfilledRow(*line))
                takeRecordKeys(*line, record);
            walkLine(child, line, placeOnForm(tab, row));
        }
        dropEmptiedLines(child);
    }

    // The lines the user added, typed into and emptied again leave the tab: nothing of them
    // remains. A tab keeps one row to type a line into.
    void dropEmptiedLines(FormHeader& tab) const
    {
        std::vector<const FormHeader*> emptied;
        for (const FormHeaderPtr& line : *tab.formLines)
            if (line && line->isAddedLine() && !line->textsBeforeEdits.empty() && isUnfilledRow(*line))
                emptied.push_back(line.get());
        for (const FormHeader* line : emptied)
            if (tab.formLines->size() > 1)
                takeLineOutOfTab(_addressing, tab, *line);
    }

    // A line of a tab (at `place` on the form, where it is known): the save tells how many
    // lines it added and changed, and one the user added that the service created now is an
    // existing line of the tab from then on.
    void walkLine(FormHeader& tab, const FormHeaderPtr& line, std::optional<LinePlace> place)
    {
        const FormHeader* outer = std::exchange(_line, line.get());
        std::optional<LinePlace> outerPlace = std::exchange(_linePlace, std::move(place));
        walkPart(line);
        _line = outer;
        _linePlace = std::move(outerPlace);
        if (line && _created.contains(line.get()))
            takeCreatedLine(_addressing, tab, *line);
    }

    // The rows of a record created without them, each created now under the record,
    // with the record's keys that name it.
    void createLinesOf(const FormHeader& record)
    {
        if (!record.childForms)
            return;
        for (const auto& [key, child] : *record.childForms) {
            if (!child || !child->formLines)
                continue;
            for (std::size_t row = 0; row < child->formLines->size(); ++row) {
                const FormHeaderPtr& line = (*child->formLines)[row];
                if (!line || isUnfilledRow(*line))
                    continue;
                takeRecordKeys(*line, record);
                walkLine(*child, line, placeOnForm(key, row));
            }
        }
    }

    // A line of the record: the save tells how many lines it added and changed.
    // A row the user never filled is no line: it is not sent.
    void walkPart(const FormHeaderPtr& part)
    {
        if (part && !isUnfilledRow(*part))
            walkPart(*part);
    }

    void walkPart(FormHeader& part)
    {
        try {
            walk(part);
        } catch (const std::exception& error) {
            PartOutcome broken{.name = partLabel(part),
                               .ended = {.end = SaveEnd::refused, .message = error.what()},
                               .place = placeOf(part, error.what())};
            writePartEnd(part, broken.ended);
            _outcome.parts.push_back(std::move(broken));
        }
    }

    // Sends the document's changes, adds how that ended to the outcome and tells it.
    SaveEnd post(FormHeader& document)
    {
        // A document that is (or holds) an added line is reached once per line sharing it: its
        // create goes out once in a save.
        const bool guarded = isNewEntry(document) && holdsAddedLines(document);
        if (guarded && !_sentNew.insert(&document).second)
            return SaveEnd::nothingSent;
        RequestEnd sent = FormHeaderRepositoryCloud(_repository.parts.save, _repository.appInstance, document)
                              .saveCloudEntityChangedData();
        PartOutcome& part = sent.part;
        if (guarded && part.ended.end == SaveEnd::heldBack)
            _sentNew.erase(&document);
        if (part.created && part.ended.end == SaveEnd::landed)
            _created.insert(&document);
        writePartEnd(document, part.ended);
        // A line without a name of its own is named by its own address (where it was sent),
        // never by its record's.
        part.isLine = &document == _line;
        part.isRecord = &document == _repository.formHeader.get();
        const bool byAddress = part.isLine && !StringExtension::isNotNull(document.name) && !sent.address.empty();
        part.name = byAddress ? sent.address : partLabel(document);
        // A new entry the user filled that holds no value a client sends ("null" typed alone)
        // is no record yet, and the save says so.
        if (part.created && part.ended.end == SaveEnd::nothingSent && !isUnfilledRow(document))
            part.ended = {.end = SaveEnd::heldBack, .message = "not saved, it holds no value to send"};
        if (part.failed() && part.ended.message.empty())
            part.ended.message = "not saved";
        part.place = placeOf(document, part.failed() ? part.ended.message : "");
        const SaveEnd end = part.ended.end;
        _outcome.parts.push_back(std::move(part));
        return end;
    }

    // The place of the line at `row` of the record's child form `tab`, on the tab of the
    // form's page that shows that child.
    LinePlace placeOnForm(const std::string& tab, std::size_t row) const
    {
        LinePlace place{.tab = tab, .tabLabel = tab, .row = row};
        if (_repository.page)
            for (const FormTabTitle& title : _repository.page->currentFormTabTitles)
                if (title.path == tab || title.name == tab)
                    place.tabLabel = FormScreenUtils::tabLabel(title);
        return place;
    }

    // Where the line being walked stands on the form, with the field of it that `refusal`
    // names; none for any other part.
    std::optional<LinePlace> placeOf(const FormHeader& part, std::string_view refusal) const
    {
        if (&part != _line || !_linePlace)
            return std::nullopt;
        LinePlace place = *_linePlace;
        place.field = refusedField(part, refusal);
        return place;
    }

    FormHeaderRepository& _repository;
    const LineAddressing _addressing{.settings = &_repository.parts.save.tokens.settings,
                                     .appInstance = _repository.appInstance ? &*_repository.appInstance : nullptr};
    std::set<const FormHeader*> _sentNew;  // the creates of added lines sent in this save
    std::set<const FormHeader*> _created;  // the parts the service created in this save
    const FormHeader* _line = nullptr;  // the line being walked
    std::optional<LinePlace> _linePlace;  // where it stands on the form, when it is known
    ChangeTracking _tracking;
    SaveOutcome _outcome;
};

}  // namespace

SaveOutcome FormHeaderRepository::saveCloudEntityDetails()
{
    if (!formHeader)
        return {};
    const bool creates = isNewEntry(*formHeader);
    SaveWalk walk(*this);
    walk.walk(*formHeader);
    SaveOutcome outcome = walk.outcome();
    const PartOutcome* own = outcome.record();
    // A record made, or one whose lines changed, is shown as the service holds it now: the
    // values it gives (a number, an order's total) and the lines it keeps.
    const bool linesLanded = std::ranges::any_of(
        outcome.parts, [](const PartOutcome& part) { return part.isLine && part.ended.end == SaveEnd::landed; });
    if (outcome.failedParts().empty()) {
        if (creates && own && own->ended.end == SaveEnd::landed)
            readBackCreatedRecord(*this);
        else if (!creates && linesLanded)
            readBackSavedRecord(*this);
    }
    outcome.savedRecord = savedRecordLine(*formHeader, Json::object(), false);
    writeSaveOutcome(*formHeader, outcome);
    return outcome;
}

}  // namespace plexar
