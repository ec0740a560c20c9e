#pragma once
// The search screen of one entity: the app bar with the entity's name, its search fields
// in collapsible sections (wrapping rows above 600, one column at 600 or less), the page
// size, and the "Search" and "View" buttons. A search runs on the core worker under the
// "Search in Progress..." sheet; rows open the result screen, anything else a message.
// Its menu creates a record, clears the criteria or the cached result, or adds the entity
// to the favourites.
#include <QWidget>
#include <map>
#include <memory>

#include "core/search/search_screen_session.h"
#include "ui/navigation/screen_launchers.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace plexar {

class CoreWorker;

class EntitySearchScreen final : public QWidget {
    Q_OBJECT
public:
    EntitySearchScreen(CoreWorker& worker, SearchScreenRequest request, QWidget* parent = nullptr);

    // The text field of a search field, by name; null when the form has none.
    QLineEdit* field(const std::string& name) const;
    QLineEdit* perPageField() const { return _perPage; }
    QPushButton* searchButton() const { return _search; }
    QPushButton* viewButton() const { return _view; }

    QToolButton* menuButton() const { return _menu; }

    void runSearch(SearchButton button);
    // Runs an entry of the screen's menu and shows what it says.
    void runMenuAction(FormAction action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showForm(const std::vector<SearchSectionView>& sections);
    void fillMenu(const std::vector<SearchMenuEntry>& entries);
    void say(const std::string& text);
    void fitFieldBoxes();

    CoreWorker& _worker;
    SearchScreenRequest _request;
    std::shared_ptr<SearchScreenSession> _session;  // used on the worker only
    QVBoxLayout* _form;
    QLineEdit* _perPage;
    QPushButton* _search;
    QPushButton* _view;
    QToolButton* _menu;
    std::map<std::string, QLineEdit*> _fields;
    std::vector<QWidget*> _fieldBoxes;
};

}  // namespace plexar
