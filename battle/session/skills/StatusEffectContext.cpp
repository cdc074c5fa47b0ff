/*
 * Holds the running state of one status effect, counts its time down and announces its changes to
 * the event hub. Counting hangs on an observer registered at construction: each tick goes through
 * Progress to CountDown, and OnProgress runs when the time is used up. Activate and Update copy
 * server values in before raising their events, while Deactivate and Remove end the counting. The
 * factory at the end picks the class that reacts to these steps for a given skill row.
 */
#include "battle/session/skills/StatusEffectContext.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/StatusEffectContext_Special.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::SkillStatus;
using Duskwarden::Model::StatusEffect;
using Duskwarden::Model::Skill;

// A null row is allowed: skillId is then 0 until an effect arrives, and the getters return empty
// values. The row is kept by pointer, so it must outlive the context.
StatusEffectContext::StatusEffectContext(const SkillData* row, IngameEventManager& hub, PlayerContext* owner)
    : data(row), skillId(row ? row->skillId : 0), eventManager_(hub), owner_(owner) {
    // The observer captures this, so it has to be removed before the object goes; StopCounting
    // does that from the destructor.
    if (IngameProgress* progress = IngameProgress::Instance())
        progressObserver_ = progress->AddObserver([this](float tick) { Progress(tick); });
}

StatusEffectContext::~StatusEffectContext() {
    *alive_ = false;
    StopCounting();
}

// Takes the skill id from the effect too, and restarts the countdown with the full length equal to
// the time given.
void StatusEffectContext::UpdateStatus(const StatusEffect& effect) {
    skillId = effect.skillId;
    SetStack(effect.stack, effect.maxStack);
    duration = effect.duration;
    initialDuration = effect.duration;
}

// Keeps the current skillId, and takes the time left and the full length separately, so a status
// that is part way through keeps its proportion.
void StatusEffectContext::UpdateStatus(const SkillStatus& status) {
    SetStack(status.stackCount, status.maxStack);
    duration = status.remainDuration();
    initialDuration = status.initialDuration;
}

// The order matters: handlers of the event receive this context and must find the new stack and
// duration in it, and OnActivated runs after them.
void StatusEffectContext::Activate(const StatusEffect& effect) {
    isActivating = true;
    UpdateStatus(effect);
    eventManager_.StatusEffectActivated(*this);
    OnActivated();
}

void StatusEffectContext::Update(const StatusEffect& effect) {
    UpdateStatus(effect);
    eventManager_.StatusEffectUpdated(*this);
}

// Counting stops before the event, so no later tick can report an expiry for an effect already
// announced as ended. Handlers get only the id, not the context.
void StatusEffectContext::Deactivate() {
    StopCounting();
    isActivating = false;
    eventManager_.StatusEffectDeactivated(skillId);
}

// Ends the counting without raising an event and leaves isActivating as it is.
void StatusEffectContext::Remove() { StopCounting(); }

// May be called repeatedly, as happens when Deactivate is followed by the destructor: the token is
// cleared on the first call and later ones return at once.
void StatusEffectContext::StopCounting() {
    if (!progressObserver_) return;
    if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
    progressObserver_.reset();
}

// Returns true only on the tick that crosses zero. With 0.5 left, a tick of 1 sets the duration to
// 0 and returns true; the next tick returns false. An effect that starts at 0 or below never
// expires here.
bool StatusEffectContext::CountDown(float tick) {
    if (duration <= 0) return false;
    duration -= tick;
    if (duration > 0) return false;
    duration = 0;
    return true;
}

void StatusEffectContext::Progress(float tick) {
    if (CountDown(tick)) OnProgress();
}

void StatusEffectContext::SendFinish(std::function<void(const SkillStatus*)> onReply) {
    if (!onReply) {
        SendFinish(skillId);
        return;
    }
    Ingame_Socket* facade = Ingame_Socket::instance();
    // Without a facade nothing is sent and onReply is not called, so a caller must not count on an
    // answer.
    if (!facade) return;
    facade->FinishSkillDuration(
        skillId, [alive = std::weak_ptr<bool>(alive_), onReply = std::move(onReply)](const SkillStatus* status) {
            const std::shared_ptr<bool> still = alive.lock();
            if (still && *still) onReply(status);
        });
}

void StatusEffectContext::SendFinish(int id) {
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->FinishSkillDuration(id, nullptr);
}

std::string StatusEffectContext::GetSkillName() const { return data ? data->GetName(false) : std::string(); }

std::string StatusEffectContext::GetSkillIcon() const { return data ? data->GetIconSprite() : std::string(); }

ZuE_ATLAS_TYPE StatusEffectContext::GetAtlasType() const { return data ? data->GetAtlas() : ZuE_ATLAS_TYPE{}; }

// The limits shown are those of the table row, not the values sent by the server, so the time left
// can exceed the figure after the slash.
std::string StatusEffectContext::GetInfo() const {
    return pf::Format("SkillId: {0} || Dura: {1}/{2} || Stack: {3}/{4}", skillId, duration, data ? data->duration : 0,
                      stackCount, data ? data->maxStack : 0);
}

std::unique_ptr<StatusEffectContext> StatusEffectContextFactory::Create(const SkillData& row,
                                                                        IngameEventManager& eventManager,
                                                                        PlayerContext* owner) {
    // The type cannot be deduced from an argument, so the calls below name it through operator()
    // explicitly.
    auto make = [&]<class T>() -> std::unique_ptr<StatusEffectContext> {
        return std::make_unique<T>(&row, eventManager, owner);
    };
    // The choice goes by the row's id, not its skillId. An id not listed gets the plain
    // StatusEffectContext, so a new effect needs a case only when it behaves differently.
    switch (static_cast<Skill>(row.id)) {
    case Skill::INTEGRATED_GPS_E:
        return make.operator()<StatusEffectContext_AutoDecreaseStack>();
    case Skill::DRUNKEN_MASTER_E:
    case Skill::DUENDE_E:
    case Skill::MUKBANG_ING_E:
    case Skill::BLOOD_DROP_E:
    case Skill::ATTACK_ORDER_E:
    case Skill::RESHAPING_ENFORCE_E:
        return make.operator()<StatusEffectContext_RequestData>();
    case Skill::SPIN_A_SPEAR_E:
    case Skill::ARTISTIC_MATERIAL:
    case Skill::ARTISTIC_MATERIAL_TEAM:
    case Skill::AMBUSH_E:
        return make.operator()<StatusEffectContext_PlaySound_Loop>();
    case Skill::MUKBANG_END_E:
    case Skill::SOLITUDE:
    case Skill::SOLITUDE_TEAM:
        return make.operator()<StatusEffectContext_PlaySound>();
    case Skill::VITAL_CRASH_E:
        return make.operator()<StatusEffectContext_Transform>();
    case Skill::OCTAGON_E:
        return make.operator()<StatusEffectContext_InvisibleStatusIcon>();
    case Skill::PROVOKE_TEAM_E:
        return make.operator()<StatusEffectContext_UpdateSkill>();
    default:
        return make.operator()<StatusEffectContext>();
    }
}
