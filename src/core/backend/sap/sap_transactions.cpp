// SAP's material documents: the serial number moved to the item it belongs to before a
// post, and a new document pre-filled from a selected product row.
#include <map>

#include "backend/sap/sap_system.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The serial number comes in under a key of the document itself and leaves as a one-entry list in
// the first item. With [{"SerialNumber": "7"}] under the old key, the first item gains
// "to_SerialNumbers": [{"SerialNumber": "7"}]. Later items are not touched.
Json materialDocumentAsSent(Json data, const TransactionPost&)
{
    if (!data.contains("A_SerialNumberMaterialDocument"))
        return data;
    Json serialNumber = data["A_SerialNumberMaterialDocument"];
    // Only the first entry is used; an empty list becomes null, which then fails the object test.
    if (serialNumber.is_array())
        serialNumber = serialNumber.empty() ? Json() : serialNumber[0];
    const bool hasSerialNumber = serialNumber.is_object() && serialNumber.contains("SerialNumber") &&
                                 !serialNumber["SerialNumber"].is_null();
    if (hasSerialNumber && data.contains("A_MaterialDocumentItem") && data["A_MaterialDocumentItem"].is_array() &&
        !data["A_MaterialDocumentItem"].empty() && data["A_MaterialDocumentItem"][0].is_object())
        data["A_MaterialDocumentItem"][0]["to_SerialNumbers"] = Json::array({serialNumber});
    // Erased even when nothing was moved, so a null serial number or a document without items is
    // sent without this key.
    data.erase("A_SerialNumberMaterialDocument");
    return data;
}

Result<> materialDocumentLine(TransactionPrefill& prefill)
{
    Json line = Json::object();
    // Several unit keys write EntryUnit, so the last one met in the iteration decides; a null or
    // empty base unit leaves an earlier value standing. Row keys not named here are dropped.
    for (const auto& [key, value] : prefill.row().items()) {
        if (key == "Product") {
            line["Material"] = value;
        } else if (key == "BaseUnit" || key == "MaterialBaseUnit") {
            if (!value.is_null() && value != "")
                line["EntryUnit"] = value;
        } else if (key == "PurchaseOrderQuantityUnit") {
            line["EntryUnit"] = value;
        } else if (key == "OrderQuantity") {
            line["QuantityInEntryUnit"] = value;
        } else if (key == "SerialNumberProfile") {
            // The text comparison also turns away a profile holding the word "null". The line
            // keeps the profile whether or not a rule is added.
            if (!value.is_null() && textForm(value) != "null" && textForm(value) != "")
                prefill.addSerialRule("Product", std::nullopt, key, value);
            line[key] = value;
        }
    }
    line["PostingDate"] = prefill.today() + "T00:00:00";
    prefill.setLines(Json::array({std::move(line)}));
    return {};
}

}  // namespace

std::optional<TransactionPath> SapSystem::transactionOf(std::string_view entityPath) const
{
    static const std::map<std::string_view, TransactionPath, std::less<>> kTransactions = {
        {"A_MaterialDocumentHeader",
         {.rewrite = materialDocumentAsSent, .postsAsOneForm = true, .prefill = materialDocumentLine}},
    };
    // Paths must match whole and case for case; the rest get the base system's answer.
    const auto found = kTransactions.find(entityPath);
    return found != kTransactions.end() ? found->second : BackendSystem::transactionOf(entityPath);
}

}  // namespace plexar
