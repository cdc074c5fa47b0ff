#include "battle/presentation/IntroEffect.h"

#include "battle/session/hud/Ingame_Basic.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"

void IntroEffect::Start() {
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
