#pragma once
// The stand-alone furniture popup: the owned furniture two to a row
// (FurnitureItemRow holding two FurnitureItem entries) on a recycling list,
// laid out against a panel's right edge, mirrored by Reverse. An item places
// or removes its furnishing in the furniture model and redraws itself whenever
// the model's list changes; closing the popup commits the lab, changed or
// not. No screen opens the popup; a template sets its lab type and binds its
// operations to controls.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextureWidget;
class TweenAlpha;
class Widget;
} // namespace ui
} // namespace pf
class OvikTweenButton;
class OvikWrapContent;

class FurniturePopup : public pf::ScriptBehaviour {
public:
    using LabType = Duskwarden::Model::LabType;
    using InvenGoods = Duskwarden::Model::InvenGoods;
    // Two owned furnishings of one row; the second may be empty.
    struct InvenGoodsDouble {
        std::optional<InvenGoods> invenGoods_01;
        std::optional<InvenGoods> invenGoods_02;
    };
    // The frame stands this far left of the panel's edge with the display
    // cutout preference on.
    static constexpr float CUTOUT_OFFSET = 100.f;

    // A popup of the theme lab (NORMAL) takes the theme lab's number.
    void Open(std::int64_t labNumber, pf::ui::Panel* panel);
    void Close();
    void Reverse();
    void SetNaviActive(bool /*active*/) {}
    bool IsOpen() const { return isOpen; }
    // The owned furniture in inventory order, paired two by two.
    static std::vector<InvenGoodsDouble> Pairs();

    LabType labType = LabType::NORMAL;
    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<OvikWrapContent> wrapContent;
    pf::Ref<pf::ui::TweenAlpha> fade;
    pf::Ref<pf::ui::Widget> contentWidget;
    pf::Ref<pf::SceneObject> popupPanel;
    pf::Ref<pf::SceneObject> reverseButton;
    pf::Ref<pf::SceneObject> popupFrame;
    bool isOpen = false;
    std::int64_t labNum = 0;
    std::vector<InvenGoodsDouble> invenGoodsList;

    void Awake() override;

private:
    void FindChildren();
    void Layout();
    void Fill();

    pf::Ref<pf::ui::Panel> _bindUiPanel;
};

class FurnitureItem;

class FurnitureItemRow : public pf::ScriptBehaviour {
public:
    void Reset();
    pf::Ref<FurnitureItem> furnitureItem_01;
    pf::Ref<FurnitureItem> furnitureItem_02;

    // Without items set, the first two below it.
    void Awake() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};

class FurnitureItem : public pf::ScriptBehaviour {
public:
    using LabType = Duskwarden::Model::LabType;
    static constexpr const char* NO_DATA = "NO DATA";

    void SetFuniture(LabType labType, std::int64_t labNumber, const Duskwarden::Model::InvenGoods& goods);
    void UpdateState();
    void OnClickItem();
    void Reset();

    const FurnitureType* p_furnitureType() const { return furnitureType; }
    bool p_isUsing() const { return isUsing; }

    pf::Ref<pf::ui::TextureWidget> furnitureTexture;
    pf::Ref<pf::ui::Sprite> boxBorder;
    pf::Ref<pf::ui::Label> nameLabel;
    pf::Ref<pf::SceneObject> placedTag;
    pf::Ref<pf::ui::Widget> widget;
    pf::Ref<OvikTweenButton> ovikTweenButton;

    void Awake() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    bool isUsing = false;
    const FurnitureType* furnitureType = nullptr;
    LabType labType = LabType::NONE;
    std::int64_t currentLabNum = 0;
};
