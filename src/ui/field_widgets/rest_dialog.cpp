/*
 * Lets the user search a lookup entity, page through what is found and hand one row back to the
 * caller. The constructor lays out the dialog and asks the worker for the entity's field names. A
 * search and a page change both go through fetch, which sets _busy, and end in showPage, which
 * clears it, keeps the page in _page and redraws rows, arrows and focus. Clicks and keys lead to
 * pick, which takes its row from _page.entries by position, so the rows on screen and _page have
 * to change together. showRestMessage wraps all this in one blocking call.
 */
#include "ui/field_widgets/rest_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/backend/rest_service.h"
#include "core/lookup/lookup_pick.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "core/store/search_criteria.h"
#include "core/util/identifier_labels.h"
#include "ui/common/activation_key.h"
#include "ui/common/clear_layout.h"
#include "ui/common/material_icons.h"
#include "ui/common/window_device.h"
#include "ui/field_widgets/scan_input.h"
#include "ui/table/qorvane_table.h"
#include "ui/table/table_rows_model.h"

namespace plexar {
namespace {

// An icon in the text colour of what it stands on, so that it reads in every scheme.
QToolButton* iconButton(const QString& icon, const QString& toolTip, const QColor& colour, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(MaterialIcons::icon(icon, colour));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    return button;
}

// Keeps the first `length` characters and adds no ellipsis; a shorter text comes back whole.
QString cut(const std::string& text, int length)
{
    return QString::fromStdString(text).left(length);
}

}  // namespace

// _picked starts as the no-selection text, so a dialog closed in any way but by a pick gives that
// text. Members are initialised in the order of their declaration: _appInstance has to stay
// declared before _search, because it copies from `input` and the function that makes the
// LookupSearch then moves `input` away.
RestDialog::RestDialog(const ScreenContext& screens, const QString& title, const QString& message,
                       FieldLabels searchFieldMap, LookupDialogInput input, QWidget* parent)
    : DialogFrame(parent),
      _screens(screens),
      _appInstance(input.appInstance),
      _search(screens.worker(), [input = std::move(input)](Session&) { return std::make_unique<LookupSearch>(input); }),
      _searchFieldMap(std::move(searchFieldMap)),
      _picked(std::string(kNoUserActionIsSelected)),
      _searchToggle(new QToolButton(this)),
      _searchForm(new QWidget(this)),
      _searchRows(new QVBoxLayout(_searchForm)),
      _searchButton(DialogFrame::colouredButton(tr("Search"), kGreen, this)),
      _previous(iconButton(QStringLiteral("arrow_back"), tr("Previous set of results"),
                           palette().color(QPalette::WindowText), this)),
      _next(iconButton(QStringLiteral("arrow_forward"), tr("Next set of results"), palette().color(QPalette::WindowText),
                       this)),
      _pageLabel(new QLabel(this)),
      _status(new QLabel(this)),
      _results(new QVBoxLayout)
{
    setWindowTitle(title);
    addTitle(title);
    // Decided once, here; a later resize doesn't change it. An unknown width counts as
    // kNarrowWidth and gets the table, since 600 >= 600, while a width of 480 gets the plain list.
    _showTable = windowDevice(parent).deviceWidth.value_or(kNarrowWidth) >= kNarrowWidth;
    for (const auto& field : _searchFieldMap)
        inputFor(field.first);

    _searchToggle->setObjectName(QStringLiteral("searchElements"));
    _searchToggle->setText(tr("Search Elements"));
    _searchToggle->setCheckable(true);
    _searchToggle->setChecked(true);
    _searchToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Set by hand to match the checked state: the handler that keeps the arrow in step is
    // connected only below.
    _searchToggle->setArrowType(Qt::DownArrow);
    // The heading of the section it folds, in the dialog's words' colour.
    _searchToggle->setAutoRaise(true);
    QPalette heading = _searchToggle->palette();
    heading.setColor(QPalette::ButtonText, heading.color(QPalette::WindowText));
    _searchToggle->setPalette(heading);
    connect(_searchToggle, &QToolButton::toggled, this, [this](bool expanded) {
        _searchForm->setVisible(expanded);
        _searchToggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    });
    body()->addWidget(_searchToggle);
    _searchRows->setContentsMargins(8, 0, 8, 0);
    body()->addWidget(_searchForm);

    auto* buttons = new QHBoxLayout;
    _searchButton->setObjectName(QStringLiteral("search"));
    QPushButton* cancel = DialogFrame::colouredButton(tr("Cancel"), kDeepOrange, this);
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(_searchButton);
    buttons->addWidget(cancel);
    buttons->addStretch();
    _previous->setObjectName(QStringLiteral("previous"));
    _next->setObjectName(QStringLiteral("next"));
    _pageLabel->setObjectName(QStringLiteral("page"));
    buttons->addWidget(_previous);
    buttons->addWidget(_pageLabel);
    buttons->addWidget(_next);
    body()->addLayout(buttons);

    auto* hint = new QLabel(message, this);
    hint->setObjectName(QStringLiteral("message"));
    body()->addWidget(hint);
    _status->setObjectName(QStringLiteral("status"));
    _status->hide();
    body()->addWidget(_status);
    // The rows take the room; without rows the content stays at the top.
    body()->addLayout(_results, 100);
    body()->addStretch(1);

    connect(_searchButton, &QPushButton::clicked, this, &RestDialog::search);
    connect(cancel, &QPushButton::clicked, this, [this] {
        _picked = std::string(kNoUserActionIsSelected);
        reject();
    });
    connect(_previous, &QToolButton::clicked, this, [this] { turnPage(-1); });
    connect(_next, &QToolButton::clicked, this, [this] { turnPage(1); });

    // A first form from the given map, so that the user can search before the field names are in;
    // fieldNamesRead builds it again.
    buildSearchForm();
    // Nothing is fetched yet, so this disables both arrows and shows the first page's number.
    updatePaging();
    resize(_showTable ? 900 : 420, 640);
    // This call doesn't set _busy, so it holds up no search.
    _search.call<FieldLabels>([](Session& session, LookupSearch& search) { return search.fieldNames(localData(session)); },
                              this, [this](FieldLabels names) { fieldNamesRead(std::move(names)); });
}

// Takes the first kShownSearchFields names for rows of their own. Of 10 different names 4 get a
// row and 6 go to the drop-down; of 2 names both get a row and no drop-down is drawn. Without
// names _searchFields stays empty and the form keeps the inputs of _searchFieldMap.
void RestDialog::fieldNamesRead(FieldLabels fieldNames)
{
    _fieldNames = std::move(fieldNames);
    _searchFields.assign(_fieldNames.begin(),
                         _fieldNames.begin() + std::min<std::ptrdiff_t>(kShownSearchFields, _fieldNames.size()));
    buildSearchForm();
}

// Finds the entry by name or appends an empty one, so a name has one entry and its value and
// condition outlive the row that shows them. The reference holds only until the next new name:
// appending may move the elements of _inputs.
RestDialog::SearchInput& RestDialog::inputFor(const std::string& fieldName)
{
    for (SearchInput& input : _inputs)
        if (input.fieldName == fieldName)
            return input;
    return _inputs.emplace_back(SearchInput{fieldName, "", ""});
}

// Draws the rows afresh and fills them from _inputs, so it can be called again at any time without
// losing what was typed. Rows from _searchFieldMap get neither a condition nor a camera, and no
// drop-down follows them.
void RestDialog::buildSearchForm()
{
    clearLayout(*_searchRows);
    if (_searchFields.empty()) {
        for (const auto& [name, label] : _searchFieldMap)
            addInputRow(inputFor(name), label, false);
        return;
    }
    for (const auto& [name, label] : _searchFields)
        addInputRow(inputFor(name), label, true);
    addOtherFieldsChoice();
}

void RestDialog::addInputRow(SearchInput& input, const std::string& label, bool withCondition)
{
    auto* row = new QWidget(_searchForm);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const QString name = QString::fromStdString(input.fieldName);
    // A copy for the handlers below, which look the entry up again on each change: `input` itself
    // may be moved by an entry added later.
    const std::string fieldName = input.fieldName;
    if (withCondition) {
        auto* condition = new QComboBox(row);
        condition->setObjectName(QStringLiteral("condition-") + name);
        for (const auto& [code, shown] : SearchCriteria::getSearchCriteriaSelectItems())
            condition->addItem(QString::fromStdString(shown), QString::fromStdString(code));
        // findData gives -1 for a code that isn't in the list, and max turns that into 0, the
        // first condition. The signal is connected afterwards, so restoring the choice doesn't
        // write to _inputs.
        condition->setCurrentIndex(std::max(0, condition->findData(QString::fromStdString(input.condition))));
        connect(condition, &QComboBox::currentIndexChanged, this, [this, condition, fieldName] {
            inputFor(fieldName).condition = condition->currentData().toString().toStdString();
        });
        line->addWidget(condition);
    }
    auto* value = new QLineEdit(QString::fromStdString(input.value), row);
    value->setObjectName(QStringLiteral("value-") + name);
    value->setPlaceholderText(QString::fromStdString(label));
    // textChanged, unlike textEdited, also reports text set by code, so a scanned value reaches
    // _inputs the same way as a typed one.
    connect(value, &QLineEdit::textChanged, this,
            [this, fieldName](const QString& text) { inputFor(fieldName).value = text.toStdString(); });
    line->addWidget(value, 1);
    if (withCondition) {
        QToolButton* camera = iconButton(QStringLiteral("camera_alt"), tr("Scan"), palette().color(QPalette::WindowText), row);
        // Button and editor are both children of `row`, so they are deleted together and the
        // captured `value` doesn't outlive its editor.
        connectScanner(_screens, *camera, *value, [value](const QString& scanned) { value->setText(scanned); });
        line->addWidget(camera);
    }
    _searchRows->addWidget(row);
}

// Offers the fields that have no row yet. An item shows the label cut to 30 characters but carries
// the full field name as its data, which is what the handler works with.
void RestDialog::addOtherFieldsChoice()
{
    auto* others = new QComboBox(_searchForm);
    others->setObjectName(QStringLiteral("otherFields"));
    others->setPlaceholderText(tr(kOtherFields));
    for (const auto& [name, label] : _fieldNames) {
        const bool shown = std::any_of(_searchFields.begin(), _searchFields.end(),
                                       [&](const auto& field) { return field.first == name; });
        if (!shown)
            others->addItem(cut(label, kOtherFieldLabelLength), QString::fromStdString(name));
    }
    // Every field has its row already, so there is nothing to choose.
    if (others->count() == 0) {
        delete others;
        return;
    }
    // With no current item the combo box shows its placeholder.
    others->setCurrentIndex(-1);
    connect(others, &QComboBox::activated, this, [this, others](int index) {
        const std::string name = others->itemData(index).toString().toStdString();
        // The new row is labelled from the field name, or with the name itself when
        // getCapitalWords gives nothing; the label in the drop-down isn't used for it.
        _searchFields.emplace_back(name, getCapitalWords(name).value_or(name));
        // The choice replaces the form the drop-down belongs to.
        QMetaObject::invokeMethod(this, &RestDialog::buildSearchForm, Qt::QueuedConnection);
    });
    _searchRows->addWidget(others);
}

// A new search starts again at the first page; its rows take the keyboard.
void RestDialog::search()
{
    if (_busy)
        return;
    // Set only after the busy check: a press of Search while a page is being turned must not make
    // that page take the focus as a search's rows do.
    _rowsTakeFocus = true;
    _pageNo = 0;
    std::vector<LookupInput> inputs;
    // Sends every entry, also those without a value and those whose rows a later form no longer
    // shows. They are copied because the worker uses them while the user may go on typing.
    for (const SearchInput& input : _inputs)
        inputs.push_back({input.fieldName, input.value, input.condition});
    fetch([inputs = std::move(inputs)](Session& session, LookupSearch& search) {
        return search.search(LookupReads::of(session), inputs, 0);
    });
}

// _pageNo counts from 0 and doesn't go below it: at 0 a step of -1 stays at 0. Only the number is
// sent, so inputs changed since the last search have no effect until Search is pressed again.
void RestDialog::turnPage(int step)
{
    if (_busy)
        return;
    _pageNo = std::max(0, _pageNo + step);
    fetch([pageNo = _pageNo](Session& session, LookupSearch& search) {
        return search.page(LookupReads::of(session), pageNo);
    });
}

// Callers check _busy and set _pageNo first. As showPage alone clears _busy, one fetch at most is
// under way, and a page that arrives belongs to the current _pageNo.
void RestDialog::fetch(std::function<LookupPage(Session&, LookupSearch&)> work)
{
    // Has to be set before updatePaging, which then changes the label and leaves the arrows alone.
    _busy = true;
    _status->setText(tr("Fetching list of values..."));
    _status->show();
    updatePaging();
    _search.call<LookupPage>(std::move(work), this, [this](LookupPage page) { showPage(std::move(page)); });
}

void RestDialog::showPage(LookupPage page)
{
    _busy = false;
    _fetched = true;
    _page = std::move(page);
    // Folds the search form through the toggled handler and leaves its room to the rows. If the
    // focus was in the form, hiding it moves the focus, so this comes before placeFocusAfterFetch
    // looks where the focus is.
    _searchToggle->setChecked(false);
    _status->hide();
    // An error arrives as a row with an "error" member: {"error": "Timeout"} shows Timeout, and a
    // value that is no string shows as its JSON text. Of several errors the last one stays. Rows
    // that are no array count as none.
    for (const Json& row : _page.rows.is_array() ? _page.rows : Json::array()) {
        if (row.is_object() && row.contains("error")) {
            _status->setText(QString::fromStdString(row["error"].is_string() ? row["error"].get<std::string>()
                                                                              : row["error"].dump()));
            _status->show();
        }
    }
    showRows();
    // Comes after _busy is cleared, or the arrows would not be updated, and before the focus is
    // placed, because an arrow disabled here can't keep it.
    updatePaging();
    placeFocusAfterFetch();
}

// The rows of a new search take the keyboard, the first one current, so that Return or
// Space picks it and the arrow keys move along them. A page turned keeps the focus on the
// arrow that turned it while that arrow can turn again; without rows Search takes it.
void RestDialog::placeFocusAfterFetch()
{
    // Read and reset in one step, so that the next page turned isn't taken for a new search.
    const bool fromSearch = std::exchange(_rowsTakeFocus, false);
    QWidget* focused = QApplication::focusWidget();
    // Focus outside the dialog, or on a hidden or disabled widget, doesn't count as kept.
    const bool kept = focused && isAncestorOf(focused) && focused->isVisible() && focused->isEnabled();
    if (_rowsView && _rowsView->model() && _rowsView->model()->rowCount() > 0 && (fromSearch || !kept)) {
        // A current row is left as it is. Otherwise the first row becomes current, at column 1 in
        // the table and at the only column, 0, in the list.
        if (!_rowsView->currentIndex().isValid())
            _rowsView->setCurrentIndex(_rowsView->model()->index(0, _rowsView == _rowsTable ? 1 : 0));
        _rowsView->setFocus(Qt::OtherFocusReason);
    } else if (!kept) {
        _searchButton->setFocus(Qt::OtherFocusReason);
    }
}

void RestDialog::showRows()
{
    clearLayout(*_results);
    // The old view has left the layout, so nothing may reach it through these. On an empty page
    // both stay null, which the focus and pick code allows for.
    _rowsView = nullptr;
    _rowsTable = nullptr;
    if (_page.entries.empty())
        return;
    // The table needs both the wide window and an entity definition; otherwise each entry is shown
    // as its text in a list.
    if (_showTable && _page.entityDefinition) {
        auto rows = std::make_shared<std::vector<Json>>();
        for (const auto& entry : _page.entries)
            rows->push_back(entry.first);
        QorvaneTableOptions options;
        // The Select buttons are for the mouse: the keyboard picks on the rows themselves.
        options.actionWidget = [this](int rowIndex, const Json&) -> QWidget* {
            QToolButton* select = iconButton(QStringLiteral("check_circle"), tr("Select"),
                                             palette().color(QPalette::Text), nullptr);
            select->setObjectName(QStringLiteral("select"));
            // On the rows' own colour, the current row's highlight around it.
            select->setBackgroundRole(QPalette::Base);
            select->setAutoFillBackground(true);
            // rowIndex is taken as a position in _page.entries, the order in which `rows` was
            // filled, so it isn't mapped as a shown row is.
            connect(select, &QToolButton::clicked, this,
                    [this, rowIndex] { pick(_page.entries[std::size_t(rowIndex)].first); });
            return select;
        };
        options.device = windowDevice(this);
        auto* table = new QorvaneTable(_appInstance, _page.entityDefinition, std::move(rows),
                                       QorvaneTableType::popUp, std::move(options), this);
        table->setObjectName(QStringLiteral("rows"));
        _rowsView = _rowsTable = table->dataView();
        // A click on a value picks its row, as the words above the rows say.
        connect(_rowsView, &QAbstractItemView::clicked, this, &RestDialog::pickShownRow);
        _rowsView->installEventFilter(this);
        _results->addWidget(table);
        return;
    }
    QStringList texts;
    for (const auto& entry : _page.entries)
        texts << QString::fromStdString(entry.second);
    auto* list = new QListView(this);
    list->setObjectName(QStringLiteral("rowTexts"));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSpacing(4);
    // A view doesn't own the model set on it; as the list's child the model is deleted with it.
    list->setModel(new QStringListModel(texts, list));
    _rowsView = list;
    connect(list, &QListView::clicked, this, &RestDialog::pickShownRow);
    list->installEventFilter(this);
    _results->addWidget(list);
}

// The row of the page that a shown row of the rows view is: the table may filter them.
void RestDialog::pickShownRow(const QModelIndex& index)
{
    if (!index.isValid() || !_rowsView)
        return;
    std::size_t row = std::size_t(index.row());
    if (_rowsView == _rowsTable) {
        const auto* model = qobject_cast<const TableRowsModel*>(_rowsTable->model());
        if (!model || row >= model->shownRowIndexes().size())
            return;
        // If the filter leaves rows 2 and 5 of the page, the second shown row, index 1, maps to 5
        // and picks entries[5].
        row = std::size_t(model->shownRowIndexes()[row]);
    }
    if (row < _page.entries.size())
        pick(_page.entries[row].first);
}

// Return, Enter or Space on a row picks it.
bool RestDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _rowsView && event->type() == QEvent::KeyPress && isActivationKey(*static_cast<QKeyEvent*>(event))) {
        pickShownRow(_rowsView->currentIndex());
        // The key press ends here, also when no row is current, so that neither the view nor a
        // default button of the dialog acts on it.
        return true;
    }
    return DialogFrame::eventFilter(watched, event);
}

void RestDialog::updatePaging()
{
    // Comes before the busy check, so the number of the page asked for shows while it is still
    // being fetched. _pageNo 0 reads as Page 1.
    _pageLabel->setText(tr("Page %1").arg(_pageNo + 1));
    const bool haveRows = _fetched && _page.rows.is_array() && !_page.rows.empty();
    // While a page is fetched the buttons stay as they are, the focus with them; a press
    // then does nothing.
    if (_busy)
        return;
    _next->setEnabled(haveRows);
    // With 20 rows at _pageNo 0 only Next is enabled; at _pageNo 1 both arrows are.
    _previous->setEnabled(_fetched && _page.rows.is_array() && _page.rows.size() >= 2 && _pageNo > 0);
}

void RestDialog::pick(const Json& row)
{
    if (!isVisible())
        return;  // picked already: the second click of a double click finds the dialog closed
    // Copied before accept() ends the dialog's event loop, since the caller reads pickedValue()
    // right after it.
    _picked = row;
    accept();
}

// Blocks until the dialog closes. The dialog lives on the stack, so the result is a copy taken
// before it goes; it is either a row or the no-selection text, and the caller has to tell them
// apart.
Json showRestMessage(const ScreenContext& screens, std::optional<AppInstance> appInstance, QWidget* parent,
                     std::optional<MenuFormField> menuFormField, std::optional<EntityType> entityType,
                     std::optional<std::string> entityPath,
                     std::vector<std::pair<std::string, std::string>> searchFieldMap, const QString& title)
{
    RestDialog dialog(screens, title, QStringLiteral("Click on the value to select it"), std::move(searchFieldMap),
                      {.appInstance = std::move(appInstance),
                       .menuFormField = std::move(menuFormField),
                       .entityPath = std::move(entityPath),
                       .entityType = entityType},
                      parent);
    dialog.exec();
    return dialog.pickedValue();
}

}  // namespace plexar
