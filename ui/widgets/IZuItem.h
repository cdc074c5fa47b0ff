#pragma once
// What the non-recycling containers (ZuUIGrid, ZuUITable) ask of their
// items, and of a nested list inside an item. Entries and selection infos
// travel as std::any: an item casts to the entry type its list binds.
#include <any>

namespace pf {
class Component;
class SceneObject;
} // namespace pf

class IZuItem;

// A nested list: the outer container passes its selection on to it.
class IZuRecursive {
public:
    virtual ~IZuRecursive() = default;
    virtual void SelectItem(IZuItem* item) = 0;
    virtual void SelectInfo(const std::any& info) = 0;
};

class IZuItem {
public:
    virtual ~IZuItem() = default;
    // One-time set-up after creation.
    virtual void Init() = 0;
    // Shows one entry.
    virtual void SetData(const std::any& data) = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void SetSelect(bool isSelect) = 0;
    // The item shows this entry (selection by value).
    virtual bool IsMatchingInfo(const std::any& info) = 0;
    // The item holds a nested list.
    virtual bool TryGetRecursiveUI(IZuRecursive*& ui) = 0;
    virtual pf::SceneObject* GetSceneObject() = 0;
    // The component that is this item (for liveness checks).
    virtual pf::Component* AsComponent() = 0;
};
