/*
 * Turns area-status, status-effect and monster-debuff events into plays and stops of effect
 * objects. Two maps own these objects: effList by the field skill's own id, mobEffectList by
 * debuff value. Ids enter effList only after passing IsPublicFieldEffect, whether through
 * Initialize or through a first Play. Enabling subscribes once, fills effList ahead of need and
 * then replays the statuses already on the player's area through the same Play as a live event.
 * Stops never create an object.
 */
#include "battle/presentation/skills/FieldSkillEffect.h"

#include <algorithm>
#include <array>

#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"

namespace {

using Duskwarden::Model::FieldStatusNoti;
using Duskwarden::Model::Skill;
using MonsterDebuff = Duskwarden::Model::MonsterDebuffResult::MonsterDebuff;

// A notice without a status set counts as skill 0.
int NoticeSkill(const FieldStatusNoti& notice) { return notice.fieldStatusSet ? notice.fieldStatusSet->skillId : 0; }

} // namespace

void FieldSkillEffect::BuildTemplate(pf::SceneObject& root) { root.AddComponent<FieldSkillEffect>(); }

// The list decides which skills this component shows at all: Add and Play both drop any id outside
// it, so a new area effect has to be entered here before its object can be made.
bool FieldSkillEffect::IsPublicFieldEffect(int skillId) {
    static constexpr std::array kPublic = {Skill::PEACEMAKER_E,           Skill::NO_EXCAVATION_E, Skill::ARSON_E,
                                           Skill::OCTAGON_E,              Skill::SHRINE_OF_CORRUPTION_E,
                                           Skill::ELENA_RINK_E,           Skill::ENHANCED_ELENA_RINK_E};
    return std::find(kPublic.begin(), kPublic.end(), static_cast<Skill>(skillId)) != kPublic.end();
}

void FieldSkillEffect::OnEnable() {
    // Both checks come before any subscription, so subscribed_ stays false and a later enable can
    // still do the full setup.
    if (!ZuUserConfig::Instance().GetIngameEffectOption()) return;
    Ingame* session = Ingame::inst();
    if (!session) return;
    if (!subscribed_) {
        IngameEventManager& hub = *session->eventManager;
        // The position in this list matters: OnDestroy hands tokens_[0] to tokens_[4] back to the
        // events in the same order. A handler added or moved here needs the same change there.
        tokens_ = {
            hub.OnFieldStatusActivated.Subscribe(this, [this](const FieldStatusNoti& notice) { Play(notice); }),
            hub.OnFieldEffectDeactivated.Subscribe(this, [this](const FieldStatusNoti& notice) { Stop(notice); }),
            hub.OnFieldEffectForceDeactivated.Subscribe(this, [this] { ForceStop(); }),
            hub.OnStatusEffectDeactivated.Subscribe(this, [this](int skillId) { Stop(skillId); }),
            hub.OnMonsterEffectActivate.Subscribe(this, [this](MonsterDebuff debuff) { Play(debuff); }),
        };
        subscribed_ = true;
    }
    // Repeated at each enable that gets this far; Add skips ids that have an object, so only newly
    // met skills load anything.
    Initialize();
    // Statuses already on the player's area when the scene came up show too.
    if (session->player)
        for (const auto& status : session->player->fieldStatusSet) Play(FieldStatusNoti(status));
}

void FieldSkillEffect::Initialize() {
    Ingame* session = Ingame::inst();
    if (!session) return;
    // The key is the skill's own id, not its UI skill id as in CastSkillEffect.
    if (session->player)
        for (const auto& context : session->player->characterSkillContextList)
            if (context) Add(context->GetSkillId());

    // The player's objects are made by this point, and effects an enemy causes can still be made
    // on their first Play.
    if (!session->game) {
        ZuLogger::LogWarning("EnemyInfomations is Null");
        return;
    }
    const CharacterDB* characters = GameDB::character();
    if (!characters) return;
    std::vector<int> caused;
    for (const auto& entry : session->game->allEnemyInfos.enemyInfos()) {
        const CharacterClassData* klass =
            characters->FindClassDataBySkinType(entry.second.activeCharacterSkinType, false);
        if (!klass) continue;
        // What is collected is the status effects a skill can cause, not the id of the enemy's
        // skill itself. The same id may be collected several times, as when two enemies share a
        // class.
        for (const SkillData* row : klass->FindSkillData())
            if (row) caused.insert(caused.end(), row->statusEffects.begin(), row->statusEffects.end());
    }
    // Add filters the raw list: ids that are not public field effects and repeats fall out there.
    for (int id : caused) Add(id);
}

void FieldSkillEffect::Add(int skillId) {
    if (IsPublicFieldEffect(skillId) && !effList.contains(skillId))
        effList.emplace(skillId, FieldSkillEffectObjectFactory::Create(*gameObject(), skillId));
}

void FieldSkillEffect::OnDestroy() {
    // Passing this check means tokens_ holds its five entries, which the fixed indexes below rely
    // on.
    if (!subscribed_) return;
    if (Ingame* session = Ingame::inst()) {
        IngameEventManager& hub = *session->eventManager;
        hub.OnFieldStatusActivated.Unsubscribe(tokens_[0]);
        hub.OnFieldEffectDeactivated.Unsubscribe(tokens_[1]);
        hub.OnFieldEffectForceDeactivated.Unsubscribe(tokens_[2]);
        hub.OnStatusEffectDeactivated.Unsubscribe(tokens_[3]);
        hub.OnMonsterEffectActivate.Unsubscribe(tokens_[4]);
    }
    tokens_.clear();
    subscribed_ = false;
}

void FieldSkillEffect::Play(const FieldStatusNoti& notice) {
    const int skillId = NoticeSkill(notice);
    // The filter has to come before PlayEffect, which would make an object for whatever id it is
    // given.
    if (IsPublicFieldEffect(skillId)) PlayEffect(skillId);
}

// No filter is needed on this side: an id without an object, including 0, simply finds nothing to
// stop.
void FieldSkillEffect::Stop(const FieldStatusNoti& notice) { StopEffect(NoticeSkill(notice)); }

// Decided: the objects are keyed by the field skill's own id, which the
// status's presentation id (13501 shows as 2001) never matches; that stop
// reached no object and left the area effect playing. The presentation id's
// object stops when there is one, else the status's own.
void FieldSkillEffect::Stop(int skillId) {
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    // An id missing from the skill table stands for itself. For 13501, shown as 2001, Find(2001)
    // gives null, so the call below stops 13501.
    const int shownAs = row ? row->UISkillId() : skillId;
    StopEffect(Find(shownAs) ? shownAs : skillId);
}

void FieldSkillEffect::ForceStop() {
    for (auto& [id, effect] : effList)
        if (IsPublicFieldEffect(id)) effect->ForceStop();
}

void FieldSkillEffect::Play(MonsterDebuff debuff) {
    if (debuff == MonsterDebuff::NONE) return;
    auto found = mobEffectList.find(debuff);
    // Each debuff value gets an object of its own, so GORILLA_70 and GORILLA_30 are held apart
    // although they load the same template. A value without a template is also stored, as an
    // object with no effect.
    if (found == mobEffectList.end())
        found = mobEffectList.emplace(debuff, FieldSkillEffectObject::MakeForMonster(*gameObject(), debuff)).first;
    found->second->Play();
}

SkillEffectObject* FieldSkillEffect::Find(MonsterDebuff debuff) const {
    const auto found = mobEffectList.find(debuff);
    return found == mobEffectList.end() ? nullptr : found->second.get();
}

void FieldSkillEffect::PlayEffect(int skillId) {
    auto found = effList.find(skillId);
    // Covers effects that Initialize did not foresee; the object stays in the map, so the next
    // play of the same skill reuses it.
    if (found == effList.end())
        found = effList.emplace(skillId, FieldSkillEffectObjectFactory::Create(*gameObject(), skillId)).first;
    found->second->Play();
}

void FieldSkillEffect::StopEffect(int skillId) {
    if (SkillEffectObject* effect = Find(skillId)) effect->Stop();
}

SkillEffectObject* FieldSkillEffect::Find(int skillId) const {
    const auto found = effList.find(skillId);
    return found == effList.end() ? nullptr : found->second.get();
}
