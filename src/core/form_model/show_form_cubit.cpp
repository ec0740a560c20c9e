/*
 * Builds the body of a form tab and reports progress to subscribers as states. loadForm publishes
 * loading, builds through getFormWidget and buildWidget, then publishes the body or the error. The
 * emit operations publish a body made by the caller, or the kept one, and all of them go through
 * publish, which drops a state equal to the current one.
 */
#include "form_model/show_form_cubit.h"

#include <stdexcept>

#include "util/result.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

bool isSingleValue(ShowFormStateKind kind)
{
    return kind == ShowFormStateKind::initial || kind == ShowFormStateKind::loading ||
           kind == ShowFormStateKind::error || kind == ShowFormStateKind::refresh;
}

}  // namespace

bool ShowFormState::operator==(const ShowFormState& other) const
{
    if (kind != other.kind)
        return false;
    if (isSingleValue(kind))
        return true;
    // Bodies are compared by content when the pointers differ, so a rebuild that yields the same
    // rows equals the loaded state before it.
    if (kind == ShowFormStateKind::loaded)
        return formWidget == other.formWidget || (formWidget && other.formWidget && *formWidget == *other.formWidget);
    return serial == other.serial;
}

ShowFormCubit::ShowFormCubit(Params params) : _params(std::move(params))
{
    _state.kind = _params.initialState;
}

TabBody ShowFormCubit::buildWidget()
{
    const FormTabTitle& tab = _params.formTabTitle;
    // Thrown before anything is built; loadForm turns it into the error state, while direct
    // callers of getFormWidget receive it.
    if (!tab.name)
        throw std::invalid_argument("The tab has no name");
    const std::string name = toLowerText(*tab.name);
    const FormHeader* document = _params.formHeader.get();

    TabBody body;
    body.refreshedFromBtn = refreshedFromBtn;
    body.rows = TabRows::getAndSetItems(document, tab);
    if (!body.rows.is_array() || body.rows.empty()) {
        body.kind = TabBodyKind::noElements;
        body.noElementsText = "No elements defined for " + *tab.name;
        // The rows may be null or no list at this point; they are reset so that a body without
        // elements still carries an array.
        body.rows = Json::array();
        return body;
    }
    // The row of the actions tab keeps its links whole; splitting them would add an "attachments"
    // list to it.
    if (name != "actions")
        TabRows::addAttachment(body.rows);
    // Must run before the kind is chosen below. The flag is not cleared here, so after one
    // single-row build a later build with several rows still gives singleEntity.
    if (body.rows.size() == 1 && (name == "basics" || name == "actions"))
        isSingleEntity = true;
    if (document && document->formViewMode == FormViewMode::noFormReadOnly)
        body.kind = TabBodyKind::nonFormPage;
    else
        body.kind = isSingleEntity ? TabBodyKind::singleEntity : TabBodyKind::multipleEntity;
    return body;
}

std::shared_ptr<const TabBody> ShowFormCubit::getFormWidget(bool fromButton)
{
    // Set before the build, because buildWidget copies the flag into the body.
    refreshedFromBtn = fromButton;
    TabBody body = buildWidget();
    const auto& document = _params.formHeader;
    body.withTableMargin = document && document->searchResultDisplayType == SearchResultDisplayType::TABLE;
    // Replaced only after the build succeeded, so a failure leaves the previous body in place.
    formWidget = std::make_shared<const TabBody>(std::move(body));
    return formWidget;
}

void ShowFormCubit::loadForm()
{
    emitShowFormLoading();
    auto body = resultOf([this] { return getFormWidget(); });
    if (body)
        emitShowFormLoaded(std::move(*body));
    else
        publish(ShowFormStateKind::error, nullptr, body.error());
}

void ShowFormCubit::emitShowFormLoading() { publish(ShowFormStateKind::loading); }

void ShowFormCubit::emitShowFormLoaded(std::shared_ptr<const TabBody> body)
{
    publish(ShowFormStateKind::loaded, std::move(body));
}

void ShowFormCubit::emitShowFormUpdated(std::shared_ptr<const TabBody> body, std::string message)
{
    publish(ShowFormStateKind::updated, std::move(body), std::move(message));
}

void ShowFormCubit::emitShowFormFetchingNewData() { publish(ShowFormStateKind::fetchingNewData, formWidget); }

void ShowFormCubit::emitShowFormFetchingNewDataCompleted(std::shared_ptr<const TabBody> body)
{
    publish(ShowFormStateKind::fetchingNewDataCompleted, std::move(body));
}

void ShowFormCubit::emitShowFormFetchingNewDataError(std::shared_ptr<const TabBody> body, std::string error)
{
    publish(ShowFormStateKind::fetchingNewDataError, std::move(body), std::move(error));
}

int ShowFormCubit::subscribe(Subscriber subscriber)
{
    return _subscribers.add(std::move(subscriber));
}

void ShowFormCubit::unsubscribe(int id) { _subscribers.remove(id); }

void ShowFormCubit::publish(ShowFormStateKind kind, std::shared_ptr<const TabBody> body, std::string message)
{
    // The serial grows on every call, even for a state that is then dropped, so two updated states
    // with the same body and message still differ.
    ShowFormState next{kind, std::move(body), std::move(message), ++_nextSerial};
    if (next == _state)
        return;
    // Stored before the subscribers are told, so state() already agrees with what they receive.
    _state = std::move(next);
    _subscribers.tell(_state);
}

}  // namespace plexar
