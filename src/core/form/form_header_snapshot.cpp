#include "form/form_header_snapshot.h"

#include <map>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace plexar {
namespace {

// Copies the shared parts of one document, each source object once: a second holder of
// the same object gets the same copy, so the copy keeps the document's own sharing.
class DeepCopy {
public:
    // Copies are made as changeable objects: a working copy's holder may change it.
    FormHeaderPtr document(const std::shared_ptr<const FormHeader>& source)
    {
        return std::const_pointer_cast<FormHeader>(remembered(source, [&](FormHeaderPtr& copy) {
            if (const FormHeaderPtr parent = source->parentFormCopy.lock())
                copy->parentFormCopy = copyMadeOf(parent);  // empty when outside the copy
            copy->entityDefinition = definition(source->entityDefinition);
            copy->changedData = plain(source->changedData);
            copy->changedDataForSingleForm = plain(source->changedDataForSingleForm);
            copy->formEntityActions = plain(source->formEntityActions);
            copy->formFields = plain(source->formFields);
            copy->formValidationConditions = plain(source->formValidationConditions);
            copy->menuPath = menuPath(source->menuPath);
            copy->childForms = remembered(source->childForms, [&](std::shared_ptr<ChildFormMap>& forms) {
                for (auto& [tab, child] : *forms)
                    child = document(child);
            });
            copy->formLines = remembered(source->formLines, [&](std::shared_ptr<FormHeaderList>& lines) {
                for (FormHeaderPtr& line : *lines)
                    line = document(line);
            });
        }));
    }

private:
    // A definition's lists and list of values cannot be changed: the copy shares them.
    std::shared_ptr<const EntityDefinition> definition(const std::shared_ptr<const EntityDefinition>& source)
    {
        return plain(source);
    }

    std::shared_ptr<const MenuPath> menuPath(const std::shared_ptr<const MenuPath>& source)
    {
        return remembered(source, [&](std::shared_ptr<MenuPath>& copy) { copyParts(*copy); });
    }

    // The parts of a menu path that its value copy still shares with the source.
    void copyParts(MenuPath& path)
    {
        path.entityDefinition = definition(path.entityDefinition);
        for (auto* menus : {&path.childMenus, &path.allChildMenus}) {
            *menus = remembered(*menus, [&](std::shared_ptr<std::vector<MenuPath>>& copy) {
                for (MenuPath& child : *copy)
                    copyParts(child);
            });
        }
    }

    // Objects whose value copy holds nothing shared.
    template <class T>
    std::shared_ptr<T> plain(const std::shared_ptr<T>& source)
    {
        return remembered(source, [](auto&) {});
    }

    // The copy already made of `source`, else a value copy that `completeCopy` gives
    // copies of its shared parts. The copy is remembered before its parts are copied, so
    // parts that lead back to it (a child form's parent) find it.
    template <class T, class CompleteCopy>
    std::shared_ptr<T> remembered(const std::shared_ptr<T>& source, CompleteCopy&& completeCopy)
    {
        if (!source)
            return nullptr;
        if (auto made = copyMadeOf(source))
            return made;
        auto copy = std::make_shared<std::remove_const_t<T>>(*source);
        _copies.emplace(keyOf(source.get()), copy);
        completeCopy(copy);
        return copy;
    }

    template <class T>
    std::shared_ptr<T> copyMadeOf(const std::shared_ptr<T>& source) const
    {
        const auto found = _copies.find(keyOf(source.get()));
        return found == _copies.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    template <class T>
    static std::pair<std::type_index, const void*> keyOf(const T* source)
    {
        return {std::type_index(typeid(T)), source};
    }

    std::map<std::pair<std::type_index, const void*>, std::shared_ptr<void>> _copies;
};

}  // namespace

FormHeaderPtr workingCopyOf(const std::shared_ptr<const FormHeader>& document)
{
    if (!document)
        return nullptr;
    FormHeaderPtr copy = DeepCopy().document(document);
    copy->parentFormCopy.reset();
    return copy;
}

FormHeaderSnapshot snapshotOf(const FormHeaderPtr& document)
{
    return workingCopyOf(document);
}

}  // namespace plexar
