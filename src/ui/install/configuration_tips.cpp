/*
 * Shows a modal dialog with a ring, a progress bar and changing messages, and makes the callback
 * through which a load on the core worker moves that bar. The two functions are tied by the bar's
 * object name alone, so it must be the same in both.
 */
#include "ui/install/configuration_tips.h"

#include <QDialog>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "core/util/device_details.h"
#include "ui/common/on_screen.h"
#include "ui/common/progress_ring.h"
#include "ui/shell/animated_message.h"
#include "ui/shell/configuration_load_messages.h"

namespace plexar {

QDialog* showConfigurationTips(QWidget* context, const ColorScheme& scheme)
{
    QWidget* window = context->window();
    auto* tips = new QDialog(window);
    tips->setAttribute(Qt::WA_DeleteOnClose);
    tips->setWindowTitle(QObject::tr("Installing"));
    tips->setModal(true);
    // Leaves 40 pixels of the window free: a window 500 wide gives 460, one 800 wide gives 560.
    tips->setMinimumWidth(std::min(560, window->width() - 40));
    auto* layout = new QVBoxLayout(tips);
    layout->setContentsMargins(24, 24, 24, 24);
    const DeviceDetails device = DeviceDetails::forWindow(window->width(), window->height());
    layout->addWidget(new ProgressRing(QColor::fromRgba(scheme.icon)), 0, Qt::AlignHCenter);
    auto* progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("configurationProgress"));
    progress->setRange(0, 100);
    progress->setValue(0);
    layout->addWidget(progress);
    layout->addWidget(new AnimatedMessage(configurationLoadMessages(), 160, device), 1);
    tips->open();
    return tips;
}

HomeScreenService::ProgressReport configurationProgressOf(QDialog* tips)
{
    // The bar is looked up here, before the load starts, and held weakly, as the dialog may be
    // deleted during the load.
    const QPointer<QProgressBar> bar =
        tips ? tips->findChild<QProgressBar*>(QStringLiteral("configurationProgress")) : nullptr;
    return [bar](double percent) {
        // Rounded to whole steps: 41.6 shows as 42. QProgressBar ignores a value outside 0 to 100.
        runOnScreen(bar, [percent](QProgressBar& shown) { shown.setValue(qRound(percent)); });
    };
}

}  // namespace plexar
