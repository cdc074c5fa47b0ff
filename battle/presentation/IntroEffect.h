#pragma once
// The battle's opening: a closed door with a caption over a dark shade.
// From the lobby it shows the door, plays the intro music and the start
// sound, and after 0.6 s fades the shade "Spr_Shade" out one hundredth of
// alpha a frame; then the door's caption asks the player to wait for the
// others and the main HUD tells the server the client is ready
// (Ingame_Basic.ReadyGame). Clear opens the door and, outside the tutorial
// and not from the title, plays the start announcement and voice and shouts
// the player's watch word into the chat.
// A battle joined again from the title (a facade not started from the
// lobby) plays no intro: the ready request goes at once; a match not yet
// started plays the intro from its start step (WaitOtherPlayers), a running
// one hides the door, opens on the area-move transition's dark screen and
// starts the game as joined from the title. Without a battle connection
// (the scripted tutorials) there is no intro.
// - The ready answer reaches the intro only while it lives (a weak capture).
// - The routines are the intro's own: they end with its object.
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf::ui {
class Sprite;
} // namespace pf::ui

class IntroEffect : public ComponentInstance<IntroEffect> {
public:
    // The wait between the start sound and the shade fade.
    static constexpr float StartDelaySeconds = 0.6f;
    // The shade's alpha lost each frame.
    static constexpr float ShadeStep = 0.01f;
    static constexpr const char* WaitingCaptionKey = "다른 플레이어들을 기다리고 있습니다.";

    void Start() override;

    bool isPlaying() const { return isPlaying_; }
    bool isEnd() const { return isEnd_; }
    bool IsPlaying() const { return isPlaying_; }
    bool IsEnd() const { return isEnd_; }
    // Ends the intro at once; `fromTitle` marks a player who rejoined a
    // running game from the start scene.
    void Clear(bool fromTitle);
    void WaitOtherPlayers();
    bool IsWaitingOtherPlayers() const { return waitingOthers_; }

    pf::Ref<pf::ui::Sprite> shade;

protected:
    void _OnCreate() override;

private:
    pf::Routine StartStep();
    pf::Routine ShadeFade();
    void ShowIntroPanel();

    bool isPlaying_ = false;
    bool isEnd_ = false;
    bool waitingOthers_ = false;
};
