/*
 * Draws one enemy on the battle screen: a picture or rig that reacts to hits, healing and death,
 * plus a separate info block with name, bars, mastery and effect icons. The enemy item receives
 * the unit in SetData, passes it to its info block and later forwards HP changes and drag events
 * there. Both keep their own handle to the same unit and look up child objects by the names their
 * BuildTemplate gave them. Player input leaves as scene events, so nothing here plays a card or
 * opens a popup directly. A death flag and a delayed routine decide when a beaten enemy
 * disappears.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace Duskwarden::PvE {

namespace {

using EnemyItemId = ZuE_EVENT_MESSAGE_ID;
using EnemyItemObj = ZuE_OBJECT_ID;
using EnemyItemCardKind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;

// A whole number for a label; anything not finite or out of range reads 0.
long long EnemyItemWhole(float value) {
    // The fraction is cut toward zero, so 12.9 reads 12 and -3.7 reads -3. The range test comes
    // before the cast because converting an out-of-range floating value to an integer is undefined
    // behaviour; a float of 2147483648 is just past the int maximum and reads 0.
    const double whole = std::trunc(static_cast<double>(value));
    if (!std::isfinite(whole) || std::fabs(whole) > static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<long long>(whole);
}

pf::SceneObject* EnemyItemChild(pf::SceneObject& parent, const char* name) {
    return pf::FindOrCreateChild(parent, name, pf::TemplateRoot::UI);
}

// Finds or creates the named child, then finds or adds the component on it. Building over a layout
// that already has the part therefore reuses it instead of stacking a second one.
template <class T>
T* EnemyItemPart(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* child = EnemyItemChild(parent, name);
    if (T* own = child->GetComponent<T>()) return own;
    return child->AddComponent<T>();
}

template <class T>
pf::Ref<T> EnemyItemFind(const pf::Transform* root, const char* name) {
    return pf::Ref<T>(ZuUIComponent::FindComponent<T>(root, name, true));
}

pf::Ref<pf::SceneObject> EnemyItemObject(const pf::Transform* root, const char* name) {
    return pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, name));
}

// A copy of the named template under the parent: the loaded template when
// there is one, else nothing.
pf::SceneObject* EnemyItemFromTemplate(const std::string& name, pf::SceneObject* parent) {
    // Null means either that no resources role is available or that the template did not load.
    // Callers choose their own fallback: effect icons are built in code, overlays are left out.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const pf::Template* source = resources ? resources->LoadTemplate(name) : nullptr;
    return source ? pf::BuildTemplate(source, parent) : nullptr;
}

void EnemyItemPost(EnemyItemId id, EnemyItemObj sender, EnemyItemObj receiver, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, sender, receiver, std::move(param));
}

// The result is null when there is no effect manager, so callers test it before playing and the
// hit or death goes on without the particle.
ZuUIP_EffectRecycle_Particle* EnemyItemParticle(ZuE_EFFECT_TYPE type, pf::Transform* parent) {
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    return pool ? pool->GetEffect<ZuUIP_EffectRecycle_Particle>(type, parent) : nullptr;
}

bool EnemyItemRigs() { return ZuUserConfig::Instance().p_isPVELive2D(); }

} // namespace

// ---- helpers ----

pf::SceneObject* ZuPvEStillPicture::Place(pf::SceneObject& parent, const char* childName) {
    pf::SceneObject* child = EnemyItemChild(parent, childName);
    // The slot is built only if the child has no renderer yet, which lets a ready-made layout keep
    // its own.
    if (!child->GetComponent<ISkinCameraRenderer>()) SkinCameraRenderer::BuildSlot(*child);
    return child;
}

ZuPvEStillPicture ZuPvEStillPicture::On(pf::Transform* root, const char* childName) {
    ZuPvEStillPicture picture;
    pf::SceneObject* object = ZuUIComponent::FindChildObject(root, childName);
    if (!object) return picture;
    if (auto* renderer = object->GetComponent<ISkinCameraRenderer>()) {
        // The interface pointer alone cannot tell whether its object still exists, so the same
        // object is also held as a component reference. Both are set together or not at all; an
        // empty picture makes Draw and Clear do nothing.
        if (auto* component = dynamic_cast<pf::Component*>(renderer)) {
            picture.component = pf::Ref<pf::Component>(component);
            picture.renderer = renderer;
        }
    }
    return picture;
}

// The component reference is checked before the raw pointer is handed out. Go through this method
// rather than reading the renderer field, which may outlive the object it points to.
ISkinCameraRenderer* ZuPvEStillPicture::get() const { return component.Get() ? renderer : nullptr; }

void ZuPvEStillPicture::Draw(const ZuPvECharacter& unit) const {
    ISkinCameraRenderer* still = get();
    if (!still) return;
    // Ordinary monsters take their picture from the monster skins. Bosses go the same way as
    // characters, even though they too can count as monsters. The portrait choice in the info
    // block splits units along the same line.
    if (unit.p_IsMonster() && !unit.IsBoss()) still->SetPvEMonsterSkin(unit.p_SkinCode);
    else still->SetSkin(unit.p_SkinCode, false, 0, true);
}

void ZuPvEStillPicture::Clear() const {
    if (ISkinCameraRenderer* still = get()) still->ClearSkin();
}

// Characters and bosses show the line whatever their class. An ordinary monster shows it only for
// the classes listed, so a new class stays hidden for monsters until it is added to the switch.
bool ZuPvEShowsMasteryLine(const ZuPvECharacter& unit) {
    if (!unit.p_IsMonster() || unit.IsBoss()) return true;
    switch (unit.p_Class) {
    case ZuE_UNIT_CLASS::RERIZAZID:
    case ZuE_UNIT_CLASS::MAGE:
    case ZuE_UNIT_CLASS::DUMMY_DEALER:
    case ZuE_UNIT_CLASS::DUMMY_SUPPORTER:
    case ZuE_UNIT_CLASS::DUMMY_DEBUFFER: return true;
    default: return false;
    }
}

// Shared by the damage forecast and the drop handler, so a card that shows a forecast on an enemy
// is also one that the enemy accepts. A null card or one without table data is refused.
bool ZuPvEIsEnemySkillCard(const ZuPvESimpleCardInfo* card) {
    if (!card || card->p_cardType() != EnemyItemCardKind::Skill) return false;
    const ExpeditionCardData* row = card->p_data();
    return row && row->IsEnemyTarget() && row->IsSkillCard();
}

// ---- the info block ----

void ZuUIP_BattleUI_EnemyUI_ItemInfo::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* mastery = EnemyItemChild(root, "Mastery");
    EnemyItemPart<pf::ui::Sprite>(*mastery, "Sprite_Rank");
    EnemyItemPart<pf::ui::Sprite>(*mastery, "Sprite_Mastery");
    for (const char* label : {"Label_ATK", "Label_DEF", "Label_Name", "Label_Level"})
        EnemyItemPart<pf::ui::Label>(root, label);
    for (auto [bar, value] : {std::pair{"Slider_HP", "Label_HP"}, std::pair{"Slider_Sp", "Label_SP"}}) {
        pf::SceneObject* slider = EnemyItemChild(root, bar);
        EnemyItemPart<pf::ui::Label>(*slider, value);
        if (!slider->GetComponent<ZuUISlider>()) slider->AddComponent<ZuUISlider>();
    }
    EnemyItemPart<pf::ui::Label>(*EnemyItemChild(root, "DownIcon"), "Label_ActionCost");
    EnemyItemPart<pf::ui::Label>(*EnemyItemChild(root, "UPIcon"), "Label_UP");
    EnemyItemPart<pf::ui::TextureWidget>(root, "Texture_Character");
    pf::SceneObject* button = EnemyItemChild(root, "Button_EffectDetail");
    if (!button->GetComponent<pf::ui::Widget>()) button->AddComponent<pf::ui::Widget>()->SetHeight(EFFECT_ROW_HEIGHT);
    if (!button->GetComponent<pf::BoxCollider>()) button->AddComponent<pf::BoxCollider>();
    // The column count set here is read back by ResizeEffectButton to work out the button's
    // height.
    EnemyItemPart<pf::ui::Table>(*button, "Table_Effect")->columns = EFFECT_TABLE_COLUMNS;
    // The component goes on last, so the children it looks up in Awake are already in place.
    if (!root.GetComponent<ZuUIP_BattleUI_EnemyUI_ItemInfo>()) root.AddComponent<ZuUIP_BattleUI_EnemyUI_ItemInfo>();
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::Awake() { EnsureParts(); }

// Runs its search once, from Awake or from the first SetData, whichever comes first, so data may
// arrive before Awake. The flag is set before the search, which means a child added later is not
// picked up.
void ZuUIP_BattleUI_EnemyUI_ItemInfo::EnsureParts() {
    if (_found) return;
    _found = true;
    const pf::Transform* root = transform();
    _statusMasteryObj = EnemyItemObject(root, "Mastery");
    if (pf::SceneObject* mastery = _statusMasteryObj.Get()) {
        _rankSprite = EnemyItemFind<pf::ui::Sprite>(mastery->transform(), "Sprite_Rank");
        _masterySprite = EnemyItemFind<pf::ui::Sprite>(mastery->transform(), "Sprite_Mastery");
    }
    _atkLabel = EnemyItemFind<pf::ui::Label>(root, "Label_ATK");
    _defLabel = EnemyItemFind<pf::ui::Label>(root, "Label_DEF");
    _lblName = EnemyItemFind<pf::ui::Label>(root, "Label_Name");
    _lblLevel = EnemyItemFind<pf::ui::Label>(root, "Label_Level");
    _hpSlider = EnemyItemFind<ZuUISlider>(root, "Slider_HP");
    // Each bar gets its own number label, searched for below the slider itself.
    if (ZuUISlider* hp = _hpSlider.Get()) hp->SetLabel(hp->transform(), "Label_HP");
    _spSlider = EnemyItemFind<ZuUISlider>(root, "Slider_Sp");
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetLabel(sp->transform(), "Label_SP");
    _targetDownObj = EnemyItemObject(root, "DownIcon");
    if (pf::SceneObject* down = _targetDownObj.Get())
        _targetDownLabel = EnemyItemFind<pf::ui::Label>(down->transform(), "Label_ActionCost");
    _targetUpObj = EnemyItemObject(root, "UPIcon");
    if (pf::SceneObject* up = _targetUpObj.Get()) _targetUpLabel = EnemyItemFind<pf::ui::Label>(up->transform(), "Label_UP");
    _texIcon = EnemyItemFind<pf::ui::TextureWidget>(root, "Texture_Character");
    if (pf::SceneObject* button = ZuUIComponent::FindChildObject(root, "Button_EffectDetail")) {
        _effectDetailBtnWidget = pf::Ref<pf::ui::Widget>(button->GetComponent<pf::ui::Widget>());
        _tbEffect = EnemyItemFind<pf::ui::Table>(button->transform(), "Table_Effect");
        // The click handler can outlive this component, so it captures a checked reference instead
        // of a bare this pointer.
        pf::Ref<ZuUIP_BattleUI_EnemyUI_ItemInfo> self(this);
        ZuUIButton::EventClick(button, [self] {
            if (self) self->OnClick_EffectDetail();
        });
    }
    // Forecast icons start hidden and wait for a card to be dragged over the enemy.
    HideForecast();
}

// Fills the block for a new unit. The unit is stored first because UpdateStatusUI and SetBars read
// it from the field. A null unit is stored too, but the labels then keep their last contents, and
// the other updates return early while it is null.
void ZuUIP_BattleUI_EnemyUI_ItemInfo::SetData(ZuPvEUnit unit) {
    EnsureParts();
    _character = std::move(unit);
    if (!_character) return;
    ZuPvECharacter& unitRef = *_character;
    UpdateStatusUI();
    ZuUIComponent::SetActive(_statusMasteryObj.Get(), ZuPvEShowsMasteryLine(unitRef));
    if (pf::ui::Label* name = _lblName.Get()) {
        name->SetText(unitRef.p_className());
        ZuUIComponent::SetColor(name, ZuPvE_UnitGradeExtension::GetColor(unitRef.p_Grade));
    }
    ZuUIComponent::SetLabel(_lblLevel.Get(), "Lv. " + std::to_string(unitRef.p_Level));
    // The portrait stays null when the unit table is not available, and that null is still passed
    // on, so the previous unit's portrait is not knowingly kept.
    pf::Texture* portrait = nullptr;
    if (!unitRef.p_IsMonster() || unitRef.IsBoss()) portrait = CharacterDB::GetProfileSprite(unitRef.p_SkinCode);
    else if (const auto units = GameDB::expeditionUnit()) portrait = units->GetMonsterProfileTexture(unitRef.p_SkinCode);
    ZuUIComponent::SetTexture(_texIcon.Get(), portrait, false);
    SetBars();
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::UpdateStatusUI() {
    if (!_character) return;
    ZuUIComponent::SetLabel(_atkLabel.Get(), std::to_string(EnemyItemWhole(_character->GetFinalOffence(false))));
    ZuUIComponent::SetLabel(_defLabel.Get(), std::to_string(EnemyItemWhole(_character->GetFinalDefence(false))));
}

// Sets the bars from the unit's present values. SetHP and SetStamina instead pass on the before
// and after values given by the caller and take only the maximum from the unit.
void ZuUIP_BattleUI_EnemyUI_ItemInfo::SetBars() {
    if (!_character) return;
    if (ZuUISlider* hp = _hpSlider.Get()) hp->SetUI(_character->p_CurHP(), _character->p_MaxHP);
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetUI(_character->p_CurStamina(), _character->p_MaxStamina);
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::SetHP(float before, float now) {
    if (ZuUISlider* hp = _hpSlider.Get(); hp && _character) hp->SetUI(before, now, _character->p_MaxHP);
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::SetStamina(float before, float now) {
    if (ZuUISlider* sp = _spSlider.Get(); sp && _character) sp->SetUI(before, now, _character->p_MaxStamina);
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::SetMastery(ZuE_MASTERY_TYPE kind, float value) {
    // No mastery or a zero value leaves the present sprites untouched; it does not blank them.
    if (kind == ZuE_MASTERY_TYPE::NONE || value == 0.f) return;
    const auto table = GameDB::expeditionMastery();
    const ZuE_MASTERY_RANK_TYPE rank = table ? table->FindRankType(kind, value) : ZuE_MASTERY_RANK_TYPE::NONE;
    ZuUIComponent::SetSprite(_rankSprite.Get(), Zu_MasteryRankTypeExtention::GetMainRankSprName(rank), false);
    ZuUIComponent::SetSprite(_masterySprite.Get(), ZuPvE_MasteryTypeExtension::GetIconName(kind), false);
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::UpdateMasteryUI() {
    if (!_character) return;
    const ZuE_MASTERY_TYPE kind = _character->GetCurMasteryType();
    // Experience is cut to a whole number before the rank lookup: 99.8 is ranked as 99, and 0.7
    // becomes 0, which makes SetMastery return without changing the icons.
    SetMastery(kind, static_cast<float>(EnemyItemWhole(_character->GetMasteryExp(kind))));
    UpdateAllEffectUI();
}

// Icons are keyed by effect group, not by the single effect. AddEffect looks here first, which
// keeps the list at one icon per group.
ZuUIP_BattleUI_EffectUI* ZuUIP_BattleUI_EnemyUI_ItemInfo::FindEffectUI(std::int32_t groupId) const {
    for (const auto& icon : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* shown = icon.Get(); shown && shown->p_id() == groupId) return shown;
    return nullptr;
}

// Prefers an icon put aside by RemoveEffect and skips queue entries whose object is gone. Only
// when the queue runs out does it create one under the table, from the loaded template or, failing
// that, built in code. Null means there is no table to hold it or the template carries no such
// component.
ZuUIP_BattleUI_EffectUI* ZuUIP_BattleUI_EnemyUI_ItemInfo::TakeEffectUI() {
    while (!_queueEffect.empty()) {
        pf::Ref<ZuUIP_BattleUI_EffectUI> idle = _queueEffect.front();
        _queueEffect.pop();
        if (idle.Get()) return idle.Get();
    }
    pf::ui::Table* table = _tbEffect.Get();
    if (!table) return nullptr;
    pf::SceneObject* object = EnemyItemFromTemplate(ZuUIP_BattleUI_EffectUI::TEMPLATE_NAME, table->gameObject());
    if (!object) {
        object = pf::CreateChild(*table->gameObject(), ZuUIP_BattleUI_EffectUI::TEMPLATE_NAME, pf::TemplateRoot::UI);
        ZuUIP_BattleUI_EffectUI::BuildTemplate(*object);
    }
    return object->GetComponent<ZuUIP_BattleUI_EffectUI>();
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::ResizeEffectButton() {
    const pf::ui::Table* table = _tbEffect.Get();
    const int columns = table ? table->columns : 0;
    const int shown = static_cast<int>(_listEffectUI.size());
    if (pf::ui::Widget* button = _effectDetailBtnWidget.Get())
        button->SetHeight(EFFECT_ROW_HEIGHT * (columns > 0 ? shown / columns : 0) + EFFECT_ROW_HEIGHT);
    if (pf::ui::Table* layout = _tbEffect.Get()) layout->Reposition();
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::AddEffect(const ZuPvEEffect& effect) {
    if (!effect) return;
    // A second effect of a group already shown takes over that group's icon. The number of icons
    // does not change, so the table needs no new layout.
    if (ZuUIP_BattleUI_EffectUI* icon = FindEffectUI(effect->p_groupID())) {
        icon->SetData(effect);
        return;
    }
    ZuUIP_BattleUI_EffectUI* icon = TakeEffectUI();
    if (!icon) return;
    // An icon from the queue was switched off when it was removed, so it has to be switched on
    // again here.
    icon->gameObject()->SetActive(true);
    icon->SetData(effect);
    _listEffectUI.emplace_back(icon);
    // The button is sized from the length of the icon list, so this must follow the change to the
    // list. The attack and defence labels are then read again, since the unit's final values may
    // differ with the new effect.
    ResizeEffectButton();
    UpdateStatusUI();
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::UpdateEffect(const ZuPvEEffect& effect) {
    if (!effect) return;
    if (ZuUIP_BattleUI_EffectUI* icon = FindEffectUI(effect->p_groupID())) icon->SetData(effect);
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::RemoveEffect(const ZuPvEEffect& effect) {
    if (!effect) return;
    ZuUIP_BattleUI_EffectUI* icon = FindEffectUI(effect->p_groupID());
    if (!icon) return;
    // The icon is hidden and kept for reuse, not destroyed. It must leave the shown list before it
    // is queued; otherwise FindEffectUI could still return it while it waits, and a later
    // AddEffect could give it to another group as well.
    icon->gameObject()->SetActive(false);
    std::erase_if(_listEffectUI, [icon](const pf::Ref<ZuUIP_BattleUI_EffectUI>& shown) { return shown.Get() == icon; });
    _queueEffect.emplace(icon);
    ResizeEffectButton();
    UpdateStatusUI();
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::UpdateAllEffectUI() {
    for (const auto& icon : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* shown = icon.Get()) shown->UpdateUI();
}

// Collects the effects behind the live icons, in display order, as a separate list for the detail
// popup. Icons without data are left out.
ZuPvECharacter::EffectList ZuUIP_BattleUI_EnemyUI_ItemInfo::ShownEffects() const {
    ZuPvECharacter::EffectList out;
    for (const auto& icon : _listEffectUI)
        if (ZuUIP_BattleUI_EffectUI* shown = icon.Get(); shown && shown->p_data()) out.push_back(shown->p_data());
    return out;
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::OnTargetOver(const pf::Box& data) {
    const auto card = data.TryObject<ZuPvESimpleCardInfo>();
    if (!card || !_character || !ZuPvEIsEnemySkillCard(card.get())) return;
    // The forecast stays 0 when there is no run, the current controller is not the battle one, or
    // it has no skill controller. The icon is still shown then, with 0 as its number.
    float damage = 0.f;
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
        if (auto battle = std::dynamic_pointer_cast<ZuPvEBattleController>(run->p_battleController))
            if (const auto& skills = battle->p_skillController()) damage = skills->GetSkillDamage(card, _character);
    ZuUIComponent::SetActive(_targetDownObj.Get(), true);
    ZuUIComponent::SetLabel(_targetDownLabel.Get(), std::to_string(EnemyItemWhole(damage)));
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::HideForecast() {
    ZuUIComponent::SetActive(_targetDownObj.Get(), false);
    ZuUIComponent::SetActive(_targetUpObj.Get(), false);
}

void ZuUIP_BattleUI_EnemyUI_ItemInfo::OnClick_EffectDetail() {
    const ZuPvECharacter::EffectList shown = ShownEffects();
    // With no effects on show there is nothing to detail, so the click posts no event.
    if (!_character || shown.empty()) return;
    EnemyItemPost(EnemyItemId::BATTLE_BATTLE_UI_OPEN_EFFECT_DETAIL_POPUP, EnemyItemObj::BATTLE_ENEMY_UI_ITEM,
                  EnemyItemObj::BATTLE_BATTLE_UI, {pf::Box(_character), pf::Box(shown)});
}

// ---- one enemy ----

void ZuUIP_BattleUI_EnemyUI_Item::BuildTemplate(pf::SceneObject& root) {
    for (const char* name : {"Panel_Effect", "DamagePos", "EffectUI"}) EnemyItemChild(root, name);
    ZuPvEStillPicture::Place(root, "SkinRenderer");
    EnemyItemPart<pf::ui::TextureWidget>(root, "Texture_Skin");
    // The drag cursor finds drop targets by 2D colliders, the UI camera taps
    // by box colliders: the enemy answers both.
    if (!root.GetComponent<pf::BoxCollider2D>())
        root.AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2{TOUCH_SIZE, TOUCH_SIZE});
    if (!root.GetComponent<pf::BoxCollider>())
        root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3{TOUCH_SIZE, TOUCH_SIZE, 1.f});
    if (!root.GetComponent<ZuUIP_BattleUI_EnemyUI_Item>()) root.AddComponent<ZuUIP_BattleUI_EnemyUI_Item>();
}

ZuUIP_BattleUI_EnemyUI_Item::~ZuUIP_BattleUI_EnemyUI_Item() = default;

// Runs once per object and is called from SetData, so its lookups and click handler are not
// repeated when the item is reused for another unit.
void ZuUIP_BattleUI_EnemyUI_Item::Init() {
    if (_initialized) return;
    _initialized = true;
    const pf::Transform* root = transform();
    _targetEffectPanelObj = EnemyItemObject(root, "Panel_Effect");
    _goDamagePos = EnemyItemObject(root, "DamagePos");
    _goEffectUIRoot = EnemyItemObject(root, "EffectUI");
    _vectorOrgPos = transform()->LocalPosition();
    _vectorOrgSize = transform()->LocalScale();
    // Each action type has its own object working on this item's transform, and PlayAction finds
    // it by type. A type not entered here is ignored there.
    _dicActionObject[ZuE_ACTION_OBJECT_TYPE::SHAKE] = std::make_unique<ZuShakeObject>(transform());
    _dicActionObject[ZuE_ACTION_OBJECT_TYPE::ENLARGE] = std::make_unique<ZuEnlargeObject>(transform());
    _skinRenderer = ZuPvEStillPicture::On(transform(), "SkinRenderer");
    _texSkin = EnemyItemFind<pf::ui::TextureWidget>(root, "Texture_Skin");
    // Without rigs the unit is drawn by the still picture, so the rig texture is emptied and its
    // reference dropped.
    if (!EnemyItemRigs()) {
        ZuUIComponent::SetTexture(_texSkin.Get(), nullptr, false);
        _texSkin = {};
    }
    pf::Ref<ZuUIP_BattleUI_EnemyUI_Item> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick();
    });
}

void ZuUIP_BattleUI_EnemyUI_Item::OnDestroy() {
    for (auto& [type, action] : _dicActionObject)
        if (action) action->Clear();
}

void ZuUIP_BattleUI_EnemyUI_Item::SetData(ZuPvEUnit unit, ZuUIP_BattleUI_EnemyUI_ItemInfo* info) {
    Init();
    _character = std::move(unit);
    _infoUI = pf::Ref<ZuUIP_BattleUI_EnemyUI_ItemInfo>(info);
    if (!_character) return;
    const ZuPvECharacter& unitRef = *_character;
    // The block must receive the unit before UpdateMasteryUI is called below, because that method
    // reads the block's own copy of the handle.
    if (info) info->SetData(_character);
    // The object is reused from the last battle: a death look still pending
    // and the overlays of that battle's effects must not reach this unit.
    if (_deadRoutine) StopRoutine(_deadRoutine);
    _deadRoutine = {};
    if (ZuUIP_EffectRecycle_Particle* killed = _killedEffectParticle.Get()) killed->Return();
    _killedEffectParticle = {};
    // Overlays are only hidden. They stay in the map under their template names, so ShowEffectUI
    // can switch them on again without loading.
    for (const auto& [name, overlay] : _dicEffectUIObject) ZuUIComponent::SetActive(overlay.Get(), false);
    _isDead = false;
    _characterKey = unitRef.p_characterID;
    if (info && ZuPvEShowsMasteryLine(unitRef)) info->UpdateMasteryUI();
    // Rigged units are drawn elsewhere, by request: the event carries what the skin camera needs
    // to pick the figure. Character ID and the red-team flag are sent again by Motion, so both
    // calls must give the same pair. Boxed values go by position, so keep their order.
    if (EnemyItemRigs()) {
        EnemyItemPost(EnemyItemId::SKIN_CAMERA_UI_SET_SKIN, EnemyItemObj::BATTLE_TEAM_INFO_UI,
                      EnemyItemObj::SKIN_CAMERA_UI,
                      {pf::Box(static_cast<std::int32_t>(unitRef.p_characterID)),
                       pf::Box(static_cast<std::int32_t>(unitRef.p_Class)), pf::Box(unitRef.p_SkinCode),
                       pf::Box(unitRef.p_teamID == ZuPvETeam::TeamID::RED), pf::Box(unitRef.p_IsMonster()),
                       pf::Box(unitRef.IsBoss())});
    } else {
        _skinRenderer.Draw(unitRef);
    }
    ZuUIComponent::SetActive(_targetEffectPanelObj.Get(), false);
}

// Does nothing for still pictures, so the battle handlers can call it without asking which display
// is in use.
void ZuUIP_BattleUI_EnemyUI_Item::Motion(const char* name) const {
    if (!EnemyItemRigs() || !_character) return;
    EnemyItemPost(EnemyItemId::SKIN_CAMERA_UI_MOTION_SKIN, EnemyItemObj::BATTLE_TEAM_INFO_UI,
                  EnemyItemObj::SKIN_CAMERA_UI,
                  {pf::Box(static_cast<std::int32_t>(_character->p_characterID)), pf::Box(std::string(name)),
                   pf::Box(_character->p_teamID == ZuPvETeam::TeamID::RED)});
}

void ZuUIP_BattleUI_EnemyUI_Item::PlayAction(ZuE_ACTION_OBJECT_TYPE type) {
    const auto found = _dicActionObject.find(type);
    if (found == _dicActionObject.end() || !found->second) return;
    // Only a running action of the same type is stopped; a shake does not cancel an enlarge.
    // Stopping comes before Clear, so the old routine cannot go on working after the reset.
    if (pf::RoutineHandle& running = _actionRoutine[type]) {
        StopRoutine(running);
        running = {};
    }
    found->second->Clear();
    // The reset above happens even for an inactive object, but no new routine is started on it.
    if (!gameObject()->ActiveInHierarchy()) return;
    _actionRoutine[type] = StartRoutine(found->second->Play());
}

void ZuUIP_BattleUI_EnemyUI_Item::OnDamage(const ZuPvEDamageData& hit, float before, float now) {
    // A hit on a unit already marked dead ends the wait and hides it at once, with no number or
    // shake.
    if (_isDead) {
        SetDeadUI();
        return;
    }
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->SetHP(before, now);
    ZuUIP_BattleUI_HpUI::Create_DamageUI(_goDamagePos.Get(), hit);
    Motion(MOTION_DAMAGE);
    PlayAction(ZuE_ACTION_OBJECT_TYPE::SHAKE);
    if (ZuUIP_EffectRecycle_Particle* particle = EnemyItemParticle(ZuE_EFFECT_TYPE::Hit, transform()))
        particle->Play(true);
}

// Marks the unit dead straight away but normally hides it only after a delay, so the last number,
// shake and particle can be seen. The bar is sent to 0 whatever the hit says. A second call for
// the same death skips the rest of the delay.
void ZuUIP_BattleUI_EnemyUI_Item::OnDead(const ZuPvEDamageData& hit, float before) {
    if (_isDead) {
        SetDeadUI();
        return;
    }
    _isDead = true;
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->SetHP(before, 0.f);
    ZuUIP_BattleUI_HpUI::Create_DamageUI(_goDamagePos.Get(), hit);
    Motion(MOTION_DAMAGE);
    PlayAction(ZuE_ACTION_OBJECT_TYPE::SHAKE);
    if (ZuUIP_EffectRecycle_Particle* particle = EnemyItemParticle(ZuE_EFFECT_TYPE::Killed, transform())) {
        _killedEffectParticle = pf::Ref<ZuUIP_EffectRecycle_Particle>(particle);
        particle->Play(true);
    }
    // A death without damage has no hit to watch, and an inactive object gets no routine, so both
    // go to the final look directly.
    if (hit.p_damage() == 0.f || !gameObject()->ActiveInHierarchy()) {
        SetDeadUI();
        return;
    }
    if (_deadRoutine) StopRoutine(_deadRoutine);
    _deadRoutine = StartRoutine(DeadUIAfter(DEAD_UI_DELAY));
}

pf::Routine ZuUIP_BattleUI_EnemyUI_Item::DeadUIAfter(float delay) {
    co_await pf::WaitForSeconds(delay);
    // The handle is dropped before the final step because this routine is about to end; a later
    // SetData or revival then finds nothing to stop.
    _deadRoutine = {};
    SetDeadUI();
}

void ZuUIP_BattleUI_EnemyUI_Item::SetDeadUI() {
    // Guards against a unit that is no longer dead. For a dead one the steps may run again: the
    // particle reference is emptied after its return, so the particle is not handed back twice.
    if (!_isDead) return;
    if (ZuUIP_EffectRecycle_Particle* killed = _killedEffectParticle.Get()) killed->Return();
    _killedEffectParticle = {};
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->gameObject()->SetActive(false);
    _skinRenderer.Clear();
    gameObject()->SetActive(false);
}

void ZuUIP_BattleUI_EnemyUI_Item::OnNormalAttack() {
    Motion(MOTION_ATTACK);
    PlayAction(ZuE_ACTION_OBJECT_TYPE::ENLARGE);
}

void ZuUIP_BattleUI_EnemyUI_Item::OnRecoveryHP(float before, float now, float amount, bool revived) {
    // Healing on a dead unit is ignored, number included, unless it is a revival. A revival first
    // cancels the pending death look, which would otherwise be left running, then shows the block
    // and the item again before the bar is updated.
    if (_isDead) {
        if (!revived) return;
        if (_deadRoutine) StopRoutine(_deadRoutine);
        _deadRoutine = {};
        _isDead = false;
        if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->gameObject()->SetActive(true);
        gameObject()->SetActive(true);
        // SetDeadUI cleared the still picture, so it has to be drawn again. Units shown by a rig
        // skip this step.
        if (_character && !EnemyItemRigs()) _skinRenderer.Draw(*_character);
    }
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->SetHP(before, now);
    ShowRecoveryNumber(amount);
}

void ZuUIP_BattleUI_EnemyUI_Item::ShowRecoveryNumber(float amount) {
    // The amount is cut to a whole number, so healing of 37.6 shows 37.
    ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(_goDamagePos.Get(), static_cast<std::int32_t>(EnemyItemWhole(amount)));
}

// Null stands both for a name never loaded and for an overlay whose object is gone. In the second
// case ShowEffectUI loads a new one and replaces the entry.
pf::SceneObject* ZuUIP_BattleUI_EnemyUI_Item::p_effectUIObject(const std::string& name) const {
    const auto found = _dicEffectUIObject.find(name);
    return found == _dicEffectUIObject.end() ? nullptr : found->second.Get();
}

void ZuUIP_BattleUI_EnemyUI_Item::ShowEffectUI(const ZuPvEEffect& effect) {
    const std::string name = effect ? effect->GetEffectUIPrefName() : std::string();
    pf::SceneObject* holder = _goEffectUIRoot.Get();
    if (name.empty() || !holder) return;
    // Overlays are kept one per template name, so effects that use the same name share a single
    // object.
    if (pf::SceneObject* known = p_effectUIObject(name)) {
        known->SetActive(true);
        return;
    }
    pf::SceneObject* overlay = EnemyItemFromTemplate(name, holder);
    // A failed load is not recorded, so the next effect with this name tries again.
    if (!overlay) return;
    // Position and scale are reset so the overlay sits exactly on its holder, whatever offset the
    // template was saved with.
    overlay->transform()->SetLocalPosition(pf::Vector3{});
    overlay->transform()->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
    overlay->SetActive(true);
    _dicEffectUIObject[name] = pf::Ref<pf::SceneObject>(overlay);
}

void ZuUIP_BattleUI_EnemyUI_Item::HideEffectUI(const ZuPvEEffect& effect) {
    if (!effect) return;
    if (pf::SceneObject* known = p_effectUIObject(effect->GetEffectUIPrefName())) known->SetActive(false);
}

void ZuUIP_BattleUI_EnemyUI_Item::OnTargetEffectObj(bool on, const pf::Box&) {
    ZuUIComponent::SetActive(_targetEffectPanelObj.Get(), on);
    // The forecast is hidden whether the highlight goes on or off, so a number from an earlier
    // card does not linger. It returns with the next OnTargetOver.
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->HideForecast();
}

void ZuUIP_BattleUI_EnemyUI_Item::OnTargetOver(const pf::Box& data) {
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->OnTargetOver(data);
}

void ZuUIP_BattleUI_EnemyUI_Item::OnTargetOverOut(const pf::Box&) {
    if (ZuUIP_BattleUI_EnemyUI_ItemInfo* info = _infoUI.Get()) info->HideForecast();
}

void ZuUIP_BattleUI_EnemyUI_Item::OnDropObj(const pf::Box& data) {
    const auto card = data.TryObject<ZuPvESimpleCardInfo>();
    // The card test also covers a payload that is not a card, since the pointer is then null. Dead
    // units refuse the drop even during the delay in which they are still visible.
    if (_isDead || !_character || !ZuPvEIsEnemySkillCard(card.get())) return;
    // The card is not used here; the request goes to the battle controller with this unit as its
    // target.
    EnemyItemPost(EnemyItemId::BATTLE_CONTROLLER_USE_CARD, EnemyItemObj::BATTLE_ENEMY_UI_ITEM,
                  EnemyItemObj::BATTLE_CONTROLLER, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, _character))});
}

void ZuUIP_BattleUI_EnemyUI_Item::OnClick() {
    if (!_character) return;
    EnemyItemPost(EnemyItemId::OPEN_INFO_POPUP, EnemyItemObj::BATTLE_ENEMY_UI_ITEM, EnemyItemObj::BATTLE_BATTLE_UI,
                  {pf::Box(_character)});
}

} // namespace Duskwarden::PvE
