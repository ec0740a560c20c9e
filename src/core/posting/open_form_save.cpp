// The open-form save: the ways a system saves one open form, tab by tab and changed line
// by changed line here, the others in posting/open_form_savers.cpp.
#include "backend/backend_system.h"
#include "backend/entity_urls.h"
#include "backend/login_urls.h"
#include "form/record_version.h"
#include "form/request_outcome.h"
#include "posting/changed_data_shapes.h"
#include "posting/open_form_savers.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// A new child record goes to its parent's path, under the last "-" segment of its own path.
bool postsUnderParent(const EntityDefinition& definition)
{
    // All three tests are needed: a parent path that is absent, empty or equal to the record's own
    // path makes it a top-level record, posted to its own path.
    return definition.parentEntityPath && !definition.parentEntityPath->empty() &&
           definition.parentEntityPath != definition.entityPath;
}

Json underParent(const EntityDefinition& definition, Json data)
{
    const std::string path = definition.entityPath.value_or("");
    // For the path "orders-lines" the data becomes {"lines": [data]}. A path without "-" is used
    // whole, since rfind then gives npos and adding 1 wraps to 0.
    return Json{{path.substr(path.rfind('-') + 1), Json::array({std::move(data)})}};
}

// The ways of saving one open form of the document: tab by tab and changed line by changed
// line here, the others in posting/open_form_savers.h.
class OpenFormSaver final : public OpenFormSaves {
public:
    // The saver keeps references to the arguments, except for the login and the entity path, which
    // it copies; it must not outlive them. saveOpenForms makes a new one for each form and drops
    // it within the same turn of the loop.
    OpenFormSaver(const SaveRequestParts& parts, const std::optional<AppInstance>& appInstance, const WriteRules& rules,
                  FormHeader& form, const std::string& tabTitle, std::vector<std::string>& failures)
        : _parts(parts), _appInstance(appInstance), _login(rules.openFormLogin), _form(form), _tabTitle(tabTitle),
          _entityPath(form.entityPath.value_or("")), _failures(failures)
    {
    }

    void saveTabByTab() override;
    void saveChangedLines() override;
    void saveAtOwnRecord() override
    {
        saveFormAndPartsAtOwnRecords(_parts, instance(), _login, _entityPath, _form, _failures);
    }
    void saveAsOneRecord() override
    {
        saveFormAndPartsAsRecords(_parts, instance(), _entityPath, _form, _failures);
    }

private:
    const AppInstance* instance() const { return _appInstance ? &*_appInstance : nullptr; }
    // The record's data rewritten for the transaction path of the form; none stops the form.
    std::optional<Json> overrideDataBeforePost(Json data) const;

    const SaveRequestParts& _parts;
    const std::optional<AppInstance>& _appInstance;
    const std::optional<EntityType> _login;  // that of the system's open forms
    FormHeader& _form;
    // Decides in saveTabByTab whether the header's own changes or those of child forms and lines
    // are saved.
    const std::string& _tabTitle;
    const std::string _entityPath;
    // Shared by the savers of all open forms, so that one message can report them together.
    std::vector<std::string>& _failures;
};

}  // namespace

// Saves each open form in the way its system chooses: the system is handed the saver and calls
// back one of its save methods. The system is that of the main document, also for forms whose own
// definition names another entity type. A failed form does not stop the ones after it, and the
// outcome is told through the document's status and message.
std::string saveOpenForms(const SaveRequestParts& parts, const std::optional<AppInstance>& appInstance,
                          FormHeader& document,
                          const OpenForms& openForms)
{
    if (!document.entityDefinition)
        return "";
    const BackendSystem& system = backendSystemOf(document.entityDefinition->entityType);
    std::vector<std::string> failures;
    for (const auto& [tabTitle, form] : openForms) {
        if (!form)
            continue;
        OpenFormSaver saver(parts, appInstance, system.profile().write, *form, tabTitle, failures);
        system.saveOpenForm(saver);
        // With several forms the last one that has a message wins. The document may itself be
        // among the open forms, and then there is nothing to copy.
        if (form->statusMessage && form.get() != &document) {
            document.statusMessage = form->statusMessage;
            document.status = form->status;
        }
    }
    // Runs after the loop so that collected failures outrank a message copied from a form that
    // went well. Two failed records give two lines of text.
    if (!failures.empty()) {
        document.status = FormHeaderStatus::updateFailed;
        document.statusMessage = joinText(failures, "\n");
    }
    return "";
}

void OpenFormSaver::saveTabByTab()
{
    FormHeader& form = _form;
    const std::string& tabTitle = _tabTitle;
    std::vector<std::string>& failures = _failures;
    if (!form.entityDefinition)
        return;
    const EntityDefinition& definition = *form.entityDefinition;
    const bool create = form.formViewMode == FormViewMode::create;
    // An allowPost of 0 blocks new records only; changes to existing ones are still sent.
    if (create && definition.allowPost == 0)
        return;
    const auto type = definition.entityType;
    const WriteRules& rules = backendSystemOf(type).profile().write;
    Json changedData = Json::object();
    // The header's tab sends the form's own changed data, while any other tab gathers the changes
    // of its child forms and lines. Both are keyed by the path to save to, which forEachRecord
    // passes on as savePath.
    if (tabTitle == "Basics") {
        changedData = form.changedData ? *form.changedData : Json::object();
        // With a single entry there are no further records to copy the header into, so it is left
        // as it is.
        if (rules.collapsesBasicsLines && changedData.size() > 1)
            changedData = headerCopiedIntoLineRecords(changedData);
    } else {
        changedData = getChangedDatFromChildAndLines(form);
    }
    const AppInstance* instance = _appInstance ? &*_appInstance : nullptr;
    forEachRecord(changedData, failures, [&](const std::string& savePath, const std::string&, const Json& changes) {
        // The rewrite runs for changes as well as for new records, and before any nesting under a
        // parent, so it sees the plain record.
        auto data = overrideDataBeforePost(changes);
        // Returning false ends the saving of this form; records sent before this one stay sent.
        if (!data)
            return false;
        std::string url;
        if (create) {
            std::string path = definition.entityPath.value_or(form.entityPath.value_or(""));
            // A full address is cut down to its last segment, so one that ends in "/orders" leaves
            // "orders", and the URL is built anew from that below.
            if (path.starts_with("http"))
                path = path.substr(path.rfind('/') + 1);
            // Path and body change together: the parent's path receives the record wrapped in a
            // list under the child's name.
            if (postsUnderParent(definition) && rules.nestsNewChildUnderParent) {
                path = *definition.parentEntityPath;
                data = underParent(definition, std::move(*data));
            }
            url = (rules.createsAtEntityUrl
                       ? EntityUrls::getFullEntityUrl(_parts.tokens.settings, instance, &definition,
                                                      {.entityPath = path})
                       : getEntityFullURL(_parts.tokens.logins, definition.entityModule, path, type))
                      .value_or("");
            // A new record is posted to the collection, so a key in parentheses is cut off:
            // "orders(12)" becomes "orders". Without a parenthesis find gives npos and the URL
            // stays whole.
            url = url.substr(0, url.find('('));
        } else {
            // An existing record's save path may already be a full address, which is used as it
            // stands; otherwise the address is built from it.
            url = savePath.starts_with("http") ? savePath
                                               : EntityUrls::getFullEntityUrl(_parts.tokens.settings, instance,
                                                                               &definition, {.entityPath = savePath})
                                                     .value_or("");
        }
        sendAndTell(_parts, _parts.tokens.logins.getAppInstance(type), form, recordRequest(create, url, *data),
                    readVersion(form), savePath, failures);
        // The loop goes on even when this request failed, since sendAndTell has already recorded
        // the failure.
        return true;
    });
}

std::optional<Json> OpenFormSaver::overrideDataBeforePost(Json data) const
{
    const FormHeader& form = _form;
    const EntityDefinition& definition = *form.entityDefinition;
    const BackendSystem& system = backendSystemOf(definition.entityType);
    // The first transaction with a rewrite among the form's path, its definition's and,
    // where the system's children take it, its parent's.
    const auto rewriteOf = [&](const std::optional<std::string>& path) -> TransactionRewrite {
        // A path that is missing, unknown to the system or without a rewrite gives null, which
        // lets the search move on to the next path.
        const auto transaction = path ? system.transactionOf(*path) : std::nullopt;
        return transaction ? transaction->rewrite : nullptr;
    };
    TransactionRewrite rewrite = rewriteOf(form.entityPath);
    if (!rewrite)
        rewrite = rewriteOf(definition.entityPath);
    if (!rewrite && system.profile().write.overridesByParentPath)
        rewrite = rewriteOf(definition.parentEntityPath);
    // Without a rewrite the record is sent unchanged; that differs from a rewrite that returns
    // none, which stops the form.
    if (!rewrite)
        return data;
    // The rewrite is told the form's own path, even when it was found through the definition's or
    // the parent's path.
    return rewrite(std::move(data), {.now = _parts.tokens.clock.now(), .formEntityPath = form.entityPath});
}

// Sends one request for each changed line. A new line is posted to the address of its entity or
// its parent, whereas a changed one is patched at the address its system derives from the line as
// it was read, together with that line's version.
void OpenFormSaver::saveChangedLines()
{
    FormHeader& form = _form;
    std::string entityPath = _entityPath;
    // The login set for the system's open forms comes first; the form's entity type decides only
    // without one. It serves both the address of new records and the instance that sends the
    // requests.
    const std::optional<EntityType> login = _login ? _login : _form.entityType();
    std::vector<std::string>& failures = _failures;
    if (!form.entityDefinition)
        return;
    const EntityDefinition& definition = *form.entityDefinition;
    const bool create = form.formViewMode == FormViewMode::create;
    const Json changedData = getChangedDatFromChildAndLines(form);
    const BackendSystem& system = backendSystemOf(definition.entityType);
    const AppInstance* instance = _appInstance ? &*_appInstance : nullptr;
    const Json lines = form.formData && form.formData->contains("items") ? (*form.formData)["items"] : Json();
    forEachRecord(changedData, failures, [&](const std::string& savePath, const std::string& key, Json changes) {
        entityPath = savePath;
        // Has to come before either branch below, as both move the changes away.
        addElementsToFormHeaderChangedData(form, changes);
        std::string url;
        Json body = Json::object();
        std::optional<std::string> version;  // of the line as it was read
        if (create) {
            std::string path = definition.entityPath.value_or("");
            Json data = std::move(changes);
            // Unlike the tab-by-tab save, this nests a new child under its parent without asking
            // the write rules.
            if (postsUnderParent(definition)) {
                path = *definition.parentEntityPath;
                data = underParent(definition, std::move(data));
            }
            url = getEntityFullURL(_parts.tokens.logins, definition.entityModule, path, login).value_or("");
            auto sent = system.newRecordAsSent(std::move(data), {});
            if (!sent) {
                // A record that cannot be put into its sent form is reported and skipped, and the
                // next one is still tried.
                failures.push_back(sent.error());
                return true;
            }
            body = std::move(*sent);
        } else {
            if (lines.is_array()) {
                // The key is the line's index in the items list. With three lines, "2" finds the
                // last one, while "3", "-1" or a text that is no number give a null line. The sign
                // is tested before the cast, which would turn a negative index into a huge one.
                const auto index = parseWholeNumber(key);
                const bool known = index && *index >= 0 && static_cast<std::size_t>(*index) < lines.size();
                const Json& line = known ? lines[static_cast<std::size_t>(*index)] : Json();
                // The line's own address replaces the save path, both as the URL and as the path
                // under which the answer is examined. When the form has no list of items, the save
                // path stays and no version is sent.
                entityPath = system.addressOfLine(_parts.tokens.settings, instance, definition, line).value_or("");
                version = system.recordVersion(line);
            }
            url = entityPath;
            body = system.lineChangeAsSent(std::move(changes));
        }
        sendAndTell(_parts, _parts.tokens.logins.getAppInstance(login), form, recordRequest(create, url, body),
                    version, entityPath, failures, ProcessingFailureMeaning::omitted);
        return true;
    });
}

}  // namespace plexar
