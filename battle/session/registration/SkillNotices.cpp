// What the solo receiver's fight, skill, status-effect and area notices
// change in the session, and the skill action log of detections and field
// skills.
#include <memory>
#include <utility>

#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/PassiveAndFieldSkillActionLogger.h"
#include "battle/session/state/Ingame.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"

namespace {

using dw::session::Player;
using dw::session::Hub;

} // namespace

// Fills the facade's socket hooks with lambdas that look up the player, the event hub or the HUD
// when a notice arrives, not when they are installed. The hooks can therefore be set before a
// session exists, and they follow a later session without being set again. A player or hub notice
// that finds no session is dropped.
void RegisterSkillNotices() {
    using namespace Duskwarden::Model;
    auto& hooks = dw::IngameSocketHooks::Get();

    // --- The player's values ---
    hooks.playerUpdateLevelAndExp = [](int level, float exp) {
        if (PlayerContext* player = Player()) player->UpdateLevelAndExp(level, exp);
    };
    hooks.playerUpdateCharacterHealth = [](float current, float max) {
        if (PlayerContext* player = Player()) player->UpdateCharacterHealth(current, max);
    };
    hooks.playerAddHealth = [](float health, float max) {
        if (PlayerContext* player = Player()) player->AddHealth(health, max);
    };
    // The facade passes the wound as a plain int; the cast takes it as it stands, so the numbers
    // must match WoundType.
    hooks.playerAddWound = [](int wound) {
        if (PlayerContext* player = Player()) player->AddWound(static_cast<WoundType>(wound));
    };

    // --- Skill, item-skill and status-effect contexts ---
    hooks.playerAddItemSkillContext = [](const SkillStatus& status) {
        if (PlayerContext* player = Player()) player->AddItemSkillContext(status);
    };
    hooks.playerUpdateItemSkillContext = [](const SkillStatus& status) {
        if (PlayerContext* player = Player()) player->UpdateItemSkillContext(status);
    };
    hooks.playerRemoveItemSkillContext = [](int skillId) {
        if (PlayerContext* player = Player()) player->RemoveItemSkillContext(skillId);
    };
    // Answers false both when there is no player and when the player lacks the skill, so a caller
    // cannot tell the two cases apart.
    hooks.playerHasSkillContext = [](int skillId) {
        PlayerContext* player = Player();
        return player && player->FindSkillContext(skillId) != nullptr;
    };
    // status may be null. An unknown skill or a missing player ends the call without effect.
    hooks.playerDeactivateSkillContext = [](int skillId, const SkillStatus* status) {
        PlayerContext* player = Player();
        CharacterSkillContext* skill = player ? player->FindSkillContext(skillId) : nullptr;
        if (!skill) return;
        // A notice without the skill's state ends it with no cooldown left.
        SkillStatus ended;
        // Only the id is filled in and the other fields keep their defaults: a null status for
        // skill 7 deactivates it with a SkillStatus whose skillId is 7.
        ended.skillId = skillId;
        skill->Deactivate(status ? *status : ended);
    };
    hooks.playerUpdateEffectContext = [](const StatusEffect& effect) {
        if (PlayerContext* player = Player()) player->UpdateEffectContext(effect);
    };

    // --- The event hub ---
    hooks.eventManagerDamaged = [](int skillId) {
        if (IngameEventManager* hub = Hub()) hub->Damaged(skillId);
    };
    hooks.eventManagerUpdateBattle = [] {
        if (IngameEventManager* hub = Hub()) hub->UpdateBattle();
    };
    // The log type crosses the hook as an int and becomes the session's enum only here, so the
    // hook's signature needs no session type.
    hooks.eventManagerSpecialtyLogEffect = [](int skillId, float duration, int logNotiType) {
        if (IngameEventManager* hub = Hub())
            hub->SpecialtyLogEffect(skillId, duration, static_cast<SkillLogNotiType>(logNotiType));
    };
    hooks.eventManagerFieldStatusActivated = [](const FieldStatusNoti& noti) {
        if (IngameEventManager* hub = Hub()) hub->FieldStatusActivated(noti);
    };
    hooks.eventManagerStatusEffectDeactivated = [](int skillId) {
        if (IngameEventManager* hub = Hub()) hub->StatusEffectDeactivated(skillId);
    };

    // --- The main HUD and the skill action log ---
    hooks.passiveAndFieldSkillActionLoggerDetection = [](const EnemyInformationNoti& noti,
                                                         const std::function<void()>& beforeFlush) {
        // The skill id under which the HUD is asked for the current detection data.
        constexpr int DetectionSkill = 2009;
        // Local to the call, so nothing gathered for one detection is left over for the next.
        PassiveAndFieldSkillActionLogger logger;
        Ingame_Basic* hud = Ingame_Basic::inst();
        // Without a HUD the log is still made, with null in place of the skill data.
        logger.MakeDetectionLog(noti, hud ? hud->GetCurrentSkillData(DetectionSkill) : nullptr);
        // Runs between making the log and flushing it, so what the caller does here comes ahead of
        // the flush. The test is needed because calling an empty std::function throws.
        if (beforeFlush) beforeFlush();
        logger.FlushAll();
    };
    hooks.passiveAndFieldSkillActionLoggerFieldSkill = [](const UseFieldSkillResult& result, int activeSkillId,
                                                          bool isRobotInstalled) {
        // Flushed after every reply, so one logger serves every facade.
        static PassiveAndFieldSkillActionLogger logger;
        // Keep these two calls together: returning between them could leave this reply's entries
        // in the static logger until the next reply.
        logger.MakeFieldSkillLog(result, activeSkillId, isRobotInstalled);
        logger.FlushAll();
    };
}
