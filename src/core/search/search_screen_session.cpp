/*
 * Carries one entity search from its opening definition to result pages and follow-up forms. The
 * constructor fills the page and two form headers, prepare builds the field elements, and run or
 * newRecord copies the typed values into the search document before acting on it. The shared state
 * is `actions`; its definition is swapped through useDefinition, which keeps the search form
 * header on the same object. Call prepare before run or newRecord, because takeCriteria walks the
 * elements it stored. The free functions at the end turn a search service into a page view and
 * step to a neighbouring page.
 */
#include "search/search_screen_session.h"

#include "backend/backend_system.h"
#include "backend/lov/lov_cloud.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "form_model/entity_form_utils.h"
#include "session/local_menu_paths.h"
#include "navigation/form_link_path.h"
#include "search/search_field_preparation.h"
#include "search/search_paging.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// A form of element names gives their values too: the maker's ERP searches by them.
// None for a form of configured fields or without element names.
SharedList<Json> typedElementValues(const EntityDefinition& definition, const std::map<std::string, std::string>& typed)
{
    const bool configured = definition.formFields && !definition.formFields->empty();
    if (configured || !definition.elementNames || definition.elementNames->empty())
        return nullptr;
    const auto& names = *definition.elementNames;
    // Values line up with the names by position, so a name without a text keeps its slot: names A,
    // B, C with only B typed as "7" give a default Json, "7" and a default Json.
    auto values = std::make_shared<std::vector<Json>>(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto given = typed.find(names[index]);
        if (given != typed.end() && !given->second.empty())
            (*values)[index] = given->second;
    }
    return values;
}

}  // namespace

void SearchScreenSession::takeElementValues(const std::map<std::string, std::string>& typed)
{
    // With element names a list comes back even when nothing was typed, so a second run with
    // emptied fields replaces the values of the first. A nullptr leaves the definition as it is.
    if (auto values = typedElementValues(*actions.entityDefinition, typed))
        useDefinition(changedCopy(actions.entityDefinition,
                                  [&](EntityDefinition& copy) { copy.elementValues = std::move(values); }));
}

void SearchScreenSession::useDefinition(std::shared_ptr<const EntityDefinition> definition)
{
    actions.entityDefinition = std::move(definition);
    // The header holds its own pointer to the definition; without this line it would stay on the
    // replaced one. The header must therefore exist before the first call.
    actions.searchFormHeader->entityDefinition = actions.entityDefinition;
}

SearchScreenSession::SearchScreenSession(std::shared_ptr<const EntityDefinition> entityDefinition,
                                         std::optional<MenuPath> menuPath, std::optional<AppInstance> appInstance,
                                         bool isCloud, PageState page)
{
    // Read here because entityDefinition is moved into actions further down. A page that brings
    // its own address keeps its module too.
    if (!page.pageUrl) {
        page.pageUrl = entityDefinition->entityPath;
        page.module = entityDefinition->entityModule;
    }
    *actions.page = std::move(page);
    actions.isCloud = isCloud;
    // Assigned directly instead of through useDefinition, which writes to the search form header
    // that is created only below.
    actions.entityDefinition = std::move(entityDefinition);
    actions.menuPath = std::move(menuPath);
    actions.appInstance = std::move(appInstance);
    // Both documents start with an empty data map: a typed criterion is recorded in it.
    actions.searchFormHeader = FormHeader::withEntity(actions.entityDefinition->entityPath, actions.entityDefinition);
    actions.criteriaFormHeader = FormHeader::path("search_criteria");
}

SearchFormView SearchScreenSession::prepare(Session& session)
{
    // A form that cannot be read shows why instead of its fields.
    const auto failedForm = [this](const std::string& error) {
        return SearchFormView{.sections = {}, .errorMessage = error,
                              .formName = actions.entityDefinition->entityPath.value_or("")};
    };
    SearchFieldPreparation preparation{actions.appInstance, actions.menuPath, actions.entityDefinition};
    if (auto added = preparation.addMenuFields(session.definitions(), localData(session)); !added)
        return failedForm(added.error());
    // Taken back from the preparation because loadChildMenus and menuEntries work on the path in
    // actions.
    actions.menuPath = preparation.menuPath;
    // Null means the menu path says nothing about fields and the definition keeps its own. A list,
    // even an empty one, replaces them, except in the record form case below.
    const auto& configured = preparation.menuPath && preparation.menuPath->entityDefinition
                                 ? preparation.menuPath->entityDefinition->formFields
                                 : nullptr;
    // A local table whose menu path lists no search fields keeps the form of its records
    // (its administration form, useLocalTableForm): labelled fields and the choices of
    // its fixed columns, for the criteria and for a record made from here.
    const bool keepsRecordForm = configured && configured->empty() && actions.entityDefinition->formFields &&
                                 !actions.entityDefinition->formFields->empty() &&
                                 backendSystemOf(actions.entityDefinition->entityType).profile().address.localTable;
    if (configured && !keepsRecordForm) {
        auto fresh = std::make_shared<std::vector<MenuFormField>>();
        // Each field is taken by value: the list belongs to the menu path's definition, and the
        // resets below must touch only the copy.
        for (MenuFormField field : *configured) {
            field.textEditingController = std::string();
            field.isValueChanged = false;
            fresh->push_back(std::move(field));
        }
        useDefinition(changedCopy(actions.entityDefinition,
                                  [&](EntityDefinition& copy) { copy.formFields = std::move(fresh); }));
    }
    // A missing list leaves its field a text field.
    (void)preparation.getAllSelectElements(ValueListReads::of(session), localData(session));
    if (auto children = loadChildMenus(localData(session)); !children)
        return failedForm(children.error());
    // Has to precede searchFormElements, which reads the fields from the definition this call may
    // replace.
    groupFieldsAsShown();
    SearchFormView form = searchFormElements(session.settings(), session.valueLists(), *actions.entityDefinition, actions.appInstance);
    // Cleared first so that preparing again does not double the criteria. Sections are flattened
    // because takeCriteria needs only each element's name, required flag and field record.
    _elements.clear();
    for (const SearchSectionView& section : form.sections)
        _elements.insert(_elements.end(), section.fields.begin(), section.fields.end());
    return form;
}

// The screen's own definition lists a field without group under "DEFAULT", as the form
// shows it: the records opened from the screen show it there too. The definition the
// screen was opened with keeps its fields.
void SearchScreenSession::groupFieldsAsShown()
{
    const auto& fields = actions.entityDefinition->formFields;
    if (!fields)
        return;
    // `fields` refers into the definition that useDefinition replaces, so it must not be read
    // after this block. Without a grouped list the definition stays the same object.
    if (auto grouped = EntityFormUtils::withSearchGroups(*fields))
        useDefinition(changedCopy(actions.entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(*grouped));
        }));
}

// A path whose child list is known keeps it.
Result<> SearchScreenSession::loadChildMenus(const LocalDataRepository& local)
{
    if (!actions.menuPath)
        return {};
    MenuPath& path = *actions.menuPath;  // the session's own copy
    // Stored fields are read only for a path that has an id and no fields yet; when the store has
    // none, the list stays empty and the next preparation asks again.
    if (path.menuFormFields.empty() && path.id) {
        auto fields = local.getMenuFields(path.id);
        if (!fields)
            return Error{fields.error()};
        path.menuFormFields = fields->value_or(std::vector<MenuFormField>{});
    }
    // Children that are already there are left untouched, including the fields of their
    // definitions.
    if (path.childMenus && !path.childMenus->empty())
        return {};
    auto found = local.getChildMenus(path);
    if (!found)
        return Error{found.error()};
    auto children = std::make_shared<std::vector<MenuPath>>(std::move(*found));
    for (MenuPath& child : *children) {
        // A child without a definition stays in the list, but there is nowhere to put its fields.
        if (!child.entityDefinition)
            continue;
        // A failure here returns before the children are assigned to the path, so a half-filled
        // list is not kept and a later preparation starts the lookup anew.
        auto fields = local.getMenuFields(child.id);
        if (!fields)
            return Error{fields.error()};
        // The child's definition is replaced by a changed copy, so other holders of the old one do
        // not see its fields change.
        child.entityDefinition = changedCopy(child.entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields =
                std::make_shared<std::vector<MenuFormField>>(fields->value_or(std::vector<MenuFormField>{}));
        });
    }
    path.childMenus = std::move(children);
    return {};
}

void SearchScreenSession::takeCriteria(const std::map<std::string, std::string>& typed)
{
    auto records = std::make_shared<std::vector<MenuFormField>>();
    bool requiredFilled = true;
    FormHeader& search = *actions.searchFormHeader;
    // Existing data is kept, so entries that belong to no criterion survive; anything other than
    // an object is replaced, since the loop below writes and erases by field name.
    if (!search.formData || !search.formData->is_object())
        search.formData = Json::object();
    for (const SearchFieldView& element : _elements) {
        const auto given = typed.find(element.name);
        const std::string text = given == typed.end() ? std::string() : given->second;
        // Tested before the field record check, so a required element without a record still
        // blocks the form.
        if (element.required && text.empty())
            requiredFilled = false;
        if (!element.fieldRecord)
            continue;
        // A copy again: the stored element keeps its record as prepared, and every run starts from
        // that state.
        MenuFormField field = *element.fieldRecord;
        field.textEditingController = text;
        field.isValueChanged = !text.empty();
        // Emptying a criterion removes its entry: after "A1" in one run and no text in the next,
        // the old value would otherwise stay in the data.
        if (field.isValueChanged)
            (*search.formData)[field.name] = text;
        else
            search.formData->erase(field.name);
        records->push_back(std::move(field));
    }
    // Works from the typed map itself, so element names get their values even where an element has
    // no field record.
    takeElementValues(typed);
    search.formFields = std::move(records);
    // The flag is captured by value, so the check outlives this call and gives the same answer
    // until the criteria are taken again.
    actions.validateForm = [requiredFilled] { return requiredFilled; };
}

void SearchScreenSession::choosePerPage(const std::string& typed)
{
    // Written to the page in actions, which run copies into the result page; turnResultPage falls
    // back on that copy when a result has no limit.
    actions.page->perPage = typedPageSize(typed);
}

SearchRunOutcome SearchScreenSession::run(Session& session, SearchButton button,
                                          const std::map<std::string, std::string>& typed)
{
    // Must come before the button: it sets the form check, the criteria and the definition that
    // the button finds in actions.
    takeCriteria(typed);
    const SearchButtonOutcome outcome = pressSearchButton(SearchParts::of(session), actions, button);
    SearchRunOutcome run{outcome.message, outcome.failed, std::nullopt, actions.entityDefinition};
    // A message or a failure rules out a page, even when actions holds a result service.
    if (!outcome.message && !outcome.failed && actions.searchResultService) {
        run.page = resultPageViewOf(session.settings(), actions.searchResultService);
        run.page->searchPage = *actions.page;
        run.page->selectActions = selectActionsOf(*actions.entityDefinition, session.valueLists());
    }
    return run;
}

FieldDocuments SearchScreenSession::criteriaDocuments() const
{
    // Form and top-level form are one header, so an edit through either lands in the document that
    // takeCriteria fills.
    return FieldDocuments{.formHeader = actions.searchFormHeader,
                          .topLevelFormHeader = actions.searchFormHeader,
                          .criteriaFormHeader = actions.criteriaFormHeader,
                          .page = actions.page};
}

std::vector<SearchMenuEntry> SearchScreenSession::menuEntries() const
{
    return getPopupMenuEntries(actions.menuPath, *actions.entityDefinition);
}

std::string SearchScreenSession::clearResults(SearchResultCache& caches) const
{
    return clearSearchCache(caches, *actions.entityDefinition);
}

std::string SearchScreenSession::clearCriteria()
{
    return clearSearchCriteria(*actions.entityDefinition, *actions.searchFormHeader, *actions.criteriaFormHeader);
}

std::string SearchScreenSession::addToFavourite(const LocalDataRepository& data) const
{
    const auto saved = actions.completeAddToFavouriteAction(data);
    if (!saved)
        return std::string(kFavouriteNotAdded) + saved.error();
    // The id is parsed from its text form. No row, a row without an id and an id that is no whole
    // number all end as nullopt and are reported as not saved.
    const auto id = *saved && (*saved)->contains("id") ? parseWholeNumber(textForm((**saved)["id"])) : std::nullopt;
    if (!id || *id <= 0)
        return std::string(kFavouriteNotAdded) + "the menu path was not saved";
    const std::string path = actions.entityDefinition->entityPath.value_or("");
    // The path itself is shown when no capitalised form of it can be made.
    return std::string(trimText(getCapitalWords(path).value_or(path))) + " is added to favourite";
}

Result<FormOpenRequest> SearchScreenSession::newRecord(Session& session, const std::map<std::string, std::string>& typed)
{
    // Fills the search document first, because the record is built from what actions holds.
    takeCriteria(typed);
    const auto records = actions.recordsShowingShapes(SearchParts::of(session));
    if (!records)
        return Error{records.error()};
    // The new form gets a page of its own, so opening it leaves the search screen's page alone.
    PageState opened;
    auto record = actions.completeNewRecordAction(opened, *records);
    if (!record)
        return Error{record.error()};
    const EntityDefinition& definition = *actions.entityDefinition;
    // Path and name come from the screen's definition, while data, definition and menu path come
    // from the new record.
    return FormOpenRequest{.entityPath = definition.entityPath.value_or(""),
                           .formData = (*record)->formData,
                           .entityDefinition = (*record)->entityDefinition,
                           .menuPath = (*record)->menuPath,
                           .appInstance = actions.appInstance,
                           .name = definition.entityName,
                           .firstEvent = FormOpenEvent::create,
                           .page = std::move(opened)};
}

Result<FormOpenRequest> SearchScreenSession::newChartDefinition(Session& session) const
{
    auto data = actions.completeNewChartDefinition();
    if (!data)
        return Error{data.error()};
    // A failed lookup passes on its own error; a path that is absent or has no definition gives
    // the invalid-path text instead.
    const auto found = LocalMenuPaths(session.definitions(), localData(session)).getChatMenuPath();
    if (!found)
        return Error{found.error()};
    const std::optional<MenuPath>& charts = *found;
    if (!charts || !charts->entityDefinition)
        return Error{FormLinkPath::kInvalidPathMessage};
    return prepareFormLink(session.settings(), session.logins(), {.pathUrl = "chart_header",
                                     .entityDefinition = charts->entityDefinition,
                                     .formData = std::move(*data),
                                     .menuPath = std::make_shared<MenuPath>(*charts),
                                     .appInstance = actions.appInstance,
                                     .formViewMode = FormViewMode::create,
                                     .openInScreenFlag = true});
}

Result<FormOpenRequest> SearchScreenSession::entityConfiguration(const LocalDataRepository& data) const
{
    PageState opened;
    auto form = actions.completePathUpdateAction(data, opened);
    if (!form)
        return Error{form.error()};
    // The form shows the menu path row, yet its menu path is a copy of the screen's own, so
    // changes made there do not reach this session.
    return FormOpenRequest{.entityPath = std::string(MenuPath::kTableName),
                           .formData = std::move(form->row),
                           .entityDefinition = std::move(form->definition),
                           .menuPath = actions.menuPath ? std::make_shared<MenuPath>(*actions.menuPath) : nullptr,
                           .appInstance = actions.appInstance,
                           .name = "Menu Path",
                           .page = std::move(opened)};
}

std::string SearchScreenSession::showNavigateToButton() const
{
    // Possible in a const method because the page is held by pointer: the change reaches whoever
    // shares that page.
    actions.page->showGoToButton = true;
    return std::string(kNoNavigateToButton);
}

ResultPageView resultPageViewOf(const GlobalSettings& settings, std::shared_ptr<SearchResultService> service)
{
    ResultPageView view;
    // The service and its result must both be set; neither is checked here.
    const SearchResult& result = *service->searchResult;
    if (result.hasRows())
        view.rows = *result.items;
    view.offset = result.offset;
    if (const auto& definition = result.entityDefinition) {
        view.entityPath = definition->entityPath.value_or("");
        view.entityType = definition->entityType;
        if (definition->formFields)
            view.cardFields = cardFieldsOf(*definition->formFields);
    }
    // A page as long as its limit may have another after it; a shorter one is the last,
    // unless the back-end says there is more.
    const bool fullPage = result.hasRows() && result.limit && std::int64_t(result.items->size()) >= *result.limit;
    // With a limit of 20, 20 rows give true and 12 give false. Without a limit the answer is true,
    // even for no rows. hasMore, when set, overrides both.
    view.nextPageMayFollow = result.hasMore.value_or(!result.limit || fullPage);
    view.service = std::move(service);
    view.displayType = settings.searchResultDisplayType();
    return view;
}

Result<TurnedPage> turnResultPage(const GlobalSettings& settings, const ResultPageView& page, bool previous)
{
    const SearchResult& shown = *page.service->searchResult;
    const auto& definition = shown.entityDefinition;
    std::shared_ptr<SearchResultService> service;
    if (definition && backendSystemOf(definition->entityType).profile().address.localTable) {
        // The local service holds one page at a time: the next one replaces it.
        service = std::make_shared<SearchResultService>(*page.service);
        // The result is copied as well, since a copied service would still point at the old one
        // and the page on screen would change with the search below.
        service->searchResult = std::make_shared<SearchResult>(shown);
        // The page size is the result's limit, then the search screen's size, then the settings'.
        // The offset moves by one and not by the limit, so it counts pages: from 2, next asks for
        // 3 and previous for 1.
        service->getLocalSearchResult(definition, shown.limit.value_or(page.searchPage.perPage.value_or(settings.perPage())),
                                      shown.offset + (previous ? -1 : 1));
    } else {
        auto turned = page.service->startSearchResultsForCloud(previous);
        if (!turned)
            return Error{turned.error()};
        service = *turned;
    }
    TurnedPage turned{resultPageViewOf(settings, service), std::nullopt};
    // resultPageViewOf does not fill these two, so they are carried over from page to page.
    turned.page.searchPage = page.searchPage;
    turned.page.selectActions = page.selectActions;
    // Only a step forward gets the message; an empty previous page comes back without one.
    if (!previous && turned.page.rows.empty())
        turned.message = std::string(kNoNewRecordFound);
    return turned;
}

}  // namespace plexar
