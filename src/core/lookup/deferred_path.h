#pragma once
// Placeholders of a lookup path filled from the open forms. A path such as
// Items?q=OrganizationCode='{{OrganizationCode}}';Status=A names in its criteria the
// values it needs; each {{name}} is looked up in the open forms, and replaced by the
// value found (percent-encoded, since it enters a URL) or removed when none is found.
#include <string>

#include "form/open_forms.h"

namespace plexar {

enum class DeferredPathRules {
    // A text field's lookups: a path needs "{{" and "?"; a value is found in a form's
    // first row, then in its lines; the name as written, then with a small first letter.
    textField,
    // A search criterion's lookups: a path needs "{{" (without "?" the whole path holds
    // the criteria); only lines are searched, and only the name as written.
    searchCriterion,
};

std::string resolveDeferredPath(const std::string& path, const OpenForms& openForms, DeferredPathRules rules);

}  // namespace plexar
