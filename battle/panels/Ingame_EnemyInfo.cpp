/*
 * Fills and animates a side panel that describes one opponent, either a player or a monster.
 * BuildTemplate creates the object tree, _OnCreate binds its parts by path, and SetupEnemy or
 * SetupMonster then writes name, health, level, attack, wounds and items through the small
 * setters. Those setters skip parts that were not found, so an incomplete tree shows less instead
 * of failing. PlayDamageEffect animates a hit on the two health bars with a routine. AppearUI and
 * DisappearUI move two different transforms, the background on the way in and the whole panel on
 * the way out.
 */
#include "battle/panels/Ingame_EnemyInfo.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/model/FieldCharacter.h"
#include "data/model/DataBattleSession.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

using namespace Duskwarden::Model;

namespace {

constexpr const char* StatusPath = "Obj_EnemyInfo_Status/";
constexpr float GridBgAlpha = 0.625f;
constexpr float EmptySlotAlpha = 0.5f;
constexpr int WoundIconSize = 58;
const pf::Vector3 BackgroundStart{370, 220, 0}; // posV2_EnemyInfo_BG
const pf::Vector3 PanelStart{0, 0, 0};          // posV2_Init

// T on the object at the path below `parent` (the miss is logged).
template <class T>
T* Under(pf::SceneObject* parent, const std::string& path, pf::Ref<T>& slot) {
    // The slot is overwritten in every case: a missing object or a missing component leaves it
    // empty, and callers test it before use.
    pf::SceneObject* target = ZuObjectFinder::FindChild(parent->transform(), path);
    slot = pf::Ref<T>(target ? target->GetComponent<T>() : nullptr);
    return slot.Get();
}

void SetAlpha(const pf::Ref<pf::ui::Sprite>& sprite, float alpha) {
    if (sprite) sprite->SetAlpha(alpha);
}

// Two digits, so index 3 gives "Itembox_03". BuildTemplate and ItemBox::Bind both take the name
// from here, which keeps the tree and the lookup in step.
std::string SlotName(int index) { return pf::Format("Itembox_{0:00}", index); }

} // namespace

// --- Wound icons ---

void EnemyStatusIcon::SetImage(const std::string& spriteName) {
    if (sprite) sprite->SetSpriteName(spriteName);
}

// Needed because icons are cloned from a template: a copied sprite reference would still name the
// template's sprite, and SetImage on any clone would draw there instead of on its own.
void EnemyStatusIcon::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(sprite, remap);
}

std::unique_ptr<pf::Component> EnemyStatusGrid::CloneComponent() const {
    return std::make_unique<EnemyStatusGrid>(*this);
}

void EnemyStatusGrid::Init(pf::SceneObject* statusTemplate) { templateStatus = pf::Ref<pf::SceneObject>(statusTemplate); }

// Keeps a pool of icons that grows and does not shrink. After three wounds, a list of one reuses
// the first icon and hides the other two; a later list of three needs no new clones.
void EnemyStatusGrid::SetStatus(const std::vector<EnemyStatus>& list) {
    while (icons.size() < list.size()) {
        pf::SceneObject* made = templateStatus ? pf::Instantiate(templateStatus.Get(), gameObject()) : nullptr;
        EnemyStatusIcon* icon = made ? made->GetComponent<EnemyStatusIcon>() : nullptr;
        if (!icon) {
            ZuLogger::LogError("[EnemyStatusGrid] no icon from the status template");
            // Leaving the loop matters: icons would not have grown, so the condition would hold
            // forever. The icons made so far are still filled below.
            break;
        }
        icons.emplace_back(icon);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EnemyStatusIcon* icon = icons[i].Get();
        if (!icon) continue;
        if (i >= list.size()) {
            icon->gameObject()->SetActive(false);
            continue;
        }
        // Clones come from a template that BuildTemplate leaves inactive, and pooled icons may
        // have been hidden by an earlier list, so each used icon is switched on here.
        icon->gameObject()->SetActive(true);
        // Other status types occupy a place in the grid but keep the picture the icon already has.
        if (list[i].statusType != EnemyStatusType::Wound) continue;
        icon->SetImage(WoundTypeExtension::GetIconSprite(list[i].GetWoundType()));
        if (icon->sprite) icon->sprite->SetDimensions(WoundIconSize, WoundIconSize);
    }
    // Runs last, once it is settled which icons are shown and how large they are.
    Reposition();
}

// Hides the icons but keeps them in the pool for the next SetStatus.
void EnemyStatusGrid::Reset() {
    for (const auto& icon : icons)
        if (icon) icon->gameObject()->SetActive(false);
}

// --- Item boxes ---

void Ingame_EnemyInfo::ItemBox::Bind(pf::SceneObject* root) {
    for (int i = 0; i < kItemSlots; ++i) {
        const std::string slot = SlotName(i);
        Under(root, slot + "/Texture", itemTextureList[i]);
        Under(root, slot + "/Sprite", itemSpriteList[i]);
        Under(root, slot + "/Spr_Rand", randomSpriteList[i]);
        Under(root, slot + "/Label", itemNameList[i]);
        // The language is read while binding, which happens once in _OnCreate; a later change of
        // language does not alter these labels.
        if (LocalizationDB::language == SupportLanguage::Japanese && itemNameList[i]) {
            itemNameList[i]->SetSpacingX(-2);
            itemNameList[i]->SetFontSize(14);
        }
    }
}

// Draws one slot in one of three ways. A known code shows its icon and name, an unknown code logs
// a warning and shows the random mark with no name, and code 0 shows the random mark and leaves
// the label alone. An index outside the slots is ignored and not counted.
void Ingame_EnemyInfo::ItemBox::SetItem(int index, std::int32_t itemCode) {
    if (index < 0 || index >= kItemSlots) return;
    pf::ui::TextureWidget* picture = itemTextureList[index].Get();
    pf::ui::Label* name = itemNameList[index].Get();
    if (itemCode != 0) {
        const ItemDB* items = GameDB::item();
        const ItemData* row = nullptr;
        if (items && items->TryFind(itemCode, row) && row) {
            if (picture) picture->SetMainTexture(items->GetIconTexture(itemCode));
            // A line break is worked into the name according to kNameLineLength, so that a long
            // one can take a second line in the box.
            if (name) name->SetText(StringUtil::GetAddedFirstNewLine(row->GetDicItemColorName(), kNameLineLength));
        } else {
            ZuLogger::LogWarning(pf::Format("[Ingame_EnemyInfo] unknown item {0}", itemCode));
            if (picture) picture->SetMainTexture(nullptr);
            SetAlpha(randomSpriteList[index], 1.f);
            if (name) name->SetText({});
        }
    } else {
        if (picture) picture->SetMainTexture(nullptr);
        SetAlpha(randomSpriteList[index], 1.f);
    }
    // The empty-slot picture that SetDefaultItemIcon shows at half strength goes away once the
    // slot is filled, whichever way it was filled.
    SetAlpha(itemSpriteList[index], 0.f);
    ++count;
}

// Clears every slot and the count. The random marks must be cleared here, because SetItem does not
// hide them when it draws a known item.
void Ingame_EnemyInfo::ItemBox::Reset() {
    count = 0;
    for (int i = 0; i < kItemSlots; ++i) {
        if (pf::ui::TextureWidget* picture = itemTextureList[i].Get()) {
            picture->gameObject()->SetActive(true);
            picture->SetMainTexture(nullptr);
        }
        SetAlpha(itemSpriteList[i], 0.f);
        SetAlpha(randomSpriteList[i], 0.f);
        if (itemNameList[i]) itemNameList[i]->SetText({});
    }
}

// --- Tables ---

std::optional<Ingame_EnemyInfo::Danger> Ingame_EnemyInfo::DangerOf(std::int32_t monsterClass) {
    // Gives the level, attack text and rank shown for a monster class. Several classes share a
    // row: 4, 5, 54 and 55 all give level 4 and rank "C". The attack text is a key that
    // SetupMonster passes through LocalizationDB. A class not listed gives nothing.
    switch (monsterClass) {
    case 1: case 2: case 51: case 52: return Danger{2, "부리", "E"};
    case 3: case 53: return Danger{2, "이빨", "D"};
    case 4: case 5: case 54: case 55: return Danger{4, "이빨", "C"};
    case 6: case 56: return Danger{6, "주먹", "B"};
    case 7: case 57: return Danger{10, "발톱", "A"};
    case 8: return Danger{15, "찌르기", "A+"};
    case 9: return Danger{18, "총", "S"};
    default: return std::nullopt;
    }
}

float Ingame_EnemyInfo::HealthFill(float health, float maxHealth) {
    // Zero health or a zero maximum gives an empty bar, which also keeps the division below from
    // dividing by zero.
    if (health <= 0 || maxHealth <= 0) return 0.f;
    // The fill runs from 0.1 to 1, so an opponent barely alive still shows a visible piece of bar.
    // Health 50 of 100 gives 0.1 + 0.9 * 0.5 = 0.55.
    return pf::Mathf::Lerp(0.1f, 1.f, health / maxHealth);
}

// --- The panel ---

void Ingame_EnemyInfo::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* anchor = CreateChild(root, "Anchor_R", TemplateRoot::UI);
    pf::SceneObject* bg = CreateChild(*anchor, "Spr_MainBG", TemplateRoot::UI);
    bg->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* status = CreateChild(*bg, "Obj_EnemyInfo_Status", TemplateRoot::UI);
    // Creates a named part inside a group and makes the group only at its first use, so
    // "Label_Name" and "ResearchResult" end up under one "Obj_Name".
    auto label = [](pf::SceneObject& parent, const std::string& group, const std::string& name) {
        pf::SceneObject* holder = parent.transform()->Find(group) ? parent.transform()->Find(group)->gameObject()
                                                                   : CreateChild(parent, group, TemplateRoot::UI);
        return CreateChild(*holder, name, TemplateRoot::UI);
    };
    label(*status, "Obj_Name", "Label_Name")->AddComponent<pf::ui::Label>();
    label(*status, "Obj_Name", "ResearchResult")->AddComponent<pf::ui::Sprite>();
    label(*status, "Obj_Level", "Label_Level")->AddComponent<pf::ui::Label>();
    label(*status, "Obj_Familiarity", "Label_Type")->AddComponent<pf::ui::Label>();
    label(*status, "Obj_Familiarity", "Label_MasteryRank")->AddComponent<pf::ui::Label>();
    for (const char* bar : {"HealthResult", "Health"}) {
        auto* sprite = label(*status, "Obj_Health", bar)->AddComponent<pf::ui::Sprite>();
        // SetFillAmount drives both bars, so they have to be of the filled type and fill sideways.
        sprite->SetType(pf::ui::SpriteType::Filled);
        sprite->SetFillDirection(pf::ui::Sprite::FillDirection::Horizontal);
    }
    CreateChild(*status, "Obj_Slayer", TemplateRoot::UI)->SetActive(false);
    CreateChild(*bg, "StatusGrid", TemplateRoot::UI)->AddComponent<EnemyStatusGrid>();
    CreateChild(*bg, "StatusGridBg", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetAlpha(0.f);
    pf::SceneObject* iconTemplate = CreateChild(*bg, "StatusIconTemplate", TemplateRoot::UI);
    iconTemplate->AddComponent<EnemyStatusIcon>()->sprite =
        pf::Ref<pf::ui::Sprite>(iconTemplate->AddComponent<pf::ui::Sprite>());
    // The template stays hidden itself; EnemyStatusGrid only clones it.
    iconTemplate->SetActive(false);
    pf::SceneObject* box = CreateChild(*bg, "Obj_ItemBox", TemplateRoot::UI);
    for (int i = 0; i < kItemSlots; ++i) {
        pf::SceneObject* slot = CreateChild(*box, SlotName(i), TemplateRoot::UI);
        CreateChild(*slot, "Texture", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        CreateChild(*slot, "Sprite", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        CreateChild(*slot, "Spr_Rand", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        CreateChild(*slot, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    // Added after the whole tree, because _OnCreate looks its parts up by path and the names above
    // must match the paths there.
    root.AddComponent<Ingame_EnemyInfo>();
    // Starts at the same x where DisappearUI leaves the panel, so it is out of the way until
    // AppearUI moves it.
    root.transform()->SetLocalPosition({kDisappearX, 0, 0});
}

void Ingame_EnemyInfo::_OnCreate() {
    pf::SceneObject* self = gameObject();
    InfoUI = pf::Ref<pf::Transform>(self->transform());
    pf::SceneObject* bg = ZuObjectFinder::FindChild(self->transform(), "Anchor_R/Spr_MainBG");
    if (!bg) {
        ZuLogger::LogError("[Ingame_EnemyInfo] no background \"Anchor_R/Spr_MainBG\"");
        // Every other part lies below the background, so nothing more can be bound. The references
        // stay empty and the setters do nothing.
        return;
    }
    transEnemyInfoBG = pf::Ref<pf::Transform>(bg->transform());
    const std::string status = StatusPath;
    Under(bg, status + "Obj_Name/Label_Name", lbEnemyName);
    Under(bg, status + "Obj_Level/Label_Level", lbEnemyLevel);
    Under(bg, status + "Obj_Familiarity/Label_Type", lbEnemyFamiliarity);
    Under(bg, status + "Obj_Familiarity/Label_MasteryRank", lbEnemyMasteryRank);
    Under(bg, status + "Obj_Health/HealthResult", sprHealthGreenBar);
    Under(bg, status + "Obj_Health/Health", sprHealthRedBar);
    Under(bg, status + "Obj_Name/ResearchResult", sprResearchIcon);
    if (pf::SceneObject* slayer = ZuObjectFinder::FindChild(bg->transform(), status + "Obj_Slayer"))
        tagSlayer = pf::Ref<pf::SceneObject>(slayer);
    Under(bg, "StatusGrid", statusGrid);
    Under(bg, "StatusGridBg", statusGridBg);
    // A template assigned beforehand is kept; the one in the tree is only the fallback.
    if (!templateStatus)
        if (pf::SceneObject* found = ZuObjectFinder::FindChild(bg->transform(), "StatusIconTemplate"))
            templateStatus = pf::Ref<pf::SceneObject>(found);
    if (statusGrid) statusGrid->Init(templateStatus.Get());
    if (pf::SceneObject* box = ZuObjectFinder::FindChild(bg->transform(), "Obj_ItemBox")) itemBox.Bind(box);
}

void Ingame_EnemyInfo::SetupEnemy(const EnemyInfomation& infomation) {
    if (tagSlayer) tagSlayer->SetActive(infomation.isSlayer);
    // A nickname is text typed by another player, so its markup symbols are escaped; otherwise
    // they could restyle the label. SetupEnemyNickName does not escape, so any new caller with
    // player text must do it first.
    SetupEnemyNickName(pf::ui::Markup::EscapeSymbols(infomation.userNickname));
    SetupEnemyHealthProgress(infomation.health, infomation.maxHealth);
    SetupEnemyFamiliarity(WeaponTypeExtension::GetName(static_cast<ZuE_WEAPON_TYPE>(infomation.weaponType)),
                          VeteranGradeExtension::GetColorName(infomation.veteranGrade));
    SetupEnemyLevel(infomation.level);
    SetupEnemyWounds(&infomation.woundedTypes);
    // Has to come before the equipment, since it clears all slots. Slots that get no item keep the
    // half-transparent empty picture.
    SetDefaultItemIcon();
    if (infomation.equipments)
        for (const FieldItem* item : infomation.equipments->GetAllItems()) SetEnemyEquipment(*item);
    SetResearchIcon(infomation);
}

void Ingame_EnemyInfo::SetResearchIcon(const EnemyInfomation& infomation) {
    if (!sprResearchIcon) return;
    const PerkData* perk = infomation.GetPerkData();
    sprResearchIcon->gameObject()->SetActive(perk != nullptr);
    // The category is padded to two digits: category 3 gives "PerkIcon_03". Without a perk the
    // icon object is switched off instead.
    if (perk) sprResearchIcon->SetSpriteName(pf::Format("PerkIcon_{0:00}", perk->CategoryNumber()));
}

void Ingame_EnemyInfo::SetupMonster(const MonsterInfomation& monsterInfo) {
    if (tagSlayer) tagSlayer->SetActive(false);
    const MonsterDB* monsters = GameDB::monster();
    const auto mode = static_cast<PlayMode>(dw::RunningBattle::PlayMode());
    if (const MonsterData* row = monsters ? monsters->Find(monsterInfo.monsterClass, mode) : nullptr) {
        SetupEnemyNickName(row->GetName());
        SetupEnemyHealthProgress(monsterInfo.health, monsterInfo.maxHealth);
        // Monsters are shown without wounds; the null list hides icons that an earlier player left
        // in the grid.
        SetupEnemyWounds(nullptr);
        if (const auto danger = DangerOf(monsterInfo.monsterClass)) {
            SetupEnemyLevel(danger->level);
            SetupEnemyFamiliarity(LocalizationDB::Dynamic(danger->attackText), danger->rank);
        }
    } else {
        ZuLogger::LogWarning(pf::Format("[Ingame_EnemyInfo] unknown monster {0}", monsterInfo.monsterClass));
    }
    // Only a reset, not SetDefaultItemIcon as for players, so slots beyond the drops stay blank
    // instead of showing the empty picture. The drops are filled in even when the monster row was
    // not found.
    itemBox.Reset();
    if (monsterInfo.dropItemInfo) {
        for (const FieldItem& drop : monsterInfo.dropItemInfo->monsterDropItems) itemBox.AddItem(drop.item);
        // Code 0 stands for a drop whose item is not known yet, which SetItem draws as the random
        // mark. These follow the known drops.
        for (int i = 0; i < monsterInfo.dropItemInfo->monsterRandomDropCount; ++i) itemBox.AddItem(0);
    }
    if (sprResearchIcon) sprResearchIcon->gameObject()->SetActive(false);
}

void Ingame_EnemyInfo::SetupEnemyHealthProgress(float health, float maxhealth) {
    if (sprHealthGreenBar) {
        sprHealthGreenBar->SetFillAmount(HealthFill(health, maxhealth));
        sprHealthGreenBar->SetAlpha(1.f);
    }
    // A plain health update hides the red bar, so DamageRoutine has to show it again after calling
    // this.
    SetAlpha(sprHealthRedBar, 0.f);
}

void Ingame_EnemyInfo::PlayDamageEffect(float sigHealth, float maxhealth, float damage, float delay) {
    // sigHealth is the health after the hit, so the bar first shows the value before it, capped at
    // the maximum. With 90 left, 20 damage and a maximum of 100 it starts at 100, not 110.
    SetupEnemyHealthProgress(std::min(maxhealth, sigHealth + damage), maxhealth);
    // A hit during a running effect replaces it; two routines would otherwise write different
    // fills to the same bars.
    StopRoutine(damage_);
    damage_ = StartRoutine(DamageRoutine(this, sigHealth, maxhealth, damage, delay), "DamageEffect");
}

pf::Routine Ingame_EnemyInfo::DamageRoutine(Ingame_EnemyInfo* self, float health, float maxhealth, float damage,
                                            float delay) {
    // The routine ends with its host, so self is alive at every step.
    const float before = maxhealth > 0 ? (health + damage) / maxhealth : 0.f;
    // With 40 health left, 20 damage and a maximum of 100, the red bar starts at 0.6 and shrinks
    // to 0.4. Health at or below zero ends at 0.
    const float current = maxhealth > 0 && health > 0 ? health / maxhealth : 0.f;
    co_await pf::WaitForSeconds(delay);
    // The green bar drops at once after the delay, and the red one then shows the lost part and
    // shrinks after it.
    self->SetupEnemyHealthProgress(health, maxhealth);
    pf::ui::Sprite* red = self->sprHealthRedBar.Get();
    if (!red) co_return;
    red->SetFillAmount(before);
    red->SetAlpha(1.f);
    float remaining = kDamageSeconds;
    while (remaining > 0) {
        // The sprite is fetched again on every frame, because it may have been destroyed while the
        // routine was suspended.
        if (red = self->sprHealthRedBar.Get(); !red) co_return;
        // The time left doubles as the blend factor: as it runs down to 0, the fill moves from
        // before to current. The clamp covers a before above 1, when health plus damage exceeds
        // the maximum.
        red->SetFillAmount(std::clamp(pf::Mathf::Lerp(current, before, remaining), 0.f, 1.f));
        remaining -= pf::Time::DeltaTime();
        co_yield nullptr;
    }
}

void Ingame_EnemyInfo::SetupEnemyWounds(const std::vector<WoundType>* wounds) {
    // Null and an empty list mean the same: no background and no icons.
    if (!wounds || wounds->empty()) {
        SetAlpha(statusGridBg, 0.f);
        if (statusGrid) statusGrid->Reset();
        return;
    }
    SetAlpha(statusGridBg, GridBgAlpha);
    std::vector<EnemyStatus> list;
    list.reserve(wounds->size());
    for (WoundType wound : *wounds) list.push_back({EnemyStatusType::Wound, static_cast<std::int32_t>(wound)});
    if (statusGrid) statusGrid->SetStatus(list);
}

void Ingame_EnemyInfo::SetupEnemyNickName(const std::string& name) {
    if (lbEnemyName) lbEnemyName->SetText(name);
}

void Ingame_EnemyInfo::SetupEnemyLevel(int level) {
    if (lbEnemyLevel) lbEnemyLevel->SetText(std::to_string(level));
}

void Ingame_EnemyInfo::SetupEnemyFamiliarity(const std::string& text, const std::string& rank) {
    if (lbEnemyFamiliarity) lbEnemyFamiliarity->SetText(text);
    if (lbEnemyMasteryRank) lbEnemyMasteryRank->SetText(rank);
}

void Ingame_EnemyInfo::SetupEnemyFamiliarity(ZuE_WEAPON_TYPE weaponType, float familiarity) {
    const BattleDB* battle = GameDB::battle();
    // Here the grade is worked out from weapon type and familiarity, while SetupEnemy receives a
    // finished grade. Without the battle table the grade is NONE.
    const VeteranGrade grade =
        battle ? battle->GetMasteryRankDataByWeaponType(weaponType, familiarity).grade : VeteranGrade::NONE;
    SetupEnemyFamiliarity(WeaponTypeExtension::GetName(weaponType), VeteranGradeExtension::GetName(grade));
}

// Only the item's table row knows its type, and the type decides the slot, so an item without a
// row is logged and left out.
void Ingame_EnemyInfo::SetEnemyEquipment(const FieldItem& fieldItem) {
    const ::ItemData* row = fieldItem.GetItemData();
    if (!row) {
        ZuLogger::LogWarning(pf::Format("[Ingame_EnemyInfo] unknown equipped item {0}", fieldItem.item));
        return;
    }
    SetEnemyEquipment(row->itemType(), fieldItem.item);
}

void Ingame_EnemyInfo::SetEnemyEquipment(ItemType type, std::int32_t itemCode) {
    // Types without an equipment slot are not shown.
    if (const int slot = ItemTypeExtension::GetEquipSlotNumber(type); slot >= 0) itemBox.SetItem(slot, itemCode);
}

void Ingame_EnemyInfo::SetDefaultItemIcon() {
    itemBox.Reset();
    for (const auto& empty : itemBox.itemSpriteList) SetAlpha(empty, EmptySlotAlpha);
}

void Ingame_EnemyInfo::AppearUI() {
    // A repeated call while the panel is shown must not restart the slide.
    if (isAppearedUI_EnemyInfo) return;
    if (getAlpha() == 0.f) setPanelAlpha(1.f);
    isAppearedUI_EnemyInfo = true;
    if (InfoUI) {
        // A slide-out may still be running; left alive, it would go on pulling the panel away
        // after the position is set here.
        pf::tween::DOKill(InfoUI.Get());
        InfoUI->SetLocalPosition(PanelStart);
    }
    if (!transEnemyInfoBG) return;
    // The panel itself jumps to its place and only the background slides, from x 370 to 0, or to
    // -50 on a display with a cutout.
    transEnemyInfoBG->SetLocalPosition(BackgroundStart);
    const float x = ZuUserConfig::Instance().GetDisplayCutout() ? -50.f : 0.f;
    pf::tween::DOLocalMoveX(transEnemyInfoBG.Get(), x, kAppearSeconds);
}

void Ingame_EnemyInfo::DisappearUI() {
    // Cleared at the start of the slide, not at its end, so AppearUI can bring the panel back
    // while it is still leaving.
    isAppearedUI_EnemyInfo = false;
    if (!InfoUI) return;
    // The tween may finish after this component is gone, so the callback holds a reference it can
    // test instead of a bare this.
    pf::Ref<Ingame_EnemyInfo> self(this);
    pf::tween::DOLocalMoveX(InfoUI.Get(), kDisappearX, kDisappearSeconds)->OnComplete([self] {
        if (!self) return;
        for (int i = 0; i < kItemSlots; ++i) self->itemBox.SetItem(i, 0);
    });
}
