#include "battle/session/registration/SessionRegistrationParts.h"

#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/MatchSideRecords.h"
#include "platform/lib/DateTime.h"

using dw::session::Game;
using dw::session::Player;

namespace {

template <class Action>
void OnHud(Action action) {
    if (Ingame_Basic* hud = Ingame_Basic::inst()) action(*hud);
}

} // namespace

void RegisterChatAndMessages() {
    // --- What the chat and the reconnaissance change in the session ---
    auto& actions = dw::IngameActionHooks::Get();
    actions.playerMute = [](const std::string& nickname, bool mute) {
        if (PlayerContext* player = Player()) player->Mute(nickname, mute);
    };
    actions.playerUpdateMuteList = [](const std::vector<Duskwarden::Model::SilenceSet>& muteList) {
        if (PlayerContext* player = Player()) player->UpdateMuteList(muteList);
    };
    actions.playerGetLastWord = [] {
        PlayerContext* player = Player();
        return player && player->fieldCharacter ? player->GetLastWord() : std::string();
    };
    actions.gameContextEnemyUpdatedbyRecon = [](const std::vector<Duskwarden::Model::EnemyInfomation>& seen) {
        if (GameContext* game = Game()) game->EnemyUpdatedbyRecon(seen);
    };

    // --- The facade's countdown and the pre-start warnings on the HUD ---
    auto& socket = dw::IngameSocketHooks::Get();
    socket.hudSetWaitingTime = [](const pf::DateTime& endTime) {
        OnHud([&endTime](Ingame_Basic& hud) { hud.StartRoutine(hud.SetWaitingTime(endTime)); });
    };
}
