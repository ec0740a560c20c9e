/*
 * Draws what a cell of links holds and carries out what is pressed there. The widget starts empty:
 * the constructor asks the worker for the parts, and showParts() fills it when they come back.
 * Requests for parts, presses, row actions and separate screens go through inContext(), which
 * finds the live documents on the worker, runs a job on them and brings the result back here.
 * Uploads are posted without an answer. A finished row action, or a press that brings rows, asks
 * for the parts again, as the documents may have changed.
 */
#include "ui/form_screen/record_link_buttons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/backend/backend_system.h"
#include "core/backend/rest_service.h"
#include "core/fields/field_look.h"
#include "core/form_links/child_collections.h"
#include "core/form_links/link_upload.h"
#include "core/form_links/record_links.h"
#include "core/form_links/separate_screen_form.h"
#include "core/form_model/line_menu_parts.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/snack_bar.h"
#include "ui/common/window_device.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/file_browser/file_upload_panel.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/form_screen/screen_link_navigator.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_menu.h"
#include "ui/form_lines/screen_form_navigator.h"
#include "ui/screen_navigation/flow_layout.h"
#include "ui/table/qorvane_table.h"

namespace plexar {
namespace {

constexpr Argb kErrorOrange = 0xFFFF5722;
constexpr Argb kNoticeGrey = 0xFF607D8B;

// The press on the worker: the outcome the tab's view model published, or the failure of
// the link itself, with the rows of the child document the press keeps under the link.
LinkPressOutcome runPress(Session& session, const RecordLinkContext& context, const FormButtonElement::Link& link,
                          LinkNavigator& navigator)
{
    FormButtonElement element(RecordLinks::pressParams(context, link));
    ShowFormCubit cubit({.appInstance = context.appInstance,
                         .formHeader = context.formHeader,
                         .formTabTitle = context.formTabTitle,
                         .menuPath = context.menuPath,
                         .parentFormHeader = context.parentFormHeader});
    // The press reports in two ways: the cubit's state holds what was published, and the result
    // tells whether the link itself failed. A failure wins over the state and leaves the rows
    // unset, so no table is drawn for it.
    const Result<> pressed = element.onPress(session, cubit, navigator);
    LinkPressOutcome outcome{.kind = cubit.state().kind, .message = cubit.state().message};
    if (!pressed) {
        outcome.kind = ShowFormStateKind::fetchingNewDataError;
        outcome.message = pressed.error();
        return outcome;
    }
    const FormHeaderPtr& document = context.formHeader;
    // Child documents are kept under the href of their link, so they are read only after the press
    // has had its chance to store one.
    if (document && document->childForms && document->childForms->count(link.href) > 0) {
        const FormHeaderPtr& child = document->childForms->at(link.href);
        if (child && child->formData) {
            const Json& data = *child->formData;
            // A collection {"items": [a, b]} gives the rows a and b; a single record {"id": 1}
            // becomes the list [{"id": 1}]. An empty list still counts as a value, and
            // showOutcome() makes a table for it.
            outcome.childRows = data.is_object() && data.contains("items") ? data.at("items") : Json::array({data});
        }
    }
    return outcome;
}

}  // namespace

RecordLinkButtons::RecordLinkButtons(const ScreenContext& screens, RecordLinkPlace place,
                                     FindViewDocuments findDocuments, std::string key, Json value, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _place(std::move(place)),
      _findDocuments(std::move(findDocuments)),
      _separateScreens(screens.worker(), [](Session&) { return std::make_unique<ViewDocuments>(); }),
      _key(std::move(key)),
      _value(std::move(value)),
      _navigator(std::make_shared<ScreenLinkNavigator>(screens, this)),
      _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    requestParts();
}

QList<QPushButton*> RecordLinkButtons::linkButtons() const
{
    // Empty until the first parts have come back from the worker. After a redraw it finds the
    // buttons of the latest parts only, since `_parts` is replaced.
    return _parts ? _parts->findChildren<QPushButton*>(QStringLiteral("linkButton")) : QList<QPushButton*>{};
}

template <class T>
void RecordLinkButtons::inContext(std::function<T(Session&, const RecordLinkContext&)> work,
                                  std::function<void(T)> onResult)
{
    // The job runs on the worker with its own copies and does not touch this widget. The `work` a
    // caller passes in must keep to that too; whatever changes the widget belongs in `onResult`.
    _screens.worker().call<std::optional<T>>(
        [place = _place, find = _findDocuments, work = std::move(work)](Session& session) -> std::optional<T> {
            const std::optional<FieldDocuments> documents = find(place.documents);
            // Without documents `onResult` is not called at all and the widget stays as it is. The
            // outer optional carries this, so a T that is itself an optional keeps its own meaning
            // of empty.
            if (!documents)
                return std::nullopt;
            return work(session, recordLinkContextOf(place, *documents));
        },
        this, [onResult = std::move(onResult)](std::optional<T> result) {
            if (result)
                onResult(std::move(*result));
        });
}

void RecordLinkButtons::requestParts()
{
    inContext<LinkParts>(
        [key = _key, value = _value](Session&, const RecordLinkContext& context) {
            // A record's navigation properties, named with its system's reference prefix
            // ("to_..."), carry their link as a deferred uri.
            const std::string_view prefix =
                context.formHeader ? backendSystemOf(context.formHeader->entityType()).profile().links.referencePrefix : "";
            // Every string starts with the empty one, so without the first test an empty prefix
            // would turn each key into a navigation property. With the prefix "to_", the key
            // "to_Items" is one and "self" is not.
            const bool isNavigationProperty = !prefix.empty() && key.starts_with(prefix);
            return isNavigationProperty ? RecordLinks::getButtonWidgetForDeferredLink(context, key, value)
                                        : RecordLinks::getButtonWidgetForLinks(context, std::nullopt, key, value);
        },
        [this](LinkParts parts) { showParts(parts); });
}

void RecordLinkButtons::showParts(const LinkParts& parts)
{
    // The old parts go once control is back in the event loop. `_parts` must name the new widget
    // before partWidget() is called, which makes its widgets as children of it.
    if (_parts)
        _parts->deleteLater();
    _parts = new QWidget(this);
    auto* flow = new FlowLayout(_parts);
    flow->setSpacing(8);
    for (const LinkPart& part : parts)
        if (QWidget* widget = partWidget(part))
            flow->addWidget(widget);
    // At the top, so that a child table added by a press stays below the parts when they are
    // redrawn.
    _layout->insertWidget(0, _parts);
    emit partsShown();
}

QWidget* RecordLinkButtons::partWidget(const LinkPart& part)
{
    if (const auto* linkButton = std::get_if<LinkButton>(&part)) {
        // A copy, since the part belongs to the worker's result and a click comes after that is
        // gone.
        const FormButtonElement::Link link = linkButton->link;
        auto* button = new QPushButton(QString::fromStdString(link.label()), _parts);
        button->setObjectName(QStringLiteral("linkButton"));
        button->setToolTip(QString::fromStdString(link.href));
        connect(button, &QPushButton::clicked, this, [this, link] { press(link); });
        return button;
    }
    if (const auto* upload = std::get_if<UploadRow>(&part)) {
        // Holds no pointer to this widget: the posted job has its own copies of the file and the
        // href and shares the navigator, so it does not need the buttons to be there still.
        const auto send = [worker = &_screens.worker(), navigator = _navigator, appInstance = _place.appInstance,
                           href = upload->href](const UploadArgument& picked) {
            // An unreadable file goes without content, and the upload says so.
            UploadFile file;
            if (const auto* read = std::get_if<FileDetails>(&picked))
                file = UploadFile{read->fileName, read->content};
            worker->post([=](Session& session) {
                LinkUpload::fileUpload(RestClients::of(session), appInstance, href, file, *navigator);
            });
        };
        return new FileUploadPanel(_screens, send, _parts);
    }
    if (const auto* panel = std::get_if<CollectionPanel>(&part)) {
        auto* box = new QGroupBox(QString::fromStdString(panel->title), _parts);
        auto* rows = new QVBoxLayout(box);
        auto* open = new QToolButton(box);
        open->setObjectName(QStringLiteral("openInSeparateScreen"));
        open->setToolTip(QStringLiteral("Open in a separate screen"));
        open->setIcon(MaterialIcons::icon(QStringLiteral("open_in_new"), QColor::fromRgba(kTextLabelColor)));
        connect(open, &QToolButton::clicked, this, [this, panel = *panel] { openSeparateScreen(panel); });
        rows->addWidget(open, 0, Qt::AlignRight);
        for (std::size_t i = 0; i < panel->rowTitles.size(); ++i)
            rows->addWidget(collectionRow(*panel, i, box));
        return box;
    }
    return nullptr;
}

QWidget* RecordLinkButtons::collectionRow(const CollectionPanel& panel, std::size_t index, QWidget* box)
{
    auto* row = new QWidget(box);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // Menus and row values may be fewer than the titles: with 3 titles and 2 menus, the last row
    // shows its title alone.
    if (index < panel.rowMenus.size() && index < panel.rows.size()) {
        auto* menuButton = rowMenuButton(QStringLiteral("Row actions"), row);
        menuButton->setObjectName(QStringLiteral("collectionRowMenu"));
        // The menu's callback keeps copies of the collection's key and the row's values, as the
        // panel may be gone when an action is chosen.
        setRowMenu(*menuButton, lineRowMenu(
                                    panel.rowMenus[index],
                                    [this, collectionKey = panel.collectionKey, values = panel.rows[index]](
                                        FormAction action) { chooseRowAction(collectionKey, values, action); },
                                    menuButton));
        line->addWidget(menuButton);
    }
    line->addWidget(new QLabel(QString::fromStdString(panel.rowTitles[index]), row), 1);
    return row;
}

void RecordLinkButtons::chooseRowAction(const std::string& collectionKey, const Json& values, FormAction action)
{
    auto navigator = std::make_shared<ScreenFormNavigator>(_screens, this, [] {});
    inContext<bool>(
        [collectionKey, values, action, navigator](Session& session, const RecordLinkContext& context) {
            // Looked up again by its key, as the documents may have changed since the row was
            // drawn. If the collection is gone the action is dropped, but the answer is the same,
            // so the parts are asked for anew either way.
            const FormHeaderPtr collection = ChildCollections::collectionOf(context, collectionKey);
            if (!collection)
                return true;
            ShowFormCubit cubit({.appInstance = context.appInstance,
                                 .formHeader = context.formHeader,
                                 .formTabTitle = context.formTabTitle,
                                 .menuPath = context.menuPath,
                                 .parentFormHeader = context.parentFormHeader});
            ChildCollections::rowMenu(context, collection, values)
                .popupMenuOnSelect(LineMenuParts::of(session), action, *navigator, cubit);
            return true;
        },
        [this](bool) { requestParts(); });
}

void RecordLinkButtons::openSeparateScreen(const CollectionPanel& panel)
{
    inContext<std::optional<FormTabView>>(
        [panel, navigator = _navigator, find = _separateScreens.finder()](
            Session& session, const RecordLinkContext& context) -> std::optional<FormTabView> {
            // The documents of separate screens live in a store of this widget's own on the
            // worker, apart from the form's. Without that store there is no screen to open.
            ViewDocuments* separateScreens = find();
            if (!separateScreens)
                return std::nullopt;
            return separateScreenForm({TokenSources::of(session), session.valueLists()}, context, panel, *navigator,
                                      *separateScreens);
        },
        [this, title = QString::fromStdString(panel.title)](std::optional<FormTabView> tab) {
            if (!tab)
                return;
            // The numbers in this tab belong to the separate store, so the lines view needs a
            // finder for that store and not `_findDocuments`.
            const FindViewDocuments findDocuments = [find = _separateScreens.finder()](
                                                        DocumentId id) -> std::optional<FieldDocuments> {
                if (const ViewDocuments* separateScreens = find())
                    return separateScreens->find(id);
                return std::nullopt;
            };
            auto* page = new QWidget;
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new FormLinesView(_screens, *tab, findDocuments, _place.appInstance, page));
            FormMessageBar::overBody(_screens, page, windowDevice(this).deviceWidth.value_or(1024),
                                     tab->document->searchResultDisplayType);
            QorDialog::showLineForm(this, page, title, *tab->document, _screens.colorScheme());
        });
}

void RecordLinkButtons::press(const FormButtonElement::Link& link)
{
    inContext<LinkPressOutcome>(
        [link, navigator = _navigator](Session& session, const RecordLinkContext& context) {
            return runPress(session, context, link, *navigator);
        },
        [this](LinkPressOutcome outcome) { showOutcome(outcome); });
}

void RecordLinkButtons::showOutcome(const LinkPressOutcome& outcome)
{
    QString message = QString::fromStdString(outcome.message);
    // A failure and an update show the message of the press. Any other kind is judged by its rows:
    // with rows the table speaks for itself, and without them the grey notice replaces the
    // message, in the signal at the end too.
    if (outcome.kind == ShowFormStateKind::fetchingNewDataError)
        customSnackBar(_screens.textStyles(), this, message, toQColor(kErrorOrange));
    else if (outcome.kind == ShowFormStateKind::updated)
        customSnackBar(_screens.textStyles(), this, message, toQColor(kSuccessGreen));
    // Checked apart from the messages, as an update may bring rows as well. The table of an
    // earlier press gives way to the new one.
    if (outcome.childRows) {
        if (_childTable)
            _childTable->deleteLater();
        std::vector<Json> rows(outcome.childRows->begin(), outcome.childRows->end());
        _childTable = new QorvaneTable(_place.appInstance, nullptr, rows, QorvaneTableType::form, {}, this);
        _childTable->setMinimumHeight(160);
        _layout->addWidget(_childTable);
        // The parts on screen were made from the documents as they were before the press.
        requestParts();
    } else if (outcome.kind != ShowFormStateKind::fetchingNewDataError && outcome.kind != ShowFormStateKind::updated) {
        message = QString::fromLatin1(kNothingToShow);
        customSnackBar(_screens.textStyles(), this, message, toQColor(kNoticeGrey));
    }
    // Sent for every outcome that arrives, even one that showed rows and no message.
    emit pressCompleted(message);
}

}  // namespace plexar
