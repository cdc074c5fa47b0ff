#pragma once
// The game-ready screen (L_GameReady): the play mode, the start prelude, and
// the start of a queue, a room or a tutorial.
#include <functional>

#include "ui/ZuUIScene.h"

namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
}

class ZuUIL_GameReady : public ZuUIScene, public dw::IGameReadyScreen {
public:
    // The character alive, the server up and the mode enterable: sets the
    // play mode and calls `then`; otherwise nothing follows.
    void CheckMode(Duskwarden::Model::PlayMode mode, std::function<void()> then);
    // The loadout panel and the start buttons for the current play mode.
    void UpdateData();

    void SetTeamRoomExit(bool isExit) override;
};
