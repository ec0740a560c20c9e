#pragma once
// The screen of one open record: an app bar with the record's title, the save button,
// the expand/fold button and the form menu, over a body that follows the form's state
// machine: a spinner while it loads, a status card when it fails, else the tabbed form.
// The state machine, the documents and the form commands live on the core worker; the
// screen draws what the worker made of each state and sends the user's actions back.
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "core/form/form_header_snapshot.h"
#include "core/form/form_header_state.h"
#include "core/form_model/form_screen_view.h"
#include "core/navigation/form_link_request.h"
#include "ui/common/asks_before_closing.h"
#include "ui/common/screen_context.h"
#include "ui/form_screen/form_place.h"

class QLabel;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace plexar {

class FormHeaderBlocSignals;
class FormMenu;
class FormTabBody;
struct FormWorkerSide;

class EntityFormScreen final : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    struct Options {
        bool embedded = false;          // inside a dialog: no app bar of its own
        bool isCloud = false;
        FormHeaderSnapshot formHeader{};      // a document handed in by the caller: the one pinned
        std::optional<double> deviceWidth{};  // the window's, when not given
    };

    // Opens the record of `request` and starts its first event on the worker.
    EntityFormScreen(const ScreenContext& screens, const FormOpenRequest& request, Options options,
                     QWidget* parent = nullptr);
    ~EntityFormScreen() override;

    QString docTitle() const;
    QTabWidget* tabs() const { return _tabs; }
    QWidget* body() const;
    QToolButton* saveButton() const { return _save; }
    QToolButton* expandButton() const { return _expand; }
    FormMenu* menu() const { return _menu; }
    const FormScreenView& view() const { return _view; }
    // Finds the documents the view's numbers name; call it on the worker only.
    FindViewDocuments documentFinder() const;
    FormHeaderStateKind stateKind() const { return _stateKind; }
    // The document handed in by the caller; once pinned, it carries the form's tab titles.
    const FormHeaderSnapshot& handedInDocument() const { return _options.formHeader; }

    void saveForm();
    void completeFormFunction(FormAction action);
    void refreshScreen();
    void toggleExpandAll();
    void pinToDock();
    // Asks the user whether to discard what they changed since the record was loaded or
    // saved last, when they changed anything; the field typed last counts. "Keep Editing"
    // gives the focus back to the control of the record that had it last. Asked again
    // while the question is open, it answers false at once.
    void askBeforeClosing(std::function<void(bool mayClose)> answer) override;

signals:
    // A save of the record went through; `record` is its data as the form holds it now.
    void recordSaved(const plexar::Json& record);

private:
    void onState(const FormHeaderState& state);
    void showPage(QWidget* page);
    void buildView();
    void showView(FormScreenView view);
    // The lines tab at `tabIndex` of a record not made yet, just chosen, drawn anew.
    void drawLinesAnew(int tabIndex);
    // A tab's lines or record show the view last chosen in the tab, and keep the next choice.
    void keepTabView(FormTabBody& body, const std::string& tabName);
    void reportOutcome(const FormHeaderState& state);
    // Takes where the user is, before the focus leaves the field typed last, for the drawing
    // of the save it may start.
    void takePlace();
    // Keeps that place for the drawing of a finished save, with the cell to mend it tells of.
    void keepPlace(const FormHeaderState& state);
    void onWorker(std::function<void(FormWorkerSide&)> job);
    double deviceWidth() const;
    DeviceDetails device() const;

    ScreenContext _screens;
    FormOpenRequest _request;
    Options _options;
    std::shared_ptr<FormWorkerSide> _side;
    FormHeaderBlocSignals* _signals;
    QLabel* _title = nullptr;
    QToolButton* _save;
    QToolButton* _expand;
    FormMenu* _menu;
    QStackedWidget* _pages;
    QTabWidget* _tabs = nullptr;
    QWidget* _progress = nullptr;
    FormScreenView _view;
    std::vector<FormTabTitle> _tabTitles;
    FormHeaderStateKind _stateKind = FormHeaderStateKind::initial;
    std::uint64_t _generation = 0;  // a view made for an older state is not shown
    bool _expanded = false;
    std::optional<int> _tabToShowAgain;  // the tab "Expand All" was chosen on, while the record loads again
    QPointer<QWidget> _focusedLast;  // the control of the record that had the focus last
    bool _asking = false;            // the unsaved-changes question is on its way or open
    std::map<std::string, FormDisplayType> _tabViews;  // by tab name, as the user chose them
    std::optional<FormPlace> _placeOfSave;     // where the user was when they started a save
    std::optional<FormPlace> _placeAfterSave;  // where the drawing of a finished save puts the user
    std::optional<LinePlace> _cellToMend;      // and the refused line's cell it puts the focus on
};

}  // namespace plexar
