#pragma once
// The decisions of the record form screen that need no screen: its tab titles, whether
// the record may be edited, the entries of its menu, its title and the key a pinned form
// is kept under.
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "form/form_header.h"
#include "util/enums.h"

namespace plexar {

// Where a tab body lays its message bar: how wide it is and how far it is raised above the
// bar's own distance from the bottom.
struct MessageBarPlacement {
    double width = 0;
    double bottomOffset = 0;

    bool operator==(const MessageBarPlacement&) const = default;
};

class FormScreenRules final {
public:
    FormScreenRules() = delete;

    // The tabs of a loaded document: the pinned titles of `pinnedFrom` when it has any;
    // "Basics", one per child form and "Actions" for a cloud or REST record (rebuilding
    // `pageTitles`, the titles of the form screen's page); else `current`; never empty
    // ("Basics" at least).
    static std::vector<FormTabTitle> tabTitles(const FormHeader* document, bool isCloud,
                                               const FormHeader* pinnedFrom, std::vector<FormTabTitle> current,
                                               std::vector<FormTabTitle>& pageTitles);

    // Whether the user may change the document shown under `screenMenuPath`.
    static bool allowEditOnForm(const FormHeader* document, const MenuPath* screenMenuPath);

    // The form menu's entries in order: the editing ones only when editing is allowed.
    static std::vector<FormAction> menuEntries(bool allowEdit);
    static std::string menuEntryText(FormAction action);

    // The screen's title: the document's name, else the first of the names it carries.
    static std::string docTitle(const FormHeader* document, const MenuPath* screenMenuPath,
                                const std::optional<std::string>& lastDocTitle);

    // The key a form is pinned under, given how many forms are pinned already:
    // "<count + 1>_<name, else entity path, else null>".
    static std::string pinKey(std::size_t pinnedCount, const FormHeader& formHeader);

    // Wide windows (above 600) keep the bar 400 narrower than the window, except under a
    // document shown as a table, where it spans the window raised by 40; narrow windows
    // give it the whole width.
    static MessageBarPlacement messageBarPlacement(double deviceWidth, SearchResultDisplayType display);

    // A one-record tab opens on its step form for a back-end record being created, except
    // on the "Actions" tab; otherwise on the detailed form. A new local configuration
    // record (an instance, a menu path, ...) opens on its detailed form: the columns it
    // needs beyond the required ones (an instance's authorization and its end points)
    // are no steps.
    static bool startsInStepForm(const FormTabTitle& tab, const FormHeader* document);

    // The expand/fold button is offered from this width on.
    static constexpr double kExpandButtonFrom = 600;
};

}  // namespace plexar
