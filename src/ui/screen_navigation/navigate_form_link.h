#pragma once
// Opens the record form of a link, as a page on the navigator of `context` or inside a
// dialog over it. The path of a link without one is built on the core worker; the form
// then opens once that is done, or the bottom sheet says the path is invalid.
#include <functional>

#include "core/navigation/form_link_request.h"
#include "ui/common/screen_context.h"

class QWidget;

namespace plexar {

class NavigateFormLink {
public:
    NavigateFormLink(const ScreenContext& screens, QWidget* context, FormLink link);

    // Pushes the form as a full page.
    void navigate();
    // Shows the form in a dialog titled by the document's name ("Form" without one);
    // `closed` runs when the dialog has closed, and also when nothing opened.
    void showInPopup(std::function<void()> closed = {});

private:
    // Prepares the request on the worker and hands it to `open` on the window's thread.
    void whenPrepared(std::function<void(const FormOpenRequest&)> open, std::function<void()> failed);

    ScreenContext _screens;
    QWidget* _context;
    FormLink _link;
};

}  // namespace plexar
