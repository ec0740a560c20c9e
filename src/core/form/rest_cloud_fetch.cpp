// The fetching branches of the child-tab loader, one per family of back-ends. Each
// answers an empty map when the back-end holds no child data for it (an error status, a
// body of another shape, no URL to read) and fails when the data could not be read (no
// login of the back-end, a failed exchange, an address on another host than the
// instance's). A reply that is not a success (2xx) is never taken for child rows.
#include <exception>
#include <utility>

#include "backend/entity_urls.h"
#include "backend/log_redaction.h"
#include "backend/login_headers.h"
#include "backend/request_origin.h"
#include "backend/rest_replies.h"
#include "backend/backend_system.h"
#include "form/rest_cloud.h"
#include "form/rest_cloud_support.h"
#include "session/login_state.h"
#include "util/string_extension.h"
#include "util/uri.h"
#include "util/url_join.h"

namespace plexar {

namespace {

// The instance of the login whose credentials a read at an address carries.
std::optional<AppInstance> loginInstance(const LoginState& logins, EntityType login)
{
    const auto session = logins.getLoginSession(login);
    return session ? session->instance : std::nullopt;
}

// Why a link is not read for the instance's record: it names another scheme, host or port
// than the instance's. Its rows would be another server's, and the instance's credentials
// go nowhere else; none when the link is on the instance's own origin or has no origin
// to judge (the transport refuses those).
std::optional<std::string> elsewhere(const std::string& link, const AppInstance& instance)
{
    const auto target = originOf(link);
    const auto own = originOfInstance(instance);
    if (!target || !own || target == own)
        return std::nullopt;
    return "The child data is not read: its address names the host " + shownOrigin(*target) +
           ", not the instance's host " + shownOrigin(*own);
}

}  // namespace

// The reads of child data the loader offers the back-end systems.
class RestCloud::ChildReads final : public ChildDataReads {
public:
    explicit ChildReads(RestCloud& loader) : _loader(loader) {}

    Result<Json> readAtAddress(const std::optional<std::string>& path, EntityType login) override
    {
        return _loader._getFormDataByUrl(path, login);
    }
    Result<Json> readReplyAt(std::optional<std::string> path) override
    {
        return _loader._getReplyAt(std::move(path));
    }
    Result<Json> readAtEntityUrl(std::optional<std::string> path, const EntityDefinition* child) override
    {
        return _loader._getFormDataAtEntityUrl(std::move(path), child);
    }
    Result<Json> readUnderParentRecord(std::optional<std::string> path, const std::optional<AppInstance>& instance,
                                       const EntityDefinition* child) override
    {
        return _loader._getFormDataUnderParentRecord(std::move(path), instance, child);
    }
    Result<Json> readLocalRows(const std::optional<std::string>& path) override
    {
        return _loader._getFormDataForLocal(path);
    }

private:
    RestCloud& _loader;
};

Result<Json> RestCloud::_getFormData(const std::optional<std::string>& link, const EntityDefinition* child)
{
    const auto type = parentType();
    const BackendSystem& system = backendSystemOf(type);
    const bool localTable = system.profile().address.localTable;
    std::optional<AppInstance> instance = _appInstance;
    if (!localTable && !instance)
        instance = _parts.backend.logins.getAppInstance(child ? child->entityType : std::nullopt);
    if (instance && beginsWithHttp(link))
        if (auto refused = elsewhere(*link, *instance))
            return Error{*refused};

    try {
        ChildReads reads(*this);
        auto answer = system.readChildData(reads, link, instance, child);
        if (answer && !answer->is_object())
            return Json::object();
        return answer;
    } catch (const std::exception& e) {
        return Error{std::string("The child data could not be read: ") + e.what()};
    }
}

Result<Json> RestCloud::_getReplyAt(std::optional<std::string> path)
{
    if (!_appInstance)
        _appInstance = _parts.backend.logins.getAppInstance(parentType());
    if (!beginsWithHttp(path)) {
        const auto* definition = _childFormHeader ? _childFormHeader->header.entityDefinition.get() : nullptr;
        path = definition ? definition->entityPath : std::nullopt;
    }
    if (!_appInstance)
        return Error{"No login of the back-end to read the child data from"};
    auto read =
        successBody(*_parts.backend.log, _parts.backend.clients.clientOf(*_appInstance)->get(path), "reply");
    if (!read)
        return Error{read.error()};
    return std::move(*read).value_or(Json());
}

Result<Json> RestCloud::_getFormDataAtEntityUrl(std::optional<std::string> path,
                                                          const EntityDefinition* child)
{
    if (!_appInstance)
        _appInstance = _parts.backend.logins.getAppInstance(parentType());
    if (!_appInstance)
        return Error{"No login of the back-end to read the child data from"};
    if (!beginsWithHttp(path))
        path = EntityUrls::getFullEntityUrl(_parts.backend.settings, &*_appInstance, child, {.entityPath = path});
    const auto read = successBody(*_parts.backend.log, _parts.backend.clients.clientOf(*_appInstance)->get(path),
                                  "entity URL");
    if (!read)
        return Error{read.error()};
    const std::optional<Json>& body = *read;
    if (!body || body->is_null())
        return Json::object();
    if (body->is_object())
        return *body;
    return Json{{"items", *body}};
}

Result<Json> RestCloud::_getFormDataUnderParentRecord(std::optional<std::string> path,
                                              const std::optional<AppInstance>& instance, const EntityDefinition* child)
{
    if (path && !beginsWithHttp(path))
        path = joinUrl({_formHeader.fullEntityPath.value_or(""), *path});  // under the parent record
    if (!instance)
        return Error{"No login of the back-end to read the child data from"};
    const auto read =
        successBody(*_parts.backend.log, _parts.backend.clients.clientOf(*instance)->get(path), "child collection");
    if (!read)
        return Error{read.error()};
    const std::optional<Json>& body = *read;
    if (!body)
        return Json::object();
    Json answer = RestReplies::getDataFromRestResult(*body, instance->type);
    const auto items = answer.find("items");
    if (items != answer.end() && items->is_array() && !items->empty())
        return answer;

    // No child rows yet: one row pre-filled from the parent record, for a line to be added
    // under the record (the tab is new, so its line is an added one, line_identity.h);
    // left empty it is no line.
    if (_childFormHeader)
        _childFormHeader->header.formViewMode = FormViewMode::create;
    const Json& parentData = _formHeader.header.formData ? *_formHeader.header.formData : Json::object();
    Json line = Json::object();
    if (child && child->formFields)
        for (const auto& field : *child->formFields) {
            const auto& from = field.parentFieldName;
            const bool inherited = StringExtension::isNotNull(from) && parentData.contains(*from) &&
                                   !parentData[*from].is_null();
            line[field.name] = inherited ? parentData[*from] : Json();
        }
    answer["items"] = Json::array({std::move(line)});
    return answer;
}

Result<Json> RestCloud::_getFormDataByUrl(const std::optional<std::string>& path, EntityType loginType) const
{
    if (!beginsWithHttp(path))
        return Json::object();
    const auto login = loginInstance(_parts.backend.logins, loginType);
    if (login)
        if (auto refused = elsewhere(*path, *login))
            return Error{*refused};
    const auto url = parseUri(*path);
    if (!url)
        return Error{"The child data could not be read: " + url.error()};
    auto sent = _parts.backend.clients.getAddress(*url, getRESTHeaderForJson(_parts.backend.logins, true),
                                                  login ? &*login : nullptr);
    const RestAnswer answer = sent ? RestAnswer(std::optional<HttpResponse>(std::move(*sent)))
                                   : RestAnswer(Error{sent.error()});
    const auto read = successBody(*_parts.backend.log, answer, "direct request");
    if (!read)
        return Error{read.error()};
    const std::optional<Json>& body = *read;
    return body && body->is_object() ? *body : Json::object();
}

}  // namespace plexar
