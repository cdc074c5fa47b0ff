#pragma once
// The root of one spectated match: the event hub, the model bound to it,
// the match's play mode, how the observer came in and which view is open.
// At most one exists (inst()); it lives from the first start-observe notice
// or observer rejoin until Destroy.
#include <memory>
#include <string_view>

#include "core/config/ModelEnums.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/model/SpectatorContext.h"

namespace Duskwarden::Model {
class MyInfoData;
}

enum class SpectatorSceneType { None = 0, MinimapView = 1, DetailView = 2, Count = 3 };

// Where the detail view puts its two fighter figures (horizontal local
// positions in UI units) and the motions it plays on them.
struct SpectatorConfig {
    SpectatorConfig() = delete;
    static constexpr float TARGET_ENCOUNTER_POS_X = -180;
    static constexpr float ENEMY_HIDE_POS_X = 1100;
    static constexpr float ENEMY_ENCOUNTER_POS_X = 180;
    static constexpr std::string_view SKIN_ANIMATION_IDLE = "Idle";
    static constexpr std::string_view SKIN_ANIMATION_ENCOUNTER = "Encounter";
    static constexpr std::string_view SKIN_ANIMATION_ATTACK = "Attack";
    static constexpr std::string_view SKIN_ANIMATION_DAMAGE = "Damage";
    static constexpr std::string_view SKIN_ANIMATION_CHASE = "Chase";
    static constexpr std::string_view SKIN_ANIMATION_EXIT = "Exit";
    static constexpr std::string_view SKIN_ANIMATION_RETURN = "Return";
    static constexpr std::string_view SKIN_ANIMATION_RESET = "Reset";
};

class Spectator {
public:
    // The root, or none.
    static Spectator* inst() { return inst_.get(); }

    // Makes the root with a new hub and a model bound to it when there is
    // none; an existing root stays as it is.
    static void Init();
    // Init, then takes the record's mode and the entry way and fills the
    // model from the record.
    static void Update(const Duskwarden::Model::MyInfoData& record, bool fromTitle);
    // Ends the root, the per-frame driver (and with it every per-frame
    // observer of the spectator) and the log poller. Without a root it
    // still ends the other two, so none outlives a watch.
    static void Destroy();

    SpectateEventManager& eventManager() { return *eventManager_; }
    SpectatorContext& context() { return *context_; }

    Duskwarden::Model::PlayMode playMode() const { return playMode_; }
    // The observer came in by rejoining a running match.
    bool fromTitle() const { return fromTitle_; }
    SpectatorSceneType sceneType = SpectatorSceneType::None;

private:
    Spectator();

    inline static std::unique_ptr<Spectator> inst_;
    // The hub is held apart so the model's reference to it stays put.
    std::unique_ptr<SpectateEventManager> eventManager_;
    std::unique_ptr<SpectatorContext> context_;
    Duskwarden::Model::PlayMode playMode_ = Duskwarden::Model::PlayMode::NONE;
    bool fromTitle_ = false;
};
