#pragma once
// One entry of a list of higher-rank items (the items an item is a material
// of): icon, grade-coloured name and stat, lit when its materials are at hand
// and greyed when not. A press hands the item to the list owner's callback.
//
// Decided: the template name is also the bag popup's, which registers its own
// row under it (that module cannot reach this class). Lists of this entry
// take their prototype from CreatePrototype instead of the template registry,
// so the two never replace each other; the prototype carries the template's
// name, so entries are named as copies of the template.
#include <any>
#include <functional>
#include <optional>

#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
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

class ZuUIP_ItemPopup_TopItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_ItemPopup_TopItem";
    static constexpr pf::Color ON_COLOR{1.f, 1.f, 1.f, 1.f};
    static constexpr pf::Color OFF_COLOR{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr pf::Color OFF_STAT_COLOR{0.75f, 0.75f, 0.75f, 1.f};

    struct ItemInfo {
        const ::ItemData* itemData = nullptr;
        // The materials are at hand: it can be crafted now.
        bool isActiveOn = false;
        std::function<void(const ::ItemData*)> onItem;
    };

    static void BuildTemplate(pf::SceneObject& root);
    // An inactive entry below `owner`, named as the template, for a list's
    // SetTemplate(object).
    static pf::SceneObject* CreatePrototype(pf::SceneObject& owner);

    // An ItemInfo is shown; anything else leaves the entry without info.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void SetGrayScale(bool isActiveOn);
    void OnItem();

    const ItemInfo* p_itemInfo() const { return _itemInfo ? &*_itemInfo : nullptr; }
    pf::ui::TextureWidget* p_itemTexture() const { return _itemTexture.Get(); }
    pf::ui::Label* p_itemNameLabel() const { return _itemNameLabel.Get(); }
    pf::ui::Label* p_itemStatLabel() const { return _itemStatLabel.Get(); }
    pf::SceneObject* p_lightSpriteObj() const { return _lightSpriteObj.Get(); }

protected:
    void _Init() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _itemNameLabel;
    pf::Ref<pf::ui::Label> _itemStatLabel;
    pf::Ref<pf::SceneObject> _lightSpriteObj;
    std::optional<ItemInfo> _itemInfo;
};

} // namespace Duskwarden::PvE
