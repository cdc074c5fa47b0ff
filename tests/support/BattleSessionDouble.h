#pragma once
// A double of the running battle as the data model reads it
// (dw::DataBattleSession), for tests that stand in for the session: each
// method calls the function of the same name when one is given, else asks
// the player the double replaced (the session's own, when the test
// registered it), else answers "no battle". BattleSession() sets the double
// as the role's player and hands it out; assigning {} forgets the functions.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "data/model/DataBattleSession.h"

namespace dwtest {

struct BattleSessionDouble : dw::DataBattleSession {
    std::function<bool()> sessionExists;
    std::function<int()> playerLevel;
    std::function<Duskwarden::Model::MapType()> mapType;
    std::function<int()> playMode, restrictionFieldStep, currentFieldType;
    std::function<const Duskwarden::Model::EnemyInfomation*(const std::string&)> enemyInfomation;
    std::function<std::string()> myNickname;
    std::function<bool(int)> isAddableTeamItem;
    std::function<std::optional<std::int64_t>(std::function<void(float)>)> addProgressObserver;
    std::function<void(std::int64_t)> removeProgressObserver;
    std::function<std::optional<float>()> battleSocketLatency;
    // The player the double stands in front of; none: "no battle".
    dw::DataBattleSession* replaced = nullptr;

    bool SessionExists() const override {
        return sessionExists ? sessionExists() : replaced && replaced->SessionExists();
    }
    int PlayerLevel() const override { return playerLevel ? playerLevel() : replaced ? replaced->PlayerLevel() : 0; }
    Duskwarden::Model::MapType MapType() const override {
        return mapType ? mapType() : replaced ? replaced->MapType() : Duskwarden::Model::MapType::NONE;
    }
    int PlayMode() const override { return playMode ? playMode() : replaced ? replaced->PlayMode() : 0; }
    int RestrictionFieldStep() const override {
        return restrictionFieldStep ? restrictionFieldStep() : replaced ? replaced->RestrictionFieldStep() : 0;
    }
    const Duskwarden::Model::EnemyInfomation* EnemyInfomation(const std::string& nickname) const override {
        return enemyInfomation ? enemyInfomation(nickname) : replaced ? replaced->EnemyInfomation(nickname) : nullptr;
    }
    int CurrentFieldType() const override {
        return currentFieldType ? currentFieldType() : replaced ? replaced->CurrentFieldType() : 0;
    }
    std::string MyNickname() const override {
        return myNickname ? myNickname() : replaced ? replaced->MyNickname() : std::string();
    }
    bool IsAddableTeamItem(int itemCode) const override {
        return isAddableTeamItem ? isAddableTeamItem(itemCode) : replaced && replaced->IsAddableTeamItem(itemCode);
    }
    std::optional<std::int64_t> AddProgressObserver(std::function<void(float)> observer) override {
        if (addProgressObserver) return addProgressObserver(std::move(observer));
        return replaced ? replaced->AddProgressObserver(std::move(observer)) : std::nullopt;
    }
    void RemoveProgressObserver(std::int64_t id) override {
        if (removeProgressObserver) removeProgressObserver(id);
        else if (replaced) replaced->RemoveProgressObserver(id);
    }
    std::optional<float> BattleSocketLatency() const override {
        if (battleSocketLatency) return battleSocketLatency();
        return replaced ? replaced->BattleSocketLatency() : std::nullopt;
    }
};

// The process's double, set as the player (in front of the one set before).
// It forgets its functions and the player it replaced at each engine reset,
// which also ends that player and the test whose lambdas it holds.
inline BattleSessionDouble& BattleSession() {
    BattleSessionDouble& session = dw::ResetWithEngineInstance<BattleSessionDouble>();
    if (dw::RoleOf<dw::DataBattleSession>() != &session)
        session.replaced = dw::SetRoleInFront<dw::DataBattleSession>(&session);
    return session;
}

} // namespace dwtest
