/*
 * Turns skill log events of the session into self effects. OnEnable subscribes Play to the event,
 * Play filters by kind, translates the skill id into the UI skill id and hands the duration to the
 * effect stored under that key, and OnDestroy gives the subscription back.
 */
#include "battle/presentation/skills/StatusSelfEffect.h"

#include <string>

#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"

using Duskwarden::Model::SkillLogNotiType;

void StatusSelfEffect::BuildTemplate(pf::SceneObject& root) { root.AddComponent<StatusSelfEffect>(); }

void StatusSelfEffect::OnEnable() {
    // A held token means the subscription outlived a disable, so enabling again must not add a
    // second one and run Play twice per event.
    if (token_ || !ZuUserConfig::Instance().GetIngameEffectOption()) return;
    if (Ingame* session = Ingame::inst())
        token_ = session->eventManager->OnSpecialtyLogEffect.Subscribe(
            this, [this](int skillId, float duration, SkillLogNotiType kind) { Play(skillId, duration, kind); });
}

void StatusSelfEffect::OnDestroy() {
    if (!token_) return;
    if (Ingame* session = Ingame::inst()) session->eventManager->OnSpecialtyLogEffect.Unsubscribe(*token_);
    token_.reset();
}

void StatusSelfEffect::Play(int skillId, float duration, SkillLogNotiType kind) {
    if (kind != SkillLogNotiType::Cast_Effect && kind != SkillLogNotiType::Standalone_Effect &&
        kind != SkillLogNotiType::No_Damage_Cast_Effect)
        return;
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    if (!row) {
        ZuLogger::LogWarning("[StatusSelfEffect.Play] no skill row " + std::to_string(skillId));
        return;
    }
    // Skills that share a UI skill id share one effect object and its remaining time, so the later
    // one renews a running countdown.
    const int key = row->UISkillId();
    auto found = effList.find(key);
    if (found == effList.end())
        found = effList.emplace(key, StatusEffectObjectFactory::Create(*gameObject(), key)).first;
    found->second->StartDuration(duration, key, kind);
}

StatusEffectObject* StatusSelfEffect::Find(int uiSkillId) const {
    const auto found = effList.find(uiSkillId);
    return found == effList.end() ? nullptr : found->second.get();
}
