/*
 * Runs the enemy side of the battle screen: it builds the slot hierarchy, binds units to the slot
 * objects and turns battle events into calls on the enemies and their info blocks. Initialize has
 * to come first, because it builds the layout, stores the references used later and registers for
 * events. A create event clears the previous battle and binds the new units; later unit events
 * look up their enemy with FindEnemy and are passed on by kind. The info popup registers
 * separately: an open event fills it at once, and a short routine then shows it.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

using EnemyPanelId = ZuE_EVENT_MESSAGE_ID;
using EnemyPanelObj = ZuE_OBJECT_ID;
using EnemyPanelMessage = Duskwarden::Event::ZuEventMessage;

// Reuses a child that already has the name, so the layout builders can run on an object that
// brings some of its parts along.
pf::SceneObject* EnemyPanelChild(pf::SceneObject& parent, const std::string& name) {
    return pf::FindOrCreateChild(parent, name, pf::TemplateRoot::UI);
}

std::string EnemyPanelCount(int count) { return pf::Format("Count_{0}", count); }
std::string EnemyPanelSlot(int index) { return pf::Format("Position_{0}", index); }
std::string EnemyPanelInfo(int index) { return pf::Format("EnemyInfo_{0}", index); }

// The item's template builder also runs when the enemy object was found rather than created, so it
// has to cope with parts that are already there.
pf::SceneObject* EnemyPanelEnemyObject(pf::SceneObject& holder, const char* name) {
    pf::SceneObject* enemy = EnemyPanelChild(holder, name);
    ZuUIP_BattleUI_EnemyUI_Item::BuildTemplate(*enemy);
    return enemy;
}

// Gives null for a missing parameter as well as for one of another type; callers test the result
// once and need not tell the two apart.
ZuPvEUnit EnemyPanelUnit(const EnemyPanelMessage& message, std::size_t index = 0) {
    return index < message.param.size() ? message.param[index].TryObject<ZuPvECharacter>() : nullptr;
}

ZuPvEEffect EnemyPanelEffect(const EnemyPanelMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryObject<ZuPvESkillEffectBase>() : nullptr;
}

// A number parameter however the sender boxed it (float, double or int).
std::optional<float> EnemyPanelNumber(const EnemyPanelMessage& message, std::size_t index) {
    // Absence is nullopt and not 0, because 0 is a valid value for an event to carry, such as the
    // amount left after a hit.
    if (index >= message.param.size()) return std::nullopt;
    const pf::Box& box = message.param[index];
    if (const float* f = box.TryValue<float>()) return *f;
    if (const double* d = box.TryValue<double>()) return static_cast<float>(*d);
    if (const std::int32_t* i = box.TryValue<std::int32_t>()) return static_cast<float>(*i);
    return std::nullopt;
}

// Treat the pointer as borrowed from the message: the callers here use it only while they handle
// the event.
template <class T>
const T* EnemyPanelValue(const EnemyPanelMessage& message, std::size_t index) {
    return index < message.param.size() ? message.param[index].TryValue<T>() : nullptr;
}

bool EnemyPanelRigs() { return ZuUserConfig::Instance().p_isPVELive2D(); }

void EnemyPanelToCamera(EnemyPanelId id, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, EnemyPanelObj::BATTLE_TEAM_INFO_UI, EnemyPanelObj::SKIN_CAMERA_UI, std::move(param));
}

} // namespace

// ---- the panel ----

void ZuUIP_BattleUI_EnemyUI::BuildLayout(pf::SceneObject& panel) {
    pf::SceneObject* position = EnemyPanelChild(panel, "Position");
    // Each enemy count has its own layout with its own enemy objects: Count_1 has one slot,
    // Count_2 two and Count_3 three, so six ordinary enemy objects are made, plus the boss object
    // below.
    for (int count = 1; count <= MAX_ENEMY; ++count) {
        pf::SceneObject* layout = EnemyPanelChild(*position, EnemyPanelCount(count));
        for (int index = 1; index <= count; ++index)
            EnemyPanelEnemyObject(*EnemyPanelChild(*layout, EnemyPanelSlot(index)),
                                  ZuUIP_BattleUI_EnemyUI_Item::OBJECT_NAME);
    }
    EnemyPanelEnemyObject(*EnemyPanelChild(panel, "BossPosition"), ZuUIP_BattleUI_EnemyUI_Item::BOSS_OBJECT_NAME);
    // The info holders stand outside the count layouts, so EnemyInfo_2 serves the second enemy
    // whether two or three are shown. They stay empty until MakeInfoBlock fills them for a battle.
    for (int index = 1; index <= MAX_ENEMY; ++index) EnemyPanelChild(panel, EnemyPanelInfo(index));
}

// Has two separate guards: the parts are set up once, while registration is tried again on a later
// call if there was no event manager yet.
void ZuUIP_BattleUI_EnemyUI::Initialize() {
    if (!_initialized) {
        _initialized = true;
        // The layout has to be complete before the lookups below, which store whatever they find
        // and are not repeated.
        BuildLayout(*gameObject());
        _goPos = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Position"));
        _bossPosObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "BossPosition"));
        _listCountObject.clear();
        // A layout that is not found is stored as an empty reference instead of being skipped, so
        // that index count - 1 still belongs to the right count.
        for (int count = 1; count <= MAX_ENEMY; ++count)
            _listCountObject.emplace_back(_goPos.Get() ? FindChildObject(_goPos->transform(), EnemyPanelCount(count))
                                                       : nullptr);
        std::vector<ZuUIP_BattleUI_EnemyUI_Item*> enemies;
        FindComponentsInChild(transform(), enemies);
        // The enemy objects of all the layouts are initialised here, since CreateEnemy only picks
        // and binds them and does not call Init.
        for (ZuUIP_BattleUI_EnemyUI_Item* enemy : enemies) enemy->Init();
        for (const auto& layout : _listCountObject) SetActive(layout.Get(), false);
        SetActive(_goPos.Get(), false);
        SetActive(_bossPosObj.Get(), false);
    }
    // The flag keeps a repeated Initialize from registering the panel twice, and OnDestroy uses it
    // to remove only what was added.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattleUI_EnemyUI::OnDestroy() {
    // The event manager may already be gone when the panel is destroyed, in which case there is
    // nothing to unregister from.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

// Turns a count starting at 1 into a list index, so 3 reads entry 2; 0, a negative count or one
// beyond the list gives null.
pf::SceneObject* ZuUIP_BattleUI_EnemyUI::p_countObject(int count) const {
    return count >= 1 && count <= static_cast<int>(_listCountObject.size()) ? _listCountObject[count - 1].Get()
                                                                             : nullptr;
}

// Compares slot key and team instead of the object's address, so another object describing the
// same unit still finds its enemy. Items without a bound unit are skipped.
ZuUIP_BattleUI_EnemyUI_Item* ZuUIP_BattleUI_EnemyUI::FindEnemy(const ZuPvECharacter& unit) const {
    for (const auto& enemy : _listEnemyItem) {
        ZuUIP_BattleUI_EnemyUI_Item* shown = enemy.Get();
        const ZuPvECharacter* bound = shown ? shown->p_character().get() : nullptr;
        if (bound && shown->p_CharacterKey() == unit.p_characterID && bound->p_teamID == unit.p_teamID) return shown;
    }
    return nullptr;
}

// Destroys the info blocks but keeps the enemy objects, which are only hidden with their layouts.
// Clearing the item list is what stops FindEnemy from matching units of the last battle.
void ZuUIP_BattleUI_EnemyUI::DeleteAllEnemy() {
    for (const auto& info : _listEnemyInfoItem)
        if (ZuUIP_BattleUI_EnemyUI_ItemInfo* block = info.Get()) pf::DestroyImmediate(block->gameObject());
    _listEnemyInfoItem.clear();
    _listEnemyItem.clear();
    for (const auto& layout : _listCountObject) SetActive(layout.Get(), false);
    SetActive(_goPos.Get(), false);
    SetActive(_bossPosObj.Get(), false);
    if (EnemyPanelRigs()) EnemyPanelToCamera(EnemyPanelId::SKIN_CAMERA_UI_DELETE_ALL_ENEMY_SKIN);
}

// Prefers the loadable template and builds the block in code when the resources or the template
// are not available. Gives null only if the holder is missing or the template build itself yields
// nothing.
pf::SceneObject* ZuUIP_BattleUI_EnemyUI::MakeInfoBlock(int position) {
    pf::SceneObject* holder = FindChildObject(transform(), EnemyPanelInfo(position));
    if (!holder) return nullptr;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const pf::Template* source = resources ? resources->LoadTemplate(ZuUIP_BattleUI_EnemyUI_ItemInfo::TEMPLATE_NAME)
                                           : nullptr;
    if (source) return pf::BuildTemplate(source, holder);
    pf::SceneObject* block = pf::CreateChild(*holder, ZuUIP_BattleUI_EnemyUI_ItemInfo::TEMPLATE_NAME, pf::TemplateRoot::UI);
    ZuUIP_BattleUI_EnemyUI_ItemInfo::BuildTemplate(*block);
    return block;
}

void ZuUIP_BattleUI_EnemyUI::CreateEnemy(const std::vector<ZuPvEUnit>& units) {
    // Clearing comes before the empty check, so an empty list leaves an empty panel and not the
    // previous enemies.
    DeleteAllEnemy();
    if (units.empty()) return;
    // Units beyond the limit are ignored: with five units count becomes 3, layout Count_3 is shown
    // and only units 0 to 2 are bound.
    const int count = static_cast<int>(std::min<std::size_t>(units.size(), MAX_ENEMY));
    pf::SceneObject* layout = p_countObject(count);
    SetActive(layout, true);
    for (int i = 1; i <= count; ++i) {
        const ZuPvEUnit& unit = units[static_cast<std::size_t>(i - 1)];
        // A null unit still uses up its position. With {A, null, C} the count stays 3, and C goes
        // to Position_3 and EnemyInfo_3.
        if (!unit) continue;
        pf::SceneObject* enemyObject = nullptr;
        // The two holders exclude each other and every bound unit switches them, so in a mixed
        // list the last non-null unit decides which holder stays visible.
        if (unit->IsBoss()) {
            SetActive(_bossPosObj.Get(), true);
            SetActive(_goPos.Get(), false);
            if (pf::SceneObject* boss = _bossPosObj.Get())
                enemyObject = FindChildObject(boss->transform(), ZuUIP_BattleUI_EnemyUI_Item::BOSS_OBJECT_NAME);
        } else {
            SetActive(_bossPosObj.Get(), false);
            SetActive(_goPos.Get(), true);
            if (pf::SceneObject* slot = layout ? FindChildObject(layout->transform(), EnemyPanelSlot(i)) : nullptr)
                enemyObject = FindChildObject(slot->transform(), ZuUIP_BattleUI_EnemyUI_Item::OBJECT_NAME);
        }
        auto* enemy = enemyObject ? enemyObject->GetComponent<ZuUIP_BattleUI_EnemyUI_Item>() : nullptr;
        if (!enemy) continue;
        enemyObject->SetActive(true);
        // The block is made only once the enemy object is known, so no info block is left without
        // an enemy.
        pf::SceneObject* block = MakeInfoBlock(i);
        auto* info = block ? block->GetComponent<ZuUIP_BattleUI_EnemyUI_ItemInfo>() : nullptr;
        if (block) block->SetActive(true);
        if (info) _listEnemyInfoItem.emplace_back(info);
        // The info block may be null here. The enemy is still bound and listed, which is why the
        // event handlers check the block separately.
        enemy->SetData(unit, info);
        _listEnemyItem.emplace_back(enemy);
    }
}

// Gathers the bound enemies first and then those among them that hold the provoke effect. With A,
// B and C shown and only B provoking, only B is called; if none provokes, all three are.
void ZuUIP_BattleUI_EnemyUI::SetTargetMarks(bool on) {
    std::vector<ZuUIP_BattleUI_EnemyUI_Item*> shown;
    for (const auto& enemy : _listEnemyItem)
        if (ZuUIP_BattleUI_EnemyUI_Item* item = enemy.Get(); item && item->p_character()) shown.push_back(item);
    std::vector<ZuUIP_BattleUI_EnemyUI_Item*> provoking;
    for (ZuUIP_BattleUI_EnemyUI_Item* item : shown)
        if (item->p_character()->HaveEffectBySubType(kProvokeSubType)) provoking.push_back(item);
    for (ZuUIP_BattleUI_EnemyUI_Item* item : provoking.empty() ? shown : provoking) item->OnTargetEffectObj(on, {});
}

void ZuUIP_BattleUI_EnemyUI::OnEvent(ZuEventMessage eventMessage) {
    switch (static_cast<EnemyPanelId>(eventMessage.eventId)) {
    case EnemyPanelId::BATTLE_ENEMY_UI_CREATE: {
        using Units = std::vector<ZuPvEUnit>;
        const Units* units = EnemyPanelValue<Units>(eventMessage, 0);
        // A payload of another type leaves the current enemies standing, while a valid but empty
        // list clears the panel.
        if (units) CreateEnemy(*units);
        return;
    }
    case EnemyPanelId::BATTLE_ENEMY_UI_TARGET_ON: SetTargetMarks(true); return;
    case EnemyPanelId::BATTLE_ENEMY_UI_TARGET_OFF: SetTargetMarks(false); return;
    // Ids that are not handled there either are dropped without a log entry, unlike in the popup's
    // OnEvent.
    default: OnUnitEvent(eventMessage); return;
    }
}

// Handles two message shapes. Damage and death carry the hit data first and name their target
// inside it; the other events carry the unit itself as parameter 0 and their own values after it.
void ZuUIP_BattleUI_EnemyUI::OnUnitEvent(const ZuEventMessage& message) {
    const auto id = static_cast<EnemyPanelId>(message.eventId);
    if (id == EnemyPanelId::BATTLE_UI_DAMAGE || id == EnemyPanelId::BATTLE_UI_DEAD) {
        const ZuPvEDamageData* hit = EnemyPanelValue<ZuPvEDamageData>(message, 0);
        const std::optional<float> before = EnemyPanelNumber(message, 1);
        const ZuPvEUnit target = hit ? hit->p_target() : nullptr;
        ZuUIP_BattleUI_EnemyUI_Item* enemy = target ? FindEnemy(*target) : nullptr;
        if (!enemy || !before) return;
        // A death needs only the hit and the earlier value, whereas plain damage is dropped unless
        // parameter 2 holds a number too.
        if (id == EnemyPanelId::BATTLE_UI_DEAD) {
            enemy->OnDead(*hit, *before);
        } else if (const std::optional<float> now = EnemyPanelNumber(message, 2)) {
            enemy->OnDamage(*hit, *before, *now);
        }
        // Leaves here in every case, since the code below would read parameter 0 as a unit and
        // these events put hit data there.
        return;
    }

    const ZuPvEUnit unit = EnemyPanelUnit(message);
    ZuUIP_BattleUI_EnemyUI_Item* enemy = unit ? FindEnemy(*unit) : nullptr;
    // An enemy can be found without an info block, so each case below checks the block before
    // using it.
    ZuUIP_BattleUI_EnemyUI_ItemInfo* info = enemy ? enemy->p_infoUI() : nullptr;
    if (!enemy) return;
    switch (id) {
    case EnemyPanelId::BATTLE_UI_NORAML_ATTACK: enemy->OnNormalAttack(); return;
    case EnemyPanelId::BATTLE_UI_UPDATE_ACTION_COST: return;
    // An effect appears in two places: as an icon in the info block and as an overlay on the enemy
    // object. The overlay is shown even if there is no block.
    case EnemyPanelId::BATTLE_UI_ADD_EFFECT:
        if (const ZuPvEEffect effect = EnemyPanelEffect(message, 1)) {
            if (info) info->AddEffect(effect);
            enemy->ShowEffectUI(effect);
        }
        return;
    case EnemyPanelId::BATTLE_UI_REMOVE_EFFECT:
        if (const ZuPvEEffect effect = EnemyPanelEffect(message, 1)) {
            if (info) info->RemoveEffect(effect);
            enemy->HideEffectUI(effect);
        }
        return;
    // Only the icon is refreshed; the overlay on the enemy object is left as it is.
    case EnemyPanelId::BATTLE_UI_UPDATE_EFFECT:
        if (const ZuPvEEffect effect = EnemyPanelEffect(message, 1); effect && info) info->UpdateEffect(effect);
        return;
    case EnemyPanelId::BATTLE_UI_RECOVERY_HP: {
        const auto before = EnemyPanelNumber(message, 1), now = EnemyPanelNumber(message, 2),
                   amount = EnemyPanelNumber(message, 3);
        const bool* revived = EnemyPanelValue<bool>(message, 4);
        // The flag is tested as a pointer, so a revived value of false still passes; only a
        // missing or non-bool parameter blocks the call.
        if (before && now && amount && revived) enemy->OnRecoveryHP(*before, *now, *amount, *revived);
        return;
    }
    case EnemyPanelId::BATTLE_UI_RECOVERY_STAMINA: {
        const auto before = EnemyPanelNumber(message, 1), now = EnemyPanelNumber(message, 2),
                   amount = EnemyPanelNumber(message, 3);
        if (!before || !now || !amount) return;
        // The bar needs the info block, but the floating number belongs to the enemy object and is
        // shown without one.
        if (info) info->SetStamina(*before, *now);
        enemy->ShowRecoveryNumber(*amount);
        return;
    }
    case EnemyPanelId::BATTLE_UI_UPDATE_MASTERY: {
        const ZuE_MASTERY_TYPE* kind = EnemyPanelValue<ZuE_MASTERY_TYPE>(message, 1);
        const std::optional<float> value = EnemyPanelNumber(message, 2);
        if (kind && value && info) info->SetMastery(*kind, *value);
        return;
    }
    // The numbers sent with the ammo events are not read; the block redraws its mastery line from
    // the unit it is bound to.
    case EnemyPanelId::BATTLE_UI_UPDATE_AMMO:
    case EnemyPanelId::BATTLE_UI_RECOVERY_AMMO:
        if (info) info->UpdateMasteryUI();
        return;
    case EnemyPanelId::BATTLE_UI_CHANGE_EQUIP:
        if (info) info->UpdateStatusUI();
        return;
    // Full redraw of the block. The effect icons need no call of their own, because
    // UpdateMasteryUI redraws them as well.
    case EnemyPanelId::BATTLE_UI_UPDATE:
        if (info) {
            info->SetBars();
            info->UpdateMasteryUI();
            info->UpdateStatusUI();
        }
        return;
    case EnemyPanelId::BATTLE_UI_UPDATE_EFFECT_UI:
        if (info) info->UpdateAllEffectUI();
        return;
    default: return;
    }
}

// ---- the enemy info popup ----

void ZuUIP_BattleUI_EnemyUI_InfoPopup::BuildLayout(pf::SceneObject& popup) {
    // The component is checked apart from the child, so a label the popup already has is kept and
    // not given a second component.
    for (const char* label : {"Label_Title", "Label_Grade"})
        if (pf::SceneObject* child = EnemyPanelChild(popup, label); !child->GetComponent<pf::ui::Label>())
            child->AddComponent<pf::ui::Label>();
    ZuPvEStillPicture::Place(popup, "UIL_SkinRenderer");
    if (pf::SceneObject* tex = EnemyPanelChild(popup, "Texture_Skin"); !tex->GetComponent<pf::ui::TextureWidget>())
        tex->AddComponent<pf::ui::TextureWidget>();
    // An entry that exists is taken as complete and nothing inside it is checked; the same holds
    // for the detail below.
    for (const char* entry : {PASSIVE_ITEM, COMBAT_ITEM})
        if (!popup.transform()->Find(entry)) ZuUIP_InfoPopup_SkillCardItem::BuildTemplate(*EnemyPanelChild(popup, entry));
    if (!popup.transform()->Find(DETAIL)) {
        // The detail's level tabs with the marks they look for when they wake.
        pf::SceneObject* detail = EnemyPanelChild(popup, DETAIL);
        pf::SceneObject* tabs = EnemyPanelChild(*detail, "Tab");
        for (const char* tab : {"Tab_Level_01", "Tab_Level_02", "Tab_Level_03"})
            EnemyPanelChild(*EnemyPanelChild(*tabs, tab), "Selected");
        pf::SceneObject* view = EnemyPanelChild(*detail, "ScrollView");
        view->AddComponent<pf::ui::Panel>();
        // The list finds its container when it wakes, so the container comes first.
        EnemyPanelChild(*view, "Grid")->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
        view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
        EnemyPanelChild(*detail, "Button_Back");
        // Comes last so that the tabs, the list and the back button are in place when the detail
        // wakes.
        detail->AddComponent<ZuUIP_InfoPopup_SkillCardDetailUI>();
    }
    for (const char* closer : {"Button_Close", "Sprite_Bg"})
        if (pf::SceneObject* child = EnemyPanelChild(popup, closer); !child->GetComponent<pf::BoxCollider>())
            child->AddComponent<pf::BoxCollider>();
}

void ZuUIP_BattleUI_EnemyUI_InfoPopup::Initialize() {
    if (!_initialized) {
        _initialized = true;
        BuildLayout(*gameObject());
        _titleLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Title", true));
        _gradeLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Grade", true));
        _skinRenderer = ZuPvEStillPicture::On(transform(), "UIL_SkinRenderer");
        _texSkin = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Skin", true));
        // Without the camera rig nothing draws into this texture, so it is emptied and its
        // reference dropped; p_texSkin then gives null from here on.
        if (!EnemyPanelRigs()) {
            SetTexture(_texSkin.Get(), nullptr, false);
            _texSkin = {};
        }
        _passiveSkillItem = pf::Ref<ZuUIP_InfoPopup_SkillCardItem>(
            FindComponent<ZuUIP_InfoPopup_SkillCardItem>(transform(), PASSIVE_ITEM, true));
        _combatSkillItem = pf::Ref<ZuUIP_InfoPopup_SkillCardItem>(
            FindComponent<ZuUIP_InfoPopup_SkillCardItem>(transform(), COMBAT_ITEM, true));
        _skillCardDetailUI = pf::Ref<ZuUIP_InfoPopup_SkillCardDetailUI>(
            FindComponent<ZuUIP_InfoPopup_SkillCardDetailUI>(transform(), DETAIL, true));
        // The click handlers hold a checked reference instead of the bare pointer, so a click
        // arriving after the popup is destroyed does nothing.
        pf::Ref<ZuUIP_BattleUI_EnemyUI_InfoPopup> self(this);
        ZuUIButton::EventClick(gameObject(), "Button_Close", [self] {
            if (self) self->Close();
        });
        ZuUIButton::EventClick(gameObject(), "Sprite_Bg", [self] {
            if (self) self->gameObject()->SetActive(false);
        });
    }
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattleUI_EnemyUI_InfoPopup::OnDestroy() {
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

bool ZuUIP_BattleUI_EnemyUI_InfoPopup::OnBack() {
    // While the popup is still waiting for its delayed first show it is inactive, so the back key
    // is not used up here.
    if (!activeSelf()) return false;
    Close();
    return true;
}

void ZuUIP_BattleUI_EnemyUI_InfoPopup::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<EnemyPanelId>(eventMessage.eventId)) {
    case EnemyPanelId::OPEN_INFO_POPUP:
        // An event without a unit leaves the popup as it was, whether open or closed.
        if (const ZuPvEUnit unit = EnemyPanelUnit(eventMessage)) SetData(unit);
        return;
    case EnemyPanelId::UPDATE_INFO_POPUP_SKILL_DETAIL: {
        const auto* row = EnemyPanelValue<ExpeditionCardData>(eventMessage, 0);
        ZuUIP_InfoPopup_SkillCardDetailUI* detail = _skillCardDetailUI.Get();
        if (!row || !detail) return;
        // The callback captures the two entries and not the popup. Each is checked when the detail
        // goes back, so a destroyed entry is passed over and the other is still deselected.
        pf::Ref<ZuUIP_InfoPopup_SkillCardItem> passive = _passiveSkillItem, combat = _combatSkillItem;
        ZuUIP_InfoPopup_SkillCardDetailUI::UIData data;
        data.cardID = row->cardId;
        data.cardType = row->cardType;
        data.onbackCb = [passive, combat] {
            if (passive) passive->Deselect(nullptr);
            if (combat) combat->Deselect(nullptr);
        };
        detail->SetData(data);
        return;
    }
    default: Duskwarden::Event::LogNotDefinedEvent(eventMessage); return;
    }
}

// Fills all the parts first and shows the popup last, so the old unit's texts are not seen when it
// opens. If it is already open, the contents change in place.
void ZuUIP_BattleUI_EnemyUI_InfoPopup::SetData(const ZuPvEUnit& unit) {
    if (!unit) return;
    _character = unit;
    if (EnemyPanelRigs()) {
        ZuPvEScene::RegistEvent(EnemyPanelId::SKIN_CAMERA_UI_MOVE_CAMERA, EnemyPanelObj::BATTLE_TEAM_INFO_UI,
                                EnemyPanelObj::SKIN_CAMERA_UI,
                                {pf::Box(static_cast<std::int32_t>(unit->p_characterID)), pf::Box(true)});
    } else {
        _skinRenderer.Draw(*unit);
    }
    SetLabel(_titleLabel.Get(), LocalizationDB::StringFormat("PVE_STATUS_POPUP_TITLE_01", unit->p_className()));
    SetLabel(_gradeLabel.Get(), ZuPvE_UnitGradeExtension::GetName(unit->p_Grade));
    const bool isBoss = unit->IsBoss();
    // Fills one skill entry. Both entries take the same path and differ only in the card type,
    // which also selects the card read from the unit.
    const auto entry = [&unit, isBoss](ZuUIP_InfoPopup_SkillCardItem* item, ZuE_CARD_TYPE type) {
        if (!item) return;
        ZuUIP_InfoPopup_SkillCardItem::Data data;
        data.isTeamData = false;
        data.cardType = type;
        data.cardData = unit->GetCardData(type);
        data.isBossSkill = isBoss;
        item->SetData(data);
    };
    entry(_passiveSkillItem.Get(), ZuE_CARD_TYPE::SKILL_PASSIVE);
    entry(_combatSkillItem.Get(), ZuE_CARD_TYPE::SKILL_COMBAT);
    // The detail may still show a card of the previous unit, so it is closed before the new unit
    // appears.
    if (ZuUIP_InfoPopup_SkillCardDetailUI* detail = _skillCardDetailUI.Get()) detail->Close();
    // Stops a wait left from an earlier request, on the host that started it. If a second request
    // came 0.06 s after the first, the old wait would otherwise show the popup 0.04 s into the new
    // delay of 0.1 s.
    if (ZuUIComponent* running = _showHost.Get(); running && _showRoutine) running->StopRoutine(_showRoutine);
    _showRoutine = {};
    // Routines stop with a hidden object, and the popup is hidden until it
    // shows: the wait runs on the nearest shown screen piece above it.
    ZuUIComponent* host = this;
    if (!gameObject()->ActiveInHierarchy()) {
        pf::Transform* parent = transform()->parent();
        host = parent ? parent->gameObject()->GetComponentInParent<ZuUIComponent>() : nullptr;
    }
    // With no active host a routine could not run, so the popup is switched on at once without the
    // delay.
    if (host && host->gameObject()->ActiveInHierarchy()) {
        _showHost = pf::Ref<ZuUIComponent>(host);
        _showRoutine = host->StartRoutine(ShowAfter(pf::Ref<ZuUIP_BattleUI_EnemyUI_InfoPopup>(this), SHOW_DELAY));
    } else {
        gameObject()->SetActive(true);
    }
}

// Static, with the popup passed as a checked reference, because the routine may run on another
// object and outlive the popup.
pf::Routine ZuUIP_BattleUI_EnemyUI_InfoPopup::ShowAfter(pf::Ref<ZuUIP_BattleUI_EnemyUI_InfoPopup> popup, float delay) {
    co_await pf::WaitForSeconds(delay);
    if (ZuUIP_BattleUI_EnemyUI_InfoPopup* shown = popup.Get()) {
        // The handle is dropped as the wait ends, so a later SetData or Close does not try to stop
        // a finished routine.
        shown->_showRoutine = {};
        shown->gameObject()->SetActive(true);
    }
}

void ZuUIP_BattleUI_EnemyUI_InfoPopup::Close() {
    if (ZuUIP_InfoPopup_SkillCardDetailUI* detail = _skillCardDetailUI.Get(); detail && detail->gameObject()->ActiveSelf())
        detail->Close();
    // Cancels a show that is still pending; otherwise a popup closed within the 0.1 s delay would
    // come back by itself.
    if (ZuUIComponent* host = _showHost.Get(); host && _showRoutine) host->StopRoutine(_showRoutine);
    _showRoutine = {};
    _showHost = {};
    gameObject()->SetActive(false);
    // Undoes the picture set up by SetData: the rig's camera is sent the NONE slot, or the still
    // picture is cleared. The unit is kept, so p_character still gives the last one after closing.
    if (EnemyPanelRigs()) {
        ZuPvEScene::RegistEvent(EnemyPanelId::SKIN_CAMERA_UI_MOVE_CAMERA, EnemyPanelObj::BATTLE_TEAM_INFO_UI,
                                EnemyPanelObj::SKIN_CAMERA_UI,
                                {pf::Box(static_cast<std::int32_t>(ZuPvETeam::CharacterID::NONE)), pf::Box(true)});
    } else {
        _skinRenderer.Clear();
    }
}

} // namespace Duskwarden::PvE
