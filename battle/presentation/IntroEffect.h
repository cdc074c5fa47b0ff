#pragma once
// The battle intro, in its least form: the door that opens on the battle
// scene. It plays for a short fade-in, then tells the main HUD that the
// player is ready (Ingame_Basic.ReadyGame); it can be ended early (Clear)
// and shows that it waits for the other players while the server has not
// started the game. Its pictures and sounds come with the presentation.
// A battle joined again from the title (a facade not started from the
// lobby) plays no intro: the ready request goes at once, and a match that
// runs opens on the area-move transition's dark screen and starts the game
// as joined from the title.
#include "core/app/ComponentInstance.h"
#include "platform/engine/Routine.h"

class IntroEffect : public ComponentInstance<IntroEffect> {
public:
    // The fade-in before the HUD is told the player is ready.
    static constexpr float FadeInSeconds = 1.0f;

    void Start() override;

    bool isPlaying() const { return isPlaying_; }
    bool isEnd() const { return isEnd_; }
    // Ends the intro at once; `fromTitle` marks a player who rejoined a
    // running game from the start scene.
    void Clear(bool fromTitle);
    void WaitOtherPlayers();
    bool IsWaitingOtherPlayers() const { return waitingOthers_; }

private:
    pf::Routine FadeIn();

    bool isPlaying_ = false;
    bool isEnd_ = false;
    bool waitingOthers_ = false;
};
