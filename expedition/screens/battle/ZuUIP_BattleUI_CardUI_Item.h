#pragma once
// The card objects of the battle's card hand: a card shows one hand card
// (ZuPvESimpleCardInfo) and is dragged by the cursor. Skill cards are also
// drop targets: a skill card dropped on a partner of the same unit and row
// type asks the battle logic to merge them (BATTLE_CONTROLLER_CARD_SYNTHESIS_2).
// A card object lives in its kind's list or pool of the hand; it is never
// destroyed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "expedition/screens/battle/DragableObjectUI.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Panel;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_CardUI_Item : public DragableObjectUI {
public:
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;

    ZuUIP_BattleUI_CardUI_Item() = default;
    ZuUIP_BattleUI_CardUI_Item(const ZuUIP_BattleUI_CardUI_Item& other);

    // Stores the card, redraws and makes the card touchable.
    void SetData(const Card& card);
    // A hand card is shown; anything else is ignored.
    void _SetData(const pf::Box& data) override;
    pf::Box _GetData() const override;
    // Down on a touchable card picks it up; a card's own refusals come first.
    void OnPress(bool isPressed) override;
    virtual std::int32_t objId() const = 0;

    void Awake() override;
    // Empties the four labels, drops the card and clears the face.
    void Clear();
    void SeUntouchableUI(bool untouchable) { _isUntouchable = untouchable; }
    void SetUntouchable(bool untouchable) { SeUntouchableUI(untouchable); }
    void SetHighlightUI(bool on);
    void UpdateActionCost(std::int32_t cost);
    void UpdateCardName(const std::string& text);
    void UpdateCardCategory(const std::string& text);
    void UpdateCardDesc(const std::string& text);
    // The card's own panel at depth + 1, "Panel_Character" above it, then
    // "Panel_Info"; each only where it exists. Returns the last depth given.
    int ChangeDepth(int depth);

    const Card& p_data() const { return _data; }
    bool p_isUntouchable() const { return _isUntouchable; }
    bool p_highlighted() const;

    // The parts every card template holds (a fresh root).
    static void BuildCardParts(pf::SceneObject& root);

protected:
    virtual void _Awake() {}
    virtual void _UpdateUI() = 0;
    virtual void _Clear() = 0;
    void FindParts();

    pf::Ref<pf::ui::Panel> _cardBgPanel;
    pf::Ref<pf::ui::Panel> _infoPanel;
    pf::Ref<pf::ui::Label> _actionCostLabel;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _categoryLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    Card _data;
    bool _isUntouchable = false;
    pf::Ref<pf::SceneObject> _goHighlightUI;
};

class ZuUIP_BattleUI_CardUI_SkillCardItem : public ZuUIP_BattleUI_CardUI_Item, public IDropTargetObject {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_Battle_CardUI_SkillCardItem";
    static constexpr float TOAST_TIME = 1.5f;

    ZuUIP_BattleUI_CardUI_SkillCardItem() = default;
    ZuUIP_BattleUI_CardUI_SkillCardItem(const ZuUIP_BattleUI_CardUI_SkillCardItem& other);

    static void BuildTemplate(pf::SceneObject& root);

    // Down on a card its owner cannot play now: the stun or action-cost toast
    // (even while untouchable), nothing picked.
    void OnPress(bool isPressed) override;
    std::int32_t objId() const override;

    void OnTargetEffectObj(bool, const pf::Box&) override {}
    void OnTargetOver(const pf::Box& data) override;
    void OnTargetOverOut(const pf::Box& data) override;
    void OnDropObj(const pf::Box& data) override;

    // Whether the dragged card merges with this one.
    bool CardSynthesisCondition(const Card& dragged) const;
    // The merge partner test of a dragged card against a shown one.
    static bool IsSynthesisPartner(const Card& dragged, const Card& shown);

    const std::array<pf::Ref<pf::ui::Sprite>, 3>& p_starSprites() const { return _starSpriteList; }
    pf::ui::Sprite* p_typeIconSprite() const { return _typeIconSprite.Get(); }
    pf::ui::Sprite* p_skillIconSprite() const { return _skillIconSprite.Get(); }
    pf::SceneObject* p_skillIconObj() const { return _skillIconObj.Get(); }
    pf::SceneObject* p_normalAttackIconObj() const { return _normalAttackIconObj.Get(); }
    pf::ui::Sprite* p_skinBgSprite() const { return _skinBgSprite.Get(); }
    pf::ui::Sprite* p_descBgSprite() const { return _descBgSprite.Get(); }

protected:
    void _Awake() override;
    void _UpdateUI() override;
    void _Clear() override;

private:
    void ApplyLevelLook(std::int32_t level);
    // The preview (enter or leave) or the merge request, for a partner only.
    void SendPartnerEvent(const pf::Box& data, bool show, bool drop);

    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::ui::TextureWidget> _skinThumTexture;
    pf::Ref<pf::ui::Sprite> _typeIconSprite;
    pf::Ref<pf::SceneObject> _skillIconObj;
    pf::Ref<pf::ui::Sprite> _skillIconSprite;
    pf::Ref<pf::SceneObject> _normalAttackIconObj;
    pf::Ref<pf::ui::Sprite> _skinBgSprite;
    pf::Ref<pf::ui::TextureWidget> _skinDecoTexture;
    pf::Ref<pf::ui::Sprite> _actionCostBgSprite;
    pf::Ref<pf::ui::Sprite> _actionCostTriangleSprite;
    pf::Ref<pf::ui::Sprite> _nameBgSprite;
    pf::Ref<pf::ui::Sprite> _descBgSprite;
    std::array<pf::Ref<pf::ui::Sprite>, 3> _starSpriteList;
};

class ZuUIP_BattleUI_CardUI_ItemCardItem : public ZuUIP_BattleUI_CardUI_Item {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_Battle_CardUI_ItemCardItem";

    ZuUIP_BattleUI_CardUI_ItemCardItem() = default;
    ZuUIP_BattleUI_CardUI_ItemCardItem(const ZuUIP_BattleUI_CardUI_ItemCardItem& other);

    static void BuildTemplate(pf::SceneObject& root);
    std::int32_t objId() const override;

protected:
    void _Awake() override;
    void _UpdateUI() override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::TextureWidget> _itemBgTexture;
    pf::Ref<pf::ui::TextureWidget> _itemIconTexture;
};

} // namespace Duskwarden::PvE
