#pragma once
// Shares through the desktop's mail program: a mail with the subject and the text. Files
// cannot be attached that way; where the platform allows it (not on Windows and Linux)
// each file is also opened with its associated program, from which it can be sent on.
#include <QUrl>

#include "core/output/share_sheet.h"

namespace plexar {

class QtShareSheet final : public ShareSheet {
public:
    bool canAttachFiles() const override;
    void shareText(const std::string& text, const std::string& subject) override;
    void shareFiles(const std::vector<std::filesystem::path>& files, const std::string& text,
                    const std::string& subject) override;

    // "mailto:?subject=...&body=..." with both parts percent-encoded.
    static QUrl mailUrl(const std::string& text, const std::string& subject);
};

}  // namespace plexar
