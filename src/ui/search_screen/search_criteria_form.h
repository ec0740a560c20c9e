#pragma once
// The criteria of an entity's search screen, drawn from the core's element list: text
// criteria with their condition selectors, selects of cached lists and switches, in
// collapsible sections (only the first one open), then "Per Page" and "Result Display
// Type". The fields flow in rows of boxes 450 wide above 600, and fill one column at 600
// or less. Without any criterion a wide form shows why instead; an entity without fields
// or element names shows its error message.
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/search/search_form_elements.h"
#include "ui/common/screen_context.h"

class QLabel;
class QLineEdit;

namespace plexar {

class FieldEditSink;
class GenericFormField;

class SearchCriteriaForm final : public QWidget {
    Q_OBJECT
public:
    // `sink` takes the criteria's edits: typed texts for the search form, conditions for
    // the criteria form. `docTitle` names the entity in the "No fields found" card;
    // `perPage` and `displayType` are the settings the fields start from. The fields are
    // built with `screens`.
    SearchCriteriaForm(const ScreenContext& screens, const SearchFormView& form, const QString& docTitle,
                       std::shared_ptr<FieldEditSink> sink, std::int64_t perPage,
                       SearchResultDisplayType displayType, QWidget* parent = nullptr);

    // What each criterion holds: the typed text, the picked key, "1" for a switch that is on.
    std::map<std::string, std::string> values() const;
    // Shows the check of every criterion below it; true when all pass.
    bool validate();
    // Empties the typed texts and picks; conditions and switches stay.
    void clearTexts();

    GenericFormField* criterion(const std::string& name) const;
    // The text input of a text criterion; none for other kinds.
    QLineEdit* textInput(const std::string& name) const;
    QLineEdit* perPageField() const { return _perPage; }
    GenericFormField* displayTypeField() const { return _displayType; }
    // The card shown by a wide form without criteria; none when there are criteria.
    QLabel* noFieldsCard() const { return _noFields; }

    void fitToWidth(int width);

signals:
    void displayTypePicked(const QString& key);

private:
    void addSection(const SearchSectionView& section, bool open, const std::string& formName,
                    const std::shared_ptr<FieldEditSink>& sink);
    QWidget* addSettings(SearchResultDisplayType displayType);

    ScreenContext _screens;
    std::map<std::string, GenericFormField*> _criteria;
    std::vector<QWidget*> _boxes;
    QLineEdit* _perPage;
    GenericFormField* _displayType = nullptr;
    QWidget* _settings = nullptr;
    QLabel* _noFields = nullptr;
};

}  // namespace plexar
