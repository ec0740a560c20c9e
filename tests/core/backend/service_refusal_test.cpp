#include "backend/service_refusal.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct Refusal {
    const char* service;
    int status;
    std::string body;
    std::string shown;
};

TEST(ServiceRefusal, ShowsEachServicesOwnWordsWithTheStatus)
{
    const Refusal refusals[] = {
        {"Business Central", 400,
         R"({"error":{"code":"Internal_CompanyNotFound","message":"The company 'CRONUS UK Ltd.' does not exist."}})",
         "HTTP 400: The company 'CRONUS UK Ltd.' does not exist."},
        {"SAP (OData 2)", 400,
         R"({"error":{"code":"ME/006","message":{"lang":"en","value":"Purchase order 45 does not exist"}}})",
         "HTTP 400: Purchase order 45 does not exist"},
        {"OData without a message", 500, R"({"error":{"code":"Internal_ServerError"}})",
         "HTTP 500: Internal_ServerError"},
        {"ServiceNow", 403,
         R"({"error":{"message":"Operation Failed","detail":"ACL Exception Update Failed due to security constraints"},"status":"failure"})",
         "HTTP 403: Operation Failed: ACL Exception Update Failed due to security constraints"},
        {"ServiceNow, detail repeating the message", 404,
         R"({"error":{"message":"No Record found","detail":"No Record found: Record doesn't exist"}})",
         "HTTP 404: No Record found: Record doesn't exist"},
        {"Salesforce", 400,
         R"([{"message":"Required fields are missing: [Name]","errorCode":"REQUIRED_FIELD_MISSING","fields":["Name"]},)"
         R"({"message":"Bad date","errorCode":"INVALID_DATE"}])",
         "HTTP 400: Required fields are missing: [Name] (REQUIRED_FIELD_MISSING); Bad date (INVALID_DATE)"},
        {"QuickBooks", 400,
         R"({"Fault":{"Error":[{"Message":"Object Not Found","Detail":"Object Not Found : Something you're trying to use has been made inactive.","code":"610"}],"type":"ValidationFault"},"time":"2024-03-01T10:00:00.000-08:00"})",
         "HTTP 400: Object Not Found : Something you're trying to use has been made inactive."},
        {"Oracle problem details", 400,
         R"({"title":"Bad Request","detail":"Quantity must be a number.","o:errorCode":"27501"})",
         "HTTP 400: Bad Request: Quantity must be a number."},
        {"Oracle error details", 400,
         R"({"title":"Bad Request","o:errorDetails":[{"detail":"Attribute Quantity is invalid."},{"detail":"Line 2 is closed."}]})",
         "HTTP 400: Attribute Quantity is invalid.; Line 2 is closed."},
        {"OAuth token end point", 400, R"({"error":"invalid_grant","error_description":"AADSTS70008: expired"})",
         "HTTP 400: invalid_grant: AADSTS70008: expired"},
        {"plain text", 400, "  At least one of the following attributes\nis required  ",
         "HTTP 400: At least one of the following attributes is required"},
        {"JSON of no known shape", 500, R"({"status":"down"})", R"(HTTP 500: {"status":"down"})"},
        {"empty body", 404, "", "HTTP 404"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.service);
        EXPECT_EQ(refusalMessage(refusal.status, refusal.body), refusal.shown);
    }
}

TEST(ServiceRefusal, AnUnknownBodyIsCutAtAWholeCharacter)
{
    const std::string longBody = std::string(399, 'x') + "\xC3\xBC" + "tail";
    EXPECT_EQ(serviceWords(longBody), std::string(399, 'x') + "...");
    EXPECT_EQ(serviceWords("<html><body>Bad Gateway</body></html>"), "<html><body>Bad Gateway</body></html>");
}

}  // namespace
}  // namespace plexar
