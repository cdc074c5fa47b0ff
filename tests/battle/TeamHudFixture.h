#pragma once
// The team HUD tests' common ground: a mate's record, a team match's
// session and the battle scene as the app builds it.
#include <memory>
#include <string>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/config/ModelEnums.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

inline constexpr int kTeamHudScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);

inline Duskwarden::Model::TeamPlayer TeamMate(const std::string& name, float hp, int field = 0) {
    Duskwarden::Model::TeamPlayer mate;
    mate.nickName = name;
    mate.hp = hp;
    mate.totalHp = 100.f;
    mate.fieldType = field;
    return mate;
}

// The session and panels registered (after the connection, when the test
// registers it first) and the battle scene ready to load.
inline void RegisterTeamHudScene(bool emptySceneFirst = true) {
    if (emptySceneFirst) StartInEmptyScene();
    RegisterBattleSession();
    RegisterBattlePanels();
    pf::SceneManager::RegisterScene(kTeamHudScene, "Ingame", BuildBattleScene);
}

// A session of a match in `mode` under a team context; the local player
// "Me" (user 1) stands idle in area 4.
inline TeamGameContext& StartTeamMatch(Duskwarden::Model::PlayMode mode) {
    Ingame* session = Ingame::InitScenario();
    session->player->fieldCharacter->userNickname = "Me";
    session->player->fieldCharacter->userNum = 1;
    session->player->currentFieldType = 4;
    auto context = std::make_unique<TeamGameContext>(*session->eventManager);
    context->mode = static_cast<int>(mode);
    context->gameStatus = GameContext::IngameStatus::Idle;
    TeamGameContext& team = *context;
    session->game = std::move(context);
    session->player->game = &team;
    return team;
}

} // namespace dwtest
