/*
 * Runs the battle's opening as two chained coroutines: StartStep waits, then hands over to
 * ShadeFade, which ends by telling the HUD that the player is ready. Start chooses the way in from
 * how the socket was started; on a rejoin the server's answer leads either to WaitOtherPlayers,
 * which runs the same chain, or straight into the match. Clear can come at any moment of this, so
 * it stops both routines by name.
 */
#include "battle/presentation/IntroEffect.h"

#include <algorithm>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/presentation/DoorAnimationManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/RectBase.h"
#include "platform/ui/Sprite.h"

void IntroEffect::_OnCreate() {
    if (pf::Transform* t = transform()->Find("Spr_Shade")) shade = pf::Ref<pf::ui::Sprite>(t->gameObject()->GetComponent<pf::ui::Sprite>());
    if (pf::Transform* parent = transform()->parent())
        if (pf::Transform* door = parent->Find("Ingame_Door"))
            if (auto* manager = door->gameObject()->GetComponent<DoorAnimationManager>()) DoorAnimationManager::set_inst(manager);
}

void IntroEffect::ShowIntroPanel() {
    if (auto* panel = GetComponent<pf::ui::RectBase>()) panel->SetAlpha(1.f);
}

void IntroEffect::Start() {
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        isPlaying_ = false;
        return;
    }
    if (socket->IsStartedFromLobby()) {
        if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayIdle();
        ShowIntroPanel();
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::INTRO_BGM);
        StartRoutine(StartStep(), "StartStep");
        return;
    }
    // Back from the title there is no door to open: the client tells the
    // server it is ready and, once the match runs, opens on the area-move
    // transition's dark screen.
    ZuLogger::Log("IntroEffect Ready");
    // Set before the request goes out: an answer that leads to WaitOtherPlayers starts StartStep,
    // which raises the flag again, and a later reset would wipe that.
    isPlaying_ = false;
    pf::Ref<IntroEffect> self(this);
    socket->Ready([self](bool wasStarted) {
        IntroEffect* intro = self.Get();
        if (!intro) return;
        if (!wasStarted) {
            intro->WaitOtherPlayers();
            return;
        }
        if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->Delete();
        MoveMapEffect::Instance()->SetupDarkScreen();
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->StartGame(true);
        if (pf::ui::Sprite* s = intro->shade.Get()) s->SetAlpha(0.f);
    });
}

pf::Routine IntroEffect::StartStep() {
    isPlaying_ = true;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::INTRO_START);
    co_await pf::WaitForSeconds(StartDelaySeconds);
    // A routine with its own name, so whoever ends the intro has to stop both names.
    StartRoutine(ShadeFade(), "ShadeFade");
}

pf::Routine IntroEffect::ShadeFade() {
    // From alpha 1 the fade takes about a hundred frames, so its length follows the frame rate. A
    // missing or destroyed shade ends the loop, and the ready report below still goes out.
    while (pf::ui::Sprite* s = shade.Get()) {
        if (s->Alpha() <= 0.f) break;
        s->SetAlpha(std::max(0.f, s->Alpha() - ShadeStep));
        co_await pf::NextFrame{};
    }
    if (DoorAnimationManager* door = DoorAnimationManager::inst())
        door->ChangeLabel(LocalizationDB::Dynamic(WaitingCaptionKey));
    isPlaying_ = false;
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ReadyGame();
    else ZuLogger::LogWarning("[IntroEffect] no main HUD to tell that the player is ready");
}

void IntroEffect::Clear(bool fromTitle) {
    ZuLogger::Log(fromTitle ? "[IntroEffect.Clear] from the title" : "[IntroEffect.Clear]");
    isEnd_ = true;
    isPlaying_ = false;
    waitingOthers_ = false;
    // Stopped before the door opens: a ShadeFade left running would still change the caption and
    // call ReadyGame after the intro has ended.
    StopRoutine("StartStep");
    StopRoutine("ShadeFade");
    if (pf::ui::Sprite* s = shade.Get()) s->gameObject()->SetActive(false);
    if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayEnd();

    if (dw::TutorialRunning() || fromTitle) return;
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start, 0);
    Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    // The announcement needs no player, but the voice and the chat shout do, so without one they
    // are left out.
    if (!player) return;
    sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player->SkinType(), ZuE_CHARACTER_SITUATION::START, player->voiceName(),
                    true);
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->SendChatMessage(player->GetWatchWord(), Duskwarden::Model::ChatType::SHOUT, 0);
}

void IntroEffect::WaitOtherPlayers() {
    ZuLogger::Log("[IntroEffect] waiting for the other players");
    waitingOthers_ = true;
    ShowIntroPanel();
    // A chain under way is stopped first, so that two never fade the same shade or report ready
    // twice.
    StopRoutine("StartStep");
    StopRoutine("ShadeFade");
    StartRoutine(StartStep(), "StartStep");
}
