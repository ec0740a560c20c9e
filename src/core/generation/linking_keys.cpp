/*
 * Decides from a field's name alone whether it may join two tables, using one list of excluded
 * names in two ways. The linking test lower-cases the name, rejects three fragments wherever they
 * stand, then looks in a lower-cased set built from the list. The common-name test scans the list
 * itself with letter case intact. A name the second test accepts is therefore refused by the
 * first, but the reverse does not hold: "creationDate" is refused as a link and is no common name
 * either, because the list spells it "CreationDate".
 */
#include "generation/linking_keys.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "util/text_basics.h"

namespace plexar {
namespace {

// Field names that never link two tables: audit, organisation, unit, line and other
// names that many unrelated tables share.
constexpr std::string_view kExcludedNames[]{
    "shipToId", "billToId", "documentType", "createdBy", "lastUpdateBy", "lastUpdatedBy", "bomSequence",
    "componentInvItemMasterId", "subinventoryId", "lineNo", "uomId", "uom", "invItemMasterId", "itemId",
    "paymentTermId", "buOrgId", "ValidityEndDate", "ValidityStartDate", "CostCtrActivityTypeQtyUnit",
    "CreationDate", "to_Text", "CostOriginGroup", "CostCtrActivityTypeDesc", "to_CostCenterActivityType",
    "CostCtrActivityTypeName", "Id", "id", "userId", "errorCode", "accountSegmentValue", "dataElementId",
    "indRateSchRevisionId", "taxClass", "attributeValuesId", "recommendationId", "objectTypeCode",
    "attributeValuesTlpId", "recoveryTypeCode", "usingOrganizationId", "priceAdjAttribId", "trxLevelType",
    "trxLineId", "taxStatusCode", "forecastHeaderId", "taxRuleId", "partySiteId", "usageCode",
    "transactionHeaderId", "fbtYear", "orgUnitId", "bankAccountNum", "taxType", "thresholdId",
    "dunningLetterId", "thresholdTypeId", "thresholdHdrId", "shipmentLineId", "agingBucketLineId",
    "mappingId", "serviceTypeId", "taxEventClassCode", "formId", "naturalAccountValue", "regimeId",
    "formulaId", "taxJurisdictionCode", "taxJurisdictionId", "activeFlag", "zdEditionName", "ruleSetId",
    "descriptiveFlexContextCode", "attrGroupId", "dataLevelId", "personPartyId", "crossReferenceType",
    "sourceSystemId", "crossReferenceId", "priceDifferentialId", "vatTaxId", "vatRegisterId",
    "requisitionLineId", "actionId", "taxRegimeId", "serviceTypeCode", "declarationId", "periodType",
    "regimeUsageId", "payrollId", "projectFundingId", "dupSetId", "periodMaskId", "packetId",
    "forecastItemId", "cardProgramId", "columnId", "statusListId", "classificationCode", "interestBatchId",
    "resourceListId", "paymentNum", "resourceListAssignmentId", "locatorId", "interestHeaderId",
    "tpScheduleId", "jgzzCountryCode", "txnCurrencyCode", "ganttBarStyleId", "resourceAssignmentId", "noteId",
    "scoreModelId", "costBase", "costBaseType", "locationSegmentId", "mapTypeCode", "meaning",
    "processNumber", "versionType", "ruleDetailId", "accountingEventId", "amountTypeId", "usageId",
    "actualContentSource", "versionId", "costPlusStructure", "ccDistLineId", "sequenceNum",
    "draftInvoiceDetailId", "attributeId", "retnInvoiceDetailId", "projAssetLineDtlUniqId", "endDate",
    "countryCode", "criteriaId", "agingBucketId", "budgetVersionId", "poDistributionId", "dupPartyId",
    "geographyId", "entityId", "score", "orgContactId", "purgeBatchId", "priceAdjustmentId",
    "taxParameterCode", "regimeCode", "tableName", "mapId", "typeLookupCode", "codeCombinationId",
    "draftRevenueNum", "commodityId", "resourceTypeId", "documentTransferId", "sourceType", "styleId",
    "classCategory", "distributionId", "jobId", "statusType", "lineLocationId", "projFpOptionsId",
    "statementHeaderId", "statementNumber", "eventId", "bankEntityType", "ganttViewId", "worksheetHeaderId",
    "eventClassMappingId", "originalSystemReference", "taxCategoryId", "bookTypeCode", "ruleName",
    "projectType", "employeeId", "cardId", "asOfDate", "listId", "ledgerId", "shipmentHeaderId",
    "indCostCode", "projectRoleId", "cashReceiptId", "headerId", "batchName", "scheduleId", "referenceId",
    "nonLaborResource", "entityName", "datapointId", "reportingTypeId", "budgetTypeCode", "checkrunName",
    "docSequenceValue", "boeId", "invoiceLineNumber", "projElementId", "source", "parameterId",
    "distributionLineNumber", "invoiceDistributionId", "geographyType", "docSequenceId", "agreementId",
    "dataPointId", "businessGroupId", "siteUseId", "interfaceLineId", "finPlanTypeId", "customerId",
    "reqTemplateLineNum", "enabledFlag", "interfaceTransactionId", "distributionSetId", "eventNum",
    "classificationTypeCode", "reqTemplateName", "finYear", "charId", "vendorSiteId", "resourceListMemberId",
    "startDate", "ciId", "draftInvoiceNum", "registerId", "bankAccountId", "currencyCode", "trxId",
    "ceUpgradeId", "eventClassCode", "contentOwnerId", "assignmentId", "tax", "entityCode", "lineId",
    "lineNumber", "segment1", "templateId", "periodName", "requestId", "inventoryItemId", "revisionNum",
    "orgAssignmentId", "customerTrxLineId", "draftId", "effectiveFrom", "transactionId", "personId",
    "expenditureType", "taxRegimeCode", "legalEntityId", "expenditureItemId", "applicationId", "objectType",
    "extensionId", "startDateActive", "ruleId", "partyId", "objectId", "locationId", "taxId", "lineNum",
    "taskId", "name", "batchId", "organizationId", "setOfBooksId", "projectId", "language", "orgId",
    "vendorId", "checkId", "typeEnreg", "chrgInvoiceLineNumber", "reportHeaderId", "paymentHistoryId",
    "jgzzEftType", "responsibilityId", "assignmentType", "checkStockId", "segmentNum", "idFlexNum",
    "applicationColumnName", "vendorContactId", "module", "contractId", "batchSetId", "checkrunId", "groupId",
    "country", "effectiveDate", "referenceNumber", "reportLineId", "expenseReportId", "reportType",
    "taxCodeAllowed", "segmentName", "forSegmentValue", "costCenter", "vendorSiteCode", "profileId",
    "objectName", "mediumId", "ruleType", "toleranceId", "periodYear", "periodNum", "transmissionId", "qkey",
    "partyUsageCode", "cashReceiptHistoryId", "custTrxTypeId", "pageSetupId", "custTrxLineGlDistId", "termId",
    "value", "msgid", "contentAreaId", "dataSourceId", "gtaTrxHeaderId", "ruleAttributeId",
    "cashBasisDistributionId", "scheduleHeaderId", "billingCycleId", "dunningLetterSetId", "urlId",
    "custAcctProfileAmtId", "groupingTrxTypeId", "batchPartyId", "glDefaultSegmentId", "entityAttrId",
    "lockboxId", "bankOriginationNumber", "lockboxNumber", "memoLineId", "interestInvoiceId", "automatchId",
    "reasonCode", "status", "financialReportId", "paymentScheduleId", "entity", "origSystemReference",
    "rateAdjustmentId", "remitReferenceId", "attributeName", "caseFolderId", "interfaceDistributionId",
    "adjustmentId", "creditUsageRuleSetId", "hierarchyName", "autocashHierarchyId", "standardTextId",
    "orderingRuleId", "contactPointId", "locationTableName", "matchRuleId", "functionId", "recordType",
    "glDefaultId", "dupBatchId", "currency", "profileClassId", "documentId", "languageCode",
    "miscCashDistributionId", "batchSourceId", "sourceTable", "receivableApplicationId", "interfaceErrorId",
    "invoiceType", "contingencyCode", "reversedCashReceiptId", "taxExemptionId", "sourceId",
    "transformationId", "checkListId", "receiptMethodId", "documentSubLineId", "contactRoleId", "contactId",
    "relationshipId", "cashflowId", "statementLineId", "rowNumber", "worksheetLineId", "forecastCellId",
    "elementTypeId", "lrDetailsId", "statusId", "mapToolbarId", "meterId", "activityAssociationId",
    "linestyleId", "wipEntityId", "referenceMethodId", "relationshipTypeId", "iconId", "endecaId",
    "causeCode", "pmScheduleId", "elementId", "failureCode", "incidentId", "userDefinedStatus", "entityType",
    "setId", "failureId", "eventType", "resolutionCode", "instanceId", "actionGroupId", "optionCode",
    "regionApplicationId", "customizationApplicationId", "regionCode", "customizationCode", "attributeCode",
    "sequenceNumber", "catgMapId", "changeId", "changeLineId", "acdType", "mfgPartNum", "manufacturerId",
    "batchEntityObjectId", "sequence", "flexValueSetId", "versionSeqId", "interfaceTableUniqueId", "matchId",
    "flexValueId", "catalogGroupId", "pageId", "associationId", "supplierSiteId", "supplierId",
    "parentCatalogGroupId", "revisionId", "funcParamId", "internalName", "systemCode", "rulesetId",
    "lifecycleId", "itemCatalogGroupId", "addressId", "sequenceId", "descriptiveFlexfieldName", "reportId",
    "parameterName", "attrId", "routePeopleId", "stepId", "changeLifecycleStatusId", "statusCode", "routeId",
    "hierarchyId", "revisedItemSequenceId", "changeNotice", "revision", "standardOperationId", "seqTaskId",
    "constraintNumber", "resourceId", "levelId", "operationSeqNum", "preferenceValueId", "preferenceId",
    "msiteRespId", "logId", "detailId", "relationRuleId", "relatedItemId", "relationTypeCode",
    "categorySetId", "categoryId", "groupCode", "msiteId", "sectionId", "sectionItemId", "contextId",
    "billingSourceId", "physicalInventoryId", "clientCode", "genObjectId", "serialNumber",
    "billingRuleHeaderId", "subinventory", "endDateActive", "unitOfMeasure", "uomCode",
    "sourceOrganizationId", "subinventoryName", "pullSequenceId", "commodityCode", "levelType",
    "interfaceHeaderId", "replenishmentHeaderId", "replenishmentLineId", "templateName", "acctPeriodId",
    "costGroupId", "pacPeriodId", "forecastRuleId", "inventoryItemStatusCode", "customerItemId",
    "defaultType", "replenishmentCountName", "organizationCode", "subinventoryCode", "layerId", "elementName",
    "requestNumber", "plnInfoId", "transactionTempId", "plannerCode", "toUnitOfMeasure", "toUomCode",
    "balChgId", "registerType", "thresholdSlabId", "transferId", "rgmItemRegnsId", "dffTitleCode", "rmaRtnId",
    "registrationId", "rmaRcpId", "orgTanNo", "fromDate", "shipmentId", "refLineId", "orderInvoice",
    "lineFocusId", "boeDocId", "slno", "templOrgRegnsId", "docType", "matchTaxId", "rmaLineId", "roundingId",
    "rtnId", "settlementId", "journalEntryId", "agentId", "taxCategoryList", "transactionNumber",
    "projectNumber", "accountSegment", "yearOfDeclaration", "vatReportingEntityId", "task",
    "compileDesignator", "srReceiptId", "sourcingRuleId", "planLevel", "srSourceId", "usingAssemblyId",
    "assignmentSetName", "forecastDesignator", "exceptionId", "toOrganizationId", "fromOrganizationId",
    "shipMethod", "fromLocationId", "toLocationId", "scheduleDesignator", "subInventoryCode",
    "resourceSeqNum", "scheduleDate", "periodStartDate", "componentSequenceId", "queryId", "criterionId",
    "regionId", "srInstanceId", "demandPlanId", "simulationSetId", "lookupType", "lookupCode",
    "routingSequenceId", "newPlanId", "billSequenceId", "rowIndex", "aggregateLevel", "undoId",
    "businessPlanId", "targetLevelId", "fcstParamKey", "forecastMethod", "currFlag", "bucketIndex",
    "subsetDesignatorId", "scenarioId", "columnName", "sessionId", "calendarCode", "exceptionSetId",
    "analysisDate", "srInstanceId2", "partnerId", "partnerSiteId", "model", "position", "packageName",
    "apiId", "partnerType", "srTpId", "companyId", "srCategorySetId", "itemTypeValue", "calendarDate",
    "srCategoryId", "questionId", "demandClass", "srCompanyId", "unitNumber", "zoneInstId", "partclassSetId",
    "zoneId", "partclassId", "orderType", "factType", "timePhaseId", "toTime", "fromTime", "simulationSet",
    "shiftNum", "resInstanceId", "allocationId", "periodSetName", "shiftDate", "planType", "shipMethodCode",
    "authorizationCode", "calendarType", "parentLevelId", "srLevelPk", "srParentLevelPk", "seqId", "instance",
    "levelPk", "dimensionCode", "demandPlanName", "day", "csDataId", "priceListId", "orderNumber",
    "orderHoldId", "lineDetailId", "holdReleaseId", "holdSourceId", "originalSystemLineReference",
    "salesCreditId", "majorVersion", "ruleConditionId", "chrId", "businessDocumentVersion",
    "businessDocumentType", "lseId", "saeId", "catId", "cleId", "rulId", "ruleConditionValueId",
    "ruleOutcomeId", "objectValueId", "code", "articleVersionId", "variableCode", "folderId", "crtId",
    "documentTypeClass", "intent", "respPartyCode", "scsCode", "riskEventId", "tveId", "contractVersionNum",
    "statusChangeDate", "scnCode", "contractNumberModifier", "contractNumber", "xstId", "scnId", "sqlId",
    "xslId", "contentSequence", "pdpId", "runSequence", "pdfId", "interfaceId", "batchProcessId",
    "savRelease", "rleCode", "object1Id1", "jtotObject1Code", "object1Id2", "articleId", "ruleCode",
    "partyRoleCode", "cplId", "udaTemplateId", "standardNotesId", "billingMethodCode", "fundAcrnAllocationId",
    "kUserAttributeId", "fundAllocationId", "termValuePk2", "termCode", "termValuePk1", "kLineId",
    "chgRequestId", "deliverableNum", "formHeaderId", "printFormCode", "fundingSourceId", "kAcrnDetailId",
    "ptlId", "pqyId", "taxApportionmentLineNumber", "headerExtensionId", "kleId", "styId", "khrId", "imsId",
    "resiCategorySetId", "ptqId", "cureRefundHeaderId", "version", "adjMatId", "calcMethodCode",
    "interestCalcStartDate", "interestCalcEndDate", "lineExtensionId", "pdtId", "streamTypePurpose", "pmrId",
    "disbRuleId", "amortHdrId", "optId", "oveId", "stmId", "seLineNumber", "tryId", "critCatDefId",
    "endOfTermId", "stdRateTmplId", "soldToOrgId", "reservationSetId", "purgeSetId", "versionNumber",
    "timePeriodId", "systemLinkageFunction", "transactionSource", "bcPacketId", "resTypeId",
    "segmentValueLookupSetId", "elementType", "projectSubteamId", "agreementType",
    "expenditureOrganizationId", "workTypeId", "pmProductCode", "txnAccumId", "weekEndingDate",
    "structureType", "cbsElementId", "roleListId", "stdBillRateSchedule", "perfTxnId", "kpaSummaryDetId",
    "retentionRuleId", "ciTypeId", "scheduleExceptionId", "payElementMapId", "memberType", "glPeriodName",
    "spreadCurveId", "resourceClassId", "txnInterfaceId", "wfTypeCode", "itemKey", "itemType", "indRateSchId",
    "prvdrOrganizationId", "recvrOrganizationId", "costBaseCostCodeId", "purgeProjectId", "lineType",
    "distributionRule", "runId", "resFormatId", "ganttConfigId", "displaySequence", "elementVersionId",
    "resourceFormatId", "burdenCostCode", "rbsHeaderId", "projectStatusCode", "interfaceRunId",
    "resourceSourceId", "kpaSummaryId", "glPeriod", "paPeriod", "recvrOrgId", "prvdrOrgId",
    "borrowTransactionId", "massTransferId", "documentSubtype", "controlRuleId", "requisitionHeaderId",
    "warrantId", "clmAwardType", "cumPeriodId", "aslId", "notificationId", "scheduleItemId", "controlGroupId",
    "controlGroupName", "releaseNum", "priceType", "specId", "charActionId", "planCharActionId", "tokenName",
    "inspLotId", "processPlanId", "occurrence", "shortCode", "shipFromOrgId", "repetitiveScheduleId",
    "shopFloorStatusCode", "wmsTaskType", "dockAppointmentId", "strategyId", "operationInstanceId",
    "elsDataId", "waveHeaderId", "elsGroupId", "opPlanInstanceId", "conditionGroupId", "detFactorTemplId",
    "taxStatusId", "taxRateCode", "taxRateId", "taxLineId", "priority", "determiningFactorId",
    "serviceCategoryCode", "recoveryTypeId", "partyTaxProfileId", "partyTypeCode", "apiOwnerId",
    "srvcSubscriptionId", "classificationTypeId", "providerRegimeCode", "reportingCodeId", "firstPtyOrgId",
    "transactionTypeId", "valueSetId", "planId", "orderSourceId", "businessDocumentId", "deliverableId",
    "kHeaderId",
};

// Gives isLinkingKey the excluded names in lower case. Entries that differ only in case fall
// together here: "Id" and "id" become one "id", and "ruleSetId" and "rulesetId" become one
// "rulesetid". The set is therefore smaller than the array, and its size is not the number of
// listed names. It has no names of its own, so an edit to the array reaches both public tests.
const std::unordered_set<std::string>& excludedLowerNames()
{
    // A function-local static is filled on the first call and kept for later ones; if several
    // threads arrive together, the language lets one run the initialiser while the others wait.
    // Calling the lambda on the spot allows a loop to fill the set and still leaves it const, so
    // later lookups can run side by side without a lock.
    static const auto names = [] {
        // The set holds std::string and not string_view because each lowered name is new text that
        // needs an owner. The views in the array can stay views, since they point at string
        // literals that live as long as the program.
        std::unordered_set<std::string> lowered;
        // Uses the same toLowerText that isLinkingKey applies to its argument. Both sides must be
        // converted alike: if one of them changed, a listed name such as "userId" could miss its
        // entry "userid" and be taken for a link. Inserting a name that is already there in
        // another letter case does nothing, so duplicates in the array do no harm to this set.
        for (auto name : kExcludedNames)
            lowered.insert(toLowerText(name));
        return lowered;
    }();
    // Handing out a reference spares each call a copy of several hundred strings. It stays valid
    // after the return because the set is static and not a local of this call.
    return names;
}

}  // namespace

// Answers a narrower question than isLinkingKey and is not its opposite. It knows nothing of the
// "date", "orgid" and "acid" fragments and does not change letter case: "userId" is a common name,
// but "UserId" is not, although isLinkingKey refuses both. Code that wants to know whether a field
// can link tables needs the other test. Adding a second spelling of a listed name to the array
// changes this result for that spelling and leaves isLinkingKey as it was.
bool isCommonKeyName(std::string_view fieldName)
{
    // Compares whole names, so a listed name inside a longer one does not count. A miss leaves the
    // search at the end of the array, which makes the comparison false; an empty name ends the
    // same way, as no entry is empty. The search walks the array in order, so a name that is not
    // listed costs a comparison with every entry. The order of the entries affects only that cost,
    // not the answer.
    return std::ranges::find(kExcludedNames, fieldName) != std::end(kExcludedNames);
}

// Works by exclusion: a name links unless something speaks against it, so a key name the list has
// never heard of is accepted. For instance "invoiceId" holds none of the fragments and is not
// listed, which gives true, while the listed "interestInvoiceId" gives false. Only the name is
// looked at, not the field's type or table. An empty name meets no ground for refusal either and
// gives true, so a caller that may hold unnamed fields has to sort them out beforehand.
bool isLinkingKey(std::string_view fieldName)
{
    // Lowered once and used for both checks below. The fragments are written in lower case and the
    // set holds lower-case names, so searching with the original spelling would miss "OrgId" in
    // "shipFromOrgId" and "Date" in "fromDate".
    const std::string lower = toLowerText(fieldName);
    // The fragments match anywhere in the name, not only at its end or at the start of a word.
    // "shipFromOrgId" falls to "orgid", and "lastUpdateBy" falls to "date" because of "Update"; so
    // would "candidateId", which has nothing to do with a day. "organizationId" does not contain
    // "orgid" and is refused only because it is listed. Some listed names, such as "startDate",
    // are caught here already: taking one of those off the list would change isCommonKeyName but
    // not this result.
    if (lower.find("date") != std::string::npos || lower.find("orgid") != std::string::npos ||
        lower.find("acid") != std::string::npos)
        return false;
    // Names that pass the fragment check are refused only on a match of the full name. "orgUnitId"
    // gets this far, since "orgunitid" does not contain "orgid", and is then found in the set;
    // "USERID" is found as well, through "userid". Because the lookup is by hash, its cost hardly
    // grows as names are added to the list, unlike the scan in isCommonKeyName. To exclude one
    // more name, add it to the array; a new fragment above would also hit every longer name that
    // contains it.
    return !excludedLowerNames().contains(lower);
}

}  // namespace plexar
