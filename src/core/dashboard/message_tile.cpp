#include "dashboard/message_tile.h"

#include "backend/default_systems.h"
#include "backend/entity_urls.h"
#include "backend/rest_replies.h"
#include "backend/rest_service.h"
#include "definition/local_data_repository.h"
#include "session/local_menu_paths.h"
#include "formula/formula_field.h"
#include "session/local_data.h"
#include "session/default_value_tokens.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

constexpr int kMinimumWidth = 220;
constexpr int kMinimumHeight = 180;
constexpr std::size_t kMostLines = 5;

int atLeast(const std::optional<std::int64_t>& value, int minimum)
{
    return value && *value > minimum ? static_cast<int>(*value) : minimum;
}

using Rows = Result<std::optional<Json>>;

// The rows of an answer: a success (2xx) whose JSON body, unwrapped for the instance's
// type, holds them; none for any other answer. Fails when no answer came or its body is
// not JSON.
Rows rowsOfAnswer(const RestAnswer& answer, std::optional<EntityType> type)
{
    if (!answer)
        return Error{answer.error()};
    const std::optional<HttpResponse>& response = *answer;
    if (!response || !response->isSuccess())
        return std::optional<Json>{};
    const auto body = parseBoundedJson(response->body);
    if (!body)
        return Error{"The answer of the message's address cannot be read: " + body.error()};
    Json items = RestReplies::getDataFromRestResult(*body, type).value("items", Json());
    if (!items.is_array())
        return std::optional<Json>{};
    return std::optional<Json>{std::move(items)};
}

// The rows cached under the address when they are a non-empty list.
std::optional<Json> cachedRows(const ReplyCaches& caches, const std::string& address)
{
    if (const Json* kept = caches.dataReadAt(address); kept && kept->is_array() && !kept->empty())
        return *kept;
    return std::nullopt;
}

// Reads the rows of an address through an instance's client, kept in the replies by address.
class RowReader final {
public:
    RowReader(ReplyCaches& replies, RestClients clients) : _replies(replies), _clients(std::move(clients)) {}

    Rows read(const std::string& address, const AppInstance& reader, std::optional<EntityType> type) const
    {
        if (auto cached = cachedRows(_replies, address))
            return cached;
        Rows rows = rowsOfAnswer(_clients.clientOf(reader)->get(address), type);
        if (rows)
            _replies.keepDataReadAt(address, rows->value_or(Json()));
        return rows;
    }
    // Keeps the rows read for the box.
    void keepForBox(std::int64_t box, const Json& rows) const { _replies.keepMessageRows(box, rows); }

private:
    ReplyCaches& _replies;
    RestClients _clients;
};

std::optional<EntityType> typeOf(const std::optional<AppInstance>& instance)
{
    return instance ? instance->type : std::nullopt;
}

Rows rowsFromOutside(const RowReader& reader, const MessageBox& box, const std::optional<AppInstance>& appInstance)
{
    return reader.read(*box.pathUrl, messageBoxOutsideInstance(box), typeOf(appInstance));
}

// The rows of the box's entity on the instance, read through the local menu path of the
// box's path, whose entity URL the settings complete.
Rows rowsFromInstance(const RowReader& reader, const LocalDataRepository& local, const GlobalSettings& settings,
                      const MessageBox& box, const std::optional<AppInstance>& appInstance,
                      MessageTileContent& content)
{
    Json search = {{"path_url", *box.pathUrl}};
    if (StringExtension::isNotNull(box.pathCode))
        search["path_code"] = *box.pathCode;
    auto menuPaths = local.searchRecordsAsObjectsForMenuPaths(search);
    if (!menuPaths)
        return Error{menuPaths.error()};
    if (menuPaths->empty())
        return std::optional<Json>{};
    content.dataMenuPath = std::move(menuPaths->front());
    if (!appInstance)
        return Error{"RestService.init needs an instance"};
    const auto address = EntityUrls::getFullEntityUrl(settings, &*appInstance,
                                                       content.dataMenuPath->entityDefinition.get(),
                                                       {.entityPath = box.pathUrl});
    if (!address)
        return std::optional<Json>{};
    Rows rows = reader.read(*address, *appInstance, appInstance->type);
    if (!rows)
        return rows;
    if (box.id)
        reader.keepForBox(*box.id, rows->value_or(Json()));
    content.rows = rows->value_or(Json::array());
    return rows;
}

bool isOutsideAddress(const MessageBox& box)
{
    return box.pathUrl->starts_with("http") && !StringExtension::isNotNull(box.pathCode);
}

// The document a template is evaluated against: {"items": rows}, with the entity of the
// data menu path when one is known.
FormHeaderPtr templateDocument(const Json& rows, const std::optional<MenuPath>& dataMenuPath)
{
    FormHeaderPtr document = FormHeader::noParams();
    document->formData = Json{{"items", rows}};
    if (dataMenuPath) {
        document->entityPath = dataMenuPath->pathUrl;
        document->entityDefinition = dataMenuPath->entityDefinition;
    }
    return document;
}

FormHeaderPtr withData(const FormHeader& document, const Json& row)
{
    FormHeaderPtr copy = FormHeader::withCopy(document);
    copy->formData = row;
    return copy;
}

// The text of the template; a template that gives nothing shows as empty text.
Result<std::string> evaluated(const TokenSources& tokens, const std::string& formula, FormHeaderPtr document)
{
    const auto text =
        FormulaField{.formula = formula}.getValueFromFieldFormula(tokens, FormAction::onPrint, std::move(document));
    if (!text)
        return Error{text.error()};
    return text->value_or("");
}

Result<std::string> singleValue(const TokenSources& tokens, const MessageBox& box, const Json& rows,
                                const std::optional<MenuPath>& dataMenuPath)
{
    FormHeaderPtr document = templateDocument(rows, dataMenuPath);
    for (const Json& row : rows)
        document->formLines->push_back(withData(*document, row));
    return evaluated(tokens, *box.messageData, document);
}

// The rows a multi-line message shows: the rows, or the list under rest_data_key in the
// first row.
Result<Json> lineRows(const MessageBox& box, const Json& rows)
{
    if (!StringExtension::isNotNull(box.restDataKey))
        return rows;
    if (!rows.is_array() || rows.empty() || !rows[0].is_object())
        return Error{"the first row is not a map"};
    const auto listed = rows[0].find(*box.restDataKey);
    if (listed == rows[0].end() || !listed->is_array())
        return Error{*box.restDataKey + " does not hold a list"};
    return *listed;
}

Result<std::string> multiLine(const TokenSources& tokens, const MessageBox& box, const Json& rows,
                              const std::optional<MenuPath>& dataMenuPath)
{
    const auto lines = lineRows(box, rows);
    if (!lines)
        return Error{lines.error()};
    const FormHeaderPtr document = templateDocument(*lines, dataMenuPath);
    std::string text;
    for (std::size_t index = 0; index < lines->size() && index < kMostLines; ++index) {
        const auto line = evaluated(tokens, *box.messageData, withData(*document, (*lines)[index]));
        if (!line)
            return Error{line.error()};
        text += "\n " + *line;
    }
    return text;
}

// The text of a box without rows to read: its template when it has no path, the words of a
// box not defined when it has a path but no template; none when the rows decide.
std::optional<std::string> textWithoutRows(const MessageBox& box)
{
    const bool hasTemplate = StringExtension::isNotNull(box.messageData);
    if (!StringExtension::isNotNull(box.pathUrl))
        return std::string(hasTemplate ? *box.messageData : kMessageBoxNotDefined);
    if (!hasTemplate)
        return std::string(kMessageBoxNotDefined);
    return std::nullopt;
}

Result<std::string> textOfRows(const TokenSources& tokens, const MessageBox& box, const Rows& rows,
                               const std::optional<MenuPath>& dataMenuPath)
{
    if (!rows)
        return Error{rows.error()};
    if (!*rows || (*rows)->empty())
        return std::string(kMessageNoDataFound);
    if (isMultiLineMessage(box))
        return multiLine(tokens, box, **rows, dataMenuPath);
    return singleValue(tokens, box, **rows, dataMenuPath);
}

}  // namespace

MessageTileSize messageTileSize(const MessageBox& box)
{
    return {atLeast(box.width, kMinimumWidth), atLeast(box.height, kMinimumHeight)};
}

bool isMultiLineMessage(const MessageBox& box)
{
    return box.multiLineMessage == 1;
}

AppInstance messageBoxOutsideInstance(const MessageBox& box)
{
    AppInstance instance;
    instance.id = -1;
    instance.type = typePlaying(&SystemRoles::readsOutsideAddresses);
    instance.instanceName = "MESSAGE_BOX_" + (box.id ? std::to_string(*box.id) : std::string("null"));
    instance.instanceCode = instance.instanceName;
    return instance;
}

MessageTileContent initMessageBox(Session& session, const MessageBox& box,
                                  const std::optional<AppInstance>& appInstance)
{
    MessageTileContent content;
    if (box.id) {
        if (const Json* kept = session.replies().messageRowsOf(*box.id); kept && kept->is_array())
            content.rows = *kept;
    }
    auto menuPath = LocalMenuPaths(session.definitions(), localData(session)).getMessageBoxMenuPath();
    if (!menuPath) {
        content.failure = menuPath.error();
        return content;
    }
    content.messageBoxMenuPath = std::move(*menuPath);
    auto text = [&]() -> Result<std::string> {
        if (auto fixed = textWithoutRows(box))
            return std::move(*fixed);
        const RowReader reader(session.replies(), RestClients::of(session));
        const Rows rows = isOutsideAddress(box) ? rowsFromOutside(reader, box, appInstance)
                                                : rowsFromInstance(reader, localData(session), session.settings(), box,
                                                                   appInstance, content);
        return textOfRows(TokenSources::of(session), box, rows, content.dataMenuPath);
    }();
    if (text)
        content.text = std::move(*text);
    else
        content.failure = text.error();
    return content;
}

}  // namespace plexar
