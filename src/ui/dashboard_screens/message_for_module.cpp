/*
 * Reads the boxes on the core worker and lays out one tile for each. Every read takes the same
 * path: load() swaps the content for a spinner, and showBoxes() swaps the spinner for the tiles
 * and emits loaded(). Hiding a box from a tile comes back to hideMessage(), which starts that path
 * again.
 */
#include "ui/dashboard_screens/message_for_module.h"

#include <QVBoxLayout>

#include "core/dashboard/dashboard_messages.h"
#include "core/session/local_data.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/progress_ring.h"
#include "ui/dashboard_screens/generic_message.h"
#include "ui/screen_navigation/flow_layout.h"

namespace plexar {
namespace {

constexpr int kVerticalInset = 16;

}  // namespace

MessageForModule::MessageForModule(const ScreenContext& screens, std::optional<AppInstance> appInstance,
                                   std::optional<ModuleGroupType> moduleGroupType, QWidget* parent)
    : FlowSizedWidget(parent), _screens(screens), _appInstance(std::move(appInstance)),
      _moduleGroupType(moduleGroupType), _body(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("messageStrip"));
    _body->setContentsMargins(0, 0, 0, 0);
    load();
}

// Clears first, so tiles of an earlier read do not stay beside the spinner.
void MessageForModule::load()
{
    clearLayout(*_body);
    _body->addWidget(new ProgressRing(palette().color(QPalette::Highlight)), 0, Qt::AlignHCenter);
    _screens.worker().call<Result<std::vector<MessageBox>>>(
        [instance = _appInstance, type = _moduleGroupType](Session& session) {
            return dashboardMessageBoxes(localData(session), instance, type);
        },
        this,
        [this](Result<std::vector<MessageBox>> boxes) {
            showBoxes(valueOrShownFailure(_screens.look(), this, std::move(boxes)));
        });
}

// Also runs after a failed read, with whatever valueOrShownFailure returns. With no boxes the
// strip stays empty, but loaded() is still emitted.
void MessageForModule::showBoxes(std::vector<MessageBox> boxes)
{
    clearLayout(*_body);
    _boxes = std::move(boxes);
    if (!_boxes.empty()) {
        auto* tiles = new QWidget;
        auto* flow = new FlowLayout(tiles);
        // pixelSize() is -1 for a font set in points, and the side inset is then 14; a font of 16
        // pixels gives 16.
        const int side = font().pixelSize() > 0 ? font().pixelSize() : 14;
        flow->setContentsMargins(side, kVerticalInset, side, kVerticalInset);
        for (const MessageBox& box : _boxes)
            flow->addWidget(new GenericMessage(
                _screens, box, [this](const MessageBox& hidden) { hideMessage(hidden); }, _appInstance));
        _body->addWidget(tiles);
    }
    emit loaded();
}

// The box is copied into the job because the reference may belong to a tile, and load() clears the
// tiles. The strip is read again whether or not the hiding succeeds; a failure is only reported.
void MessageForModule::hideMessage(const MessageBox& messageBox)
{
    _screens.worker().call<Result<>>(
        [messageBox](Session& session) { return hideMessageBox(localData(session), messageBox); }, this,
        [this](Result<> hidden) {
            if (!hidden)
                showFailure(_screens.look(), this, hidden.error());
        });
    load();
}

}  // namespace plexar
