#include "battle/presentation/skills/FieldSkillEffect.h"

#include <algorithm>
#include <array>

#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ZuUserConfig.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"

namespace {

using Duskwarden::Model::FieldStatusNoti;
using Duskwarden::Model::Skill;

int NoticeSkill(const FieldStatusNoti& notice) { return notice.fieldStatusSet ? notice.fieldStatusSet->skillId : 0; }

} // namespace

void FieldSkillEffect::BuildTemplate(pf::SceneObject& root) { root.AddComponent<FieldSkillEffect>(); }

bool FieldSkillEffect::IsPublicFieldEffect(int skillId) {
    static constexpr std::array kPublic = {Skill::PEACEMAKER_E,           Skill::NO_EXCAVATION_E, Skill::ARSON_E,
                                           Skill::OCTAGON_E,              Skill::SHRINE_OF_CORRUPTION_E,
                                           Skill::ELENA_RINK_E,           Skill::ENHANCED_ELENA_RINK_E};
    return std::find(kPublic.begin(), kPublic.end(), static_cast<Skill>(skillId)) != kPublic.end();
}

void FieldSkillEffect::OnEnable() {
    if (subscribed_ || !ZuUserConfig::Instance().GetIngameEffectOption()) return;
    Ingame* session = Ingame::inst();
    if (!session) return;
    IngameEventManager& hub = *session->eventManager;
    tokens_ = {
        hub.OnFieldStatusActivated.Subscribe(this, [this](const FieldStatusNoti& notice) { Play(notice); }),
        hub.OnFieldEffectDeactivated.Subscribe(this, [this](const FieldStatusNoti& notice) { Stop(notice); }),
        hub.OnFieldEffectForceDeactivated.Subscribe(this, [this] { ForceStop(); }),
        hub.OnStatusEffectDeactivated.Subscribe(this, [this](int skillId) { Stop(skillId); }),
    };
    subscribed_ = true;
    // Statuses already on the player's area when the scene came up show too.
    if (session->player)
        for (const auto& status : session->player->fieldStatusSet) Play(FieldStatusNoti(status));
}

void FieldSkillEffect::OnDestroy() {
    if (!subscribed_) return;
    if (Ingame* session = Ingame::inst()) {
        IngameEventManager& hub = *session->eventManager;
        hub.OnFieldStatusActivated.Unsubscribe(tokens_[0]);
        hub.OnFieldEffectDeactivated.Unsubscribe(tokens_[1]);
        hub.OnFieldEffectForceDeactivated.Unsubscribe(tokens_[2]);
        hub.OnStatusEffectDeactivated.Unsubscribe(tokens_[3]);
    }
    tokens_.clear();
    subscribed_ = false;
}

void FieldSkillEffect::Play(const FieldStatusNoti& notice) {
    const int skillId = NoticeSkill(notice);
    if (IsPublicFieldEffect(skillId)) PlayEffect(skillId);
}

void FieldSkillEffect::Stop(const FieldStatusNoti& notice) { StopEffect(NoticeSkill(notice)); }

void FieldSkillEffect::Stop(int skillId) {
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    StopEffect(row ? row->UISkillId() : skillId);
}

void FieldSkillEffect::ForceStop() {
    for (auto& [id, effect] : effList)
        if (IsPublicFieldEffect(id)) effect->ForceStop();
}

void FieldSkillEffect::PlayEffect(int skillId) {
    auto found = effList.find(skillId);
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
