// Uploading a file to a record's upload link: the green notice only after a 2xx reply.
#include "form_links/link_upload.h"

#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "recording_link_navigator.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

// Sends uploads through LinkUpload::fileUpload to a fake HTTP server, one table row at a time, and
// compares the navigator's log with the single message expected. The rows differ in instance, file
// contents and reply status. The server collects requests across all rows, so the count at the end
// tells which uploads were really sent.
TEST(LinkUploadTest, OnlyASuccessfulReplyReadsAsUploaded)
{
    InstanceHome home;
    FakeHttpServer server;
    const AppInstance similar({.id = 71, .type = EntityType::oracleCloudSimilar, .instanceName = "i",
                               .instanceCode = "I", .hostName = server.baseUrl(),
                               .authorizationType = AuthorizationType::basic});
    // The client for this type answers an upload with a "not implemented" error, so its row fails
    // although the server would reply 200.
    const AppInstance withoutUpload({.id = 72, .type = EntityType::msDynamics, .instanceName = "d",
                                     .instanceCode = "D", .hostName = server.baseUrl(),
                                     .authorizationType = AuthorizationType::basic});
    const UploadFile file{"a.txt", std::string("hello")};
    struct Case {
        const char* name;
        std::optional<AppInstance> instance;
        UploadFile file;
        int status;
        std::string expected;
        Argb color;
    };
    // The status decides the outcome only in the first two rows. The other three carry 200 to show
    // that a waiting good reply gives no green notice when the upload stops earlier.
    const Case cases[] = {
        {"accepted", similar, file, 201, "sheet File is successfully uploaded", kSuccessGreen},
        {"refused", similar, file, 500, "sheet The file could not be uploaded: HTTP 500: disk full",
         kFailureDeepOrange},
        {"a client without uploads", withoutUpload, file, 200,
         "sheet The file could not be uploaded: MsDynamicsRest.fileUpload is not implemented", kFailureDeepOrange},
        {"no instance", std::nullopt, file, 200,
         "sheet The file could not be uploaded: the back-end instance is not known.", kFailureDeepOrange},
        {"unreadable file", similar, UploadFile{"a.txt", std::nullopt}, 200,
         "dialog Invalid File: Unable to read the file contents", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&](const RecordedRequest&) { return FakeReply{c.status, "disk full", "text/plain"}; });
        RecordingLinkNavigator navigator;
        LinkUpload::fileUpload(test::restClients(), c.instance, server.baseUrl() + "/orders/1/files", c.file, navigator);
        // The whole log is compared, so an extra message fails the row too.
        ASSERT_EQ(navigator.log, std::vector<std::string>{c.expected});
        // The unreadable file gives a dialog and no sheet, so its colour 0 is not compared.
        if (!navigator.sheets.empty()) {
            EXPECT_EQ(navigator.sheets.back().color, c.color);
        }
    }
    // Only the 201 and 500 rows send a request.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests().front().files.at(0).fileName, "a.txt");
    test::restClients().clear();
}

}  // namespace
}  // namespace plexar::test
