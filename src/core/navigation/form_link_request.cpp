#include "navigation/form_link_request.h"

#include "navigation/form_link_path.h"

namespace plexar {

std::string FormOpenRequest::dialogTitle() const
{
    return name.value_or("Form");
}

Result<FormOpenRequest> prepareFormLink(const FormLink& link)
{
    const auto path = FormLinkPath::isMissing(link.pathUrl) ? FormLinkPath::build(*link.entityDefinition)
                                                            : link.pathUrl;
    if (!path)
        return Error{FormLinkPath::kInvalidPathMessage};
    return FormOpenRequest{
        .entityPath = *path,
        .formData = link.formData,
        .entityDefinition = link.entityDefinition,
        .menuPath = link.menuPath,
        .appInstance = link.appInstance,
        .name = link.entityDefinition->entityName,
        .firstEvent = link.formViewMode == FormViewMode::create ? FormOpenEvent::create : FormOpenEvent::fetch,
        .openInScreenFlag = link.openInScreenFlag.value_or(false),
        .reloadLocalRecord = link.reloadLocalRecord,
        .pinnedDocument = link.pinnedDocument,
    };
}

}  // namespace plexar
