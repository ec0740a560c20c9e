/*
 * Has a settings form built on the core worker, shows its fields in boxes and writes the edited
 * ones back. The constructor puts up a loading page and asks the worker for the stored settings;
 * the answer goes to show, which makes one control per field and turns to the content page. An
 * edit only notes its key in _changed, and save collects the current texts of those controls for
 * the worker. Controls are found again by object name, which therefore has to equal the field
 * name.
 */
#include "ui/settings/app_config_screen.h"

#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/admin/screen_boxes.h"
#include "core/util/argb.h"
#include "ui/admin_screens/field_boxes.h"
#include "ui/admin_screens/field_text.h"
#include "ui/common/app_bar.h"
#include "ui/common/argb_color.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/shell_colors.h"
#include "ui/common/snack_bar.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/shell/loading_views.h"

namespace plexar {
namespace {

constexpr double kFieldWidth = 450;
constexpr auto kSchemeKey = "SelectedColorSchemeName";
// The screens take the colour scheme when the program builds them again, not at the save.
constexpr auto kSchemeNote =
    "A color scheme you save applies after a restart (\"Restart\" in a screen's title or form menu) or at the "
    "next start of the program.";

// The values are the page indexes in _body, so the constructor has to insert the pages in this
// order.
enum Page { kLoading, kContent };

}  // namespace

AppConfigScreen::AppConfigScreen(const ScreenContext& screens, ScreenBuilder appActions, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _appActions(std::move(appActions)),
      _form(screens.worker(),
            [](Session& session) {
                return std::make_unique<SettingsForm>(
                    readSettings(session.prefs(), session.settings(), AppConfigModel::getAllFormFields()));
            }),
      _sink(std::make_shared<FieldEditSink>(screens.worker(),
                                            [find = _form.finder()]() -> std::optional<FieldDocuments> {
                                                // Without a form there are no documents to name, and
                                                // the sink receives nullopt.
                                                if (const SettingsForm* form = find())
                                                    return form->documents;
                                                return std::nullopt;
                                            })),
      _body(new QStackedWidget),
      _boxes(new QVBoxLayout),
      _save(new QToolButton)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new AppBar(_screens.look(), tr("Settings"));
    _save->setIcon(
        MaterialIcons::icon(QStringLiteral("save"), QColor::fromRgba(_screens.colorScheme().headerText), 24));
    _save->setAutoRaise(true);
    _save->setToolTip(tr("Save Document"));
    connect(_save, &QToolButton::clicked, this, &AppConfigScreen::save);
    bar->addAction(_save);
    layout->addWidget(bar);

    _body->insertWidget(kLoading, new plain::ShowCircularProgressIndicator(tr("Fetching All Config Details")));
    _body->insertWidget(kContent, scrollingBoxes(_boxes));
    layout->addWidget(_body, 1);

    // The worker function returns by value, so show gets a copy and not a reference into the form
    // on the worker. The loading page, inserted first, stays in front until then.
    _form.call<StoredSettings>([](Session&, SettingsForm& form) { return form.stored; }, this,
                               [this](StoredSettings settings) { show(settings); });
}

AppConfigScreen* AppConfigScreen::forProcess(const ScreenContext& screens)
{
    // screens is captured by copy because the builder runs at a later button press, when the
    // caller's reference may be gone.
    return new AppConfigScreen(screens,
                               [screens] { return screens.launchers().localScreen(screens, LocalScreen::appActions); });
}

// The first match wins, and a key without a control gives null, which callers have to test.
GenericFormField* AppConfigScreen::field(const QString& key) const
{
    for (GenericFormField* control : _controls)
        if (control->objectName() == key)
            return control;
    return nullptr;
}

void AppConfigScreen::show(const StoredSettings& settings)
{
    clearLayout(*_boxes);
    const ScreenParts boxes = groupIntoBoxes(
        settings.fields, [](const MenuFormField& field) { return AppConfigModel::subListContainerName(field.name); });
    if (boxes.empty()) {
        auto* none = new QLabel(tr("No Elements Found"));
        none->setAlignment(Qt::AlignCenter);
        _boxes->addWidget(none);
    }
    for (const ActionBox& box : boxes) {
        QList<GenericFormField*> controls;
        bool holdsScheme = false;
        for (const MenuFormField& field : box.fields) {
            controls.append(control(field));
            // Stays true once the scheme field was seen: with the scheme second of three fields,
            // the third does not reset it. The note is thus added once, below all controls of the
            // box.
            holdsScheme = holdsScheme || field.name == kSchemeKey;
        }
        QFrame* shown = fieldBox(QString::fromStdString(boxHeading(box.name)), controls, _screens.colorScheme());
        if (holdsScheme) {
            auto* note = new QLabel(tr(kSchemeNote));
            note->setObjectName(QStringLiteral("schemeNote"));
            note->setWordWrap(true);
            QPalette colours = note->palette();  // as the box's heading
            colours.setColor(QPalette::WindowText, toQColor(shellColors(_screens.colorScheme()).surfaceCaption));
            note->setPalette(colours);
            // Relies on the layout that fieldBox gave the frame.
            shown->layout()->addWidget(note);
        }
        _boxes->addWidget(shown);
    }
    _body->setCurrentIndex(kContent);
    // Comes last, so a listener already finds the controls through field().
    emit loaded();
}

GenericFormField* AppConfigScreen::control(const MenuFormField& field)
{
    FieldDescription description = fieldDescriptionOf(field);
    description.fieldWidth = kFieldWidth;
    description.entityType = AppConfigModel::lookupTypeOf(field.name);
    if (field.inputType == InputType::button) {
        // The navigator is looked up at the press, so the screen may be placed in one after its
        // fields are built. Without a navigator the button does nothing.
        description.onPressed = [this](const std::optional<Json>&) {
            if (ScreenNavigator* navigator = ScreenNavigator::of(this))
                navigator->push(_appActions);
        };
    }
    auto* made = new GenericFormField(_screens, std::move(description), _sink);
    // The key is copied, as field belongs to the box list that is local to show and is gone when
    // an edit arrives. The set holds a key once, however often its field is edited.
    onFieldEdited(*made, this, [this, key = QString::fromStdString(field.name)] { _changed.insert(key); });
    if (auto* text = qobject_cast<TextFieldWithScanner*>(made->fieldControl()))
        // A company picked by its name shows its id too, and the save writes both.
        connect(text, &TextFieldWithScanner::otherFieldFilled, this, [this](const QString& key, const QString& shown) {
            // The explicit this is needed because the parameter of the enclosing method hides the
            // method named field. If the other field is missing or is no text field with scanner,
            // nothing is filled.
            GenericFormField* other = this->field(key);
            if (auto* filled = other ? qobject_cast<TextFieldWithScanner*>(other->fieldControl()) : nullptr)
                filled->showFilledText(shown);
        });
    _controls.append(made);
    return made;
}

// _changed is not cleared here, so a later save sends the earlier keys again with the text they
// have by then: after editing A, saving, editing B and saving, the second save writes both A and
// B.
void AppConfigScreen::save()
{
    Json changedValues = Json::object();
    for (const QString& key : _changed)
        if (GenericFormField* control = field(key)) {
            // A control without text sends null instead of leaving its key out, so saveSettings
            // learns that the field was emptied.
            const auto text = fieldText(*control);
            changedValues[key.toStdString()] = text ? Json(*text) : Json(nullptr);
        }
    // The texts were read from the widgets above and travel as a copy, so the worker function
    // touches no widget. Its true only marks the end of the write, on which the message and the
    // saved signal wait. With nothing changed, an empty object is sent and the message still
    // appears.
    _screens.worker().call<bool>(
        [changedValues](Session& session) {
            saveSettings(session.prefs(), session.changeSettings(), changedValues);
            return true;
        },
        this,
        [this](bool) {
            customSnackBar(_screens.textStyles(), this, tr("Form is successfully saved"),
                           QColor::fromRgba(kLightGreen));
            emit saved();
        });
}

}  // namespace plexar
