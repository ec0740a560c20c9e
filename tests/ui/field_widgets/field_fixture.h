#pragma once
// A form document on a core worker, with the edit sink its field controls write through.
// settle() lets every edit reach the document and its outcome come back to the screen.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "core/session/session.h"
#include "support/still_frame_source.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/scanner_view/barcode_scanner_view.h"

namespace plexar::test {

// Finds the same documents for every edit, as a screen whose documents never go.
inline FieldEditSink::FindDocuments findingAlways(FieldDocuments documents)
{
    return [documents = std::move(documents)] { return std::optional<FieldDocuments>(documents); };
}

struct DialogSeen {
    QString title;
    QStringList texts;
};

// Answers the next dialog with the button labelled `button`; what it showed is kept.
inline std::shared_ptr<DialogSeen> answerNextDialog(const QString& button)
{
    auto seen = std::make_shared<DialogSeen>();
    dialog_test::whenDialogOpens([seen, button](QDialog& dialog) {
        *seen = {dialog.windowTitle(), dialog_test::labelTexts(dialog)};
        dialog_test::buttonLabelled(dialog, button)->click();
    });
    return seen;
}

// The next scanner page that opens selects what the camera shows then: `code`, or nothing.
inline void scanOnTheNextPage(ScopedFrameSource& camera, std::optional<std::string> code)
{
    dialog_test::whenDialogOpens([&camera, code = std::move(code)](QDialog& dialog) {
        auto* view = dialog.findChild<BarcodeScannerView*>();
        if (code) {
            camera.last->show(stillBarcodes({*code}));
            view->finishRecognition();
        }
        view->button("Select")->click();
    });
}

class FieldFixture : public ::testing::Test {
protected:

    // A field definition of the document, as the form builder hands it to a control.
    MenuFormField& addField(MenuFormField field)
    {
        document->formFields->push_back(std::move(field));
        return document->formFields->back();
    }

    void settle()
    {
        worker.drain();
        QCoreApplication::processEvents();
    }

    // What the field controls are built with.
    ScreenContext context() { return screens.on(worker); }

    const MenuFormField& fieldNamed(const std::string& name) const
    {
        for (const MenuFormField& field : *document->formFields) {
            if (field.name == name)
                return field;
        }
        throw std::out_of_range(name);
    }

    FormHeaderPtr document = FormHeader::withData(Json::object());
    std::shared_ptr<PageState> page = std::make_shared<PageState>();  // of the form screen
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    std::shared_ptr<FieldEditSink> sink = std::make_shared<FieldEditSink>(
        worker, findingAlways({.formHeader = document, .topLevelFormHeader = document, .page = page}));
};

}  // namespace plexar::test
