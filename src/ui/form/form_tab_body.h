#pragma once
// The body of one form tab, drawn from what the core worker made of it: the sections of a
// one-record body or read-only page, the rows of a many-row body in the data table, the
// pending card of a child tab that waits for its header, or the no-elements text. The
// message bar lies at the bottom. Field edits go to the tab's live document on the worker;
// the record links of a cell press on the worker too.
#include <QWidget>

#include "core/form_links/link_parts.h"
#include "core/form_model/form_screen_view.h"

namespace plexar {

class CoreWorker;
class FormMessageBar;
class FormSectionView;
class QorvaneTable;

class FormTabBody final : public QWidget {
    Q_OBJECT
public:
    // `form` is the live document of the whole form (the top of the tree).
    FormTabBody(CoreWorker& worker, const FormTabView& tab, FormHeaderPtr form,
                const std::optional<AppInstance>& appInstance, std::shared_ptr<MenuPath> menuPath,
                const DeviceDetails& device, QWidget* parent = nullptr);

    QList<FormSectionView*> sections() const;
    QorvaneTable* table() const { return _table; }
    FormMessageBar* messageBar() const { return _messageBar; }

private:
    QWidget* sectionList(CoreWorker& worker, const FormTabView& tab, FormHeaderPtr form, RecordLinkContext links);

    DeviceDetails _device;
    QorvaneTable* _table = nullptr;
    FormMessageBar* _messageBar = nullptr;
};

}  // namespace plexar
