#pragma once
// The body of one form tab, drawn from what the core worker made of it: the sections or
// the step form of a one-record body, the sections of a read-only page, the line
// collection of a many-row body, the pending card of a child tab that waits for its
// header, or the no-elements text, with "Add New Entity" below it on lines that have no
// rows but take new ones. The message bar floats over its lower right. Field
// edits go to the tab's live document on the worker, found there by the tab's number; the
// record links of a cell press on the worker too.
#include <QWidget>

#include "core/form_links/record_link_place.h"
#include "core/form_model/form_screen_view.h"
#include "ui/common/screen_context.h"

class QPushButton;

namespace plexar {

class FormMessageBar;
class FormSectionView;
class FormLinesView;
class SingleRecordView;

class FormTabBody final : public QWidget {
    Q_OBJECT
public:
    // `findDocuments` finds, on the worker, the documents the tab's numbers name.
    FormTabBody(const ScreenContext& screens, const FormTabView& tab, FindViewDocuments findDocuments,
                const std::optional<AppInstance>& appInstance, std::shared_ptr<const MenuPath> menuPath,
                const DeviceDetails& device, QWidget* parent = nullptr);

    QList<FormSectionView*> sections() const;
    FormLinesView* lines() const { return _lines; }
    SingleRecordView* record() const { return _record; }
    // Shows the view of the tab's lines or record the user chose before.
    void showView(FormDisplayType type);
    FormMessageBar* messageBar() const { return _messageBar; }

signals:
    // A row menu of the tab's lines changed its documents: the tab needs drawing again.
    void linesChanged();
    // The step form of the tab's lines asks the form to save.
    void saveRequested();
    // A field's edit emptied the record's other fields: the form is to be refreshed.
    void refreshRequested();
    // The user switched the view of the tab's lines or record.
    void viewChosen(FormDisplayType type);

private:
    // "Add New Entity" of a lines tab without rows: its first line is added on the worker,
    // and the tab is drawn again with it, opened for typing.
    QPushButton* firstLineButton(const ScreenContext& screens, const FormTabView& tab,
                                 const FindViewDocuments& findDocuments, const std::optional<AppInstance>& appInstance);
    QWidget* sectionList(const ScreenContext& screens, const FormTabView& tab, const FindViewDocuments& findDocuments,
                         const RecordLinkPlace& links);

    DeviceDetails _device;
    FormLinesView* _lines = nullptr;
    SingleRecordView* _record = nullptr;
    FormMessageBar* _messageBar = nullptr;
};

}  // namespace plexar
