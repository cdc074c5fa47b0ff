#pragma once
// The opened list of a drop-down choice: one ZuUIL_DropDown_Item per entry
// under the child "Grid", the panel grown to fit them, the current entry
// marked, a newly chosen entry reported once through the click callback.
// The owner shows the panel's object to open the list.
//
// - Init (once; also when the object is created): the panel on its own
//   object and the grid of "Grid"; the clip offset (0, -height / 2); the
//   entry size is the panel's view size as laid out, and the grid's cell
//   height its view height: every entry is as large as the closed panel.
// - SetData(entries, alignment): an empty list changes nothing. Missing items
//   are made from "UIL_DropDown_Item" under the grid; surplus items are
//   hidden (never destroyed); the first entry is marked; the panel's bottom
//   anchor is put (shown entries) x (entry height, truncated) below its top
//   anchor.
// - An item click with a type other than the marked one marks it and calls
//   the callback; any item click hides the list.
// - While the object shows, a release of the primary pointer that is over no
//   UI element, with no item selected in the kit, hides it on the next frame.
// - Entries are told apart by the identity of their type objects (dw::EnumRef).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuEnumObject.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Grid;
class Panel;
} // namespace pf::ui

class ZuUIL_DropDown_Item;

class ZuUIL_DropDown_Panel : public ZuUIComponent {
public:
    struct DropDownData {
        dw::EnumRef type;
        std::string text;
    };
    using ItemClickCallback = std::function<void(const dw::EnumRef&)>;

    static constexpr const char* ITEM_TEMPLATE = "UIL_DropDown_Item";

    ZuUIL_DropDown_Panel() = default;
    // A copy finds its own parts and makes its own items.
    ZuUIL_DropDown_Panel(const ZuUIL_DropDown_Panel& other) : ZuUIComponent(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void SetData(const std::vector<DropDownData>& datas, pf::ui::LabelAlignment alignment);
    void SetItemClickCallback(ItemClickCallback cb) { _itemClickCallback = std::move(cb); }

    const dw::EnumRef& p_curSelectedType() const { return p_curSelectedType_; }
    // Marks the type: every item shows its mark exactly when it holds that object.
    void set_p_curSelectedType(dw::EnumRef type);

    const std::vector<pf::Ref<ZuUIL_DropDown_Item>>& p_itemList() const { return _itemList; }
    pf::Vector2 p_itemSize() const { return _itemSize; }

    // A drop-down of the given entry size on root: the clipping panel with
    // the child "Grid". With a hang point the panel is anchored to it (its
    // top at the hang point's position, one entry tall until SetData grows
    // it downwards); without one it is not anchored and does not grow. An
    // owner's template passes its own root, which is in the tree while the
    // template builds.
    static void BuildTemplate(pf::SceneObject& root, int width, int height, pf::Transform* hangFrom);

    pf::Ref<pf::ui::Panel> _panel;
    pf::Ref<pf::ui::Grid> _itemGrid;

private:
    void OnItemClick(const dw::EnumRef& type);
    pf::Routine WatchTapOutside();
    bool IsItemObject(pf::SceneObject* object) const;

    std::vector<pf::Ref<ZuUIL_DropDown_Item>> _itemList;
    dw::EnumRef p_curSelectedType_;
    ItemClickCallback _itemClickCallback;
    pf::Vector2 _itemSize{};
    bool _isInit = false;
};
