#pragma once
// The search screen of one entity: the app bar with the entity's name, its criteria
// (SearchCriteriaForm), and the "Search" and "View" buttons. A search runs on the core
// worker under the "Search in Progress..." sheet; rows open the result screen, anything
// else a message. Its menu creates a record, clears the criteria or the cached result,
// opens a new chart definition or the entity's menu-path configuration, adds the entity
// to the favourites, or says that the navigate-to button does not exist yet.
#include <QWidget>
#include <memory>

#include "core/search/search_screen_session.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/worker_owned.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QScrollArea;
class QVBoxLayout;

namespace plexar {

class FieldEditSink;
class SearchCriteriaForm;

class EntitySearchScreen final : public QWidget {
    Q_OBJECT
public:
    EntitySearchScreen(const ScreenContext& screens, SearchScreenRequest request, QWidget* parent = nullptr);

    // The text input of a text criterion, by name; null when the form has none.
    QLineEdit* field(const std::string& name) const;
    // The criteria once prepared; null before.
    SearchCriteriaForm* criteriaForm() const { return _criteria; }
    QLineEdit* perPageField() const;
    QPushButton* searchButton() const { return _search; }
    QPushButton* viewButton() const { return _view; }

    QToolButton* menuButton() const { return _menu; }

    void runSearch(SearchButton button);
    // Runs an entry of the screen's menu and shows what it says.
    void runMenuAction(FormAction action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showForm(const SearchFormView& form, std::int64_t perPage, SearchResultDisplayType displayType);
    void fillMenu(const std::vector<SearchMenuEntry>& entries);
    void say(const std::string& text);

    ScreenContext _screens;
    SearchScreenRequest _request;
    WorkerOwned<SearchScreenSession> _session;  // made and used on the worker
    std::shared_ptr<FieldEditSink> _sink;  // the criteria's edits, into the session's documents
    QScrollArea* _formScroll;  // holds the criteria
    QVBoxLayout* _form;
    SearchCriteriaForm* _criteria = nullptr;
    QPushButton* _search;
    QPushButton* _view;
    QToolButton* _menu;
};

}  // namespace plexar
