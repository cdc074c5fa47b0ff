#include "battle/presentation/IntroEffect.h"

#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"

void IntroEffect::Start() {
    // Back from the title into a running match there is no door to open:
    // the client tells the server it is ready and, once the match runs,
    // opens on the area-move transition's dark screen.
    if (Ingame_Socket* socket = Ingame_Socket::instance(); socket && !socket->IsStartedFromLobby()) {
        ZuLogger::Log("IntroEffect Ready");
        isPlaying_ = false;
        pf::Ref<IntroEffect> self(this);
        socket->Ready([self](bool wasStarted) {
            IntroEffect* intro = self.Get();
            if (!intro) return;
            if (!wasStarted) {
                intro->WaitOtherPlayers();
                return;
            }
            MoveMapEffect::Instance()->SetupDarkScreen();
            if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->StartGame(true);
        });
        return;
    }
    isPlaying_ = true;
    StartRoutine(FadeIn(), "FadeIn");
}

pf::Routine IntroEffect::FadeIn() {
    co_await pf::WaitForSeconds(FadeInSeconds);
    if (isEnd_) co_return;
    isPlaying_ = false;
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ReadyGame();
    else ZuLogger::LogWarning("[IntroEffect] no main HUD to tell that the player is ready");
}

void IntroEffect::Clear(bool fromTitle) {
    ZuLogger::Debug(fromTitle ? "[IntroEffect.Clear] from the title" : "[IntroEffect.Clear]");
    isPlaying_ = false;
    isEnd_ = true;
    waitingOthers_ = false;
    StopAllRoutines();
}

void IntroEffect::WaitOtherPlayers() {
    ZuLogger::Log("[IntroEffect] waiting for the other players");
    waitingOthers_ = true;
}
