/*
 * Shows one unit of a team as a panel entry and turns presses and dropped cards into events for
 * other parts of the expedition. SetData binds a unit and refills the entry; after that, separate
 * calls update the bars, effect icons and battle reactions one by one. The _isDead flag ties the
 * reactions together: once it is set, health is drawn as 0 and further hits only keep the picture
 * grey, until a resurrection or a new SetData. Dragged cards are first highlighted, then
 * previewed, then checked again on drop, and the drop merely posts a request to the battle
 * controller. Effect icons move between a shown list and a queue of spares instead of being
 * destroyed.
 */
#include "expedition/screens/team/ZuUIP_TeamUI_Item.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace Duskwarden::PvE {

namespace {

using TeamItemId = ZuE_EVENT_MESSAGE_ID;
using TeamItemObj = ZuE_OBJECT_ID;
using TeamItemCardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
using TeamItemType = Duskwarden::Model::ItemType;
using TeamItemAbility = Duskwarden::Model::ItemBaseAbility;
using TeamItemLoadable = Duskwarden::Model::LoadableType;
using TeamItemWeapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

// BuildLayout creates the children under these names and Initialize finds them by the same
// constants, which keeps both sides in step.
constexpr const char* kTeamItemActionCost = "Sprite_ActionCost";
constexpr const char* kTeamItemActionCostLabel = "Label_ActionCost";
constexpr const char* kTeamItemLevel = "Label_Level";
constexpr const char* kTeamItemAtk = "Label_ATK";
constexpr const char* kTeamItemDef = "Label_DEF";
constexpr const char* kTeamItemHp = "Slider_HP";
constexpr const char* kTeamItemHpLabel = "Label_HP";
constexpr const char* kTeamItemSp = "Slider_Sp";
constexpr const char* kTeamItemSpLabel = "Label_SP";
constexpr const char* kTeamItemExp = "Slider_EXP";
constexpr const char* kTeamItemMastery = "Mastery";
constexpr const char* kTeamItemDamagePos = "DamagePos";
constexpr const char* kTeamItemMarkMain = "Mark_Main";
constexpr const char* kTeamItemActiveGroup = "ActiveGroup";
constexpr const char* kTeamItemEmptyGroup = "EmptyGroup";
constexpr const char* kTeamItemTargetPanel = "Panel_Effect";
constexpr const char* kTeamItemTarget = "Target";
constexpr const char* kTeamItemDown = "DownIcon";
constexpr const char* kTeamItemUp = "UPIcon";
constexpr const char* kTeamItemUpLabel = "Label_UP";
constexpr const char* kTeamItemCraftMat = "Texture_CraftMatItem";
constexpr const char* kTeamItemSkin = "Texture_Skin";
constexpr const char* kTeamItemEffects = "Table_Effect";
constexpr const char* kTeamItemEffectDetail = "Button_EffectDetail";
constexpr const char* kTeamItemGrayShader = "Unlit/Transparent Colored (Gray)";

// The boxed values carry no names, so their order is the agreement with the receiver. Reordering a
// list at a call site breaks whoever reads it.
void TeamItemPost(TeamItemId id, TeamItemObj receiver, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, TeamItemObj::BATTLE_TEAM_INFO_UI, receiver, std::move(param));
}

// A value as the whole number shown for it, toward zero; one that is no
// finite number within an int shows 0.
std::int32_t TeamItemWhole(float value) {
    // As a float, 2147483647 is stored as 2147483648, the first value an int cannot hold, hence
    // the >= test. A cast beyond the range would be undefined. Inside it, 2.9 gives 2 and -2.9
    // gives -2.
    if (!std::isfinite(value) || value >= 2147483647.f || value <= -2147483648.f) return 0;
    return static_cast<std::int32_t>(value);
}

pf::SceneObject* TeamItemMake(pf::SceneObject& parent, const char* path) {
    return pf::FindOrCreateChild(parent, path, pf::TemplateRoot::UI);
}

// Reuses a component that is already there. Together with TeamItemMake, which finds before it
// creates, this lets BuildLayout run over an entry that has some of its parts without doubling
// them.
template <class T>
T* TeamItemWith(pf::SceneObject* object) {
    if (T* own = object->GetComponent<T>()) return own;
    return object->AddComponent<T>();
}

template <class T>
pf::Ref<T> TeamItemFind(const pf::Transform* parent, const char* name) {
    return pf::Ref<T>(ZuUIComponent::FindComponent<T>(parent, name, true));
}

pf::Ref<pf::SceneObject> TeamItemObject(const pf::Transform* parent, const char* name) {
    return pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(parent, name));
}

bool TeamItemActiveInHierarchy(const pf::Ref<pf::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

bool TeamItemActiveSelf(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }

const ItemData* TeamItemRow(const ZuPvESimpleCardInfo& card) {
    const Duskwarden::Model::FieldItem* item = card.p_fieldItem();
    return item ? item->GetItemData() : nullptr;
}

// The equipped weapon's row when it shoots what `ammo` is.
const ItemData* TeamItemLoadingWeapon(const ZuPvECharacter& unit, const ItemData& ammo) {
    // Null stands for several cases at once: no weapon equipped, no table row for it, a weapon
    // that fires no projectiles, or one that takes another kind of ammunition.
    const Duskwarden::Model::FieldItem* weapon = unit.GetEquipItem(TeamItemType::WEAPON);
    const ItemData* row = weapon ? weapon->GetItemData() : nullptr;
    if (!row || !row->IsPVEProjectileWeapon() || row->loadableType != ammo.loadableType) return nullptr;
    return row;
}

} // namespace

// ---- mastery badge ----

ZuUIP_TeamUI_MasteryUI::ZuUIP_TeamUI_MasteryUI(pf::SceneObject* root) : ZuScriptObject(root) {
    sprite_Mastery = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Mastery"));
    sprite_Rank = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Rank"));
    sprite_Gauge = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Gauge"));
}

void ZuUIP_TeamUI_MasteryUI::Set(ZuE_MASTERY_TYPE kind, ZuE_MASTERY_RANK_TYPE rank, float expRate) {
    ZuUIComponent::SetSprite(sprite_Mastery.Get(), ZuPvE_MasteryTypeExtension::GetIconName(kind), false);
    ZuUIComponent::SetSprite(sprite_Rank.Get(), Zu_MasteryRankTypeExtention::GetMainRankSprName(rank), false);
    if (pf::ui::Sprite* gauge = sprite_Gauge.Get()) gauge->SetFillAmount(expRate);
}

// ---- layout and start ----

void ZuUIP_TeamUI_Item::BuildLayout(pf::SceneObject& entry) {
    // The entry's frame takes the finger that chooses the unit; its effect
    // detail button sits in the frame's top right corner, above it.
    auto* frame = TeamItemWith<pf::ui::Sprite>(&entry);
    frame->SetDimensions(ENTRY_WIDTH, ENTRY_HEIGHT);
    frame->SetDepth(2);
    TeamItemWith<pf::BoxCollider>(&entry)->SetSize(
        pf::Vector3(static_cast<float>(ENTRY_WIDTH), static_cast<float>(ENTRY_HEIGHT), 0.0f));
    // All parts that describe a unit go below ActiveGroup, so SetData can swap the full and the
    // empty look by toggling two objects.
    pf::SceneObject* active = TeamItemMake(entry, kTeamItemActiveGroup);
    TeamItemMake(entry, kTeamItemEmptyGroup);
    TeamItemWith<pf::ui::TextureWidget>(TeamItemMake(*active, kTeamItemSkin));
    pf::SceneObject* cost = TeamItemMake(*active, kTeamItemActionCost);
    TeamItemWith<pf::ui::Sprite>(cost);
    TeamItemWith<pf::ui::Label>(TeamItemMake(*cost, kTeamItemActionCostLabel));
    for (const char* label : {kTeamItemLevel, kTeamItemAtk, kTeamItemDef})
        TeamItemWith<pf::ui::Label>(TeamItemMake(*active, label));
    // The experience bar has no number, so its label name is null and the loop skips making one.
    const std::pair<const char*, const char*> sliders[] = {
        {kTeamItemHp, kTeamItemHpLabel}, {kTeamItemSp, kTeamItemSpLabel}, {kTeamItemExp, nullptr}};
    for (const auto& [name, label] : sliders) {
        pf::SceneObject* slider = TeamItemMake(*active, name);
        // The label child is made before the slider component is added, so the slider has its
        // label beneath it from the start.
        if (label) TeamItemWith<pf::ui::Label>(TeamItemMake(*slider, label));
        TeamItemWith<ZuUISlider>(slider);
    }
    pf::SceneObject* mastery = TeamItemMake(*active, kTeamItemMastery);
    for (const char* sprite : {"Sprite_Mastery", "Sprite_Rank", "Sprite_Gauge"})
        TeamItemWith<pf::ui::Sprite>(TeamItemMake(*mastery, sprite));
    TeamItemMake(*active, kTeamItemDamagePos);
    TeamItemWith<pf::ui::Sprite>(TeamItemMake(*active, kTeamItemMarkMain));
    TeamItemWith<pf::ui::Table>(TeamItemMake(*active, kTeamItemEffects));
    pf::SceneObject* detail = TeamItemMake(*active, kTeamItemEffectDetail);
    // The centre lies 25 in from the right and top edges. Half of the button's 40 is 20, so a
    // margin of 5 is left on both sides.
    detail->transform()->SetLocalPosition(pf::Vector3(ENTRY_WIDTH / 2.0f - 25.0f, ENTRY_HEIGHT / 2.0f - 25.0f, 0.0f));
    auto* detailSprite = TeamItemWith<pf::ui::Sprite>(detail);
    detailSprite->SetDimensions(40, 40);
    detailSprite->SetDepth(4);
    TeamItemWith<pf::BoxCollider>(detail)->SetSize(pf::Vector3(40.0f, 40.0f, 0.0f));
    pf::SceneObject* target = TeamItemMake(*active, kTeamItemTargetPanel);
    TeamItemWith<pf::ui::Sprite>(TeamItemMake(*target, kTeamItemTarget));
    pf::SceneObject* down = TeamItemMake(*target, kTeamItemDown);
    TeamItemWith<pf::ui::Label>(TeamItemMake(*down, kTeamItemActionCostLabel));
    pf::SceneObject* up = TeamItemMake(*target, kTeamItemUp);
    TeamItemWith<pf::ui::Label>(TeamItemMake(*up, kTeamItemUpLabel));
    TeamItemWith<pf::ui::TextureWidget>(TeamItemMake(*target, kTeamItemCraftMat));
}

void ZuUIP_TeamUI_Item::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The click handlers keep this reference and check it, so a press after the entry is gone is
    // ignored.
    pf::Ref<ZuUIP_TeamUI_Item> self(this);
    ZuUIButton::EventClick(
        gameObject(), [self] { if (self) self->OnClick_Btn_Info(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
    // The button is optional: an entry whose layout lacks it gets no handler for it.
    if (FindChildObject(transform(), kTeamItemEffectDetail))
        ZuUIButton::EventClick(
            gameObject(), kTeamItemEffectDetail, [self] { if (self) self->OnClick_Btn_EffectDetail(); },
            ZuE_SOUND_FX_TYPE::UI_BTN);

    const pf::Transform* root = transform();
    _actionCostSpriteObj = TeamItemObject(root, kTeamItemActionCost);
    // Searched below the cost sprite and not from the entry's root, because DownIcon holds a
    // second child with the same name. _targetDownLabel is looked up below DownIcon for the same
    // reason.
    label_ActionCost = TeamItemFind<pf::ui::Label>(
        _actionCostSpriteObj ? _actionCostSpriteObj->transform() : nullptr, kTeamItemActionCostLabel);
    label_Lv = TeamItemFind<pf::ui::Label>(root, kTeamItemLevel);
    label_Atk = TeamItemFind<pf::ui::Label>(root, kTeamItemAtk);
    label_Def = TeamItemFind<pf::ui::Label>(root, kTeamItemDef);
    _hpSlider = TeamItemFind<ZuUISlider>(root, kTeamItemHp);
    if (ZuUISlider* hp = _hpSlider.Get()) hp->SetLabel(hp->transform(), kTeamItemHpLabel);
    _spSlider = TeamItemFind<ZuUISlider>(root, kTeamItemSp);
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetLabel(sp->transform(), kTeamItemSpLabel);
    _expSlider = TeamItemFind<ZuUISlider>(root, kTeamItemExp);
    if (pf::SceneObject* mastery = FindChildObject(root, kTeamItemMastery))
        uiMastery = std::make_unique<ZuUIP_TeamUI_MasteryUI>(mastery);
    _goDamagePos = TeamItemObject(root, kTeamItemDamagePos);
    mark_Main = TeamItemObject(root, kTeamItemMarkMain);
    activeGroup = TeamItemObject(root, kTeamItemActiveGroup);
    emptyGroup = TeamItemObject(root, kTeamItemEmptyGroup);
    _targetEffectPanelObj = TeamItemObject(root, kTeamItemTargetPanel);
    const pf::Transform* panel = _targetEffectPanelObj ? _targetEffectPanelObj->transform() : nullptr;
    _targetObj = TeamItemObject(panel, kTeamItemTarget);
    _targetDownObj = TeamItemObject(panel, kTeamItemDown);
    _targetDownLabel = TeamItemFind<pf::ui::Label>(_targetDownObj ? _targetDownObj->transform() : nullptr,
                                                   kTeamItemActionCostLabel);
    _targetUpObj = TeamItemObject(panel, kTeamItemUp);
    _targetUpLabel =
        TeamItemFind<pf::ui::Label>(_targetUpObj ? _targetUpObj->transform() : nullptr, kTeamItemUpLabel);
    _targetCraftMatItemTexture = TeamItemFind<pf::ui::TextureWidget>(panel, kTeamItemCraftMat);
    _texSkin = TeamItemFind<pf::ui::TextureWidget>(root, kTeamItemSkin);
    _tbEffect = TeamItemFind<pf::ui::Table>(root, kTeamItemEffects);

    // Both actions work on the entry's own transform. PlayAction finds them by type, so a further
    // type needs an entry here or its call does nothing.
    _dicActionObject[ZuE_ACTION_OBJECT_TYPE::SHAKE] = std::make_unique<ZuShakeObject>(transform());
    _dicActionObject[ZuE_ACTION_OBJECT_TYPE::ENLARGE] = std::make_unique<ZuEnlargeObject>(transform());
    // The template may stay null, when there are no resources or the load gives nothing. AddEffect
    // then builds its icons in code.
    if (auto* resources = dw::RoleOf<dw::CoreResources>())
        _effectItemTemplate = resources->LoadTemplate(EFFECT_TEMPLATE);

    // From here on the entry is put into its empty look. This is why Initialize must not run again
    // once a unit is bound.
    SetActive(mark_Main.Get(), false);
    _activeCharacterID = CharacterID::NONE;
    SetActive(activeGroup.Get(), false);
    SetActive(emptyGroup.Get(), true);
    // Applies only with the animated rigs off. If the shader cannot be found, the widget keeps the
    // material it has.
    if (!ZuUserConfig::Instance().p_isPVELive2D())
        if (pf::ui::TextureWidget* skin = _texSkin.Get())
            if (pf::Shader* gray = pf::Shader::Find(kTeamItemGrayShader)) {
                skin->SetMaterial(pf::Material::Create(gray));
                skin->SetMainTexture(nullptr);
            }
}

void ZuUIP_TeamUI_Item::OnDestroy() {
    // The tweens hold the entry's transform; they must not outlive it.
    StopAllRoutines();
    // Cleared after the routines are stopped, since a tween still running would be using the
    // object freed here.
    _dicActionObject.clear();
}

pf::SceneObject* ZuUIP_TeamUI_Item::Child(const char* name) const { return FindChildObject(transform(), name); }

// ---- binding ----

void ZuUIP_TeamUI_Item::SetData(Unit unit, ZuE_TEAM_UI_TYPE kind) {
    // A panel may hand its entries their units before they have started: the
    // entry binds its parts first, so the unit's picture has a widget to go to
    // and the binding cannot later wipe what this shows.
    Initialize();
    // The flag belongs to the unit shown before. Left set, it would draw the new unit's health as
    // 0 and swallow its hits.
    _isDead = false;
    if (!unit) {
        _ch.reset();
        SetActive(activeGroup.Get(), false);
        SetActive(emptyGroup.Get(), true);
        // Has to come before _activeCharacterID is reset: _ch is already gone at this point, and
        // the event that removes the rig names the character by that remembered id.
        ClearPortrait();
        _activeCharacterID = CharacterID::NONE;
        return;
    }
    _ch = std::move(unit);
    // Puts the icons of the unit shown before back among the spares. The new unit's effects are
    // not added here; they come through AddEffect.
    ClearEffect();
    // The picture is set only while the entry holds no character. Binding again to refresh the
    // values therefore neither repeats the skin event nor reloads the texture, and a null unit in
    // between reopens this step.
    if (_activeCharacterID == CharacterID::NONE) {
        SetPortrait(*_ch);
        _activeCharacterID = _ch->p_characterID;
    }
    if (kind == ZuE_TEAM_UI_TYPE::Battle) {
        SetActive(_actionCostSpriteObj.Get(), true);
        Update_ActionCost(_ch->p_ActionCost());
    } else {
        SetActive(_actionCostSpriteObj.Get(), false);
    }
    // Level and experience are not part of UpdateUI, so they are refreshed by their own calls here
    // and below.
    Update_Lv(_ch->p_Level);
    UpdateUI();
    SetActive(mark_Main.Get(), _ch->p_characterID == CharacterID::FIRST);
    UpdateExp();
    SetActive(activeGroup.Get(), true);
    SetActive(emptyGroup.Get(), false);
    SetActive(_targetEffectPanelObj.Get(), false);
}

// With the animated rigs on, the skin camera poses the unit's rig as well;
// the entry's own picture shows the unit's still in both modes, as nothing
// carries the camera's picture onto the entry.
void ZuUIP_TeamUI_Item::SetPortrait(const ZuPvECharacter& unit) {
    if (ZuUserConfig::Instance().p_isPVELive2D())
        TeamItemPost(TeamItemId::SKIN_CAMERA_UI_SET_SKIN, TeamItemObj::SKIN_CAMERA_UI,
                     {pf::Box(unit.p_characterID), pf::Box(static_cast<std::int32_t>(unit.p_Class)),
                      pf::Box(unit.p_SkinCode), pf::Box(unit.p_teamID == ZuPvETeam::TeamID::RED),
                      pf::Box(unit.p_IsMonster()), pf::Box(unit.IsBoss())});
    pf::ui::TextureWidget* skin = _texSkin.Get();
    if (!skin) return;
    skin->SetWidth(STILL_PORTRAIT_WIDTH);
    skin->transform()->SetLocalPosition(pf::Vector3(-8, -55, 0));
    pf::Texture* texture = nullptr;
    // Bosses count as monsters but take their picture from the character skins, as player
    // characters do. Other monsters are looked up by class number in the unit table, and without
    // that table the texture stays null.
    if (!unit.p_IsMonster() || unit.IsBoss()) {
        texture = CharacterDB::GetSkinTexture(unit.p_SkinCode, false);
    } else if (const auto units = GameDB::expeditionUnit()) {
        texture = units->GetMonsterTexture(static_cast<std::int32_t>(unit.p_Class));
    }
    skin->SetMainTexture(texture);
    // A picture greyed by an earlier death starts in colour again.
    skin->SetGray(false);
}

void ZuUIP_TeamUI_Item::ClearPortrait() {
    if (ZuUserConfig::Instance().p_isPVELive2D())
        TeamItemPost(TeamItemId::SKIN_CAMERA_UI_DELETE_SKIN, TeamItemObj::SKIN_CAMERA_UI,
                     {pf::Box(_activeCharacterID), pf::Box(false)});
    if (pf::ui::TextureWidget* skin = _texSkin.Get()) skin->SetMainTexture(nullptr);
}

void ZuUIP_TeamUI_Item::UpdateExp() {
    ZuUISlider* bar = _expSlider.Get();
    if (!bar || !_ch) return;
    const auto table = GameDB::levelExpTable();
    const LevelExpTableData* row =
        table ? table->Find(Duskwarden::Model::MapType::EXPEDITION, _ch->p_Level) : nullptr;
    float rate = 0.f;
    if (row) {
        // Both ends of the level's range count, hence the + 1: a level from 100 to 199 spans 100
        // points, so 25 points gained fill 0.25 of the bar.
        const float step = row->untilSameLv - row->startExp + 1.f;
        if (step > 0.f) rate = static_cast<float>(row->GetRealStartExp(_ch->p_Exp)) / step;
    }
    // The bar gets a value from 0 to 1 in every case: NaN and negatives become 0 and anything
    // above 1 becomes 1. With no row for the level the rate is still 0.
    if (!std::isfinite(rate) || rate < 0.f) rate = 0.f;
    bar->SetValue(rate > 1.f ? 1.f : rate);
}

// ---- display refreshes ----

void ZuUIP_TeamUI_Item::UpdateUI() {
    if (!_ch) return;
    UpdateMastery();
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetUI(_ch->p_CurStamina(), _ch->p_MaxStamina);
    UpdateStatus();
    Update_HP(_ch->p_CurHP(), _ch->p_MaxHP);
    UpdateEffectUI();
}

void ZuUIP_TeamUI_Item::UpdateStatus() {
    if (!_ch) return;
    // Shown without the fraction, rounded toward zero: 57.9 reads 57.
    SetLabel(label_Atk.Get(), std::to_string(TeamItemWhole(_ch->GetFinalOffence(false))));
    SetLabel(label_Def.Get(), std::to_string(TeamItemWhole(_ch->GetFinalDefence(false))));
}

void ZuUIP_TeamUI_Item::Update_ActionCost(std::int32_t cost) { SetLabel(label_ActionCost.Get(), std::to_string(cost)); }

void ZuUIP_TeamUI_Item::Update_Lv(std::int32_t level) { SetLabel(label_Lv.Get(), pf::Format("Lv.{0}", level)); }

void ZuUIP_TeamUI_Item::Update_HP(float value, float max) {
    // Either sign of death is enough, the entry's own flag or the unit no longer being alive. The
    // bar then shows 0 whatever value was passed in.
    const bool dead = _isDead || (_ch && !_ch->p_isAlive());
    if (dead) SetGraySkin(true);
    if (ZuUISlider* hp = _hpSlider.Get()) hp->SetUI(dead ? 0.f : value, max);
}

void ZuUIP_TeamUI_Item::Update_HP(float before, float value, float max) {
    const bool dead = _isDead || (_ch && !_ch->p_isAlive());
    if (dead) SetGraySkin(true);
    // Only the end value is forced to 0 for a dead unit. The starting value is passed on
    // unchanged, so the slider still learns where the health came from.
    if (ZuUISlider* hp = _hpSlider.Get()) hp->SetUI(before, dead ? 0.f : value, max);
}

void ZuUIP_TeamUI_Item::Update_Stamina(float value, float max) {
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetUI(value, max);
}

void ZuUIP_TeamUI_Item::Update_Stamina(float before, float value, float max) {
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetUI(before, value, max);
}

void ZuUIP_TeamUI_Item::UpdateMastery() {
    if (_ch && uiMastery) {
        const ZuE_MASTERY_TYPE kind = _ch->GetCurMasteryType();
        // Cut to a whole number before the lookup, so 0.9 counts as 0. With no experience, no
        // mastery kind or no table there is no row, and the badge is not written at all.
        const std::int32_t exp = TeamItemWhole(_ch->GetMasteryExp(kind));
        const auto table = GameDB::expeditionMastery();
        const ExpeditionMasteryData* row =
            kind == ZuE_MASTERY_TYPE::NONE || exp == 0 || !table ? nullptr : table->Find(kind, static_cast<float>(exp));
        if (row) {
            const ZuE_MASTERY_RANK_TYPE rank = row->masteryGrade;
            // VF is given a full gauge outright instead of a percentage worked out from the row.
            const float rate =
                rank == ZuE_MASTERY_RANK_TYPE::VF ? 1.f : row->GetExpPercent(static_cast<float>(exp));
            uiMastery->Set(kind, rank, rate);
        }
    }
    // Runs even when the badge was not updated, so a call for mastery also refreshes the effect
    // icons.
    UpdateEffectUI();
}

void ZuUIP_TeamUI_Item::UpdateEffectUI() {
    // An icon's object may have been destroyed while its reference is still listed, so each one is
    // tested before use.
    for (const auto& widget : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* icon = widget.Get()) icon->UpdateUI();
}

// ---- effect icons ----

void ZuUIP_TeamUI_Item::RepositionEffects() {
    if (pf::ui::Table* table = _tbEffect.Get()) table->Reposition();
}

void ZuUIP_TeamUI_Item::AddEffect(Effect effect) {
    pf::Ref<ZuUIP_BattleUI_EffectUI> widget;
    // Spare icons are used up first, oldest first. A spare whose object has gone is dropped from
    // the queue and the next one is tried.
    while (!widget && !_queueEffect.empty()) {
        widget = _queueEffect.front();
        _queueEffect.pop_front();
    }
    if (!widget) {
        pf::SceneObject* parent = _tbEffect ? _tbEffect->gameObject() : gameObject();
        pf::SceneObject* object = nullptr;
        // A new icon is made only when no spare is left, from the loaded template if there is one,
        // otherwise from the layout built in code.
        if (_effectItemTemplate) {
            object = pf::BuildTemplate(_effectItemTemplate, parent);
        } else {
            object = pf::CreateChild(*parent, EFFECT_TEMPLATE, pf::TemplateRoot::UI);
            ZuUIP_BattleUI_EffectUI::BuildTemplate(*object);
        }
        widget = pf::Ref<ZuUIP_BattleUI_EffectUI>(object ? object->GetComponent<ZuUIP_BattleUI_EffectUI>() : nullptr);
        // Without the icon component there is nothing to show, so the effect is left out and the
        // list stays as it was.
        if (!widget) return;
    }
    // Needed for spares, which RemoveEffect and ClearEffect hid when they put them in the queue.
    widget->gameObject()->SetActive(true);
    widget->SetData(std::move(effect));
    _listEffectUI.push_back(widget);
    RepositionEffects();
    // Effects can change attack and defence, so both numbers are worked out anew. RemoveEffect
    // does the same.
    UpdateStatus();
}

void ZuUIP_TeamUI_Item::RemoveEffect(const Effect& effect) {
    if (!effect) return;
    // Icons are matched by group id, not by effect object, and the search ends at the first match.
    const std::int32_t group = effect->p_groupID();
    for (auto it = _listEffectUI.begin(); it != _listEffectUI.end(); ++it) {
        ZuUIP_BattleUI_EffectUI* icon = it->Get();
        if (!icon || icon->p_id() != group) continue;
        // Copied before the erase, which destroys the list's own reference and leaves the iterator
        // invalid. The loop must not go on after it, hence the return below.
        pf::Ref<ZuUIP_BattleUI_EffectUI> widget = *it;
        _listEffectUI.erase(it);
        widget->gameObject()->SetActive(false);
        _queueEffect.push_back(widget);
        RepositionEffects();
        UpdateStatus();
        return;
    }
}

void ZuUIP_TeamUI_Item::UpdateEffect(Effect effect) {
    if (!effect) return;
    const std::int32_t group = effect->p_groupID();
    for (const auto& widget : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* icon = widget.Get(); icon && icon->p_id() == group) {
            // The icon is refilled where it stands, so the order in the table is kept and no
            // repositioning is needed. An effect whose group has no icon is ignored; it is not
            // added.
            icon->SetData(std::move(effect));
            return;
        }
}

void ZuUIP_TeamUI_Item::ClearEffect() {
    // Icons that still exist are hidden and kept as spares. References to destroyed ones are
    // dropped when the list is cleared.
    for (const auto& widget : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* icon = widget.Get()) {
            icon->gameObject()->SetActive(false);
            _queueEffect.push_back(widget);
        }
    _listEffectUI.clear();
    RepositionEffects();
}

// ---- target panel ----

void ZuUIP_TeamUI_Item::ShowChangeActionCost(std::int32_t remainCost) {
    // The panel has to be on before UpdateTargetDownUI, which returns at once while the panel is
    // not active in the hierarchy.
    SetActive(_targetEffectPanelObj.Get(), true);
    SetActive(_targetObj.Get(), false);
    UpdateTargetDownUI(remainCost);
}

void ZuUIP_TeamUI_Item::UpdateTargetDownUI(std::int32_t remainCost) {
    if (!TeamItemActiveInHierarchy(_targetEffectPanelObj)) return;
    // The normal cost gives way to the number that would remain. OnTargetOverOut and
    // OnTargetEffectObj switch the two back.
    SetActive(label_ActionCost.Get(), false);
    SetActive(_targetDownObj.Get(), true);
    SetLabel(_targetDownLabel.Get(), std::to_string(remainCost));
}

// Follows the panel's own active flag, so it is also true after ShowChangeActionCost has opened
// the panel, not just while a card is being dragged.
bool ZuUIP_TeamUI_Item::p_isHighlighted() const { return TeamItemActiveSelf(_targetEffectPanelObj); }

// ---- battle reactions ----

void ZuUIP_TeamUI_Item::PlayAction(ZuE_ACTION_OBJECT_TYPE type) {
    auto it = _dicActionObject.find(type);
    if (it == _dicActionObject.end() || !it->second) return;
    // Each type has its own routine name, so starting a shake stops an earlier shake but leaves a
    // running enlarge alone.
    const std::string name = type == ZuE_ACTION_OBJECT_TYPE::SHAKE ? "ActionShake" : "ActionEnlarge";
    StopRoutine(name);
    // The action is cleared after its old routine has stopped and before a new one starts, so a
    // quick second hit does not build on a half-played one. On a hidden entry the clearing still
    // happens, but nothing is started.
    it->second->Clear();
    if (gameObject()->ActiveInHierarchy()) StartRoutine(it->second->Play(), name);
}

// Played as the enemy items play theirs, so the burst returns itself to the
// pool when it ends instead of staying shown under the entry.
void ZuUIP_TeamUI_Item::PlayScreenEffect(std::int32_t effectType) {
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    if (auto* particle = pool ? pool->GetEffect<ZuUIP_EffectRecycle_Particle>(static_cast<ZuE_EFFECT_TYPE>(effectType),
                                                                              transform())
                              : nullptr)
        particle->Play(true);
}

void ZuUIP_TeamUI_Item::SetDamageUI(const ZuPvEDamageData& damage, float before, float curHP) {
    // A hit on a unit already shown as dead adds no number, shake or burst. It only makes sure
    // that the picture is grey.
    if (_isDead) {
        SetGraySkin(true);
        return;
    }
    if (ZuUISlider* hp = _hpSlider.Get(); hp && _ch) hp->SetUI(before, curHP, _ch->p_MaxHP);
    ZuUIP_BattleUI_HpUI::Create_DamageUI(_goDamagePos.Get(), damage);
    PlayMotion("damage");
    PlayAction(ZuE_ACTION_OBJECT_TYPE::SHAKE);
    PlayScreenEffect(static_cast<std::int32_t>(ZuE_EFFECT_TYPE::Hit));
}

void ZuUIP_TeamUI_Item::SetDeadUI(const ZuPvEDamageData& damage, float before) {
    if (_isDead) {
        SetGraySkin(true);
        return;
    }
    // Set before anything is shown, so that a second report of the same death, or a later hit,
    // takes the short path above.
    _isDead = true;
    if (ZuUISlider* hp = _hpSlider.Get(); hp && _ch) hp->SetUI(before, 0.f, _ch->p_MaxHP);
    ZuUIP_BattleUI_HpUI::Create_DamageUI(_goDamagePos.Get(), damage);
    PlayMotion("damage");
    PlayAction(ZuE_ACTION_OBJECT_TYPE::SHAKE);
    PlayScreenEffect(static_cast<std::int32_t>(ZuE_EFFECT_TYPE::Killed));
    // One delayed greying at most may be pending, so an earlier one is stopped first. The greying
    // happens at once when the damage is exactly 0 or the entry is hidden; otherwise the hit plays
    // in colour for DEAD_GRAY_DELAY seconds.
    StopRoutine("DelayedDeadUI");
    if (damage.p_damage() == 0.f || !gameObject()->ActiveInHierarchy()) SetDeadUI();
    else StartRoutine(DelayedDeadUI(), "DelayedDeadUI");
}

pf::Routine ZuUIP_TeamUI_Item::DelayedDeadUI() {
    co_await pf::WaitForSeconds(DEAD_GRAY_DELAY);
    SetDeadUI();
}

void ZuUIP_TeamUI_Item::SetDeadUI() {
    // Checked again because the flag may have changed during the delay: SetData clears it without
    // stopping the routine, and the newly bound unit must not turn grey.
    if (_isDead) SetGraySkin(true);
}

void ZuUIP_TeamUI_Item::SetNormalAttackUI() {
    PlayAction(ZuE_ACTION_OBJECT_TYPE::ENLARGE);
    PlayMotion("attack");
}

void ZuUIP_TeamUI_Item::RecoveryHP(float beforeHP, float curHP, float recoveryHP, bool isResurrection) {
    if (_isDead) {
        // Ordinary healing does nothing for a dead entry. A resurrection clears the flag, cancels
        // a greying still waiting and restores the colours before the bar moves.
        if (!isResurrection) return;
        _isDead = false;
        StopRoutine("DelayedDeadUI");
        SetGraySkin(false);
    }
    if (ZuUISlider* hp = _hpSlider.Get(); hp && _ch) hp->SetUI(beforeHP, curHP, _ch->p_MaxHP);
    ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(_goDamagePos.Get(), TeamItemWhole(recoveryHP));
}

void ZuUIP_TeamUI_Item::RecoveryStamina(float beforeStamina, float curStamina, float recoveryStamina) {
    if (ZuUISlider* sp = _spSlider.Get(); sp && _ch) sp->SetUI(beforeStamina, curStamina, _ch->p_MaxStamina);
    // Stamina uses the same floating number display as health, cut to a whole number.
    ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(_goDamagePos.Get(), TeamItemWhole(recoveryStamina));
}

void ZuUIP_TeamUI_Item::SetGraySkin(bool gray) {
    // Two pictures may need the change: the animated rig, told by event and only while a unit is
    // bound to name, and the entry's still picture, which is changed directly.
    if (ZuUserConfig::Instance().p_isPVELive2D() && _ch)
        TeamItemPost(TeamItemId::SKIN_CAMERA_UI_GRAYSCALE_SKIN, TeamItemObj::SKIN_CAMERA_UI,
                     {pf::Box(_ch->p_characterID), pf::Box(gray), pf::Box(_ch->p_teamID == ZuPvETeam::TeamID::RED)});
    if (pf::ui::TextureWidget* skin = _texSkin.Get()) skin->SetGray(gray);
}

void ZuUIP_TeamUI_Item::PlayMotion(const std::string& motion) {
    // Motions belong to the animated rigs. With them off, or with no unit bound, no event is sent.
    if (!ZuUserConfig::Instance().p_isPVELive2D() || !_ch) return;
    TeamItemPost(TeamItemId::SKIN_CAMERA_UI_MOTION_SKIN, TeamItemObj::SKIN_CAMERA_UI,
                 {pf::Box(_ch->p_characterID), pf::Box(motion), pf::Box(_ch->p_teamID == ZuPvETeam::TeamID::RED)});
}

// ---- drop target ----

std::int32_t ZuUIP_TeamUI_Item::ItemCardCost(const ZuPvESimpleCardInfo& card) {
    const std::int32_t cost = card.GetCost();
    const ItemData* row = TeamItemRow(card);
    // Food costs nothing when the unit's equipment grants that effect, and the equipment is asked
    // only for the two food types. IsUsableItem and OnTargetOver both take the cost from here, so
    // the check and the preview agree.
    if (_ch && row && (row->itemType() == TeamItemType::HEALTH_FOOD || row->itemType() == TeamItemType::STAMINA_FOOD) &&
        _ch->ExecuteEquipEffect(ZuE_EQUIP_EFFECT_STEP::UNLIMIT_COST_OF_FOOD, true, {}))
        return 0;
    return cost;
}

void ZuUIP_TeamUI_Item::ShowToast(const char* key) const {
    if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance())
        toast->Show(LocalizationDB::Dynamic(key), TOAST_TIME, nullptr);
}

// Answers whether a card may be played on this unit. For items the tests run in order: able to
// act, enough action points, then the rule of the item type. The first failure decides the toast,
// and showToastMsg false keeps the check silent, as highlighting needs.
bool ZuUIP_TeamUI_Item::IsUsableItem(const Card& card, bool showToastMsg) {
    if (!card) return false;
    if (card->p_cardType() == TeamItemCardKind::Skill) {
        const ExpeditionCardData* row = card->p_data();
        // A skill is refused only when it targets its own user and this entry shows someone else.
        // A missing row passes here, while OnDropObj turns such a card away by itself.
        if (!row || row->targetType != ExpeditionSkillTargetType::MYSELF) return true;
        return _ch && card->p_ch() && card->p_ch()->p_characterID == _ch->p_characterID;
    }
    if (card->p_cardType() != TeamItemCardKind::Item) return true;
    if (!_ch) return false;
    if (!_ch->IsUseCard()) {
        if (showToastMsg && _ch->HaveEffectBySubType(ZuPvECharacter::kStunSubType)) ShowToast("PVE_BATTLE_STUN_TM");
        return false;
    }
    // Having exactly the cost is enough: 3 points pay for a card of 3 but not for one of 4.
    if (_ch->p_ActionCost() < ItemCardCost(*card)) {
        if (showToastMsg) ShowToast("PVE_BATTLE_ACTION_COST_LACKING_TM");
        return false;
    }
    const ItemData* row = TeamItemRow(*card);
    if (!row) return false;
    switch (row->itemType()) {
    case TeamItemType::AMMO: {
        const ItemData* weapon = TeamItemLoadingWeapon(*_ch, *row);
        if (!weapon) return false;
        // The weapon fits at this point, so what is left to ask is whether it has room. The toasts
        // cover guns with bullets and bows with arrows; other pairings are refused without a
        // message.
        if (_ch->GetLoadableAMMOCount() > 0) return true;
        if (showToastMsg) {
            if (weapon->weaponType == TeamItemWeapon::GUN && row->loadableType == TeamItemLoadable::BULLET)
                ShowToast("PVE_BATTLE_BULLET_FULL_TM");
            else if (weapon->weaponType == TeamItemWeapon::BOW && row->loadableType == TeamItemLoadable::ARROW)
                ShowToast("PVE_BATTLE_ARROW_FULL_TM");
        }
        return false;
    }
    case TeamItemType::STAMINA_FOOD:
        // Food without a stamina recovery value is refused silently; only a full bar is explained
        // to the player. Health food below follows the same pattern.
        if (!row->GetItemOption(TeamItemAbility::ITEM_SPRCVRY)) return false;
        if (_ch->IsMaxStamina()) {
            if (showToastMsg) ShowToast("PVE_BATTLE_SP_FULL_TM");
            return false;
        }
        return true;
    case TeamItemType::HEALTH_FOOD:
        if (!row->GetItemOption(TeamItemAbility::ITEM_HPRCVRY)) return false;
        if (_ch->IsMaxHp()) {
            if (showToastMsg) ShowToast("PVE_BATTLE_HP_FULL_TM");
            return false;
        }
        return true;
    // Other item types have no rule of their own, so passing the action and cost tests is enough.
    default: return true;
    }
}

void ZuUIP_TeamUI_Item::OnTargetEffectObj(bool isOn, const pf::Box& data) {
    bool on = isOn;
    // A card can turn the highlight off when this unit cannot use it. Any other payload, such as a
    // craft material, leaves the caller's choice as it is.
    if (const Card card = data.TryObject<ZuPvESimpleCardInfo>()) on = isOn && IsUsableItem(card, false);
    SetActive(_targetEffectPanelObj.Get(), on);
    // Puts the panel's contents back to their plain state, whether it is being opened or closed,
    // so no numbers from an earlier preview remain.
    SetActive(_targetObj.Get(), true);
    SetActive(label_ActionCost.Get(), true);
    SetActive(_targetDownObj.Get(), false);
    SetActive(_targetUpObj.Get(), false);
    // A craft material comes as the item row itself, boxed by value or shared.
    const std::shared_ptr<ItemData> shared = data.TryObject<ItemData>();
    // The pointer is only borrowed from the shared row or from the box, both of which live until
    // this call ends. It must not be stored. With the highlight off it is null, which hides the
    // material picture.
    const ItemData* material = !on ? nullptr : shared ? shared.get() : data.TryValue<ItemData>();
    if (material) {
        SetActive(_targetCraftMatItemTexture.Get(), true);
        SetTexture(_targetCraftMatItemTexture.Get(), material->GetIconTexture(), false);
    } else {
        SetActive(_targetCraftMatItemTexture.Get(), false);
    }
}

void ZuUIP_TeamUI_Item::OnTargetOver(const pf::Box& data) {
    const Card card = data.TryObject<ZuPvESimpleCardInfo>();
    // The preview is for item cards, and it fails silently: cases that would bring a toast on drop
    // just show nothing here.
    if (!card || card->p_cardType() != TeamItemCardKind::Item || !_ch || !_ch->IsUseCard()) return;
    const std::int32_t cost = ItemCardCost(*card);
    const ItemData* row = TeamItemRow(*card);
    if (_ch->p_ActionCost() < cost || !row) return;
    // Cannot go below 0, because the test above has returned for any cost the unit cannot pay: 5
    // points and a cost of 2 leave 3.
    const std::int32_t remain = _ch->p_ActionCost() - cost;
    switch (row->itemType()) {
    case TeamItemType::HEALTH_FOOD:
    case TeamItemType::STAMINA_FOOD: {
        const ItemBaseStat* stat = row->GetItemOption(row->itemType() == TeamItemType::HEALTH_FOOD
                                                          ? TeamItemAbility::ITEM_HPRCVRY
                                                          : TeamItemAbility::ITEM_SPRCVRY);
        // Food that lacks the matching recovery value gets no preview at all, not even the
        // remaining cost.
        if (!stat) return;
        SetActive(_targetUpObj.Get(), true);
        SetLabel(_targetUpLabel.Get(), std::to_string(TeamItemWhole(stat->value)));
        UpdateTargetDownUI(remain);
        return;
    }
    case TeamItemType::AMMO: {
        if (!TeamItemLoadingWeapon(*_ch, *row)) return;
        const std::int32_t loadable = _ch->GetLoadableAMMOCount();
        if (loadable < 1) return;
        // No null test is needed: row was read through this same item, so a non-null row means the
        // item exists.
        const std::int32_t quantity = card->p_fieldItem()->quantity;
        SetActive(_targetUpObj.Get(), true);
        // The smaller number is what would really be loaded: room for 3 with 10 in the stack shows
        // 3, and room for 8 with 5 in the stack shows 5.
        SetLabel(_targetUpLabel.Get(), std::to_string(loadable < quantity ? loadable : quantity));
        UpdateTargetDownUI(remain);
        return;
    }
    default: return;
    }
}

void ZuUIP_TeamUI_Item::OnTargetOverOut(const pf::Box&) {
    // Takes back what OnTargetOver showed. The panel itself stays on, as the card is still being
    // dragged.
    SetActive(label_ActionCost.Get(), true);
    SetActive(_targetDownObj.Get(), false);
    SetActive(_targetUpObj.Get(), false);
}

void ZuUIP_TeamUI_Item::OnDropObj(const pf::Box& data) {
    const Card card = data.TryObject<ZuPvESimpleCardInfo>();
    if (_isDead || !card || !_ch) return;
    if (card->p_cardType() == TeamItemCardKind::Item) {
        // Asked again on drop, this time with toasts, so the player learns why the card was
        // refused.
        if (!IsUsableItem(card, true)) return;
    } else if (card->p_cardType() == TeamItemCardKind::Skill) {
        const ExpeditionCardData* row = card->p_data();
        if (!row) return;
        switch (row->targetType) {
        case ExpeditionSkillTargetType::ALL:
        case ExpeditionSkillTargetType::MYSELF:
        case ExpeditionSkillTargetType::OUR:
        // These four target types can be played on an entry of this team. A skill with any other
        // target is dropped without effect.
        case ExpeditionSkillTargetType::OUR_TEAM: break;
        default: return;
        }
    }
    // Nothing is spent or applied here. The controller receives the card together with the unit it
    // was dropped on and carries on from there.
    TeamItemPost(TeamItemId::BATTLE_CONTROLLER_USE_CARD, TeamItemObj::BATTLE_CONTROLLER,
                 {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, _ch))});
}

// ---- presses ----

void ZuUIP_TeamUI_Item::OnClick_Btn_Info() {
    if (!_ch) {
        ShowToast("PVE_TEAM_HUD_EMPTY_TM_01");
        return;
    }
    if (onSelect) {
        // A selection handler serves one press. It is moved out and cleared before the call, so
        // the handler may set a new onSelect for the next press without having it wiped
        // afterwards.
        auto select = std::move(onSelect);
        onSelect = nullptr;
        select(_ch);
        return;
    }
    TeamItemPost(TeamItemId::OPEN_INFO_POPUP, TeamItemObj::BATTLE_BATTLE_UI, {pf::Box(_ch)});
}

void ZuUIP_TeamUI_Item::OnClick_Btn_EffectDetail() {
    std::vector<Effect> shown;
    for (const auto& widget : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* icon = widget.Get(); icon && icon->p_data()) shown.push_back(icon->p_data());
    // With no effects to list the press does nothing, so an empty popup is never requested.
    if (shown.empty() || !_ch) return;
    TeamItemPost(TeamItemId::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP, TeamItemObj::BATTLE_BATTLE_UI,
                 {pf::Box(_ch), pf::Box(std::move(shown))});
}

} // namespace Duskwarden::PvE
