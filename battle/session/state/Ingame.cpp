/*
 * Creates, replaces and ends the one current match session, kept in the static inst_. Both ways
 * in, from a join record or for a scenario, go through MakeCurrent and then build the world
 * context, the player context and the player's raw pointer to the world. The static live accessors
 * read through inst_ and fall back quietly when there is no session. Ending drops the player
 * before the world, since the player points into it.
 */
#include "battle/session/state/Ingame.h"

#include "battle/session/IngameProgress.h"
#include "battle/session/state/ScenarioGameContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Engine.h"

using namespace Duskwarden::Model;

void Ingame::Awake() { inst_ = pf::Ref<Ingame>(this); }

void Ingame::OnDestroy() {
    // Address and life must both match, so a replaced session whose object is destroyed late
    // leaves the newer session's entry in inst_ alone.
    if (inst_.Raw() == this && inst_.LifeOf() == Life()) inst_.Reset();
    // The contexts go before the hub they subscribed to.
    player.reset();
    game.reset();
}

void Ingame::End() {
    // Dropped here instead of waiting for OnDestroy, which later finds both pointers empty and
    // resets them again without effect.
    player.reset();
    game.reset();
    if (pf::SceneObject* object = gameObject()) pf::Destroy(object);
}

Ingame* Ingame::MakeCurrent() {
    if (Ingame* replaced = inst_.Get()) {
        // Cleared before End, so inst() yields none while the old contexts are torn down.
        inst_.Reset();
        replaced->End();
    }
    pf::SceneObject* object = pf::SceneObject::Create("Ingame");
    pf::DontDestroyOnLoad(object);
    Ingame* session = object->AddComponent<Ingame>();
    inst_ = pf::Ref<Ingame>(session);
    return session;
}

Ingame* Ingame::Init(std::shared_ptr<MyInfoData> myInfoData) {
    // Checked before MakeCurrent, so a null record leaves the running session in place.
    if (!myInfoData) {
        ZuLogger::LogError("[Ingame.Init] MyInfoData is null");
        return nullptr;
    }
    Ingame* session = MakeCurrent();
    IngameEventManager& hub = *session->eventManager;
    // The game context comes first: the player's skills read its map.
    if (PlayModeExtension::IsTeamMode(static_cast<Duskwarden::Model::PlayMode>(myInfoData->mode))) {
        session->game = std::make_unique<TeamGameContext>(hub, *myInfoData);
        session->player = std::make_unique<TeamPlayerContext>(hub, myInfoData);
    } else {
        session->game = std::make_unique<GameContext>(hub);
        session->game->Update(*myInfoData);
        session->player = std::make_unique<PlayerContext>(hub, myInfoData);
    }
    // A non-owning link, set before player->Init() because building the skills needs the world.
    session->player->game = session->game.get();
    session->game->gameStatus = GameContext::IngameStatus::None;
    session->player->Init();
    return session;
}

PlayerContext* Ingame::LivePlayer() {
    Ingame* session = inst();
    return session ? session->player.get() : nullptr;
}

int Ingame::LiveGameStatus() {
    const Ingame* session = inst();
    return session && session->game ? static_cast<int>(session->game->gameStatus) : 0;
}

void Ingame::SetLiveGameStatus(int status) {
    Ingame* session = inst();
    if (session && session->game) session->game->gameStatus = static_cast<GameContext::IngameStatus>(status);
}

Ingame* Ingame::InitScenario() {
    Ingame* session = MakeCurrent();
    session->isScenario_ = true;
    IngameEventManager& hub = *session->eventManager;
    session->game = std::make_unique<ScenarioGameContext>(hub);
    session->player = std::make_unique<ScenarioPlayerContext>(hub);
    session->player->game = session->game.get();
    return session;
}

void Ingame::Init() {
    if (player) player->Init();
}

void Ingame::Update(const std::shared_ptr<MyInfoData>& myInfoData) {
    if (!myInfoData || !player || !game) {
        ZuLogger::LogError("[Ingame.Update] no record or no session to update");
        return;
    }
    player->Update(myInfoData);
    game->Update(*myInfoData);
}

void Ingame::Destroy() {
    // Taken before the reset, which would lose it; the progress driver and the sounds below are
    // stopped even when no session was current.
    Ingame* session = inst_.Get();
    inst_.Reset();
    IngameProgress::Destroy();
    ZuSoundManager::Instance().StopAllSound(false);
    if (!session) return;
    if (pf::SceneObject* progress = session->matchProgress_.Get()) pf::Destroy(progress);
    session->End();
}
