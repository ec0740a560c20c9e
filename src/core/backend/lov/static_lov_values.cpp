/*
 * Answers from tables in the program which choices a form field offers. A lookup finds the first
 * entry that names the field, tests that entry's condition on the entity path, then builds the
 * choices and files them under each name the entry carries. The table of entries and the goods
 * movement list are each built once, on first use, and only read afterwards. Whether a field has a
 * fixed list at all is answered without the path, so a caller can tell a list that does not apply
 * from a field that has none.
 */
#include "backend/lov/static_lov_values.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "util/common_utils.h"

namespace plexar {
namespace {

using Choices = std::initializer_list<std::pair<const char*, const char*>>;

// The parameter only refers to the braced pairs of the call, which are gone once the calling
// expression ends, so they are copied into the object here and must not be stored. A code given
// twice would end with the later text.
Json listOf(Choices choices)
{
    Json list = Json::object();
    for (const auto& [code, text] : choices)
        list[code] = text;
    return list;
}

// Compares the whole path, case included: "shipments" matches the entry for "shipments", a longer
// path that merely begins with it does not. An absent path matches nothing.
bool pathIsOneOf(std::optional<std::string_view> path, std::initializer_list<std::string_view> paths)
{
    return path && std::find(paths.begin(), paths.end(), *path) != paths.end();
}

// Looser than pathIsOneOf: the part may stand anywhere in the path, so a longer path around it
// passes too. An absent path fails here as well.
bool pathContains(std::optional<std::string_view> path, std::string_view part)
{
    return path && path->find(part) != std::string_view::npos;
}

// One fixed list: the field names it answers and fills, the condition on the entity path
// and its choices.
struct FixedList {
    // Views, not strings: whatever is listed here must live as long as the table, as the literals
    // below do.
    std::vector<std::string_view> fieldNames;
    // Gets the path as the caller gave it, so a condition has to cope with an absent one.
    std::function<bool(std::optional<std::string_view>)> applies;
    // A function rather than a finished list, so an entry costs nothing until its field is asked
    // for and its path condition has passed.
    std::function<Json()> choices;
};

// For lists that depend on the field alone; it also accepts an absent path, which the two tests
// above refuse.
bool anyPath(std::optional<std::string_view>) { return true; }

// Shared by two separate entries of the table. Since they are not one entry with two names, asking
// for "toIntraoperationStepType" fills that name alone.
Json intraoperationStepTypes() { return listOf({{"1", "Queue"}, {"2", "Run"}, {"3", "To Move"}, {"4", "Reject"}}); }

// Names put in one entry are filled together, so fields belong in the same entry only when an
// answer for one may also serve the others. A name should stand in one entry only, because the
// search stops at the first that holds it.
const std::vector<FixedList>& fixedLists()
{
    // A local static is initialized once, on the first call, even when several threads arrive
    // together; the pointers that fixedListOf hands out therefore stay valid until the program
    // ends.
    static const std::vector<FixedList> lists = {
        {{"ActionCode"},
         [](auto path) { return pathIsOneOf(path, {"shipmentTransactionRequests", "shipments"}); },
         [] {
             return listOf({{"CreateAndConfirmShipment", "Create & Confirm"},
                            {"ShipmentUpdate", "Update Shipment"},
                            {"CreateShipment", "Create Shipment"}});
         }},
        {{"StatusCode"},
         [](auto path) { return pathIsOneOf(path, {"salesOrdersForOrderHub"}); },
         [] {
             return listOf({{"DRAFT", "Draft"},
                            {"OPEN", "Open"},
                            {"PARTIAL_CLOSE", "Partial Closed"},
                            {"DOO_REFERENCE", "Reference"},
                            {"CLOSED", "Closed"},
                            {"CANCELED", "Canceled"},
                            {"DOO_APPROVAL_PENDING", "Approval Pending"}});
         }},
        {{"ReceiptSourceCode"},
         anyPath,
         [] { return listOf({{"VENDOR", "Vendor"}, {"INVENTORY", "Inventory"}, {"CUSTOMER", "Customer"}}); }},
        {{"DispatchState", "FromDispatchState", "ToDispatchState"},
         anyPath,
         [] { return listOf({{"READY", "Ready"}, {"COMPLETE", "Complete"}, {"REJECT", "Reject"}, {"SCRAP", "Scrap"}}); }},
        {{"result_display"}, anyPath, [] { return CommonUtils::getResultDisplayTypesInString(); }},
        {{"toIntraoperationStepType"}, anyPath, intraoperationStepTypes},
        {{"fmIntraoperationStepType"}, anyPath, intraoperationStepTypes},
        {{"inspectionStatusCode"},
         anyPath,
         [] { return listOf({{"ACCEPTED", "Accepted"}, {"REJECTED", "Rejected"}}); }},
        {{"accessLevel", "AccessLevel"},
         [](auto path) { return pathContains(path, "QvSecRole"); },
         [] {
             return listOf({{"1", "Read Only"}, {"2", "Read & Create"}, {"3", "Read, Create & Update"}, {"4", "All"}});
         }},
        {{"ShipmentStatusCode"},
         anyPath,
         [] { return listOf({{"CL", "Closed"}, {"CO", "Confirmed"}, {"MN", "Manifested"}, {"OP", "Open"}}); }},
        {{"GoodsMovementType"}, anyPath, [] { return StaticLovValues::goodsMovementTypes(); }},
        {{"GoodsMovementCode"},
         anyPath,
         [] {
             return listOf({{"01", "01 - Goods Receipt for Purchase Order"},
                            {"02", "02 - Goods Receipt for Production Order"},
                            {"03", "03 - Goods Issue"},
                            {"04", "04 - Transfer Posting"},
                            {"05", "05 - Other Goods Receipt"},
                            {"06", "06 - Reversal of Goods Movements"},
                            {"07", "07 - Subsequent Adjustment with Regard to a Subcontract Order"}});
         }},
        {{"ManualPrintIsTriggered"},
         anyPath,
         [] { return listOf({{"X", "Print is requested"}, {"", "Print is not requested"}}); }},
    };
    return lists;
}

// Names are compared exactly, case included, which is why the table carries both "accessLevel" and
// "AccessLevel". The path plays no part here; null means that no entry names the field.
const FixedList* fixedListOf(std::string_view fieldName)
{
    for (const FixedList& list : fixedLists())
        if (std::find(list.fieldNames.begin(), list.fieldNames.end(), fieldName) != list.fieldNames.end())
            return &list;
    return nullptr;
}

// The SAP goods movement types in offered order, each with its short text where we
// carry one; a type without a short text shows its code alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 201> kGoodsMovementTypes = {{
    {"101", "GR goods receipt"}, {"102", "GR for PO   reversal"}, {"103", ""}, {"104", ""}, {"105", ""},
    {"106", ""}, {"107", ""}, {"108", ""}, {"109", ""}, {"110", ""}, {"121", ""},
    {"122", "RE return to vendor"}, {"123", ""}, {"124", ""}, {"125", ""}, {"131", ""}, {"132", ""},
    {"141", ""}, {"142", ""}, {"161", ""}, {"162", ""}, {"167", ""}, {"168", ""}, {"169", ""},
    {"170", ""}, {"201", ""}, {"202", ""}, {"221", ""}, {"222", ""}, {"231", ""}, {"232", ""},
    {"241", ""}, {"242", ""}, {"251", ""}, {"252", ""}, {"261", "GI for order"}, {"262", ""},
    {"281", ""}, {"282", ""}, {"291", ""}, {"292", ""}, {"301", ""}, {"302", ""}, {"303", ""},
    {"304", ""}, {"305", ""}, {"306", ""}, {"309", ""}, {"30A", "ST Remove to SC"}, {"30B", ""},
    {"30C", ""}, {"30D", ""}, {"310", ""}, {"311", "TF trfr within plant"}, {"312", ""}, {"313", ""},
    {"314", ""}, {"315", ""}, {"316", ""}, {"317", ""}, {"318", ""}, {"319", ""}, {"320", ""},
    {"321", ""}, {"322", ""}, {"323", ""}, {"324", ""}, {"325", ""}, {"326", ""}, {"331", ""},
    {"332", ""}, {"333", ""}, {"334", ""}, {"335", ""}, {"336", ""}, {"340", ""}, {"341", ""},
    {"342", ""}, {"343", ""}, {"344", ""}, {"349", ""}, {"350", ""}, {"351", ""}, {"352", ""},
    {"411", ""}, {"412", ""}, {"413", ""}, {"414", ""}, {"415", ""}, {"416", ""}, {"417", ""},
    {"418", ""}, {"420", ""}, {"421", ""}, {"425", ""}, {"427", ""}, {"430", ""}, {"441", ""},
    {"442", ""}, {"451", ""}, {"452", ""}, {"453", ""}, {"454", ""}, {"455", ""}, {"456", ""},
    {"457", ""}, {"458", ""}, {"459", ""}, {"460", ""}, {"501", "Receipt without order"}, {"502", ""},
    {"504", ""}, {"506", ""}, {"512", ""}, {"522", ""}, {"524", ""}, {"526", ""}, {"532", ""},
    {"541", ""}, {"542", ""}, {"543", ""}, {"544", ""}, {"545", ""}, {"546", ""}, {"551", ""},
    {"552", ""}, {"553", ""}, {"554", ""}, {"555", ""}, {"556", ""}, {"557", ""}, {"558", ""},
    {"559", ""}, {"560", ""}, {"561", "Initial stock entry"}, {"562", ""}, {"564", ""}, {"566", ""},
    {"571", ""}, {"572", ""}, {"573", ""}, {"574", ""}, {"575", ""}, {"576", ""}, {"581", ""},
    {"582", ""}, {"601", "GD goods issue:delvy"}, {"602", ""}, {"603", ""}, {"604", ""}, {"606", ""},
    {"617", ""}, {"618", ""}, {"619", ""}, {"620", ""}, {"621", ""}, {"622", ""}, {"623", ""},
    {"624", ""}, {"631", ""}, {"632", ""}, {"633", ""}, {"634", ""}, {"635", ""}, {"636", ""},
    {"63A", ""}, {"63B", ""}, {"63C", ""}, {"63D", ""}, {"641", "TF to stck in trans."}, {"642", ""},
    {"643", ""}, {"644", ""}, {"645", ""}, {"647", ""}, {"648", ""}, {"64A", ""}, {"64B", ""},
    {"651", ""}, {"652", ""}, {"653", ""}, {"654", ""}, {"655", ""}, {"656", ""}, {"657", ""},
    {"658", ""}, {"661", ""}, {"662", ""}, {"671", ""}, {"672", ""}, {"673", ""}, {"674", ""},
    {"675", ""}, {"676", ""}, {"677", ""}, {"678", ""}, {"681", ""}, {"682", ""}, {"683", ""},
    {"684", ""}, {"685", ""},
}};

}  // namespace

// For "ToDispatchState" without a path, the entry with three names is found and accepts any path,
// so the result has three keys, each with the same four choices. "ActionCode" on "shipments" gives
// one key with three choices, and without a path an empty object.
Json StaticLovValues::findLov(std::string_view fieldName, std::optional<std::string_view> entityPath)
{
    Json found = Json::object();
    const FixedList* list = fixedListOf(fieldName);
    // The null test has to come first, since the condition is read through the pointer.
    if (!list || !list->applies(entityPath))
        return found;
    // Built once and then copied under each name, so a caller that changes one field's list leaves
    // the others as they were.
    const Json choices = list->choices();
    for (std::string_view name : list->fieldNames)
        found[std::string(name)] = choices;
    return found;
}

// Stays true where findLov gives an empty object because the path does not fit: "ActionCode" is a
// fixed list field on every path.
bool StaticLovValues::isFixedListField(std::string_view fieldName)
{
    return fixedListOf(fieldName) != nullptr;
}

// The reference stays valid until the program ends. The table's entry for "GoodsMovementType"
// returns by value, so what findLov gives is a copy and changing it does not touch this object.
const Json& StaticLovValues::goodsMovementTypes()
{
    // The lambda is called on the spot, so the object is filled once during initialization and is
    // constant from then on.
    static const Json types = [] {
        Json list = Json::object();
        // The array's stated size has to match its pairs: one too large would add pairs with an
        // empty code, and with them a blank choice.
        for (const auto& [code, shortText] : kGoodsMovementTypes) {
            // Starts from the code, so "101" becomes "101 : GR goods receipt", while "103", whose
            // short text is empty, stays "103" with no dangling separator.
            std::string text(code);
            if (!shortText.empty())
                text += " : " + std::string(shortText);
            list[std::string(code)] = text;
        }
        return list;
    }();
    return types;
}

}  // namespace plexar
