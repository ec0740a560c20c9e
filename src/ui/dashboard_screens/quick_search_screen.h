#pragma once
// Finding a screen by typing a few words: a search field with Search and Clear in the app
// bar, and below it the menu paths found, each opening its search screen or form. Every
// change of the field of four characters or more searches again; typing a command word
// ("cancel", "new", or "close" with "search") empties the field instead.
#include <QWidget>
#include <vector>

#include "core/dashboard/quick_search.h"
#include "ui/common/screen_context.h"

class QLineEdit;
class QStackedLayout;
class QToolButton;

namespace plexar {

class QuickSearchScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNoSearch = "No search conducted";
    static constexpr const char* kNoData = "No data found";
    static constexpr const char* kFailed = "No results found. Try with different criteria ";

    // Each hit opens with the instance found for its own application.
    explicit QuickSearchScreen(const ScreenContext& screens, QWidget* parent = nullptr);

    QLineEdit* field() const { return _field; }
    QToolButton* searchButton() const { return _search; }
    QToolButton* clearButton() const { return _clear; }

signals:
    // A search has ended and its hits, or its text, are shown.
    void searched();

protected:
    // The screen opens to be typed into: its field takes the keyboard when it first shows.
    void showEvent(QShowEvent* event) override;

private:
    void startSearch(const QString& text);
    void showHits(Result<std::vector<QuickSearchHit>> hits);
    void showInitial();
    void openAdvancedSearch();
    void showInBody(QWidget* content);

    ScreenContext _screens;
    QLineEdit* _field;
    QToolButton* _search;
    QToolButton* _clear;
    QStackedLayout* _body;
    bool _shownOnce = false;
};

}  // namespace plexar
