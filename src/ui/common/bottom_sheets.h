#pragma once
// Messages in bottom sheets over the window of the calling screen.
#include <QColor>
#include <QString>
#include <optional>
#include <string>
#include <utility>

#include "core/util/result.h"

class QWidget;

namespace plexar {

class MessageSheet;
struct ScreenLook;

struct BottomSheetOptions {
    std::optional<QColor> color{};  // none: the scheme's header colour at 80 % opacity
    bool hideCloseButton = false;
    bool showLoading = false;
};

struct ModalSheetOptions {
    QColor color = QColor::fromRgba(0xFF607D8B);  // blue grey
    bool showLoading = false;
};

// Shows the message sheet, in `look`, along the bottom of the window of `context`, which
// stays usable; the sheet replaces one shown the same way before and stays until closed.
MessageSheet* showBottomSheet(const ScreenLook& look, QWidget* context, const QString& text,
                              const BottomSheetOptions& options = {});

// Shows a failure the core reported, in the failure colour, as a bottom sheet.
MessageSheet* showFailure(const ScreenLook& look, QWidget* context, const std::string& text);

// The value read, or an empty one once the failure is shown over `context`: for a screen
// that shows what it has either way.
template <class T>
T valueOrShownFailure(const ScreenLook& look, QWidget* context, Result<T> read)
{
    if (!read) {
        showFailure(look, context, read.error());
        return T{};
    }
    return std::move(*read);
}

// Shows the message sheet, always with its "Close Message" button, over a shade that
// covers the window of `context`; a click on the shade or the button closes both.
MessageSheet* showCustomModalBottomSheet(const ScreenLook& look, QWidget* context, const QString& text,
                                         const ModalSheetOptions& options = {});

}  // namespace plexar
