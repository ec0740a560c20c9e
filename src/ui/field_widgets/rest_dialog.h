#pragma once
// The list-of-values dialog: the user narrows the rows of a lookup entity with search
// inputs (a condition and a value each), pages through them 20 at a time and picks one.
// It never searches on its own: the first rows come with the first "Search". Every
// search and page change runs on the core worker; the rows come back as a page.
//
// A click on a row's value, or Return, Enter or Space on the row, picks the row (in a wide
// window also a click on its Select button). The rows of a search take the keyboard. It closes with the picked row, or with the text "NoUserActionIsSelected" when
// the user cancels or closes it otherwise.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/definition/app_instance.h"
#include "core/definition/menu_form_field.h"
#include "core/lookup/lookup_search.h"
#include "core/util/enums.h"
#include "core/util/json.h"
#include "ui/common/screen_context.h"
#include "ui/common/worker_owned.h"
#include "ui/dialogs/dialog_frame.h"

class QAbstractItemView;
class QComboBox;
class QModelIndex;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace plexar {

class RestDialog final : public DialogFrame {
    Q_OBJECT
public:
    static constexpr const char* kOtherFields = "Other Fields";
    static constexpr int kShownSearchFields = 4;
    static constexpr int kOtherFieldLabelLength = 30;
    static constexpr double kNarrowWidth = 600;

    // `searchFieldMap` (name -> label) gives the inputs shown until the lookup entity's
    // own fields are known.
    RestDialog(const ScreenContext& screens, const QString& title, const QString& message, FieldLabels searchFieldMap,
               LookupDialogInput input, QWidget* parent = nullptr);

    Json pickedValue() const { return _picked; }
    int pageNo() const { return _pageNo; }
    bool showsTable() const { return _showTable; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SearchInput {
        std::string fieldName;
        std::string value;
        std::string condition;
    };

    void fieldNamesRead(FieldLabels fieldNames);
    void buildSearchForm();
    void addInputRow(SearchInput& input, const std::string& label, bool withCondition);
    SearchInput& inputFor(const std::string& fieldName);
    void addOtherFieldsChoice();
    void search();
    void turnPage(int step);
    void fetch(std::function<LookupPage(Session&, LookupSearch&)> work);
    void showPage(LookupPage page);
    void showRows();
    void placeFocusAfterFetch();
    void pickShownRow(const QModelIndex& index);
    void updatePaging();
    void pick(const Json& row);

    ScreenContext _screens;
    std::optional<AppInstance> _appInstance;
    WorkerOwned<LookupSearch> _search;  // made and used on the worker
    FieldLabels _searchFieldMap;
    FieldLabels _fieldNames;
    FieldLabels _searchFields;
    std::vector<SearchInput> _inputs;  // every input ever shown, in creation order
    LookupPage _page;
    bool _fetched = false;
    int _pageNo = 0;
    bool _showTable = true;
    bool _busy = false;
    bool _rowsTakeFocus = false;  // the page fetched is a new search's
    Json _picked;

    QToolButton* _searchToggle;
    QWidget* _searchForm;
    QVBoxLayout* _searchRows;
    QPushButton* _searchButton;
    QToolButton* _previous;
    QToolButton* _next;
    QLabel* _pageLabel;
    QLabel* _status;
    QVBoxLayout* _results;
    QAbstractItemView* _rowsView = nullptr;  // the rows shown, in the table or the list
    QAbstractItemView* _rowsTable = nullptr;  // the same when it is the table's
};

// The list-of-values dialog, searching on the worker of `screens`: the picked row, or the text
// "NoUserActionIsSelected". `searchFieldMap` (name -> label) gives its first inputs.
Json showRestMessage(const ScreenContext& screens, std::optional<AppInstance> appInstance, QWidget* parent,
                     std::optional<MenuFormField> menuFormField, std::optional<EntityType> entityType,
                     std::optional<std::string> entityPath, std::vector<std::pair<std::string, std::string>> searchFieldMap,
                     const QString& title);

}  // namespace plexar
