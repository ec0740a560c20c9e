/*
 * Sends a picked file through the REST client of the link's instance and turns each outcome into
 * one message for the user. Missing content and a missing instance are caught before a client is
 * asked for.
 */
#include "form_links/link_upload.h"

#include "backend/rest_service.h"
#include "backend/service_refusal.h"

namespace plexar {

void LinkUpload::fileUpload(const RestClients& clients, const std::optional<AppInstance>& appInstance, const std::string& href,
                            const UploadFile& file, LinkNavigator& navigator)
{
    if (!file.bytes) {
        navigator.showDialogMessage("Invalid File", "Unable to read the file contents");
        return;
    }
    if (!appInstance) {
        navigator.showBottomSheet("The file could not be uploaded: the back-end instance is not known.",
                                  kFailureDeepOrange);
        return;
    }
    // The answer is layered: the outer result fails with the exchange, the inner value is empty
    // when nothing was sent, and only then is there a status to judge. Keep the order of the
    // tests, as each one dereferences what the one before found present.
    const RestAnswer answer = clients.clientOf(*appInstance)->fileUpload(href, file);
    if (!answer)
        navigator.showBottomSheet("The file could not be uploaded: " + answer.error(), kFailureDeepOrange);
    else if (!*answer)
        navigator.showBottomSheet("The file could not be uploaded: nothing was sent.", kFailureDeepOrange);
    else if (!(*answer)->isSuccess())
        navigator.showBottomSheet(
            "The file could not be uploaded: " + refusalMessage((*answer)->statusCode, (*answer)->body),
            kFailureDeepOrange);
    else
        navigator.showBottomSheet(kUploaded, kSuccessGreen);
}

}  // namespace plexar
