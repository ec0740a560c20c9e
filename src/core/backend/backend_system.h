#pragma once
// One back-end system behind one interface: its profile (the plain values it answers,
// backend/backend_profile.h) and what it does differently — its REST client, entity and
// record URLs, query writing and search fetch, record reads, write and link rules, login
// headers. backendSystemOf builds the object of an entity type in one place
// (backend/backend_systems.cpp); each system's class lives in its own folder
// backend/<system>/ beside its REST client. Generic code asks the system object what to
// do; it never asks which system it is.
//
// The base class reaches a service as the maker's ERP does (the ERP's own object,
// backend/qor_rest/qor_rest_system.h, adds what it answers); the protocol decisions a
// record's service makes (its versions, the links and errors of its answers, its date
// form, its transaction paths) the base answers only as every service would, and each
// system answers for its own. A system overrides what it does differently, and behaviour
// that several systems share is a class or function of backend that their objects use:
// what the OData systems share, backend/odata_system.h; what the systems that answer a
// write as the maker's ERP does share, backend/flagged_answer_system.h.
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/backend_profile.h"
#include "backend/transaction_path.h"
#include "services/http_transport.h"
#include "definition/app_instance.h"
#include "session/header_map.h"
#include "store/search_criteria.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class EntityDefinition;
class RestService;
struct RestClientParts;
class RestClients;
struct FirstPage;
struct CivilDate;
struct DateAndTime;
class GlobalSettings;
struct LoginSession;
class LoginState;
struct MenuPath;
struct SearchQueryInputs;
struct SearchResult;

// The parts of an entity URL that a module form joins.
struct EntityUrlParts {
    std::string host;
    std::string module;
    std::string prefix;  // that of the definition alone
    std::string path;
};

// Which statuses a record read takes besides the JSON record itself.
enum class AcceptedStatus {
    anySuccess,  // 200 to 299
    exactlyOk,   // 200 only
};

// What a record read starts from: the document's definition, address and data, and the
// instance the caller holds.
struct RecordToRead {
    const EntityDefinition* definition = nullptr;
    const std::optional<std::string>& entityPath;
    const std::optional<Json>& formData;
    const std::optional<AppInstance>& given;
};

// How a record of the system is read: with which instance, at which address, taking which
// statuses.
struct RecordRead {
    std::optional<AppInstance> instance;
    std::optional<std::string> url;
    AcceptedStatus accepted = AcceptedStatus::anySuccess;
    std::string_view logPrefix;      // starts the log line of a failure
    bool keepsAddress = false;       // the address read becomes the document's full entity path
    bool remembersInstance = false;  // the instance found becomes the reader's own
};

// What the address of a record starts from: its path, its full path and its data.
struct RecordAt {
    const std::optional<std::string>& entityPath;
    const std::optional<std::string>& fullEntityPath;
    const std::optional<Json>& formData;
};

// What the create of a record answered: the reply's map (empty when it holds no JSON
// object) and its Location header; and where the record was sent.
struct CreateAnswer {
    const GlobalSettings& settings;
    const AppInstance& instance;
    const EntityDefinition& definition;
    const Json& reply;
    const std::optional<std::string>& location;
    const std::string& collectionUrl;
};

// What a member of a record is to a new record made from it (a copy).
enum class RecordMember {
    value,        // a value of the record: a copy takes it
    identity,     // names the record, its place or its version (its key, links, ETag): never copied
    bookkeeping,  // kept by the service (a status, a total, an audit value): copied only where
                  // a field definition lets the user type it
};

// Where a record is deleted; the address is also the record's full path when so marked.
struct DeleteTarget {
    std::string url;
    bool isFullEntityPath = false;
};

// The request of a record's action link.
struct ActionCall {
    std::string link;  // as the record names it
    std::string url;
    Json body = Json::object();
    HrefLinkAction action = HrefLinkAction::get;
};

// The open form whose new record is created, and its parent's full path.
struct NewRecordOf {
    const EntityDefinition& definition;
    const std::optional<std::string>& entityPath;
    const std::optional<std::string>* parentFullEntityPath = nullptr;
};

// The lists of rows a new record's create carries (by the member each is sent under),
// each with the keys that tell its rows apart among the rows of their record (an order
// item's number, not the order's own key).
using RowKeysOfLists = std::map<std::string, std::vector<std::string>>;

// The reads of a record's child data that the form library offers; a system names the
// one that serves its children. Each reads `path` for the child `child`.
class ChildDataReads {
public:
    // At an absolute address, with the credentials of the login of `login` where the
    // address is on its instance's host.
    virtual Result<Json> readAtAddress(const std::optional<std::string>& path, EntityType login) = 0;
    // The reply at the address (else at the child's entity path) on the parent's instance;
    // null when the service answered no JSON success.
    virtual Result<Json> readReplyAt(std::optional<std::string> path) = 0;
    virtual Result<Json> readAtEntityUrl(std::optional<std::string> path, const EntityDefinition* child) = 0;
    virtual Result<Json> readUnderParentRecord(std::optional<std::string> path,
                                               const std::optional<AppInstance>& instance,
                                               const EntityDefinition* child) = 0;
    virtual Result<Json> readLocalRows(const std::optional<std::string>& path) = 0;

protected:
    ~ChildDataReads() = default;
};

// The ways the form library finds the child tabs of a record; a system names its own.
class ChildTabSources {
public:
    virtual Result<> tabsFromRecordLinks() = 0;             // the child collections among the record's links
    virtual Result<> tabsFromNavigationProperties() = 0;    // the navigation properties and child menu paths
    virtual Result<> tabsFromLocalChildMenus() = 0;         // the child menu paths of a local table
    virtual Result<> tabsFromChildMenusAndLists() = 0;      // the child menu paths, the lists inside the record

protected:
    ~ChildTabSources() = default;
};

// The ways the posting library saves one open form of a document; a system names its own.
class OpenFormSaves {
public:
    virtual void saveTabByTab() = 0;           // the basics, then the children and lines, by tab
    virtual void saveChangedLines() = 0;       // the changed children and lines, record by record
    virtual void saveAtOwnRecord() = 0;        // the form's changes at its own record
    virtual void saveAsOneRecord() = 0;        // the form's changes as one record at its entity

protected:
    ~OpenFormSaves() = default;
};

// The collection of the system's service that keeps a fixed list of a search form when no
// list_of_value record names one: its code member is the field, shown by `labelMember`.
struct FixedListSource {
    std::string_view collection;
    std::string_view labelMember;
};

// A reference of a record to another record (a map value of the record): the address it
// opens and, where the service gives it, the words that name the record it references.
struct ReferenceLink {
    std::string address;
    std::optional<std::string> caption;
};

// A serial-number rule that a transaction of an item or product must satisfy.
struct SerialRule {
    FormValidationConditionCode code = FormValidationConditionCode::INV_SERIAL_CONTROL;
    std::string name;
    std::string description;
};

// An item or product the user typed into a record, with the organisation chosen in the
// record's form ({member: value}) and the module of the record's definition.
struct TypedItem {
    const std::string& number;
    const Json& organization;
    const std::optional<std::string>& module;
};

// The addresses an accepted write's answer names in its links: the record's own and those
// of its children, by the children's names, in the answer's order.
struct AnsweredLinks {
    std::optional<std::string> own;
    std::vector<std::pair<std::string, std::string>> children;
};

// The lists a search form may read before it shows its fields; a system names those it needs.
class SearchListPreparation {
public:
    virtual Result<> readRequiredLists() = 0;          // the lists of values of the required fields
    virtual Result<> startEmptyTransactionTypes() = 0;  // an empty list of transaction types
    virtual Result<> readTransactionTypesOnce() = 0;    // the transaction types, once per session

protected:
    ~SearchListPreparation() = default;
};

class BackendSystem {
public:
    explicit BackendSystem(const BackendProfile& profile);
    virtual ~BackendSystem() = default;
    BackendSystem(const BackendSystem&) = delete;
    BackendSystem& operator=(const BackendSystem&) = delete;

    const BackendProfile& profile() const { return _profile; }

    // Whether an entry of a record is the service's bookkeeping, which no field, card line,
    // tile or column shows: the keys every service adds (util/service_keys.h) and the
    // member the system names in its profile.
    bool isBookkeeping(std::string_view key, const Json& value) const;
    // The record without its bookkeeping entries; any other value as it is.
    Json withoutBookkeeping(const Json& record) const;

    // --- REST client ---

    // A new client of an instance of the system, sending through `transport`.
    virtual std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                                    std::shared_ptr<HttpTransport> transport) const;

    // --- Entity URLs ---

    // What goes between host and entity path for a definition of the system.
    virtual std::string pathPrefix(const EntityDefinition& definition, const AppInstance* instance) const;
    // The URL of a definition that names a module, in the system's module form; none for
    // a system without one and when the form needs the instance and has none.
    virtual std::optional<std::string> moduleFormUrl(const GlobalSettings& settings, const EntityUrlParts& parts,
                                                     const AppInstance* instance) const;
    // The URL of an entity on the host of the system's login.
    virtual std::optional<std::string> entityUrlOnLogin(const LoginState& logins,
                                                        std::optional<std::string_view> module,
                                                        std::string_view path) const;
    // The URL that fetches one record of an entity to learn its definition.
    virtual std::optional<std::string> probeUrlOnLogin(const LoginState& logins,
                                                       std::optional<std::string_view> module,
                                                       std::string_view path) const;

    // --- Searches ---

    // The URL of the first page of a search. Fails when what it needs is missing.
    virtual Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const;
    // Fills one search result from its fetch: rows, paging or the message of a failure.
    virtual void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                 const std::optional<AppInstance>& given) const;
    // The criteria as the system's filter text, blanks written as "%20".
    virtual std::string filterText(const std::vector<SearchCriteria>& criteria) const;
    // Page `offset / pageSize` of a list of values at `url`, filtered by the criteria.
    virtual std::string lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria,
                                      int pageSize, int offset) const;
    // Where the rows of a reply sit; the reply itself when nowhere known.
    virtual Json rowsOfReply(const Json& reply) const;
    // The rows of a list of values' answer (a map); an empty list when it holds none.
    virtual Json listRowsOfAnswer(const Json& answer) const;
    // The address of the record of a search row; "" for rows without one.
    virtual std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition,
                                        const Json& row, const std::optional<AppInstance>& instance) const;
    // The address of the record of an entity read by its id, for a system whose search rows
    // open their record so (AddressRules::opensRowsByLink false); the id stands in it
    // percent-encoded, so a row cannot point the request anywhere else. Fails when the
    // settings lack the system's address, and for a system whose rows open by their link.
    virtual Result<std::string> recordAddressById(const GlobalSettings& settings, std::string_view entityPath,
                                                  std::string_view id) const;
    // Reads the lists a search form of the system needs before it shows its fields.
    virtual Result<> prepareSearchLists(SearchListPreparation& lists) const;
    // Where the service keeps the fixed list of a search form's field; none when the
    // field's name is no list the service keeps.
    virtual std::optional<FixedListSource> fixedListSource(std::string_view field) const;

    // --- Items ---

    // The serial-number rule the service keeps for an item the user typed into a record of
    // the system, in the organisation of the record's form; none when the item has none.
    // Fails when nothing could be asked (no login serves the look-up). Only a system whose
    // profile looks items up (LookupRules::looksUpItems) is asked.
    virtual Result<std::optional<SerialRule>> serialRuleOfItem(const LoginState& logins, const RestClients& clients,
                                                               const TypedItem& item) const;
    // The serial-number rule that a row of the system gives its item or product through the
    // member `member` holding `value`; none where the member names no rule.
    virtual std::optional<SerialRule> serialRuleOfMember(std::string_view member, const std::string& value) const;

    // --- Records ---

    // How a record is read; none when there is nothing to read. Throws when the read cannot
    // start (no instance of its own to read with, no data to address it by).
    virtual std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                                 const RecordToRead& record) const;
    // The record of a one-record reply.
    virtual Json recordOfReply(Json reply) const;
    // The name of a loaded document.
    virtual std::optional<std::string> documentName(const EntityDefinition* definition,
                                                    const std::optional<Json>& formData) const;
    // Where a record is deleted.
    virtual Result<DeleteTarget> deleteTarget(const GlobalSettings& settings, const EntityDefinition& definition,
                                              const RecordAt& record, const AppInstance& instance) const;
    // What `member`, holding `value`, of the record `row` is to a copy of the record. Unless
    // a system says otherwise: its links, ids and the entries no screen shows (versions,
    // metadata, links to data not read: isBookkeeping) name it; the common audit values
    // are the service's own.
    virtual RecordMember recordMember(std::string_view member, const Json& value, const Json& row) const;
    // The kind of value of a member the service keeps itself and takes in no write (a
    // system's own audit values): a form shows it read-only, as a value of that kind. None
    // for every other member, and for every member unless a system names them.
    virtual std::optional<InputType> serviceOnlyMember(std::string_view member) const;
    // The address of a line row of a document, when the row names one.
    virtual std::optional<std::string> addressOfLine(const GlobalSettings& settings, const AppInstance* instance,
                                                     const EntityDefinition& definition, const Json& row) const;
    // The version (ETag) a record names where the service keeps it in the record; none when
    // it names none. Unless a system says otherwise: none, the version travels in the
    // headers of a read alone.
    virtual std::optional<std::string> recordVersion(const Json& record) const;
    // The version of the record an answer's body holds, as it is or wrapped as the service
    // answers a record; none when it names none. Unless a system says otherwise: none.
    virtual std::optional<std::string> versionInAnswer(const Json& body) const;
    // Writes the version `etag` into every place of the record that holds one. Unless a
    // system says otherwise: a record holds none.
    virtual void keepRecordVersion(Json& record, const std::string& etag) const;
    // Whether the member is the version a record names, which no write sends. Unless a
    // system says otherwise: no member is.
    virtual bool isVersionMember(std::string_view member) const;
    // The text a UTC date and time is written as in a record of the system where the value
    // has no stored form to follow; none where the service takes the ISO text, as it does
    // unless a system says otherwise.
    virtual std::optional<std::string> ownDateText(const DateAndTime& utc) const;
    // The text a date alone (a day) is written as in a record of the system where the
    // value has no stored form to follow; none where the service takes "2024-03-05".
    // Unless a system says otherwise: as ownDateText writes the day's first moment.
    virtual std::optional<std::string> ownDayText(const CivilDate& day) const;
    // The address of a record the system created, as its create answered it and as
    // answeredRecordAddress takes it; none when the answer does not tell it.
    // Unless a system says otherwise: the first of the address of the record the answer
    // holds, as a search row of it names it, its OData id and the Location header that is
    // under the instance's service root. Fails, saying why, when the answer names only
    // addresses that are not.
    virtual Result<std::optional<std::string>> addressOfCreatedRecord(const CreateAnswer& answer) const;

    // --- Writes ---

    // Where the first save of a new record is sent.
    virtual std::string createUrl(const GlobalSettings& settings, const AppInstance* instance,
                                  const EntityDefinition& definition, const RecordAt& record) const;
    // Where an open form's new record is created, when not at its own address.
    virtual std::optional<std::string> openFormCreateUrl(const std::optional<AppInstance>& instance,
                                                         const NewRecordOf& record) const;
    // Saves one open form through the way the system saves it.
    virtual void saveOpenForm(OpenFormSaves& saves) const;
    // An object value of a record as it travels in a write; none where its members join
    // the record's own.
    virtual std::optional<Json> objectAsSent(const Json& value) const;
    // A new record with the rows of its child tabs as the body of its create; `rowKeys`
    // names the keys of the rows of each of its lists. An error where the record cannot be
    // sent as the system takes it. Unless a system says otherwise: as it is.
    virtual Result<Json> newRecordAsSent(Json data, const RowKeysOfLists& rowKeys) const;
    // The changes of a line of a document as the body of their save at the line's own
    // address. Unless a system says otherwise: the changes.
    virtual Json lineChangeAsSent(Json changes) const;
    // The body of a change to the record `record` (as it was read) that the system takes
    // as a POST to the record's entity; none where the changes travel as a PATCH (or a
    // PUT) to the record itself.
    virtual std::optional<Json> changeAsPost(const Json& record, const Json& changes) const;
    // The business error an accepted write's answer `reply` reports in place of the record:
    // the service's explanation, one entry per message it gives (there may be none); none
    // when the answer reports no error. Unless a system says otherwise: an answer holding
    // an "error" member reports one, explained by that member's message, given as text or
    // as a map holding it ({"message": text}, {"message": {"value": text}}).
    virtual std::optional<std::vector<std::string>> businessErrorOf(const Json& reply) const;
    // The addresses an accepted write's answer `reply` names in its links. Unless a system
    // says otherwise: none.
    virtual AnsweredLinks answeredLinks(const Json& reply) const;
    // What the entity path is among the system's transactions; none when it is no
    // transaction. Unless a system says otherwise: the maker's ERP's, which the
    // configuration of every application may carry and which a system with transactions of
    // its own answers for the paths that are not its own
    // (backend/qor_rest/qor_rest_transactions.h).
    virtual std::optional<TransactionPath> transactionOf(std::string_view entityPath) const;
    // The line fields of a new transaction that, holding no value, take a column of the
    // selected row at the line's position (column -> line field). Unless a system says
    // otherwise: none.
    virtual const KeyRenames& lineFieldsFromSelectedRows() const;
    // Shapes the request of a record's action link; fails for a link it cannot call.
    virtual Result<> shapeActionCall(ActionCall& call, const std::optional<std::string>& recordAddress,
                                     const std::optional<Json>& formData) const;

    // --- Links and child tabs ---

    // Finds the child tabs of a record through the way the system links them.
    virtual Result<> findChildTabs(ChildTabSources& sources) const;
    // Reads the data of a record's child through the way the system serves it.
    virtual Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                       const std::optional<AppInstance>& instance,
                                       const EntityDefinition* child) const;
    // The address of a child menu path's rows under a record.
    // A system that fills the child's path with the record's values makes the record's
    // data a map first.
    virtual std::optional<std::string> childUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                                const std::string& parentUrl, const MenuPath& child,
                                                std::optional<Json>& formData, const AppInstance* instance) const;
    // The rows a record link answers with where the system's links answer rows
    // (LinkRules::linksAnswerODataRows). Unless a system says otherwise: the rows of the reply.
    virtual Json rowsOfLinkReply(const Json& reply) const;
    // What a reference of a record to another record (a map value) opens and what names it.
    // Unless a system says otherwise: the address in its "link", no caption of its own.
    virtual ReferenceLink referenceOf(const Json& reference) const;
    // Whether a value of a record is a navigation property whose data was not read with the
    // record: a map that holds the link to its data elsewhere. Unless a system says
    // otherwise: no value is.
    virtual bool isDeferredLink(const Json& value) const;
    // The address of the data of such a navigation property, given as its map or as the map's
    // text; none when it names none, as no value does unless a system says otherwise.
    virtual std::optional<std::string> deferredLinkAddress(const Json& value) const;
    // The link name of a child tab.
    virtual std::string childLink(const EntityDefinition* definition, const std::string& path) const;
    // Whether a record shows only the child tabs that have a menu path.
    virtual bool showsOnlyDefinedTabs(const GlobalSettings& settings) const;

    // --- Logins ---

    // The headers the system prepares from its login's session; none when it prepares none.
    virtual HeaderMap loginHeaders(const LoginSession* session) const;
    // The headers of a request of the system prepared from the logins, a content type of
    // the link type among them; none when its requests take their instance's headers.
    virtual std::optional<HeaderMap> preparedRequestHeaders(const LoginState& logins,
                                                            std::optional<HrefLinkType> linkType) const;
    // Whether the token request of the instance's sign-in (an OAuth2 authorization code with
    // PKCE) carries the code verifier; its authorization request names the challenge either way.
    // Unless a system says otherwise: all but the outside accounting service's, whatever
    // type its instance is given, which is known by its name.
    virtual bool sendsCodeVerifier(const AppInstance& instance) const;

private:
    BackendProfile _profile;
};

// The system of the entity type: the maker's ERP's for no type and for the types that are
// no back-end system of their own (backend/backend_systems.cpp).
const BackendSystem& backendSystemOf(std::optional<EntityType> type);

// The system of the type as messages name it: its profile's name, else the type's text.
std::string systemNameOf(EntityType type);

// What the definition's entity path is among the transactions of the definition's system;
// none without a path.
std::optional<TransactionPath> transactionOf(const EntityDefinition& definition);

// A member a service keeps itself on every record of a kind, with the kind of value a form
// shows it as.
struct KeptMember {
    std::string_view name;
    InputType shownAs;
};

// The kind of value of `member` among the members `kept`; none when it is not among them.
std::optional<InputType> keptMemberKind(std::span<const KeptMember> kept, std::string_view member);

// The query forms the systems write the links of their records in, each once
// (CommonUtils::replacePathParamsWithValue).
std::vector<LinkQueryForm> linkQueryForms();

// The standard configuration files of an application of the type: those of the first
// system of that application type that names any; none for a type without.
std::span<const StandardFile> standardFilesOf(ApplicationType type);

// Why the instance cannot sign in with its authorization type, saying how it signs in:
// basic for a system whose requests need the token of a login; none when it can.
std::optional<std::string> authorizationRefusal(const AppInstance& instance);

// The paging clauses of a query text in the order its language wants them, blanks written
// as "+": "LIMIT+20+OFFSET+40", "STARTPOSITION+41+MAXRESULTS+20". `offset` counts the rows
// skipped.
std::string queryPagingWords(const BackendProfile& profile, std::int64_t pageSize, std::int64_t offset);

}  // namespace plexar
