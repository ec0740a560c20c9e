#pragma once
// What a search criterion records on the search screen's two forms: its typed value in
// the search form, under the form's name and the criterion's row, and its condition in
// the criteria form, under "search_criteria" and the row. Without the form, nothing is
// recorded; a form that cannot take the value keeps its data and the call fails.
#include <cstdint>
#include <string>

#include "form/form_header.h"
#include "util/result.h"

namespace plexar {

inline constexpr const char* kSearchCriteriaForm = "search_criteria";

struct CriterionPlace {
    std::string fieldName;
    std::string formName;
    std::int64_t rowIndex = 0;
};

// The condition recorded for the criterion; "" when none is.
std::string recordedCondition(const FormHeader* criteriaForm, const CriterionPlace& place);
Result<> recordCondition(FormHeader* criteriaForm, const CriterionPlace& place,
                         const std::string& condition);
Result<> recordCriterionText(FormHeader* searchForm, const CriterionPlace& place,
                             const std::string& text);

}  // namespace plexar
