#include "admin/screen_boxes.h"

#include <algorithm>

#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {

ScreenParts groupIntoBoxes(const FormFields& fields, const BoxOfField& boxOf)
{
    ScreenParts boxes;
    for (const MenuFormField& field : fields) {
        const SubListContainerName name = boxOf(field);
        auto box = std::ranges::find(boxes, name, &ActionBox::name);
        if (box == boxes.end())
            box = boxes.insert(boxes.end(), ActionBox{name, {}});
        box->fields.push_back(field);
    }
    return boxes;
}

std::string boxHeading(SubListContainerName name)
{
    if (name == SubListContainerName::Dynamics365)
        return "Dynamics 365";
    return std::string(trimText(getCapitalWords(toValue(name)).value_or("")));
}

}  // namespace plexar
