/*
 * Routes cast events to per-skill effect objects. Enabling subscribes to the session's event hub
 * and the casting bar, then builds objects for the player's and the known enemies' cast-effect
 * skills. Later events look up the skill row and translate the incoming skill id to its UI skill
 * id, which is the key of effectList. Start and damage events make a missing object on demand,
 * while end and stop events act only on one that exists. The map owns the objects, so the raw
 * pointers passed around here are borrowed.
 */
#include "battle/presentation/skills/CastSkillEffect.h"
#include "battle/presentation/skills/StandaloneCastSkillEffects.h"

#include <string>

#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"

namespace {

using Duskwarden::Model::Skill;
using Duskwarden::Model::SkillLogNotiType;

// Null both when the skill table is absent and when it has no such id, so callers need a single
// check.
const SkillData* SkillRow(int skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(skillId) : nullptr;
}

} // namespace

std::unique_ptr<CastSkillEffectObject> CastSkillEffectObjectFactory::Create(pf::SceneObject& object, int skillId) {
    switch (static_cast<Skill>(skillId)) {
    case Skill::TRANSMOG:
        return std::make_unique<StandaloneCastSkillEffectObejct>(object, skillId);
    case Skill::CONSECRATION:
        return std::make_unique<Consecration_StandaloneCastSkillEffectObject>(object, skillId);
    case Skill::CALL_OF_CADMUS:
        return std::make_unique<CallOfCadmus_StandaloneCastSkillEffectObject>(object, skillId);
    default:
        return std::make_unique<CastSkillEffectObject>(object, skillId);
    }
}

void CastSkillEffect::BuildTemplate(pf::SceneObject& root) { root.AddComponent<CastSkillEffect>(); }

void CastSkillEffect::OnEnable() {
    // If the option is off at the first enable, nothing is subscribed and subscribed_ stays false,
    // so OnDestroy leaves the bar's events alone.
    if (!ZuUserConfig::Instance().GetIngameEffectOption()) return;
    // Enabled again (shown after hiding): the handlers are in place already.
    if (!subscribed_) {
        if (Ingame* session = Ingame::inst()) {
            IngameEventManager& hub = *session->eventManager;
            damagedToken_ = hub.OnDamaged.Subscribe(this, [this](int skillId) { Damaged(skillId); });
            forceStopToken_ = hub.OnFieldEffectForceDeactivated.Subscribe(this, [this] { ForceStop(); });
        }
        if (PanelSkillCasting* bar = PanelSkillCasting::inst()) {
            // Clear takes no token and empties the event, so the handler subscribed next is the
            // only one on it. No tokens are kept for the bar, which is why OnDestroy clears these
            // events too.
            bar->OnPlayEffectStart.Clear();
            bar->OnPlayEffectEnd.Clear();
            bar->OnStopEffect.Clear();
            bar->OnPlayEffectStart.Subscribe(this, [this](int skillId) { PlayStart(skillId); });
            bar->OnPlayEffectEnd.Subscribe(this, [this](int skillId) { PlayEnd(skillId); });
            bar->OnStopEffect.Subscribe(this, [this](int skillId) { Stop(skillId); });
        }
        subscribed_ = true;
    }
    // Runs at each enable with the option on, so skills and enemies that joined since the last one
    // get objects; ids already in the map are skipped.
    Initialize();
}

void CastSkillEffect::OnDestroy() {
    if (!subscribed_) return;
    // The session and the bar are looked up afresh and may be null here, in which case there is
    // nothing to unsubscribe from.
    if (Ingame* session = Ingame::inst()) {
        IngameEventManager& hub = *session->eventManager;
        if (damagedToken_) hub.OnDamaged.Unsubscribe(*damagedToken_);
        if (forceStopToken_) hub.OnFieldEffectForceDeactivated.Unsubscribe(*forceStopToken_);
    }
    if (PanelSkillCasting* bar = PanelSkillCasting::inst()) {
        bar->OnPlayEffectStart.Clear();
        bar->OnPlayEffectEnd.Clear();
        bar->OnStopEffect.Clear();
    }
    subscribed_ = false;
}

// Initialize is virtual and runs before the object enters the map, so a derived object loads its
// own template. An entry already under the id would be replaced and destroyed, hence the lookup
// each caller does first.
CastSkillEffectObject* CastSkillEffect::Add(int uiSkillId, std::unique_ptr<CastSkillEffectObject> made) {
    made->Initialize();
    return (effectList[uiSkillId] = std::move(made)).get();
}

void CastSkillEffect::Initialize() {
    Ingame* session = Ingame::inst();
    if (!session) return;
    if (session->player) {
        // The player's skills go first because only this loop uses the factory: when an enemy has
        // the same skill, its pass finds the id taken and the special object stays.
        for (const auto& context : session->player->characterSkillContextList) {
            if (!context || !context->IsCastEffectType()) continue;
            const int id = context->skillData.UISkillId();
            if (!effectList.contains(id)) Add(id, CastSkillEffectObjectFactory::Create(*gameObject(), id));
        }
    }
    // The player's objects made above remain; only the enemy part is skipped.
    if (!session->game) {
        ZuLogger::LogWarning("EnemyInfomations is Null");
        return;
    }
    const CharacterDB* characters = GameDB::character();
    if (!characters) return;
    for (const auto& [name, enemy] : session->game->allEnemyInfos.enemyInfos()) {
        const CharacterClassData* type = characters->FindClassDataBySkinType(enemy.activeCharacterSkinType, true);
        if (!type) continue;
        for (const SkillData* skill : type->FindExistEffectSkills()) {
            const int id = skill->UISkillId();
            if (!effectList.contains(id)) Add(id, std::make_unique<CastSkillEffectObject>(*gameObject(), id));
        }
    }
}

CastSkillEffectObject* CastSkillEffect::Find(int uiSkillId) const {
    const auto found = effectList.find(uiSkillId);
    return found == effectList.end() ? nullptr : found->second.get();
}

// An object made on demand is a plain one, so a skill with its own presentation must have been met
// by Initialize among the player's skills before its first event.
CastSkillEffectObject* CastSkillEffect::GetOrCreate(int uiSkillId) {
    if (const auto found = effectList.find(uiSkillId); found != effectList.end()) return found->second.get();
    return Add(uiSkillId, std::make_unique<CastSkillEffectObject>(*gameObject(), uiSkillId));
}

void CastSkillEffect::Damaged(int skillId) {
    if (skillId == 0) return;
    const SkillData* row = SkillRow(skillId);
    // Hits of Standalone_Effect skills return before GetOrCreate, so they neither play a damage
    // part nor add an object.
    if (!row || row->skillLogNotiType == SkillLogNotiType::Standalone_Effect) return;
    GetOrCreate(row->UISkillId())->Damaged();
}

void CastSkillEffect::PlayStart(int skillId) {
    // BLOOD_TRANSFUSION is left out only at the start: its end still plays if Initialize or a hit
    // has made an object for it.
    if (skillId == 0 || skillId == static_cast<int>(Skill::BLOOD_TRANSFUSION)) return;
    const SkillData* row = SkillRow(skillId);
    if (!row) return;
    GetOrCreate(row->UISkillId())->PlayStart();
}

void CastSkillEffect::PlayEnd(int skillId) {
    if (skillId == 0) return;
    const SkillData* row = SkillRow(skillId);
    // An end for a skill without an object is dropped instead of loading parts just to end them.
    if (CastSkillEffectObject* effect = row ? Find(row->UISkillId()) : nullptr) effect->PlayEnd();
}

void CastSkillEffect::Stop(int skillId) {
    if (skillId == 0 || effectList.empty()) return;
    const SkillData* row = SkillRow(skillId);
    if (CastSkillEffectObject* effect = row ? Find(row->UISkillId()) : nullptr) effect->Stop();
}

void CastSkillEffect::ForceStop() {
    // The event carries no skill id, so each object in the map is told.
    for (auto& [id, effect] : effectList) effect->ForceStop();
}
