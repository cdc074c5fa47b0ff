#pragma once
// A row of the bag popup's higher items ("UIP_ItemPopup_TopItem"): the
// higher item's icon and name and, when the player can make it now, the
// "Active" mark. A press asks the popup for that item's detail, so the
// player walks up the recipes. The item popups' own row of the same
// template belongs to the expedition screens, which this module does not
// reach; this row stands in for it in the bag popup.
#include <any>
#include <optional>
#include <utility>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ItemData;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_Expedition_BagPopUp_TopItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE = "UIP_ItemPopup_TopItem";
    // The higher item and whether it can be made now.
    using Entry = std::pair<const ::ItemData*, bool>;

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    const ::ItemData* p_item() const { return item; }
    pf::ui::Label* p_labelName() const { return label_Name.Get(); }
    pf::SceneObject* p_active() const { return active.Get(); }

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    const ::ItemData* item = nullptr;
    pf::Ref<pf::ui::TextureWidget> texture_Item;
    pf::Ref<pf::ui::Label> label_Name;
    pf::Ref<pf::SceneObject> active;
};

} // namespace Duskwarden::PvE
