/*
 * Sorts form fields into named boxes in one pass, and turns a box's name into its heading.
 */
#include "admin/screen_boxes.h"

#include <algorithm>
#include <cctype>

#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {

ScreenParts groupIntoBoxes(const FormFields& fields, const BoxOfField& boxOf)
{
    ScreenParts boxes;
    for (const MenuFormField& field : fields) {
        const SubListContainerName name = boxOf(field);
        // A box is appended at its first field: fields boxed A, B, A give A with two fields, then
        // B with one.
        auto box = std::ranges::find(boxes, name, &ActionBox::name);
        if (box == boxes.end())
            box = boxes.insert(boxes.end(), ActionBox{name, {}});
        box->fields.push_back(field);
    }
    return boxes;
}

std::string boxHeading(SubListContainerName name)
{
    const std::string words(trimText(getCapitalWords(toValue(name)).value_or("")));
    std::string heading;
    for (std::size_t index = 0; index < words.size(); ++index) {
        // Only a digit directly after a letter gets a space: in "Dynamics365" that is the 3, while
        // 6 and 5 follow digits.
        const bool numberStarts = index > 0 && std::isdigit(static_cast<unsigned char>(words[index])) &&
                                  std::isalpha(static_cast<unsigned char>(words[index - 1]));
        if (numberStarts)
            heading += ' ';
        heading += words[index];
    }
    return heading;
}

}  // namespace plexar
