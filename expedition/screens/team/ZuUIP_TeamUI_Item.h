#pragma once
// One slot of the team panel: the unit's portrait, level, HP, stamina and
// experience bars, attack and defence, weapon mastery, action cost (in
// battle) and effect icons, or the empty look. It plays the battle's hits,
// deaths and heals on the unit (floating numbers, shake, grey dead look), is
// a drop target of the hand's cards, and a press either completes the
// panel's pending target choice or asks for the unit's info popup.
//
// - Animated portraits (the user's expedition Live2D option) are drawn by
//   the scene's portrait camera (SKIN_CAMERA_UI 13000), which the entry
//   drives by its events; otherwise the entry shows the still skin texture.
// - The portrait follows the first unit bound after the entry was empty.
// - Effect icons are pooled per entry: a removed icon is reused before a new
//   one is made from "UIP_EffectItem".
// - Every message leaves as BATTLE_TEAM_INFO_UI (1301).
//
// Decided:
// - The experience bar divides in single precision (the level table's
//   bounds are floats), held to 0..1, and is empty for a level step that is
//   not positive or a level without a row.
// - A drop on an entry without a unit posts nothing, whatever the card.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuScriptObject.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "expedition/explore/scene/ZuActionObject.h"
#include "expedition/screens/battle/DragableObjectUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_Kind.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Object.h"
#include "platform/lib/Box.h"
#include "ui/ZuUIComponent.h"

class ZuUISlider;
struct ItemBaseStat;

namespace pf {
class SceneObject;
class Template;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvESimpleCardInfo;
class ZuPvESkillEffectBase;
class ZuUIP_BattleUI_EffectUI;
struct ZuPvEDamageData;

// The mastery badge of an entry (child "Mastery"): kind icon, rank badge and
// the gauge within the rank.
class ZuUIP_TeamUI_MasteryUI : public Duskwarden::Interface::ZuScriptObject {
public:
    explicit ZuUIP_TeamUI_MasteryUI(pf::SceneObject* root);

    void Set(ZuE_MASTERY_TYPE kind, ZuE_MASTERY_RANK_TYPE rank, float expRate);

    pf::ui::Sprite* p_sprite_Mastery() const { return sprite_Mastery.Get(); }
    pf::ui::Sprite* p_sprite_Rank() const { return sprite_Rank.Get(); }
    pf::ui::Sprite* p_sprite_Gauge() const { return sprite_Gauge.Get(); }

private:
    pf::Ref<pf::ui::Sprite> sprite_Mastery;
    pf::Ref<pf::ui::Sprite> sprite_Rank;
    pf::Ref<pf::ui::Sprite> sprite_Gauge;
};

// The drop-target interface comes first: the drop calls reached by name are
// its member functions, applied to the entry without an offset.
class ZuUIP_TeamUI_Item : public IDropTargetObject, public ZuUIComponent {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using Card = std::shared_ptr<ZuPvESimpleCardInfo>;
    using Effect = std::shared_ptr<ZuPvESkillEffectBase>;
    using CharacterID = ZuPvETeam::CharacterID;

    static constexpr float TOAST_TIME = 1.5f;
    // A killing hit greys the portrait this long after it lands.
    static constexpr float DEAD_GRAY_DELAY = 0.5f;
    static constexpr int STILL_PORTRAIT_WIDTH = 270;
    static constexpr const char* EFFECT_TEMPLATE = "UIP_EffectItem";

    // The children Initialize looks for, made where the object lacks them.
    static void BuildLayout(pf::SceneObject& entry);
    // The size of an entry's frame, which a finger chooses the unit by.
    static constexpr int ENTRY_WIDTH = 200;
    static constexpr int ENTRY_HEIGHT = 120;

    ZuUIP_TeamUI_Item() = default;
    ZuUIP_TeamUI_Item(const ZuUIP_TeamUI_Item& other) : IDropTargetObject(other), ZuUIComponent(other) {}

    void Initialize() override;
    // None: the empty look.
    void SetData(Unit unit, ZuE_TEAM_UI_TYPE kind);

    // ---- display refreshes ----
    void UpdateUI();
    void UpdateStatus();
    void Update_ActionCost(std::int32_t cost);
    void Update_Lv(std::int32_t level);
    void Update_HP(float value, float max);
    void Update_HP(float before, float value, float max);
    void Update_Stamina(float value, float max);
    void Update_Stamina(float before, float value, float max);
    void UpdateMastery();
    void UpdateEffectUI();
    void AddEffect(Effect effect);
    void UpdateEffect(Effect effect);
    void RemoveEffect(const Effect& effect);
    void ClearEffect();
    void ShowChangeActionCost(std::int32_t remainCost);
    void UpdateTargetDownUI(std::int32_t remainCost);

    // ---- battle reactions ----
    void SetDamageUI(const ZuPvEDamageData& damage, float before, float curHP);
    void SetDeadUI(const ZuPvEDamageData& damage, float before);
    void SetDeadUI();
    void SetNormalAttackUI();
    void RecoveryHP(float beforeHP, float curHP, float recoveryHP, bool isResurrection);
    void RecoveryStamina(float beforeStamina, float curStamina, float recoveryStamina);
    void SetGraySkin(bool gray);
    void PlayMotion(const std::string& motion);

    // ---- drop target ----
    void OnTargetEffectObj(bool isOn, const pf::Box& data) override;
    void OnTargetOver(const pf::Box& data) override;
    void OnTargetOverOut(const pf::Box& data) override;
    void OnDropObj(const pf::Box& data) override;
    // Runs the unit's food-cost item effects, so it is not const.
    bool IsUsableItem(const Card& card, bool showToastMsg);

    // ---- presses ----
    virtual void OnClick_Btn_Info();
    void OnClick_Btn_EffectDetail();

    const Unit& p_Character() const { return _ch; }
    bool p_isDead() const { return _isDead; }
    bool p_isHighlighted() const;
    CharacterID p_activeCharacterID() const { return _activeCharacterID; }
    ZuUIP_TeamUI_MasteryUI* p_uiMastery() const { return uiMastery.get(); }
    const std::vector<pf::Ref<ZuUIP_BattleUI_EffectUI>>& p_listEffectUI() const { return _listEffectUI; }
    std::size_t p_queuedEffectUI() const { return _queueEffect.size(); }
    ZuUISlider* p_hpSlider() const { return _hpSlider.Get(); }
    ZuUISlider* p_spSlider() const { return _spSlider.Get(); }
    ZuUISlider* p_expSlider() const { return _expSlider.Get(); }
    pf::ui::TextureWidget* p_texSkin() const { return _texSkin.Get(); }

    // Set by the team panel while it waits for a target; a press calls it
    // once and clears it.
    std::function<void(Unit)> onSelect;

protected:
    void OnDestroy() override;

private:
    pf::SceneObject* Child(const char* name) const;
    void PlayAction(ZuE_ACTION_OBJECT_TYPE type);
    void PlayScreenEffect(std::int32_t effectType);
    void SetPortrait(const ZuPvECharacter& unit);
    void ClearPortrait();
    std::int32_t ItemCardCost(const ZuPvESimpleCardInfo& card);
    void ShowToast(const char* key) const;
    void RepositionEffects();
    void UpdateExp();
    pf::Routine DelayedDeadUI();

    pf::Ref<pf::SceneObject> _actionCostSpriteObj;
    pf::Ref<pf::ui::Label> label_ActionCost;
    pf::Ref<pf::ui::Label> label_Lv;
    pf::Ref<pf::ui::Label> label_Atk;
    pf::Ref<pf::ui::Label> label_Def;
    pf::Ref<ZuUISlider> _hpSlider;
    pf::Ref<ZuUISlider> _spSlider;
    pf::Ref<ZuUISlider> _expSlider;
    std::unique_ptr<ZuUIP_TeamUI_MasteryUI> uiMastery;
    pf::Ref<pf::SceneObject> _goDamagePos;
    pf::Ref<pf::SceneObject> mark_Main;
    pf::Ref<pf::SceneObject> activeGroup;
    pf::Ref<pf::SceneObject> emptyGroup;
    CharacterID _activeCharacterID = CharacterID::NONE;
    pf::Ref<pf::SceneObject> _targetEffectPanelObj;
    pf::Ref<pf::SceneObject> _targetObj;
    pf::Ref<pf::SceneObject> _targetDownObj;
    pf::Ref<pf::ui::Label> _targetDownLabel;
    pf::Ref<pf::SceneObject> _targetUpObj;
    pf::Ref<pf::ui::Label> _targetUpLabel;
    pf::Ref<pf::ui::TextureWidget> _targetCraftMatItemTexture;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::ui::Table> _tbEffect;
    const pf::Template* _effectItemTemplate = nullptr;
    std::deque<pf::Ref<ZuUIP_BattleUI_EffectUI>> _queueEffect;
    std::vector<pf::Ref<ZuUIP_BattleUI_EffectUI>> _listEffectUI;
    bool _isDead = false;
    bool _initialized = false;
    Unit _ch;
    std::map<ZuE_ACTION_OBJECT_TYPE, std::unique_ptr<ZuActionObject>> _dicActionObject;
};

} // namespace Duskwarden::PvE
