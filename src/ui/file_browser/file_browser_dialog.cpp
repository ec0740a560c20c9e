/*
 * Wraps the folder browser in a modal dialog under a coloured title bar. A file chosen in the
 * browser is stored in _chosen and closes the dialog, while the cross rejects it and leaves
 * _chosen empty. The static browse() runs the whole exchange and returns what was stored, so its
 * callers need not look at the dialog's result code.
 */
#include "ui/file_browser/file_browser_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_context.h"
#include "ui/file_browser/files_in_folder.h"

namespace plexar {
namespace {

constexpr QSize kDialogSize{640, 560};

QWidget* titleBar(QDialog& dialog, const ColorScheme& scheme)
{
    const QColor text = QColor::fromRgba(scheme.headerText);
    auto* bar = new QFrame(&dialog);
    bar->setObjectName(QStringLiteral("selectFileBar"));
    // The name selector keeps the background and rounding to the bar itself; its labels take just
    // the text colour.
    bar->setStyleSheet(QStringLiteral("#selectFileBar { background: %1; border-radius: 6px; } QLabel { color: %2; }")
                           .arg(QColor::fromRgba(scheme.headerBg).name(), text.name()));
    auto* row = new QHBoxLayout(bar);
    auto* title = new QLabel(QString::fromUtf8(FileBrowserDialog::kTitle), bar);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    row->addWidget(title, 1);
    auto* close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("closeBrowser"));
    close->setAutoRaise(true);
    close->setIcon(MaterialIcons::icon(QStringLiteral("close"), text));
    close->setToolTip(QObject::tr("Close"));
    QObject::connect(close, &QToolButton::clicked, &dialog, &QDialog::reject);
    row->addWidget(close);
    return bar;
}

}  // namespace

FileBrowserDialog::FileBrowserDialog(const ScreenContext& screens, const QString& openingFolder, QWidget* parent)
    : DialogFrame(parent), _browser(new FilesInFolder(screens, openingFolder, this))
{
    setWindowTitle(QString::fromUtf8(kTitle));
    resize(kDialogSize);
    body()->addWidget(titleBar(*this, screens.colorScheme()));
    body()->addWidget(_browser, 1);
    // The file has to be stored before accept(), which ends exec() and lets browse() read it.
    connect(_browser, &FilesInFolder::fileChosen, this, [this](const FileDetails& file) {
        _chosen = file;
        accept();
    });
}

std::optional<FileDetails> FileBrowserDialog::browse(const ScreenContext& screens, QWidget* parent,
                                                     const QString& folder)
{
    FileBrowserDialog dialog(screens, folder, parent);
    // Blocks the caller but keeps an event loop running, which the browser needs to take in its
    // listings.
    dialog.exec();
    // Copies the choice out before the dialog on the stack is destroyed.
    return dialog.chosen();
}

}  // namespace plexar
