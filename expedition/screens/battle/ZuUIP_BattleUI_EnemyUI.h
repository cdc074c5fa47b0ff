#pragma once
// The battle's enemy panel (BATTLE_ENEMY_UI 20400), one enemy of it
// (BATTLE_ENEMY_UI_ITEM 20401, a drop target of the drag cursor), the
// enemy's info block and the enemy info popup (BATTLE_ENEMY_UI_INFO_POPUP
// 20402).
//
// The panel shows one to three enemies in the slots of the layout for their
// number ("Position/Count_{n}/Position_{i}/UIP_Battle_EnemyUI_Item"), a boss
// alone under "BossPosition"; their info blocks are made from
// "UIP_Battle_EnemyUI_Info_Item" under "EnemyInfo_{i}" for each battle. It
// plays the enemies' reactions to the battle's unit events (found by the
// unit's slot id), marks the enemies a dragged card may target, forecasts a
// skill card's damage under the finger and turns a skill card dropped on a
// living enemy into a card play (BATTLE_CONTROLLER_USE_CARD).
//
// Pictures follow the animated-portrait option: on, the skin camera rig
// (SKIN_CAMERA_UI 13000) draws them from the events sent to it; off, each
// enemy object's "SkinRenderer" draws a still skin (any component there that
// is an ISkinCameraRenderer: the application puts the battle presentation's
// renderer behind one) and the rig's texture widgets are emptied.
//
// Decided:
// - A parameter missing or of another type leaves its event without effect.
// - A unit event finds its enemy by slot key and side, so an event for a
//   player's unit in the same slot changes nothing here.
// - The info blocks are destroyed at once, so a new battle's blocks never
//   meet the last battle's under the same holder.
// - A number that is not finite reads as 0 where it is shown as a whole
//   number.
// - Enemy objects are reused from battle to battle: binding a new unit hides
//   the overlays the last battle's effects left on the object (they stay
//   made for reuse) and drops a death look still pending.
#include <cstdint>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "expedition/explore/scene/ZuActionObject.h"
#include "expedition/screens/battle/DragableObjectUI.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "ui/ZuUIComponent.h"

class ZuUISlider;

namespace pf {
class Component;
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
class Widget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ISkinCameraRenderer;
class ZuPvESimpleCardInfo;
class ZuPvESkillEffectBase;
class ZuUIP_BattleUI_EffectUI;
class ZuUIP_EffectRecycle_Particle;
class ZuUIP_InfoPopup_SkillCardDetailUI;
class ZuUIP_InfoPopup_SkillCardItem;
struct ZuPvEDamageData;

using ZuPvEUnit = std::shared_ptr<ZuPvECharacter>;
using ZuPvEEffect = std::shared_ptr<ZuPvESkillEffectBase>;

// A picture renderer found on a child: the component and the interface it
// answers, so a destroyed renderer reads as none.
struct ZuPvEStillPicture {
    pf::Ref<pf::Component> component;
    ISkinCameraRenderer* renderer = nullptr;

    // The child of that name, made when missing, with the still renderer
    // (SkinCameraRenderer::BuildSlot) when it has none yet.
    static pf::SceneObject* Place(pf::SceneObject& parent, const char* childName);
    static ZuPvEStillPicture On(pf::Transform* root, const char* childName);
    ISkinCameraRenderer* get() const;
    // Draws the unit's skin as a still picture: plain monsters by their
    // monster texture, everyone else (bosses too) by the character skin.
    void Draw(const ZuPvECharacter& unit) const;
    void Clear() const;
};

// Whether the info block shows the unit's mastery line: every non-monster,
// the named and training monsters that wield weapons, and bosses.
bool ZuPvEShowsMasteryLine(const ZuPvECharacter& unit);
// Whether a hand card may be played on an enemy: a skill card whose row is
// aimed at enemies and is a skill card row.
bool ZuPvEIsEnemySkillCard(const ZuPvESimpleCardInfo* card);

// ---- one enemy's info block ----
class ZuUIP_BattleUI_EnemyUI_ItemInfo : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_Battle_EnemyUI_Info_Item";
    static constexpr int EFFECT_ROW_HEIGHT = 45;
    static constexpr int EFFECT_TABLE_COLUMNS = 4;

    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    // Binds the unit (none only stores it) and draws everything of it.
    void SetData(ZuPvEUnit unit);

    void UpdateStatusUI();
    // The mastery line for the unit's weapon kind and its experience there,
    // then every effect icon redrawn.
    void UpdateMasteryUI();
    void SetMastery(ZuE_MASTERY_TYPE kind, float value);
    void SetHP(float before, float now);
    void SetStamina(float before, float now);
    // Both bars set without animation.
    void SetBars();

    // The icon of the effect's group: updated when it has one, else shown.
    void AddEffect(const ZuPvEEffect& effect);
    void UpdateEffect(const ZuPvEEffect& effect);
    void RemoveEffect(const ZuPvEEffect& effect);
    void UpdateAllEffectUI();
    // The effects of the shown icons, in icon order.
    ZuPvECharacter::EffectList ShownEffects() const;

    // The damage forecast of a dragged card (nothing for anything else).
    void OnTargetOver(const pf::Box& data);
    void HideForecast();

    void OnClick_EffectDetail();

    const ZuPvEUnit& p_character() const { return _character; }
    pf::ui::Label* p_atkLabel() const { return _atkLabel.Get(); }
    pf::ui::Label* p_defLabel() const { return _defLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _lblName.Get(); }
    pf::ui::Label* p_levelLabel() const { return _lblLevel.Get(); }
    ZuUISlider* p_hpSlider() const { return _hpSlider.Get(); }
    ZuUISlider* p_spSlider() const { return _spSlider.Get(); }
    pf::SceneObject* p_masteryObj() const { return _statusMasteryObj.Get(); }
    pf::ui::Sprite* p_rankSprite() const { return _rankSprite.Get(); }
    pf::ui::Sprite* p_masterySprite() const { return _masterySprite.Get(); }
    pf::SceneObject* p_downIcon() const { return _targetDownObj.Get(); }
    pf::ui::Label* p_downLabel() const { return _targetDownLabel.Get(); }
    pf::SceneObject* p_upIcon() const { return _targetUpObj.Get(); }
    pf::ui::Widget* p_effectButton() const { return _effectDetailBtnWidget.Get(); }
    const std::vector<pf::Ref<ZuUIP_BattleUI_EffectUI>>& p_listEffectUI() const { return _listEffectUI; }
    std::size_t p_idleEffectCount() const { return _queueEffect.size(); }

private:
    void EnsureParts();
    ZuUIP_BattleUI_EffectUI* FindEffectUI(std::int32_t groupId) const;
    ZuUIP_BattleUI_EffectUI* TakeEffectUI();
    void ResizeEffectButton();

    pf::Ref<pf::SceneObject> _statusMasteryObj;
    pf::Ref<pf::ui::Sprite> _rankSprite;
    pf::Ref<pf::ui::Sprite> _masterySprite;
    pf::Ref<pf::ui::Label> _atkLabel;
    pf::Ref<pf::ui::Label> _defLabel;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblLevel;
    pf::Ref<ZuUISlider> _hpSlider;
    pf::Ref<ZuUISlider> _spSlider;
    pf::Ref<pf::SceneObject> _targetDownObj;
    pf::Ref<pf::ui::Label> _targetDownLabel;
    pf::Ref<pf::SceneObject> _targetUpObj;
    pf::Ref<pf::ui::Label> _targetUpLabel;
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Widget> _effectDetailBtnWidget;
    pf::Ref<pf::ui::Table> _tbEffect;
    std::queue<pf::Ref<ZuUIP_BattleUI_EffectUI>> _queueEffect;
    std::vector<pf::Ref<ZuUIP_BattleUI_EffectUI>> _listEffectUI;
    ZuPvEUnit _character;
    bool _found = false;
};

// ---- one enemy ----
class ZuUIP_BattleUI_EnemyUI_Item : public pf::ScriptBehaviour,
                                    public Duskwarden::Event::IObjectId,
                                    public IDropTargetObject {
public:
    static constexpr std::int32_t kObjId = 20401;
    static constexpr const char* OBJECT_NAME = "UIP_Battle_EnemyUI_Item";
    static constexpr const char* BOSS_OBJECT_NAME = "UIP_Battle_EnemyUI_BossItem";
    static constexpr float DEAD_UI_DELAY = 0.5f;
    static constexpr float TOUCH_SIZE = 200.f;
    static constexpr const char* MOTION_DAMAGE = "damage";
    static constexpr const char* MOTION_ATTACK = "attack";

    // The children an enemy object has: "Panel_Effect", "DamagePos",
    // "EffectUI", "SkinRenderer", "Texture_Skin", a touch box and its button.
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIP_BattleUI_EnemyUI_Item() = default;
    ZuUIP_BattleUI_EnemyUI_Item(const ZuUIP_BattleUI_EnemyUI_Item& other) : pf::ScriptBehaviour(other) {}
    ~ZuUIP_BattleUI_EnemyUI_Item() override;

    // Finds its parts once and remembers where it stands.
    void Init();
    std::int32_t objId() const override { return kObjId; }

    void SetData(ZuPvEUnit unit, ZuUIP_BattleUI_EnemyUI_ItemInfo* info);

    void OnDamage(const ZuPvEDamageData& hit, float before, float now);
    void OnDead(const ZuPvEDamageData& hit, float before);
    void OnNormalAttack();
    void OnRecoveryHP(float before, float now, float amount, bool revived);
    // The floating recovery number of the amount (truncated).
    void ShowRecoveryNumber(float amount);
    void PlayAction(ZuE_ACTION_OBJECT_TYPE type);
    void SetDeadUI();

    void ShowEffectUI(const ZuPvEEffect& effect);
    void HideEffectUI(const ZuPvEEffect& effect);

    void OnTargetEffectObj(bool on, const pf::Box& data) override;
    void OnTargetOver(const pf::Box& data) override;
    void OnTargetOverOut(const pf::Box& data) override;
    void OnDropObj(const pf::Box& data) override;
    void OnClick();

    const ZuPvEUnit& p_character() const { return _character; }
    ZuPvETeam::CharacterID p_CharacterKey() const { return _characterKey; }
    bool p_isDead() const { return _isDead; }
    ZuUIP_BattleUI_EnemyUI_ItemInfo* p_infoUI() const { return _infoUI.Get(); }
    pf::SceneObject* p_targetEffectPanel() const { return _targetEffectPanelObj.Get(); }
    pf::SceneObject* p_damagePos() const { return _goDamagePos.Get(); }
    pf::SceneObject* p_effectUIRoot() const { return _goEffectUIRoot.Get(); }
    pf::SceneObject* p_effectUIObject(const std::string& name) const;
    ISkinCameraRenderer* p_skinRenderer() const { return _skinRenderer.get(); }
    pf::ui::TextureWidget* p_texSkin() const { return _texSkin.Get(); }

protected:
    void OnDestroy() override;

private:
    pf::Routine DeadUIAfter(float delay);
    void Motion(const char* name) const;

    pf::Ref<pf::SceneObject> _targetEffectPanelObj;
    pf::Ref<ZuUIP_EffectRecycle_Particle> _killedEffectParticle;
    pf::Ref<pf::SceneObject> _goDamagePos;
    pf::Vector3 _vectorOrgPos{};
    pf::Vector3 _vectorOrgSize{1.f, 1.f, 1.f};
    ZuPvEUnit _character;
    ZuPvETeam::CharacterID _characterKey = ZuPvETeam::CharacterID::NONE;
    bool _isDead = false;
    std::map<ZuE_ACTION_OBJECT_TYPE, std::unique_ptr<ZuActionObject>> _dicActionObject;
    std::map<ZuE_ACTION_OBJECT_TYPE, pf::RoutineHandle> _actionRoutine;
    std::map<std::string, pf::Ref<pf::SceneObject>> _dicEffectUIObject;
    pf::Ref<pf::SceneObject> _goEffectUIRoot;
    pf::Ref<ZuUIP_BattleUI_EnemyUI_ItemInfo> _infoUI;
    ZuPvEStillPicture _skinRenderer;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::RoutineHandle _deadRoutine;
    bool _initialized = false;
};

// ---- the panel ----
class ZuUIP_BattleUI_EnemyUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    using ZuEventMessage = Duskwarden::Event::ZuEventMessage;

    static constexpr std::int32_t kObjId = 20400;
    static constexpr int MAX_ENEMY = 3;
    // Sub type of the effect that draws every play onto its holder.
    static constexpr ExpeditionSkillSubType kProvokeSubType = 1101; // EFFECT_PROVOKE

    // Gives the panel's object the holders, slots and enemy objects it lacks.
    static void BuildLayout(pf::SceneObject& panel);

    ZuUIP_BattleUI_EnemyUI() = default;
    ZuUIP_BattleUI_EnemyUI(const ZuUIP_BattleUI_EnemyUI& other) : ZuUIComponent(other) {}

    bool OnBack() override { return false; }
    void Initialize() override;
    void OnEvent(ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    void CreateEnemy(const std::vector<ZuPvEUnit>& units);
    void DeleteAllEnemy();
    // Target marks on or off: only the provoking enemies when one provokes.
    void SetTargetMarks(bool on);
    // The shown enemy of the unit's key on the unit's side: a unit of the
    // player's team in the same slot is not it.
    ZuUIP_BattleUI_EnemyUI_Item* FindEnemy(const ZuPvECharacter& unit) const;

    const std::vector<pf::Ref<ZuUIP_BattleUI_EnemyUI_Item>>& p_listEnemyItem() const { return _listEnemyItem; }
    const std::vector<pf::Ref<ZuUIP_BattleUI_EnemyUI_ItemInfo>>& p_listEnemyInfoItem() const {
        return _listEnemyInfoItem;
    }
    pf::SceneObject* p_goPos() const { return _goPos.Get(); }
    pf::SceneObject* p_bossPosObj() const { return _bossPosObj.Get(); }
    pf::SceneObject* p_countObject(int count) const;

protected:
    void OnDestroy() override;

private:
    void OnUnitEvent(const ZuEventMessage& message);
    pf::SceneObject* MakeInfoBlock(int position);

    std::vector<pf::Ref<ZuUIP_BattleUI_EnemyUI_Item>> _listEnemyItem;
    std::vector<pf::Ref<ZuUIP_BattleUI_EnemyUI_ItemInfo>> _listEnemyInfoItem;
    pf::Ref<pf::SceneObject> _goPos;
    pf::Ref<pf::SceneObject> _bossPosObj;
    std::vector<pf::Ref<pf::SceneObject>> _listCountObject;
    bool _initialized = false;
    bool _registered = false;
};

// ---- the enemy info popup ----
class ZuUIP_BattleUI_EnemyUI_InfoPopup : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 20402;
    static constexpr float SHOW_DELAY = 0.1f;
    static constexpr const char* PASSIVE_ITEM = "UIP_InfoPopUp_SkillCardItem_Passive";
    static constexpr const char* COMBAT_ITEM = "UIP_InfoPopUp_SkillCardItem_Combat";
    static constexpr const char* DETAIL = "SkillCardDetail";

    // Gives the popup's object the children it lacks.
    static void BuildLayout(pf::SceneObject& popup);

    ZuUIP_BattleUI_EnemyUI_InfoPopup() = default;
    ZuUIP_BattleUI_EnemyUI_InfoPopup(const ZuUIP_BattleUI_EnemyUI_InfoPopup& other) : ZuUIComponent(other) {}

    // While shown, the back key closes it and is used.
    bool OnBack() override;
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    void SetData(const ZuPvEUnit& unit);
    void Close();

    const ZuPvEUnit& p_character() const { return _character; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_gradeLabel() const { return _gradeLabel.Get(); }
    ZuUIP_InfoPopup_SkillCardItem* p_passiveSkillItem() const { return _passiveSkillItem.Get(); }
    ZuUIP_InfoPopup_SkillCardItem* p_combatSkillItem() const { return _combatSkillItem.Get(); }
    ZuUIP_InfoPopup_SkillCardDetailUI* p_skillCardDetailUI() const { return _skillCardDetailUI.Get(); }
    ISkinCameraRenderer* p_skinRenderer() const { return _skinRenderer.get(); }
    pf::ui::TextureWidget* p_texSkin() const { return _texSkin.Get(); }

protected:
    void OnDestroy() override;

private:
    static pf::Routine ShowAfter(pf::Ref<ZuUIP_BattleUI_EnemyUI_InfoPopup> popup, float delay);

    pf::Ref<pf::ui::Label> _titleLabel;
    ZuPvEStillPicture _skinRenderer;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::ui::Label> _gradeLabel;
    pf::Ref<ZuUIP_InfoPopup_SkillCardItem> _passiveSkillItem;
    pf::Ref<ZuUIP_InfoPopup_SkillCardItem> _combatSkillItem;
    pf::Ref<ZuUIP_InfoPopup_SkillCardDetailUI> _skillCardDetailUI;
    ZuPvEUnit _character;
    pf::RoutineHandle _showRoutine;
    pf::Ref<ZuUIComponent> _showHost;
    bool _initialized = false;
    bool _registered = false;
};

} // namespace Duskwarden::PvE
