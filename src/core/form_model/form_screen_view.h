#pragma once
// Everything the record form screen draws for one state of its form, made on the core
// worker from the live document: the tabs with their bodies, the sections and cells of a
// one-record body, the rows of a many-row body, the title and the edit permission. The
// screen receives it as a value; it names the live documents by number (ViewDocuments),
// and hands the numbers back to the worker with the user's edits. The tabs and the title
// come from the form screen's page.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form/form_header_snapshot.h"
#include "form_model/form_section_layout.h"
#include "form_model/line_table_layout.h"
#include "form_model/tab_rows.h"
#include "form_model/view_documents.h"
#include "util/device_details.h"

namespace plexar {

class Session;

struct FormTabView {
    FormTabTitle title{};
    std::string label{};                  // the capitalised name
    TabBodyKind body = TabBodyKind::noElements;
    std::string text{};                   // the no-elements text, or why the load failed
    bool takesFirstLine = false;          // lines without rows: "Add New Entity" adds the first
    bool pending = false;                 // a child tab waiting for its header to be saved
    bool loadFailed = false;              // a child tab whose load failed: it waits too
    bool failed = false;                  // the body could not be built
    std::vector<SectionLayout> sections{};  // one-record bodies and read-only pages
    std::vector<Json> rows{};               // many-row bodies
    LineTableLayout lines{};                // many-row bodies: the rows' line documents as drawn
    LineTableLayout recordSteps{};          // one-record bodies: the record as its step form walks it
    bool startsInStepForm = false;          // one-record bodies: shown first as the step form
    FormHeaderSnapshot document{};          // what the tab shows, as it was drawn
    DocumentId documents = kNoDocument;     // where its edits go, found on the worker
};

struct FormScreenView {
    std::vector<FormTabView> tabs;
    std::string docTitle;
    bool allowEdit = false;
    // The record is not made yet: its lines show the keys they take from it (an order's
    // company) as it holds them when they are drawn.
    bool recordIsNew = false;
};

struct FormScreenViewRequest {
    FormHeaderPtr form{};              // the live document of the form
    std::shared_ptr<PageState> page{};          // the form screen's own: both required
    std::shared_ptr<OpenForms> openForms{};
    FormHeaderSnapshot pinnedFrom{};   // the document handed to the screen, when any
    std::vector<FormTabTitle> currentTitles{};
    bool isCloud = false;
    bool headerPending = false;
    std::optional<AppInstance> appInstance{};
    std::shared_ptr<const MenuPath> menuPath{};
    DeviceDetails device{};
    bool refreshed = false;            // drawn because the form came back refreshed
};

// The view is a drawing of `documents`: they number the documents its tabs and rows edit.
FormScreenView buildFormScreenView(Session& session, const FormScreenViewRequest& request, ViewDocuments& documents);

}  // namespace plexar
