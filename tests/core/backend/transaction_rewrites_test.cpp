// The rewrites of transaction data made just before it is posted, each asked of the
// system whose transaction it is.
#include <gtest/gtest.h>

#include <chrono>

#include "backend/backend_system.h"
#include "session/session.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// A fixed clock reading in microseconds. Its digits, taken as text, are what the interface table
// rows expect in id fields that came without a value, so those expectations can be exact.
constexpr std::int64_t kNowMicros = 1773478800123456;
constexpr EntityType kSupplyChain = EntityType::oracleCloud;  // the systems of the transactions
constexpr EntityType kMaterialDocuments = EntityType::sapHanaCloud;
constexpr EntityType kInterfaceTables = EntityType::oracleCloudSimilar;

// One row of the table: a system and a path that together pick the transaction, the data given to
// its rewrite, and what must come back. A new rule needs a new row only, as the one test body
// below runs them all.
struct OverrideCase {
    const char* name;
    // Empty stands for no particular system. The row for the system report uses it, and a later
    // row asks for the same path with a system set.
    std::optional<EntityType> system;
    const char* path;
    Json data;
    // No value means that nothing was rewritten, which is not the same as an empty object: a
    // serial number record without its number is rewritten to an object with no members.
    std::optional<Json> rewritten;
    // Path of the form's header entity, handed on as formEntityPath. Only the receiving header
    // inside a receipt sets it, and there the same kind of data that is otherwise split into
    // segments stays as it was.
    std::optional<std::string> formHeaderEntityPath = std::nullopt;
};

// Rows close to each other mark the limits of a rule. Types 35 and "32" turn a quantity of 4 into
// -4 and the text "2.5" into the number -2.5, while type 44 keeps its 4, and a quantity of -4 is
// not negated back to 4. An id that is null or the text "NULL" is filled from the clock, but "77"
// stays. "01-000.5110" is cut at the dot alone, into "01-000" and "5110", and " A | B " gives the
// trimmed "A" and "B" while the locator itself keeps its blanks.
const OverrideCase kOverrideCases[] = {
    {"work_order_lines_take_the_source_system", kSupplyChain, "operationTransactions",
     {{"SourceSystemCode", "MES"}, {"ops", {{{"Op", 10}}, {{"Op", 20}}}}, {"Note", "x"}},
     Json{{"SourceSystemCode", "MES"},
          {"ops", {{{"Op", 10}, {"SourceSystemCode", "MES"}}, {{"Op", 20}, {"SourceSystemCode", "MES"}}}},
          {"Note", "x"}}},
    {"work_order_without_source_system_stays", kSupplyChain, "operationTransactions", {{"ops", {{{"Op", 10}}}}},
     Json{{"ops", {{{"Op", 10}}}}}},
    {"shipments_lose_the_refused_fields", kSupplyChain, "shipmentTransactionRequests",
     {{"errors", {1}},
      {"shipments",
       {{{"CarrierNumber", "C1"}, {"CreatedBy", "ann"}, {"SoldToCustomer", "X"}, {"Shipment", "S1"},
         {"errors", {2}}}}}},
     Json{{"shipments", {{{"Shipment", "S1"}, {"errors", {2}}}}}}},
    {"count_lines_keep_only_their_nine_fields", kSupplyChain, "cycleCountTransactions",
     {{"CycleCountName", "Q1"}, {"countLines", {{{"Extra", 1}, {"CountQuantity", 3}, {"Item", "AS-1"}}}}},
     Json{{"CycleCountName", "Q1"}, {"countLines", {{{"CountQuantity", 3}, {"Item", "AS-1"}}}}}},
    {"pick_slip_is_removed", kSupplyChain, "pickTransactions", {{"PickSlip", 7}, {"Quantity", 2}},
     Json{{"Quantity", 2}}},
    {"serial_number_moves_to_the_first_item", kMaterialDocuments, "A_MaterialDocumentHeader",
     {{"A_SerialNumberMaterialDocument", {{{"SerialNumber", "SN1"}}, {{"SerialNumber", "SN2"}}}},
      {"A_MaterialDocumentItem", {{{"Material", "TG11"}}, {{"Material", "TG12"}}}}},
     Json{{"A_MaterialDocumentItem",
           {{{"Material", "TG11"}, {"to_SerialNumbers", {{{"SerialNumber", "SN1"}}}}}, {{"Material", "TG12"}}}}}},
    {"serial_document_without_number_is_only_removed", kMaterialDocuments, "A_MaterialDocumentHeader",
     {{"A_SerialNumberMaterialDocument", {{"Plant", "1710"}}}, {"A_MaterialDocumentItem", {{{"Material", "TG11"}}}}},
     Json{{"A_MaterialDocumentItem", {{{"Material", "TG11"}}}}}},
    {"issue_quantity_is_negated_and_ids_filled", kInterfaceTables, "MtlTransactionsInterfaceInvQveo",
     {{"transactionTypeId", 35}, {"transactionQuantity", 4}, {"accountCodeCombination", "01.000.5110.0000"},
      {"sourceHeaderId", "77"}, {"sourceLineId", "NULL"}, {"transactionInterfaceId", nullptr}},
     Json{{"transactionTypeId", 35}, {"transactionQuantity", -4}, {"accountCodeCombination", "01.000.5110.0000"},
          {"sourceHeaderId", "77"}, {"sourceLineId", std::to_string(kNowMicros)},
          {"transactionInterfaceId", std::to_string(kNowMicros)}, {"dstSegment1", "01"}, {"dstSegment2", "000"},
          {"dstSegment3", "5110"}, {"dstSegment4", "0000"}}},
    {"a_fractional_issue_is_negated_whole", kInterfaceTables, "MtlTransactionsInterfaceInvQveo",
     {{"transactionTypeId", "32"}, {"transactionQuantity", "2.5"}},
     Json{{"transactionTypeId", "32"}, {"transactionQuantity", -2.5}}},
    {"a_quantity_below_one_is_negated", kInterfaceTables, "MtlTransactionsInterfaceInvQveo",
     {{"transactionTypeId", 32}, {"transactionQuantity", 0.5}},
     Json{{"transactionTypeId", 32}, {"transactionQuantity", -0.5}}},
    {"a_quantity_not_above_zero_stays", kInterfaceTables, "MtlTransactionsInterfaceInvQveo",
     {{"transactionTypeId", 35}, {"transactionQuantity", -4}},
     Json{{"transactionTypeId", 35}, {"transactionQuantity", -4}}},
    {"a_receipt_keeps_its_quantity", kInterfaceTables, "MtlTransactionsInterfaceInvQveo",
     {{"transactionTypeId", 44}, {"transactionQuantity", 4}},
     Json{{"transactionTypeId", 44}, {"transactionQuantity", 4}}},
    {"receiving_header_splits_on_the_first_separator_kind", kInterfaceTables, "RcvHeadersInterfacePoQveo",
     {{"accountCodeCombination", "01-000.5110"}, {"locator", " A | B "}},
     Json{{"accountCodeCombination", "01-000.5110"}, {"locator", " A | B "}, {"dstSegment1", "01-000"},
          {"dstSegment2", "5110"}, {"locSegment1", "A"}, {"locSegment2", "B"}, {"transactionType", "NEW"}}},
    {"receiving_header_inside_a_receipt_stays", kInterfaceTables, "RcvHeadersInterfacePoQveo",
     {{"accountCodeCombination", "01.2"}},
     Json{{"accountCodeCombination", "01.2"}}, "RcvTransactionsInterfacePoQveo"},
    {"accepted_inspection_accepts", kInterfaceTables, "RcvTransactionsInterfacePoQveo",
     {{"inspectionStatusCode", "ACCEPTED"}},
     Json{{"inspectionStatusCode", "ACCEPTED"}, {"transactionType", "ACCEPT"}}},
    {"rejected_inspection_rejects", kInterfaceTables, "RcvTransactionsInterfacePoQveo",
     {{"inspectionStatusCode", "REJECTED"}},
     Json{{"inspectionStatusCode", "REJECTED"}, {"transactionType", "REJECT"}}},
    {"other_inspection_stays", kInterfaceTables, "RcvTransactionsInterfacePoQveo",
     {{"inspectionStatusCode", "PENDING"}},
     Json{{"inspectionStatusCode", "PENDING"}}},
    {"serial_number_record_takes_its_parent_key", kInterfaceTables, "MtlSerialNumbersInterfaceInvQveo",
     {{"transactionInterfaceId", 9}, {"fmSerialNumber", ""}},
     Json{{"transactionInterfaceId", 9}, {"fmSerialNumber", ""}, {"qorvaneParentPrimaryKeyValue", 9}}},
    {"serial_number_record_without_number_posts_nothing", kInterfaceTables, "MtlSerialNumbersInterfaceInvQveo",
     {{"transactionInterfaceId", 9}}, Json::object()},
    {"report_sql_is_never_rewritten", std::nullopt, "QvSysReport", {{"reportSql", "select update_count, x from t"}},
     Json{{"reportSql", "select update_count, x from t"}}},
    {"other_paths_are_not_known", kSupplyChain, "purchaseOrders", {{"a", 1}}, std::nullopt},
    // A path is a transaction of its own system alone; the maker's ERP's reach every system.
    {"a_material_document_is_no_oracle_transaction", kSupplyChain, "A_MaterialDocumentHeader",
     {{"A_SerialNumberMaterialDocument", {{"SerialNumber", "SN1"}}}}, std::nullopt},
    {"a_pick_is_no_sap_transaction", kMaterialDocuments, "pickTransactions", {{"PickSlip", 7}}, std::nullopt},
    {"the_system_report_reaches_every_system", kMaterialDocuments, "QvSysReport", {{"reportSql", 7}},
     Json{{"reportSql", "7"}}},
};

// Runs once for each row of the table; GoogleTest builds a new fixture for each of them.
class OverrideDataMap : public ::testing::TestWithParam<OverrideCase> {
protected:
    OverrideDataMap()
    {
        // The clock belongs to the session that the tests share, so it is set in the constructor,
        // before the test body reads now() for the rewrite.
        test::session().setClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::microseconds(kNowMicros)); });
    }
};

// Looks up the transaction by system and path, runs its rewrite on the row's data and compares the
// outcome as a whole, so a member left over or missing fails as well as a wrong value.
TEST_P(OverrideDataMap, RewritesTheDataOfItsTransaction)
{
    const OverrideCase& c = GetParam();
    const auto transaction = backendSystemOf(c.system).transactionOf(c.path);
    // Stays empty both when the system does not know the path and when the transaction has no
    // rewrite; a row that expects no value accepts either.
    std::optional<Json> rewritten;
    if (transaction && transaction->rewrite)
        rewritten =
            transaction->rewrite(c.data, {.now = test::session().now(), .formEntityPath = c.formHeaderEntityPath});
    // Compares two optionals, so an empty object never equals a missing result. Numbers compare by
    // value, -4 being equal to -4.0, but a number never equals its text: the report row needs "7"
    // and would fail on 7.
    EXPECT_EQ(rewritten, c.rewritten);
}

// The row's name becomes the end of the test's name, as in
// Transactions/OverrideDataMap.RewritesTheDataOfItsTransaction/pick_slip_is_removed. GoogleTest
// therefore needs names that are unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Transactions, OverrideDataMap, ::testing::ValuesIn(kOverrideCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
