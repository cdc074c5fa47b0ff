// The hacking device's outcome, the two end actions of the hacking bar, the
// hacking cancel, and the pass-code scene with its entry and its win.
//
// Decided:
// - The win of the pass-code scene waits for the server's consent: the
//   scene's entry starts it only once "enterPasscode" has been answered with
//   success, and a later success starts it when the entry came first. A
//   refused pass code removes the scene, shows no victory and reopens the
//   HUD the scene had closed, so the player plays on.
// - "restrictRemainSec" is a 64-bit number used as a 32-bit one: the low 32
//   bits, as the server's countdown never needs more.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameSocketReplies.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/DataBattleSession.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"

using namespace Duskwarden::Model;

namespace {

// Ingame_SocketItems.cpp holds the same number as ItemsTeamHackingSkillId and tests that skill
// before the device may be used. KillEnemy restarts the skill from the server's status, so the two
// constants must change together.
constexpr int TeamHackingSkillId = 1511;
// Loaded by ShowPassCodeEnter, and also the name its error log gives when the parent object exists
// but the template could not be loaded.
constexpr const char* PassCodeSceneTemplate = "Hacking_Camera_Obj";
constexpr const char* TeamHackingMessage = "HackMsg1";

using dw::facade::Act;
using dw::facade::Call;

void PlayFx(ZuE_SOUND_FX_TYPE type) { ZuSoundManager::Instance().PlayFx(type); }

std::string MyNickname() {
    return dw::RunningBattle::MyNickname();
}

// The HUD and the battle UI service close while the pass-code scene shows.
void OpenPanelsAroundPassCode(bool open) {
    // HUD and service are tested separately, so when one is absent the other still opens or
    // closes.
    if (Ingame_Basic* hud = Ingame_Panel<Ingame_Basic>::inst()) {
        if (open)
            hud->open();
        else
            hud->close();
    }
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) {
        if (open)
            service->open();
        else
            service->close();
    }
}

// The object "HackObject" beside the battle UI manager's object; none when
// the scene has none.
pf::SceneObject* PassCodeSceneParent() {
    // A null at any step is passed on to the end, so the caller has one result to test whether the
    // manager, its parent or the child is absent.
    IngameUIManager* manager = IngameUIManager::Instance();
    pf::Transform* parent = manager ? manager->transform()->parent() : nullptr;
    pf::Transform* found = parent ? parent->Find("HackObject") : nullptr;
    return found ? found->gameObject() : nullptr;
}

} // namespace

// --- The hacking device ---

void Ingame_Socket::ApplyHackResult(const UseInventoryItemResult& result) {
    // OnItemUsed calls this after every used item, so a result without a hack outcome has to leave
    // before anything is logged or played.
    if (!result.hackResult) return;
    const HackResult outcome = *result.hackResult;
    const bool team = isTeamMode();
    switch (outcome) {
    case HackResult::SUCCESS:
        if (team)
            SendChatMessage(TeamHackingMessage, ChatType::Hacking, 0);
        // SUCCESS does not unlock the map or kill anyone yet. The bar receives the end action, and
        // only that action sends the second request, UnlockMap or killEnemy.
        if (IngameUIManager* manager = IngameUIManager::Instance()) manager->ShowHackingUI(HackingEndAction());
        break;
    case HackResult::PC_BROKEN: MakeActionLog(LocalizationDB::Dynamic("useitem/hacking_broken")); break;
    // In team mode DEAD and FAIL write no log line, yet the sound test after the switch still
    // applies to them.
    case HackResult::DEAD:
        if (!team) MakeActionLog(LocalizationDB::Dynamic("useitem/hacking_killed"));
        break;
    case HackResult::FAIL:
        if (!team) MakeActionLog(LocalizationDB::Dynamic("useitem/hacking_failed"));
        break;
    case HackResult::COOL_TIME:
        MakeActionLog(LocalizationDB::StringFormat("useitem/hacking_coolTime", result.hackCoolTime));
        break;
    case HackResult::NONE: break;
    }
    // Compares the enum's numbers, so the order of HackResult decides which outcomes play the
    // failure sound. A new value numbered at or above PC_BROKEN would play it too.
    if (static_cast<int>(outcome) >= static_cast<int>(HackResult::PC_BROKEN)) PlayFx(ZuE_SOUND_FX_TYPE::USE_LAPTOP_FAIL);
}

// The mode is read now and stored in the action, while the socket is tested only when the action
// runs. An action that finds its socket gone does nothing.
std::function<void()> Ingame_Socket::HackingEndAction() {
    const bool team = isTeamMode();
    return [self = pf::Ref<Ingame_Socket>(this), team] {
        if (!self) return;
        if (team)
            self->KillEnemy();
        else
            self->UnLockMap();
    };
}

void Ingame_Socket::UnLockMap() {
    Act<ActionResult>(
        this, "UnlockMap", [](IngameClient& client, auto reply) { client.UnlockMap(std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult> result) {
            PlayFx(ZuE_SOUND_FX_TYPE::USE_LAPTOP_OK);
            // The unsigned cast keeps the low 32 bits and the signed one reads them as an int:
            // 4294967356 becomes 60. A low half of 2147483648 turns negative, and
            // HackSuccessAction then takes the game's own duration instead.
            self.HackSuccessAction(static_cast<std::int32_t>(static_cast<std::uint32_t>(result->restrictRemainSec)));
            self.MakeActionLog(LocalizationDB::Dynamic("useitem/hacking_success"));
        });
}

void Ingame_Socket::HackSuccessAction(int restrictRemainSec) {
    PlayFx(ZuE_SOUND_FX_TYPE::USE_LAPTOP_OK);
    Ingame* session = Ingame::inst();
    // Zero or less means the server gave no usable time, so the game's restriction duration stands
    // in, or 0 when there is no session or game.
    if (restrictRemainSec < 1)
        restrictRemainSec = session && session->game ? session->game->GetRestrictFieldDuration() : 0;
    // After the replacement above, only a negative duration from the game fails this test, and the
    // stored time then keeps its old value. Storing comes before the refreshes below, so whatever
    // reads the field during them finds the new time.
    if (restrictRemainSec >= 0) m_fieldRestrictRemainSec = restrictRemainSec;
    if (dw::RunningBattle::Exists() && session && session->game) {
        session->game->ResetFieldInformation();
        session->eventManager->UpdateField();
    }
    // Stands outside the session test, so the alert is refreshed even when the field information
    // could not be.
    if (EffectManager* effects = EffectManager::inst()) effects->RefreshRestrictionAlert();
}

void Ingame_Socket::KillEnemy() {
    Act<ActionResult>(
        this, "killEnemy", [](IngameClient& client, auto reply) { client.KillEnemy(std::move(reply)); },
        [](Ingame_Socket&, std::shared_ptr<ActionResult> result) {
            PlayFx(ZuE_SOUND_FX_TYPE::USE_LAPTOP_OK);
            // Without player data in the answer, the success sound is the only effect.
            if (!result->me) return;
            Ingame* session = Ingame::inst();
            PlayerContext* player = session ? session->player.get() : nullptr;
            if (!player) return;
            for (const SkillStatus& status : result->me->skillStatusList) {
                // Only the first status with this id counts: the loop ends after it even when the
                // player has no matching skill context.
                if (status.skillId != TeamHackingSkillId) continue;
                if (CharacterSkillContext* skill = player->FindSkillContext(TeamHackingSkillId))
                    skill->Activate(status);
                break;
            }
            // Independent of the loop above: level and experience are updated whether or not the
            // skill status was found.
            if (const auto& ability = result->me->characterAbility)
                player->UpdateLevelAndExp(ability->level, ability->exp);
        });
}

void Ingame_Socket::CancelHackingProgress() { CancelHackingForMove(); }

// --- The pass code ---

void Ingame_Socket::ShowPassCodeEnter() {
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PASSCODE);
    OpenPanelsAroundPassCode(false);
    // Both fields are cleared for the new scene. A leftover Accepted would let HackScene start the
    // win without a new answer, and a leftover wait would let the next answer start it before the
    // entry is done.
    passCodeReply_ = PassCodeReply::None;
    winAwaitsPassCode_ = false;

    pf::SceneObject* parent = PassCodeSceneParent();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const pf::Template* source = resources ? resources->LoadTemplate(PassCodeSceneTemplate) : nullptr;
    // The log names one missing piece only: when both are missing it reports "HackObject".
    if (!parent || !source) {
        // Without its scene the entry can never be reached: the match goes on.
        ZuLogger::LogError(std::string("[Ingame_Socket.ShowPassCodeEnter] no ") +
                           (parent ? PassCodeSceneTemplate : "HackObject"));
        // Takes back the mode set at the top, and the next call reopens the panels closed there.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        ReopenHudAfterPassCode();
        return;
    }
    pf::SceneObject* scene = pf::BuildTemplate(source, parent);
    scene->transform()->SetLocalPosition(pf::Vector3::zero);
    scene->transform()->SetLocalScale(GlobalConfig::scale_Init);
    ::CheckHackStatus* check = scene->GetComponent<::CheckHackStatus>();
    // HackScene finds the scene to destroy through this reference, so a component is added when
    // the template brings none.
    checkHackStatus_ = check ? check : scene->AddComponent<::CheckHackStatus>();
}

void Ingame_Socket::AllKillPassCode() {
    // Set before sending, because the reply handlers overwrite it. Set afterwards, it could wipe
    // out an answer that had already come.
    passCodeReply_ = PassCodeReply::Sent;
    Act<ActionResult>(
        this, "AllKillPassCode", [](IngameClient& client, auto reply) { client.EnterPassCode(std::move(reply)); },
        [](Ingame_Socket& self, std::shared_ptr<ActionResult>) {
            PlayFx(ZuE_SOUND_FX_TYPE::USE_PASSWORD);
            self.OnPassCodeReply(true);
        },
        [](Ingame_Socket& self) { self.OnPassCodeReply(false); });
}

// Counterpart of HackScene: the answer and the end of the entry may come in either order, and the
// later of the two decides about the win.
void Ingame_Socket::OnPassCodeReply(bool accepted) {
    passCodeReply_ = accepted ? PassCodeReply::Accepted : PassCodeReply::Refused;
    // Reads and clears the wait in one step, so one wait is settled once. When nothing waits, the
    // answer stays in passCodeReply_ until HackScene reads it.
    if (!std::exchange(winAwaitsPassCode_, false)) return;
    if (accepted) {
        StartPassCodeWin();
        return;
    }
    ZuLogger::LogWarning("[Ingame_Socket.HackScene] the pass code was refused: no win");
    // HackScene sets the wait only after destroying the scene, so only the panels are left to
    // restore here.
    ReopenHudAfterPassCode();
}

void Ingame_Socket::HackScene(bool flag) {
    pf::Component* scene = checkHackStatus_.Get();
    // The reference is reset below, so a second call for the same scene stops here and cannot
    // start a second win.
    if (!scene) return;
    pf::Destroy(scene->gameObject());
    checkHackStatus_.Reset();
    if (!flag || ZuNetworkManager::Instance().isGameWin) return;
    switch (passCodeReply_) {
    case PassCodeReply::Accepted: StartPassCodeWin(); break;
    // The entry came before the answer: the panels stay closed and OnPassCodeReply finishes the
    // job.
    case PassCodeReply::Sent: winAwaitsPassCode_ = true; break;
    case PassCodeReply::None:
    case PassCodeReply::Refused:
        ZuLogger::LogWarning("[Ingame_Socket.HackScene] the pass code was not accepted: no win");
        ReopenHudAfterPassCode();
        break;
    }
}

void Ingame_Socket::StartPassCodeWin() {
    // Tested again because the game may have been won while the entry waited for the server's
    // answer.
    if (ZuNetworkManager::Instance().isGameWin) return;
    StartRoutine(WinStart(MyNickname(), 0.f), "WinStart");
}

void Ingame_Socket::ReopenHudAfterPassCode() { OpenPanelsAroundPassCode(true); }
