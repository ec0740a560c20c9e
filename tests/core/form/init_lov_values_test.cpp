// The preload of a form document's lists of values into the bare cache entries.
#include "form/init_lov_values.h"
#include "core/backend/lov/lov_fixture.h"
#include "state/global_states.h"

namespace plexar {
namespace {

// The exact list the preload must leave under StatusCode. No test here stores it in the cache or
// sets a server reply for it, and FormFieldsDecideWhatIsLookedUp gets it without a single request.
const Json kOrderStates = {{"DRAFT", "Draft"},         {"OPEN", "Open"},         {"PARTIAL_CLOSE", "Partial Closed"},
                           {"DOO_REFERENCE", "Reference"}, {"CLOSED", "Closed"},     {"CANCELED", "Canceled"},
                           {"DOO_APPROVAL_PENDING", "Approval Pending"}};

class InitLovValuesTest : public test::LovFixture {
protected:
    void SetUp() override
    {
        LovFixture::SetUp();
        // The tests also rely on what is missing here: NotAList and Qty are not among these names,
        // and neither may get an entry.
        currentSession().caches.lovFieldNames = std::vector<std::string>{test::kTermsField, "StatusCode", "Currency"};
    }

    // With no fields the definition holds an empty vector, not a null pointer; that is the state
    // in which the field names come from the data.
    static std::shared_ptr<FormHeader> documentOf(std::vector<MenuFormField> fields, Json data = Json::object())
    {
        auto definition = std::make_shared<EntityDefinition>(
            EntityDefinition::noParams({.entityPath = "salesOrdersForOrderHub"}));
        definition->entityType = EntityType::oracleCloud;
        definition->formFields = std::make_shared<std::vector<MenuFormField>>(std::move(fields));
        auto document = std::make_shared<FormHeader>();
        document->entityDefinition = definition;
        document->formData = std::move(data);
        return document;
    }

    // Runs the queue before `init` goes out of scope, so callers see the finished cache on return.
    void preload(std::shared_ptr<FormHeader> document)
    {
        InitLovValues init;
        init.formHeader = std::move(document);
        init.set(queue);
        queue.runPending();
    }

    // Throws when the name has no entry, so absence is tested with has(). An entry holding null
    // counts as present for both.
    const Json& bare(const std::string& name) const { return currentSession().caches.lovMapValues.at(name); }
    bool has(const std::string& name) const { return currentSession().caches.lovMapValues.contains(name); }

    LovPreloadQueue queue;
};

TEST_F(InitLovValuesTest, SetOnlyQueuesTheWork)
{
    InitLovValues init;
    // The spaces around the name are part of the test: the entry is expected under the trimmed
    // name.
    init.formHeader = documentOf({MenuFormField(" StatusCode ")});
    init.set(queue);
    EXPECT_FALSE(has("StatusCode"));
    queue.runPending();
    EXPECT_EQ(bare("StatusCode"), kOrderStates);
}

TEST_F(InitLovValuesTest, FormFieldsDecideWhatIsLookedUp)
{
    // Currency is a known list name and its list is cached under the entity path just below, yet
    // the select path code keeps it from being copied to the bare name. Without that code the same
    // entry is copied, as WithoutFormFieldsTheDataNamesTheFields shows.
    MenuFormField fromOtherPath("Currency", {.selectPathCode = "CURRENCIES"});
    currentSession().caches.lovMapValues["salesOrdersForOrderHub-Currency"] = Json{{"EUR", "Euro"}};
    currentSession().caches.lovMapValues[test::kTermsField] = Json{{"N30", "Net 30"}};

    preload(documentOf({MenuFormField("StatusCode"), fromOtherPath, MenuFormField(test::kTermsField),
                        MenuFormField("NotAList")},
                       Json{{"Currency", "EUR"}}));

    EXPECT_EQ(bare("StatusCode"), kOrderStates);
    EXPECT_FALSE(has("Currency"));  // select path code; the data's names are not used
    EXPECT_EQ(bare(test::kTermsField), Json({{"N30", "Net 30"}}));
    EXPECT_FALSE(has("NotAList"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(InitLovValuesTest, EmptyOrNoneEntriesAreLookedUpAgain)
{
    // An empty object and a null both count as not yet loaded. The null one is filled from the
    // entry keyed by entity path, a hyphen and the field name.
    currentSession().caches.lovMapValues["StatusCode"] = Json::object();
    currentSession().caches.lovMapValues["salesOrdersForOrderHub-PaymentTerms"] = Json{{"N30", "Net 30"}};
    currentSession().caches.lovMapValues[test::kTermsField] = Json();

    preload(documentOf({MenuFormField("StatusCode"), MenuFormField(test::kTermsField)}));

    EXPECT_EQ(bare("StatusCode"), kOrderStates);
    EXPECT_EQ(bare(test::kTermsField), Json({{"N30", "Net 30"}}));
}

TEST_F(InitLovValuesTest, WithoutFormFieldsTheDataNamesTheFields)
{
    currentSession().caches.lovMapValues["salesOrdersForOrderHub-Currency"] = Json{{"EUR", "Euro"}};
    // Names are taken from the top level and from the maps inside `items`: StatusCode comes from
    // the first, Currency from the second.
    const Json data = {{"StatusCode", "OPEN"},
                       {"items", Json::array({Json{{"Currency", "EUR"}, {"Qty", 1}}, Json{{"Currency", "USD"}}})}};

    preload(documentOf({}, data));

    EXPECT_EQ(bare("StatusCode"), kOrderStates);
    EXPECT_EQ(bare("Currency"), Json({{"EUR", "Euro"}}));
    EXPECT_FALSE(has("Qty"));
}

TEST_F(InitLovValuesTest, AfterTwoLoginsEachListIsFetchedOnceAndThePreloadSendsNothing)
{
    reply(200, R"({"items":[{"TermName":"N30"}]})");
    AppInstance second = instance(EntityType::oracleCloud, AuthorizationType::basic, 2);
    // The instance code starts the cache key, so a code of its own keeps this login's list apart
    // from the first one's.
    second.instanceCode = "OCT";
    for (const AppInstance& login : {instance(EntityType::oracleCloud, AuthorizationType::basic), second}) {
        LovCloud cloud = cloudOf(login);
        ASSERT_TRUE(findTerms(cloud));
        ASSERT_TRUE(findTerms(cloud));
    }
    // Two logins with two lookups each make four calls but two requests: the second lookup of each
    // login is answered from the cache.
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(has("OCS-paymentTermsLOV-PaymentTerms"));
    EXPECT_TRUE(has("OCT-paymentTermsLOV-PaymentTerms"));

    preload(documentOf({MenuFormField(test::kTermsField)}));

    EXPECT_EQ(server.requests().size(), 2u);
    // The entry has to exist and be null, since bare() would throw on a missing one.
    EXPECT_TRUE(bare(test::kTermsField).is_null());  // instance lists stay under their own keys
}

}  // namespace
}  // namespace plexar
