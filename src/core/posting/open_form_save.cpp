// The open-form save of FormHeaderRepositoryCloud: the ways a system saves one open form,
// tab by tab and changed line by changed line here, the others in posting/open_form_savers.h.
#include <algorithm>
#include <array>

#include "backend/entity_urls.h"
#include "backend/backend_system.h"
#include "posting/changed_data_shapes.h"
#include "posting/form_header_repository_cloud.h"
#include "posting/open_form_savers.h"
#include "posting/transaction_rewrites.h"
#include "posting/record_version.h"
#include "posting/request_outcome.h"
#include "session/session.h"
#include "backend/login_urls.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::array<std::string_view, 10> kTransactionPaths = {
    "operationTransactions",         "shipmentTransactionRequests",     "cycleCountTransactions",
    "pickTransactions",              "A_MaterialDocumentHeader",        "MtlTransactionsInterfaceInvQveo",
    "MtlSerialNumbersInterfaceInvQveo", "RcvHeadersInterfacePoQveo",   "RcvTransactionsInterfacePoQveo",
    "QvSysReport"};

bool isTransactionPath(const std::optional<std::string>& path)
{
    return path && std::find(kTransactionPaths.begin(), kTransactionPaths.end(), *path) != kTransactionPaths.end();
}

// A new child record goes to its parent's path, under the last "-" segment of its own path.
bool postsUnderParent(const EntityDefinition& definition)
{
    return definition.parentEntityPath && !definition.parentEntityPath->empty() &&
           definition.parentEntityPath != definition.entityPath;
}

Json underParent(const EntityDefinition& definition, Json data)
{
    const std::string path = definition.entityPath.value_or("");
    return Json{{path.substr(path.rfind('-') + 1), Json::array({std::move(data)})}};
}

}  // namespace

// The ways of saving one open form of the repository's document.
class FormHeaderRepositoryCloud::OpenFormSaver final : public OpenFormSaves {
public:
    OpenFormSaver(FormHeaderRepositoryCloud& repository, const WriteRules& rules, FormHeader& form,
                  const std::string& tabTitle, std::vector<std::string>& failures)
        : _repository(repository), _login(rules.openFormLogin), _form(form), _tabTitle(tabTitle),
          _entityPath(form.entityPath.value_or("")), _failures(failures)
    {
    }

    void saveTabByTab() override
    {
        _repository._saveTabByTab(_form, _tabTitle, _failures);
    }
    void saveChangedLines() override
    {
        _repository._saveChangedLines(_form, _entityPath, _login ? _login : _form.entityType(), _failures);
    }
    void saveAtOwnRecord() override
    {
        saveFormAndPartsAtOwnRecords(_repository._session, instance(), _login, _entityPath, _form, _failures);
    }
    void saveAsOneRecord() override
    {
        saveFormAndPartsAsRecords(_repository._session, instance(), _entityPath, _form, _failures);
    }

private:
    const AppInstance* instance() const { return _repository._appInstance ? &*_repository._appInstance : nullptr; }

    FormHeaderRepositoryCloud& _repository;
    const std::optional<EntityType> _login;  // that of the system's open forms
    FormHeader& _form;
    const std::string& _tabTitle;
    const std::string _entityPath;
    std::vector<std::string>& _failures;
};

std::string FormHeaderRepositoryCloud::saveOpenForms(const OpenForms& openForms)
{
    if (!_formHeader.entityDefinition)
        return "";
    const BackendSystem& system = backendSystemOf(_formHeader.entityDefinition->entityType);
    std::vector<std::string> failures;
    for (const auto& [tabTitle, form] : openForms) {
        if (!form)
            continue;
        OpenFormSaver saver(*this, system.profile().write, *form, tabTitle, failures);
        system.saveOpenForm(saver);
        if (form->statusMessage && form.get() != &_formHeader) {
            _formHeader.statusMessage = form->statusMessage;
            _formHeader.status = form->status;
        }
    }
    if (!failures.empty()) {
        _formHeader.status = FormHeaderStatus::updateFailed;
        _formHeader.statusMessage = joinText(failures, "\n");
    }
    return "";
}

void FormHeaderRepositoryCloud::_saveTabByTab(FormHeader& form, const std::string& tabTitle,
                                              std::vector<std::string>& failures)
{
    if (!form.entityDefinition)
        return;
    const EntityDefinition& definition = *form.entityDefinition;
    const bool create = form.formViewMode == FormViewMode::create;
    if (create && definition.allowPost == 0)
        return;
    const auto type = definition.entityType;
    const WriteRules& rules = backendSystemOf(type).profile().write;
    Json changedData = Json::object();
    if (tabTitle == "Basics") {
        changedData = form.changedData ? *form.changedData : Json::object();
        if (rules.collapsesBasicsLines && changedData.size() > 1)
            changedData = headerCopiedIntoLineRecords(changedData);
    } else {
        changedData = getChangedDatFromChildAndLines(form);
    }
    const AppInstance* instance = _appInstance ? &*_appInstance : nullptr;
    forEachRecord(changedData, failures, [&](const std::string& savePath, const std::string&, const Json& changes) {
        auto data = _overRideDataBeforePost(form, changes);
        if (!data)
            return false;
        std::string url;
        if (create) {
            std::string path = definition.entityPath.value_or(form.entityPath.value_or(""));
            if (path.starts_with("http"))
                path = path.substr(path.rfind('/') + 1);
            if (postsUnderParent(definition) && rules.nestsNewChildUnderParent) {
                path = *definition.parentEntityPath;
                data = underParent(definition, std::move(*data));
            }
            url = (rules.createsAtEntityUrl
                       ? EntityUrls::getFullEntityUrl(_session.settings(), instance, &definition, {.entityPath = path})
                       : getEntityFullURL(_session.logins(), definition.entityModule, path, type))
                      .value_or("");
            url = url.substr(0, url.find('('));
        } else {
            url = savePath.starts_with("http") ? savePath
                                               : EntityUrls::getFullEntityUrl(_session.settings(), instance,
                                                                               &definition, {.entityPath = savePath})
                                                     .value_or("");
        }
        examineAnswer(_session, form,
                      sendRecord(_session, _session.logins().getAppInstance(type), create, url, *data,
                                 readVersion(form)),
                      savePath,
                      url, failures);
        return true;
    });
}

std::optional<Json> FormHeaderRepositoryCloud::_overRideDataBeforePost(const FormHeader& form, Json data) const
{
    const EntityDefinition& definition = *form.entityDefinition;
    std::optional<std::string> overridePath;
    if (isTransactionPath(form.entityPath))
        overridePath = form.entityPath;
    else if (isTransactionPath(definition.entityPath))
        overridePath = definition.entityPath;
    else if (isTransactionPath(definition.parentEntityPath) &&
             backendSystemOf(definition.entityType).profile().write.overridesByParentPath)
        overridePath = definition.parentEntityPath;
    if (!overridePath)
        return data;
    return TransactionRewrites::overrideDataMap(_session.now(), std::move(data), *overridePath, form.entityPath);
}

void FormHeaderRepositoryCloud::_saveChangedLines(FormHeader& form, std::string entityPath,
                                                  std::optional<EntityType> login,
                                                  std::vector<std::string>& failures)
{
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
        addElementsToFormHeaderChangedData(form, changes);
        std::string url;
        Json body = Json::object();
        std::optional<std::string> version;  // of the line as it was read
        if (create) {
            std::string path = definition.entityPath.value_or("");
            Json data = std::move(changes);
            if (postsUnderParent(definition)) {
                path = *definition.parentEntityPath;
                data = underParent(definition, std::move(data));
            }
            url = getEntityFullURL(_session.logins(), definition.entityModule, path, login).value_or("");
            body = system.newRecordAsSent(std::move(data));
        } else {
            if (lines.is_array()) {
                const auto index = parseWholeNumber(key);
                const bool known = index && *index >= 0 && static_cast<std::size_t>(*index) < lines.size();
                const Json& line = known ? lines[static_cast<std::size_t>(*index)] : Json();
                entityPath = system.addressOfLine(_session.settings(), instance, definition, line).value_or("");
                version = system.recordVersion(line);
            }
            url = entityPath;
            body = system.lineChangeAsSent(std::move(changes));
        }
        examineAnswer(
            _session, form,
            sendRecord(_session, _session.logins().getAppInstance(login), create, url, body, version),
            entityPath, url, failures, ProcessingFailureMeaning::omitted);
        return true;
    });
}

}  // namespace plexar
