/*
 * Builds the tile once in the constructor, then fills it from a read that can be repeated. Two
 * stacked layouts decide what is seen: the outer one switches between the card and a full-page
 * failure card, the inner one between the loading sign and the text. A refresh sends copies of the
 * box and instance to the core worker; the answer comes back to showContent, which keeps it, picks
 * the pages and emits messageShown. The Edit and View Data actions take their menu paths from that
 * kept answer, so they depend on the last read that came back.
 */
#include "ui/dashboard_screens/generic_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/startup/start_up_tasks.h"
#include "core/util/string_extension.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_ring.h"
#include "ui/common/snack_bar.h"
#include "ui/common/text_styles.h"
#include "ui/common/window_device.h"
#include "ui/screen_navigation/navigate_form_link.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

// Space on all four sides between the widget's edge and the card. A tile 300 wide gives a widget
// of 300 + 2 * 16 = 332.
constexpr int kMargin = 16;
// Height held back from the card for its header; the body gets the rest, so a card 200 high has a
// body of 140.
constexpr int kHeaderHeight = 60;
constexpr int kGap = 8;
// Largest part of the card's width the name may take before it wraps, which leaves room for the
// two buttons: 180 of 300.
constexpr double kNameShare = 0.6;
constexpr QRgb kNoticeGrey = 0xFF607D8B;

// Indexes into _pages. The card is added first, and the failure page only when it is first needed,
// so the order here must stay the order of adding.
enum Page { tilePage, failurePage };
// Indexes into _bodyPages; card() must add the loading area before the text area to match them.
enum Body { loadingBody, textBody };

QToolButton* headerButton(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(MaterialIcons::icon(icon, QColor(0x45, 0x5A, 0x64)));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

QWidget* loadingArea()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addStretch();
    auto* text = new QLabel(QString::fromUtf8(GenericMessage::kLoading));
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addSpacing(kGap);
    layout->addWidget(new ProgressRing(QColor(0x45, 0x5A, 0x64), 2), 0, Qt::AlignHCenter);
    layout->addStretch();
    return area;
}

}  // namespace

// The card has to exist before refresh() runs, because refresh() writes to _text and _bodyPages,
// which card() creates. The widget's size is fixed from the box here and does not follow the
// length of the text.
GenericMessage::GenericMessage(const ScreenContext& screens, MessageBox messageBox, HideMessage hideMessage,
                               std::optional<AppInstance> appInstance, QWidget* parent)
    : QWidget(parent), _screens(screens), _messageBox(std::move(messageBox)), _hideMessage(std::move(hideMessage)),
      _appInstance(std::move(appInstance))
{
    setObjectName(QStringLiteral("genericMessage"));
    const MessageTileSize size = messageTileSize(_messageBox);
    setFixedSize(size.width + 2 * kMargin, size.height + 2 * kMargin);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QWidget;
    outer->addWidget(pages);
    _pages = new QStackedLayout(pages);
    _pages->addWidget(card());
    refresh();
}

// Creates the widgets that the other methods use later: _refresh, _menu, _bodyPages and _text. The
// returned holder has no parent until the constructor adds it to _pages.
QWidget* GenericMessage::card()
{
    const MessageTileSize size = messageTileSize(_messageBox);
    auto* holder = new QWidget;
    auto* margin = new QVBoxLayout(holder);
    margin->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("messageCard"));
    frame->setFixedSize(size.width, size.height);
    // The id selector keeps the border and background on the frame itself; a rule without it would
    // also reach the labels and buttons inside.
    frame->setStyleSheet(QStringLiteral("#messageCard { background: #FAFAFA; border: 1px solid #DDDDDD;"
                                        " border-radius: 5px; }"));
    margin->addWidget(frame);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    auto* name = new QLabel(QString::fromStdString(_messageBox.messageName.value_or("")));
    name->setObjectName(QStringLiteral("messageName"));
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    name->setMaximumWidth(static_cast<int>(size.width * kNameShare));
    _screens.textStyles().normalText.applyTo(*name);
    header->addWidget(name);
    header->addStretch();
    _refresh = headerButton(QStringLiteral("refresh"), tr("Refresh"), frame);
    connect(_refresh, &QToolButton::clicked, this, &GenericMessage::refresh);
    header->addWidget(_refresh);
    auto* menuButton = headerButton(QStringLiteral("more_vert"), tr("Actions"), frame);
    // The button has no click action of its own, so a press opens the menu at once.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    _menu = new QMenu(menuButton);
    _menu->addAction(MaterialIcons::icon(QStringLiteral("remove_circle_outline"), QColor(0xFF, 0x52, 0x52)),
                     tr("Hide"), this, &GenericMessage::hideBox);
    _menu->addAction(MaterialIcons::icon(QStringLiteral("edit"), QColor(0xFF, 0x98, 0x00)), tr("Edit"), this,
                     &GenericMessage::edit);
    _menu->addAction(MaterialIcons::icon(QStringLiteral("receipt"), QColor(0x03, 0xA9, 0xF4)), tr("View Data"), this,
                     &GenericMessage::viewData);
    menuButton->setMenu(_menu);
    header->addWidget(menuButton);
    layout->addLayout(header);

    auto* body = new QWidget;
    // A box lower than the header would give a negative height, so the body then shrinks to 0.
    body->setFixedHeight(std::max(0, size.height - kHeaderHeight));
    _bodyPages = new QStackedLayout(body);
    _bodyPages->addWidget(loadingArea());
    auto* textArea = new QWidget;
    auto* textLayout = new QVBoxLayout(textArea);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(kGap);
    auto* caption = new QLabel(QString::fromStdString(_messageBox.messageLabel.value_or("")));
    caption->setObjectName(QStringLiteral("messageLabel"));
    caption->setWordWrap(true);
    _screens.textStyles().smallTextItalic.applyTo(*caption);
    textLayout->addWidget(caption);
    _text = new QLabel;
    _text->setObjectName(QStringLiteral("messageText"));
    _text->setWordWrap(true);
    _text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLayout->addWidget(_text, 1);
    _bodyPages->addWidget(textArea);
    layout->addWidget(body);
    layout->addStretch();
    return holder;
}

// The label is cleared at the start of each refresh, which makes the result empty during loading;
// on the failure page the label is not asked at all.
QString GenericMessage::messageText() const
{
    return _pages->currentIndex() == tilePage ? _text->text() : QString();
}

// Only the inner stack goes back to loading. _content stays as it was until the new answer
// arrives, so the menu actions still work with the previous one meanwhile.
void GenericMessage::refresh()
{
    _text->clear();
    _bodyPages->setCurrentIndex(loadingBody);
    // The job captures copies of the box and the instance, so it does not read this widget's
    // members while it runs on the worker.
    _screens.worker().call<MessageTileContent>(
        [box = _messageBox, instance = _appInstance](Session& session) {
            return initMessageBox(session, box, instance);
        },
        this,
        [this](MessageTileContent content) { showContent(std::move(content)); });
}

void GenericMessage::showContent(MessageTileContent content)
{
    // Kept beyond this call because edit() and viewData() read the menu paths and rows from it.
    _content = std::move(content);
    // Reporting a failure does not end the method: if a text came along with it, that text is
    // still shown below.
    if (_content.failure)
        showFailure(_screens.look(), this, *_content.failure);
    // No text at all leads to the failure page, while a text that is present but counts as null
    // leads to "No new message".
    if (!_content.text) {
        // The count is 1 as long as only the card is there. Later failures reuse the page added
        // the first time, so the stack never grows past two.
        if (_pages->count() == 1)
            _pages->addWidget(new FullPageCard({.message = QString::fromUtf8(kNoDefaultElementsMessage.data()),
                                                .icon = QStringLiteral("error"),
                                                .plainCard = true},
                                               windowDevice(this)));
        _pages->setCurrentIndex(failurePage);
        emit messageShown();
        return;
    }
    // Brings the card back after an earlier failure; setting the inner page alone would leave the
    // failure card in front.
    _pages->setCurrentIndex(tilePage);
    _bodyPages->setCurrentIndex(textBody);
    const bool hasText = StringExtension::isNotNull(*_content.text);
    _text->setText(hasText ? QString::fromStdString(*_content.text) : tr(kNoNewMessage));
    const TextStyles& styles = _screens.textStyles();
    (isMultiLineMessage(_messageBox) ? styles.normalText : styles.headerText).applyTo(*_text);
    emit messageShown();
}

// The tile does not remove itself. It hands its box to the callback, whose owner decides what
// happens; an empty callback leads to the notice instead.
void GenericMessage::hideBox()
{
    if (_hideMessage)
        _hideMessage(_messageBox);
    else  // a tab page's message: its tab line shows it
        customSnackBar(_screens.textStyles(), this, tr(kShownByItsTab), QColor::fromRgba(kNoticeGrey));
}

// Opens the form of the box itself, filled from _messageBox rather than from the rows read. The
// menu path is copied into a shared pointer of its own, so a later refresh that replaces _content
// does not touch the opened form.
void GenericMessage::edit()
{
    const auto& menuPath = _content.messageBoxMenuPath;
    if (!menuPath)
        return sayScreenNotAvailable(_screens.textStyles(), this, tr("Edit"));
    NavigateFormLink(_screens, this,
                     {.pathUrl = "message_box",
                      .entityDefinition = menuPath->entityDefinition,
                      .formData = _messageBox.toMapFromEntity(),
                      .menuPath = std::make_shared<MenuPath>(*menuPath),
                      .openInScreenFlag = true})
        .navigate();
}

// Stricter than edit(): the path must also carry an entity definition, or the notice is shown. The
// rows of the last read are passed as one object under the key "items".
void GenericMessage::viewData()
{
    const auto& menuPath = _content.dataMenuPath;
    if (!menuPath || !menuPath->entityDefinition)
        return sayScreenNotAvailable(_screens.textStyles(), this, tr("View Data"));
    NavigateFormLink(_screens, this,
                     {.pathUrl = "message_box",
                      .entityDefinition = menuPath->entityDefinition,
                      .formData = Json{{"items", _content.rows}},
                      .menuPath = std::make_shared<MenuPath>(*menuPath),
                      .openInScreenFlag = true})
        .navigate();
}

}  // namespace plexar
