/*
 * Builds the program's modal dialogs on DialogFrame. Most live on the stack and run in exec(),
 * which blocks the caller in a nested event loop until they close, and their child widgets are
 * destroyed on return. The progress pop-up is on the heap instead, because it must outlive the
 * call that opens it. The functions that host a screen first lay out their own header, then share
 * hostScreen for embedding, close handling, sizing and running.
 */
#include "ui/dialogs/qor_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "core/util/value_text.h"
#include "ui/common/app_bar.h"
#include "ui/dialogs/delete_dialog.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/progress_pop_up.h"

namespace plexar {
namespace {

int screenHeight(QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // 800 stands in when no screen is found, so the callers' size calculation still has a height
    // to work with.
    return screen ? screen->availableGeometry().height() : 800;
}

QLabel* plainText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    return label;
}

// The fill of a choice that throws the user's work away.
constexpr Argb kDestructiveRed = 0xFFD32F2F;

// The cells' tints are light in every scheme: their words are dark on them.
constexpr const char* kCellText = "#212121";

// A cell of a server message: selectable text offering only copy and select-all.
QLabel* messageCell(const Json& value, int width, const char* tint, QWidget* parent)
{
    const QString text = QString::fromStdString(value.is_string() ? value.get<std::string>() : textForm(value));
    auto* cell = new QLabel(text, parent);
    cell->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    cell->setWordWrap(true);
    cell->setStyleSheet(
        QStringLiteral("background: %1; color: %2; padding: 4px;").arg(QLatin1String(tint), QLatin1String(kCellText)));
    // A width of zero or less leaves the cell's width to the layout.
    if (width > 0)
        cell->setFixedWidth(width);
    return cell;
}

}  // namespace

UserAction QorDialog::showDialogMessage(QWidget* parent, const QString& message, QWidget* child,
                                        std::optional<QString> titleMessage)
{
    DialogFrame dialog(parent);
    dialog.addTitle(titleMessage.value_or(QStringLiteral("Action Message")));
    auto* content = new QWidget(&dialog);
    auto* centre = new QVBoxLayout(content);
    QWidget* shown = child ? child : plainText(message, content);
    // The child now belongs to this dialog and is destroyed with it on return, so the caller must
    // not use or delete it afterwards.
    shown->setParent(content);
    centre->addWidget(shown, 0, Qt::AlignCenter);
    // The content takes at least 30 percent of the available screen height, for example 300 of
    // 1000, however short the message is.
    content->setMinimumHeight(int(0.3 * screenHeight(parent)));
    dialog.body()->addWidget(content, 1);
    auto* ok = DialogFrame::colouredButton(QStringLiteral("Ok"), kGreen, &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.body()->addWidget(ok, 0, Qt::AlignRight);
    dialog.exec();
    return UserAction::No;
}

UserAction QorDialog::confirmAction(QWidget* parent, const QString& title, const QString& message,
                                    const QString& yesLabel, const QString& noLabel, YesChoice yesChoice)
{
    // This flag swaps the colours as well as the default button: green marks the choice that keeps
    // the work, so it moves from yes to no when yes would discard it.
    const bool discards = yesChoice == YesChoice::discardsWork;
    DialogFrame dialog(parent);
    dialog.addTitle(title);
    dialog.body()->addWidget(plainText(message, &dialog));
    auto* buttons = new QHBoxLayout;
    auto* yes = DialogFrame::colouredButton(yesLabel, discards ? kDestructiveRed : kGreen, &dialog);
    auto* no = DialogFrame::colouredButton(noLabel, discards ? kGreen : kDeepOrange, &dialog);
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    dialog.body()->addLayout(buttons);
    // Only this connection yields Accepted. Esc and the no button both end in reject, which the
    // return below maps to No.
    QObject::connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (discards) {
        no->setDefault(true);
        no->setFocus(Qt::OtherFocusReason);
    }
    return dialog.exec() == QDialog::Accepted ? UserAction::Yes : UserAction::No;
}

void QorDialog::showListMessage(QWidget* parent, const Json& map, const ColorScheme& scheme)
{
    DialogFrame dialog(parent);
    dialog.addTitle(QStringLiteral("Action Message"));
    dialog.body()->addWidget(DialogCloseButton::create(dialog, scheme), 0, Qt::AlignLeft);
    auto* subHeading = new QLabel(QStringLiteral("Message received from the server"), &dialog);
    subHeading->setObjectName(QStringLiteral("subHeading"));
    dialog.body()->addWidget(subHeading);

    auto* scroll = new QScrollArea(&dialog);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* entries = new QWidget(scroll);
    entries->setObjectName(QStringLiteral("entries"));
    auto* column = new QVBoxLayout(entries);
    // A value that is not a JSON object gives an empty list; the dialog still opens with its
    // headings and Close button.
    if (map.is_object()) {
        for (const auto& [key, value] : map.items()) {
            auto* row = new QHBoxLayout;
            row->setSpacing(0);
            // The key is wrapped as a JSON string so that both columns go through the same cell
            // builder.
            row->addWidget(messageCell(Json(key), 180, "#e0e0e0", entries));
            auto* valueCell = messageCell(value, 180, "#c8e6c9", entries);
            row->addWidget(valueCell);
            column->addLayout(row);
        }
    }
    // The stretch takes the spare height, which keeps a few short rows together at the top.
    column->addStretch();
    scroll->setWidget(entries);
    dialog.body()->addWidget(scroll, 1);
    dialog.resize(420, 360);
    dialog.exec();
}

QDialog* QorDialog::showProgressPopUp(QWidget* parent, std::optional<QString> message)
{
    auto* dialog = new DialogFrame(parent);
    // Closing the pop-up also destroys it, so the returned pointer must not be used after close().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addTitle(QStringLiteral("Fetching Data"));
    dialog->body()->addWidget(plainText(progressMessageText(message), dialog));
    dialog->open();
    return dialog;
}

void QorDialog::showDelete(const ScreenContext& screens, std::optional<AppInstance> appInstance, QWidget* parent,
                           const std::string& href)
{
    DeleteDialog dialog(screens, std::move(appInstance), href, parent);
    dialog.exec();
}

namespace {

// Applied to both width and height: a program window of 1200 by 800 gives a dialog of 1080 by 720.
// Without a parent no size is set here and the layout decides.
constexpr double kHostedScreenShare = 0.9;

// A dialog is a window of its own yet can have a parent widget, so window() alone would stop at
// the innermost dialog. The loop climbs until a window has no parent: from a button in a dialog
// over the main window, it reaches the main window.
const QWidget& programWindowOf(const QWidget& widget)
{
    const QWidget* window = widget.window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return *window;
}

// A dialog around a screen of another part of the program, below what `dialog` already
// shows above it.
int hostScreen(DialogFrame& dialog, QWidget* parent, QWidget* screen)
{
    // The dialog takes ownership of the screen. Since the callers keep the dialog on their stack,
    // the screen is gone when they return, and each call needs a new one.
    screen->setParent(&dialog);
    dialog.body()->addWidget(screen, 1);
    // This has to come before exec(), which returns only after the dialog has closed.
    dialog.askBeforeClosing(screen);
    // A screen needs room to work in: the dialog takes most of the program's window, also
    // when it opens over another dialog.
    if (parent)
        dialog.resize(programWindowOf(*parent).size() * kHostedScreenShare);
    return dialog.exec();
}

}  // namespace

int QorDialog::showScreen(QWidget* parent, QWidget* screen)
{
    DialogFrame dialog(parent);
    return hostScreen(dialog, parent, screen);
}

int QorDialog::showSearchScreen(QWidget* parent, QWidget* searchScreen)
{
    return showScreen(parent, searchScreen);
}

int QorDialog::showForm(QWidget* parent, QWidget* formScreen, const QString& name, const ScreenLook& look)
{
    DialogFrame dialog(parent);
    // The bar every screen shows in a dialog: the title, and the back arrow that closes it.
    dialog.body()->addWidget(new AppBar(look, name, &dialog));
    // The visible title sits in the app bar, so the window title, which addTitle would otherwise
    // set, is set here.
    dialog.setWindowTitle(name);
    return hostScreen(dialog, parent, formScreen);
}

int QorDialog::showLineForm(QWidget* parent, QWidget* linesScreen, const std::optional<QString>& name,
                            const FormHeader& formHeader, const ColorScheme& scheme)
{
    DialogFrame dialog(parent);
    const QString title = lineFormTitle(name, formHeader);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(title, &dialog);
    label->setObjectName(QStringLiteral("title"));
    top->addWidget(label, 1);
    top->addWidget(DialogCloseButton::create(dialog, scheme), 0, Qt::AlignRight | Qt::AlignTop);
    dialog.body()->addLayout(top);
    // The title label shares a row with the Close button instead of coming from addTitle, so the
    // window title is set separately.
    dialog.setWindowTitle(title);
    return hostScreen(dialog, parent, linesScreen);
}

QString QorDialog::lineFormTitle(const std::optional<QString>& name, const FormHeader& formHeader)
{
    if (name)
        return *name;
    const auto& definition = formHeader.entityDefinition;
    // Both the definition and its entity path may be missing; in either case the title is empty.
    return definition && definition->entityPath ? QString::fromStdString(*definition->entityPath) : QString();
}

}  // namespace plexar
