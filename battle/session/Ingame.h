#pragma once
// The battle session root, in the least form the scene flow, the back key
// and the battle records need: its static current instance, Destroy, the
// match's play mode and map, the local player's level, area and nickname, the
// enemy book lookup and the team's shared box. The match itself comes with
// the battle session subsystem.
#include <cstdint>
#include <string>

#include "data/model/CharacterAbility.h"
#include "data/model/EnemyRecords.h"
#include "data/model/Inventory.h"
#include "data/records/MapType.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

// The battle world as the client knows it.
struct GameContext {
    int mode = 9999; // a PlayMode value; NONE until the match is joined
    Duskwarden::Model::MapType mapType = Duskwarden::Model::MapType::NONE;
    int restrictionFieldStep = 0; // the current restricted-area step
    Duskwarden::Model::AllEnemyInfomation allEnemyInfomation; // the enemy book

    // The enemy book's entry of that nickname, or none.
    const Duskwarden::Model::EnemyInfomation* GetEnemyInfomation(const std::string& nickname) const {
        return allEnemyInfomation.GetEnemyInfomation(nickname);
    }
};

// The local player in the match.
struct PlayerContext {
    Duskwarden::Model::CharacterAbility ability; // level: the local player's level in the match
    std::int32_t currentFieldType = 0; // area code where the player stands
    std::int64_t userNum = 0;          // the local player's user number
    std::string nickname;              // the local player's nickname in this battle

    const std::string& GetMyNickname() const { return nickname; }
};

// What the local player's team shares.
struct TeamGameContext {
    Duskwarden::Model::TeamInventory teamInventory;

    // Whether an item of that code still fits the box of `localUserNum`;
    // a member without a box gets an empty one first.
    bool IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum);
};

class Ingame : public pf::ScriptBehaviour {
public:
    // The in-game session, or none.
    static Ingame* inst() { return inst_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Clears the current session and destroys the match progress object when
    // it exists. Stopping all sound joins when the sound manager exists.
    static void Destroy();
    // A new session for a scenario battle (the first tutorial, scenarios),
    // made the current one. Its object outlives scene loads: the battle
    // scene that follows is loaded after it is made.
    static Ingame* InitScenario();
    bool p_isScenario() const { return isScenario_; }

    void SetMatchProgress(pf::SceneObject* progress) { matchProgress_ = pf::Ref<pf::SceneObject>(progress); }
    pf::SceneObject* p_matchProgress() const { return matchProgress_.Get(); }

    GameContext game;
    PlayerContext player;
    TeamGameContext team;

private:
    inline static pf::Ref<Ingame> inst_;
    pf::Ref<pf::SceneObject> matchProgress_;
    bool isScenario_ = false;
};
