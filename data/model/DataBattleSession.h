#pragma once
// What the battle records and item rules read of the running battle session
// (Ingame, with its game and player contexts, the per-frame progress service
// and the battle socket), which lives in the battle module above this one.
// Without a player, or while no session exists, each answers as "no battle":
// false, 0, none or an empty text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/app/Roles.h"
#include "data/records/MapType.h"

namespace Duskwarden::Model {
class EnemyInfomation;
} // namespace Duskwarden::Model

namespace dw {

class DataBattleSession {
public:
    virtual ~DataBattleSession() = default;
    // A battle session exists (Ingame.inst).
    virtual bool SessionExists() const = 0;
    // Ingame.player.ability.level: the local player's level in the match.
    virtual int PlayerLevel() const = 0;
    // Ingame.game.mapType, .mode (a PlayMode value) and .restrictionFieldStep.
    virtual Duskwarden::Model::MapType MapType() const = 0;
    virtual int PlayMode() const = 0;
    virtual int RestrictionFieldStep() const = 0;
    // GameContext.GetEnemyInfomation(nickname): the enemy book's entry, none
    // when the book has no such nickname.
    virtual const Duskwarden::Model::EnemyInfomation* EnemyInfomation(const std::string& nickname) const = 0;
    // PlayerContext.currentFieldType and GetMyNickname().
    virtual int CurrentFieldType() const = 0;
    virtual std::string MyNickname() const = 0;
    // TeamGameContext.IsAddableTeamItem(itemCode).
    virtual bool IsAddableTeamItem(int itemCode) const = 0;
    // IngameProgress.UpdateObservers: adds an observer called once a frame
    // with the frame's elapsed seconds until it is removed; answers its id,
    // none when no progress service exists. Removing an unknown id does
    // nothing; removal from inside an observer is safe.
    virtual std::optional<std::int64_t> AddProgressObserver(std::function<void(float elapsed)> observer) = 0;
    virtual void RemoveProgressObserver(std::int64_t id) = 0;
    // Ingame_Socket.GetLatency(): the battle socket's round trip in seconds;
    // none when no battle socket exists (the skill states' remaining times).
    virtual std::optional<float> BattleSocketLatency() const = 0;
};

// The player's answers, or the caller's "none" while no battle module plays
// the role (a module test without the session's registration).
struct RunningBattle {
    static DataBattleSession* Session() { return RoleOf<DataBattleSession>(); }
    static bool Exists() {
        auto* s = Session();
        return s && s->SessionExists();
    }
    static int PlayerLevel(int none = 0) {
        auto* s = Session();
        return s ? s->PlayerLevel() : none;
    }
    static std::optional<Duskwarden::Model::MapType> MapType() {
        auto* s = Session();
        if (!s) return std::nullopt;
        return s->MapType();
    }
    static int PlayMode(int none = 0) {
        auto* s = Session();
        return s ? s->PlayMode() : none;
    }
    static int RestrictionFieldStep(int none = 0) {
        auto* s = Session();
        return s ? s->RestrictionFieldStep() : none;
    }
    static const Duskwarden::Model::EnemyInfomation* EnemyInfomation(const std::string& nickname) {
        auto* s = Session();
        return s ? s->EnemyInfomation(nickname) : nullptr;
    }
    static int CurrentFieldType(int none = 0) {
        auto* s = Session();
        return s ? s->CurrentFieldType() : none;
    }
    static std::string MyNickname() {
        auto* s = Session();
        return s ? s->MyNickname() : std::string();
    }
    static std::optional<float> SocketLatency() {
        auto* s = Session();
        return s ? s->BattleSocketLatency() : std::nullopt;
    }
};

} // namespace dw
