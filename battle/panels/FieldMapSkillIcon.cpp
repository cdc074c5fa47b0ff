/*
 * Picks the sprite for an icon on a map area, then stamps depth, object name and scale on it in
 * one shared last step. Waking binds the sprite from the icon's own object unless one was assigned
 * before, and every set-up returns at once while none is bound. No other state is kept, so a later
 * set-up simply overwrites an earlier one. A value without a picture skips only the sprite change;
 * depth, name and scale are still applied.
 */
#include "battle/panels/FieldMapSkillIcon.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::MapIconType;
using Duskwarden::Model::MonsterClass;
using Duskwarden::Model::MonsterClassExtension;
using Duskwarden::Model::TimeTrailStatus;

namespace {

// The sprite of a wild-animal class; the second map's classes share the
// first map's pictures.
std::string MonsterSprite(int monsterCode) { return pf::Format("Ingame_Mob_Abil_Icon_{0:000}", monsterCode); }

// Tests the raw number before it is cast, so a value outside the enum never reaches
// GetMonsterCode.
bool IsMonsterClass(int value) { return PfEnumTable(MonsterClass{}).IsDefinedNumber(value); }

// Null means the kind has no picture here, and Init then keeps the current sprite. SuperEye also
// falls to the default, but Init handles it before asking.
const char* AreaEffectSprite(MapIconType type) {
    switch (type) {
    case MapIconType::Azael: return "Ingame_Char_Abil_Icon_001";
    case MapIconType::Azael_Team: return "Ingame_Char_Abil_Icon_010";
    case MapIconType::PeaceZone: return "Ingame_Char_Abil_Icon_004";
    case MapIconType::NoItemSearchZone: return "Ingame_Char_Abil_Icon_005";
    case MapIconType::BurnZone: return "Ingame_Char_Abil_Icon_006";
    case MapIconType::HieAndSeek: return "Ingame_Char_Abil_Icon_003";
    case MapIconType::Torso: return "Ingame_Char_Abil_Icon_011";
    case MapIconType::Octagon: return "Ingame_Char_Abil_Icon_012";
    case MapIconType::Marionette: return "Ingame_Char_Abil_Icon_013";
    case MapIconType::ShrineOfCorruption: return "Ingame_Char_Abil_Icon_014";
    case MapIconType::ElenaRink: return "Ingame_Char_Abil_Icon_015";
    case MapIconType::EnhancedElenaRink: return "Ingame_Char_Abil_Icon_016";
    case MapIconType::RandomBox: return "Ingame_Abil_Icon_skill_backlight";
    default: return nullptr;
    }
}

constexpr float kIconScale = 0.8f;

} // namespace

void FieldMapSkillIcon::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<FieldMapSkillIcon>();
}

void FieldMapSkillIcon::Awake() {
    if (!SkillIcon) SkillIcon = gameObject()->GetComponent<pf::ui::Sprite>();
}

void FieldMapSkillIcon::Init(MapIconType type, int mob) {
    if (!SkillIcon) return;
    if (type == MapIconType::SuperEye) {
        if (IsMonsterClass(mob))
            SkillIcon->SetSpriteName(MonsterSprite(MonsterClassExtension::GetMonsterCode(static_cast<MonsterClass>(mob))));
        else
            ZuLogger::Log("Missing || " + std::to_string(mob));
    } else if (const char* sprite = AreaEffectSprite(type)) {
        SkillIcon->SetSpriteName(sprite);
    }
    // The depth follows the enum's own number, so renumbering MapIconType would reorder the icons
    // and rename their objects: a kind numbered 3 gets depth 18 and the name "18".
    Place(static_cast<int>(type) + 15, type == MapIconType::HieAndSeek ? 1.f : kIconScale);
}

void FieldMapSkillIcon::Init_TimeTrail(TimeTrailStatus status) {
    if (!SkillIcon) return;
    switch (status) {
    case TimeTrailStatus::FILMING: SkillIcon->SetSpriteName("Ingame_Char_Abil_Icon_007"); break;
    case TimeTrailStatus::FILMING_READY: SkillIcon->SetSpriteName("Ingame_Char_Abil_Icon_008"); break;
    case TimeTrailStatus::FILMING_COMPLETE: SkillIcon->SetSpriteName("Ingame_Char_Abil_Icon_009"); break;
    default: break;
    }
    Place(25, 1.f);
}

void FieldMapSkillIcon::Init_Ruvezazu() {
    if (!SkillIcon) return;
    // The enum value itself is the picture number here, without the GetMonsterCode mapping the
    // other animal icons go through.
    SkillIcon->SetSpriteName(MonsterSprite(static_cast<int>(MonsterClass::RERIZAZID)));
    Place(29, kIconScale);
}

void FieldMapSkillIcon::InitMonsterIconByTeam(int mob_team) {
    if (!SkillIcon) return;
    if (IsMonsterClass(mob_team))
        SkillIcon->SetSpriteName(
            MonsterSprite(MonsterClassExtension::GetMonsterCode(static_cast<MonsterClass>(mob_team))));
    Place(16, kIconScale);
}

void FieldMapSkillIcon::SetGrayScale(bool isGray) {
    if (SkillIcon) SkillIcon->SetGray(isGray);
}

// Callers have already checked SkillIcon and chosen the sprite. That order matters, because the
// native size is taken from the sprite that is set at this moment.
void FieldMapSkillIcon::Place(int depth, float scale) {
    SkillIcon->SetDepth(depth);
    SkillIcon->gameObject()->SetName(std::to_string(depth));
    SkillIcon->MakePixelPerfect();
    SkillIcon->gameObject()->transform()->SetLocalScale(pf::Vector3(scale, scale, scale));
}
