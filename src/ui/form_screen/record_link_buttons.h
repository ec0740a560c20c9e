#pragma once
// The record links of one cell: the core decides the parts (link buttons, upload rows,
// panels of loaded child collections) on the worker, from the record's documents found
// there by their number, and the widget draws them. A link
// button runs its press on the worker and shows what came of it: the rows of the child
// document it fetched in the line table, a green message, or the orange error. A press
// that yields nothing says so. A collection's panel leads each row with its menu and can
// open the rows in a separate screen.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/form_links/record_link_place.h"
#include "core/form_model/show_form_cubit.h"
#include "ui/common/screen_context.h"
#include "ui/common/worker_owned.h"

class QPushButton;
class QVBoxLayout;

namespace plexar {

class QorvaneTable;
class ScreenLinkNavigator;

// What came of one press, as the window shows it.
struct LinkPressOutcome {
    ShowFormStateKind kind = ShowFormStateKind::initial;
    std::string message;              // the green message or the error
    std::optional<Json> childRows{};  // the rows of the child document under the link
};

class RecordLinkButtons final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNothingToShow = "This link has nothing to show";

    // `findDocuments` finds, on the worker, the documents `place` names.
    RecordLinkButtons(const ScreenContext& screens, RecordLinkPlace place, FindViewDocuments findDocuments,
                      std::string key, Json value, QWidget* parent = nullptr);

    QList<QPushButton*> linkButtons() const;
    QorvaneTable* childTable() const { return _childTable; }

signals:
    void pressCompleted(const QString& message);
    // The parts (and with them the Tab stops) were drawn anew.
    void partsShown();

private:
    // Runs `work` on the worker in the links' context, made there from their documents, and
    // hands its result to `onResult` here; nothing runs once the documents are forgotten.
    template <class T>
    void inContext(std::function<T(Session&, const RecordLinkContext&)> work, std::function<void(T)> onResult);
    void requestParts();
    void showParts(const LinkParts& parts);
    QWidget* partWidget(const LinkPart& part);
    void press(const FormButtonElement::Link& link);
    // The collection's rows in a dialog of their own, without row actions.
    void openSeparateScreen(const CollectionPanel& panel);
    // A row of a collection's panel, led by its menu; a choice runs on the worker and the
    // parts are drawn again from the changed collection.
    QWidget* collectionRow(const CollectionPanel& panel, std::size_t index, QWidget* box);
    void chooseRowAction(const std::string& collectionKey, const Json& values, FormAction action);
    void showOutcome(const LinkPressOutcome& outcome);

    ScreenContext _screens;
    RecordLinkPlace _place;
    FindViewDocuments _findDocuments;
    // The documents of the separate screens opened here, one drawing each; made and used on
    // the worker.
    WorkerOwned<ViewDocuments> _separateScreens;
    std::string _key;
    Json _value;
    std::shared_ptr<ScreenLinkNavigator> _navigator;
    QWidget* _parts = nullptr;
    QVBoxLayout* _layout;
    QorvaneTable* _childTable = nullptr;
};

}  // namespace plexar
