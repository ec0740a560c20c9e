/*
 * Lets the user pick a file and hands its contents to a callback. The constructor only asks the
 * worker for a starting folder; the reply builds either the row of controls or the card for a
 * missing folder. From then on _state holds the selection: browse() and upload() update it and
 * showPath() copies its text into the path field. Text typed into that field sets where the
 * browser opens, but the upload takes its file from _state.
 */
#include "ui/file_browser/file_upload_panel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

#include "core/files/device_directory.h"
#include "core/session/session.h"
#include "platform/qt_path.h"
#include "ui/common/core_worker.h"
#include "ui/common/progress_ring.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/text_styles.h"
#include "ui/file_browser/file_browser_dialog.h"
#include "ui/file_browser/notice_card.h"

namespace plexar {

FileUploadPanel::FileUploadPanel(const ScreenContext& screens, UploadCallback callback, QWidget* parent)
    : QWidget(parent), _screens(screens), _callback(std::move(callback))
{
    using Folder = std::optional<std::filesystem::path>;
    // Until the reply arrives the panel is blank, its widget pointers are null and _state is
    // empty.
    _screens.worker().call<Folder>(
        [](Session& session) {
            return DeviceDirectory(session.services().dirs, session.services().log).getInitialFileDirectory();
        },
        this,
        [this](Folder initialFolder) {
            if (initialFolder)
                buildRow(toQString(*initialFolder).toStdString());
            else
                buildNoFolderCard();
        });
}

void FileUploadPanel::buildNoFolderCard()
{
    // Made without a parent; the card adopts it when it lays out its buttons.
    QPushButton* back = fileButton(tr("Back"), QStringLiteral("chevron_left"), _screens.colorScheme());
    connect(back, &QPushButton::clicked, this, [this] {
        // Looked up at the click, and without a navigator the click does nothing.
        if (auto* navigator = ScreenNavigator::of(this))
            navigator->pop();
    });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new NoticeCard(QString::fromUtf8(kNoFolder), {back}, this));
}

void FileUploadPanel::buildRow(const std::string& initialFolder)
{
    // Has to come first: showPath() below and both button handlers read _state.
    _state.emplace(initialFolder);
    _path = new QLineEdit(this);
    _path->setObjectName(QStringLiteral("selectedFile"));
    _path->setFrame(false);
    _browse = fileButton(QString::fromUtf8(kBrowse), QStringLiteral("folder_open"), _screens.colorScheme(), this);
    _upload = fileButton(QString::fromUtf8(kUpload), QStringLiteral("upload"), _screens.colorScheme(), this);
    // The ring is a child of the upload button, placed by hand outside the layout, and visible
    // only while an upload runs.
    _uploading = new ProgressRing(Qt::white, 2, std::nullopt, _upload);
    _uploading->setFixedSize(16, 16);
    _uploading->move(8, 8);
    _uploading->hide();
    // Both buttons as wide as the wider text needs.
    const int width = std::max(_browse->sizeHint().width(), _upload->sizeHint().width());
    _browse->setMinimumWidth(width);
    _upload->setMinimumWidth(width);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    auto* pathColumn = new QVBoxLayout;
    pathColumn->setSpacing(2);
    auto* label = new QLabel(QString::fromUtf8(kPathLabel), this);
    QFont small = scaledFont(label->font(), 0.85);
    label->setFont(small);
    label->setStyleSheet(QStringLiteral("color: #607d8b;"));
    pathColumn->addWidget(label);
    pathColumn->addWidget(_path);
    row->addLayout(pathColumn, 1);
    row->addSpacing(kGap);
    // The path column and both buttons have stretch 1, so they share the width evenly as far as
    // their minimum widths allow.
    row->addWidget(_browse, 1);
    row->addSpacing(kGap);
    row->addWidget(_upload, 1);
    connect(_browse, &QPushButton::clicked, this, &FileUploadPanel::browse);
    connect(_upload, &QPushButton::clicked, this, &FileUploadPanel::upload);
    showPath();
}

void FileUploadPanel::browse()
{
    const QString typed = _path->text();
    // A typed folder wins. A file path, an empty field or a path that does not exist falls back to
    // the initial folder.
    const QString folder =
        QFileInfo(typed).isDir() ? typed : QString::fromStdString(_state->initialFolder());
    // Closing the browser without a choice passes an empty optional on, and the state settles what
    // that means.
    _state->browsed(FileBrowserDialog::browse(_screens, this, folder));
    showPath();
}

void FileUploadPanel::upload()
{
    // Stays disabled until the reply, so a second upload cannot start while one runs.
    _upload->setEnabled(false);
    _upload->setText(QString::fromUtf8(kUploading));
    _uploading->show();
    // The selection is copied into the job, so a file picked in the meantime does not change the
    // read already under way.
    _screens.worker().call<UploadArgument>(
        [selected = _state->selected()](Session&) { return FileUploadState::readForUpload(selected); }, this,
        [this](UploadArgument outcome) {
            _state->uploaded(outcome);
            _uploading->hide();
            _upload->setText(QString::fromUtf8(kUpload));
            _upload->setEnabled(true);
            showPath();
            // Called last, once the state and the button are ready for the next upload.
            if (_callback)
                _callback(outcome);
        });
}

void FileUploadPanel::showPath()
{
    _path->setText(QString::fromStdString(_state->pathFieldText()));
}

}  // namespace plexar
