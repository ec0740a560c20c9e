#pragma once
// The line documents of a many-row tab, kept on the core worker: brought into line with
// the tab's rows before the tab is drawn, and changed through a row's menu.
#include <cstddef>
#include <memory>
#include <functional>
#include <optional>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form_model/form_navigator.h"
#include "session/page_state.h"
#include "session/session_state.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct LineMenuParts;
struct TokenSources;

// One choice from a row menu of a line collection.
struct LineRowChoice {
    FormHeaderPtr tabDocument;     // owner of "items" and of the line documents
    FormHeaderPtr parentDocument{};  // the record owning the tab, when any
    FormTabTitle formTabTitle{};
    std::optional<AppInstance> appInstance{};  // the table's menu acts without one
    std::size_t index = 0;                   // the row's position
    FormAction action = FormAction::add;
    std::optional<Json> row{};  // the values the menu was opened on
    std::shared_ptr<PageState> page{};  // of the form screen showing the tab
};

class LineRows final {
public:
    LineRows() = delete;

    // Rebuilds the tab's line documents from `rows` when the collection's rule asks for it
    // (a rebuild finds the line each row stood for, line_identity.h); otherwise leaves them,
    // and what was typed in them, alone.
    // An added line's id comes from the ids of `tokens`; a line of a new record shows the
    // record's keys it shares, as the record holds them now, unless the user typed them.
    static void prepare(const TokenSources& tokens, const AppInstance* appInstance, FormHeader& tabDocument,
                        Json& rows, const FormHeader* parentDocument);

    // Runs the choice on the row's line document, then `redraw`. A position without a
    // line document does nothing and does not redraw.
    static void choose(const LineMenuParts& parts, const LineRowChoice& choice, FormNavigator& navigator,
                       const std::function<void()>& redraw);

    // Whether the tab is a collection of lines without rows that takes new lines (a record
    // saved without lines): its no-elements text comes with "Add New Entity".
    static bool takesFirstLine(const FormHeader& tabDocument, const FormTabTitle& title);
    // "Add New Entity" on such a tab: its first line is added as a row menu adds one, from
    // the tab's own definition, and the next drawing opens it for typing. Whether it was
    // added; a tab that takes no first line is left alone.
    static bool addFirst(const LineMenuParts& parts, const LineRowChoice& choice, FormNavigator& navigator);
};

}  // namespace plexar
