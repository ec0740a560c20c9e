#pragma once
// A back-end that serves lists of values, and the list_of_value record of the field
// "PaymentTerms": collection "paymentTermsLOV", code member "TermName".
#include "backend/lov/lov_cloud.h"
#include "core/backend/rest_fixture.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar::test {

inline const std::string kTermsField = "PaymentTerms";
inline const std::string kTermsPath = "paymentTermsLOV";

class LovFixture : public RestFixture {
protected:
    void SetUp() override
    {
        RestFixture::SetUp();
        ListOfValue record;
        record.formFieldName = kTermsField;
        record.entityPath = kTermsPath;
        record.dbFieldName = "TermName";
        test::session().valueLists().keepListRecords({record});
    }

    void reply(int status, std::string body, std::string contentType = "application/json")
    {
        server.setHandler([=](const RecordedRequest&) { return FakeReply{status, body, contentType}; });
    }

    LovCloud cloudOf(const AppInstance& of) const
    {
        LovCloud cloud(ValueListReads::of(test::session()));
        cloud.appInstance = of;
        return cloud;
    }

    // The terms list of the instance, looked up as a form on "invoices" does.
    Result<LovValues> findTerms(LovCloud& cloud) const
    {
        return cloud.findLOVValue(kTermsField, {.entityPath = "invoices", .lovEntityType = cloud.appInstance->type});
    }
};

}  // namespace plexar::test
