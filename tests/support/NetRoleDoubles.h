/*
 * Each network role is played by a struct with one std::function per method, so a test supplies
 * lambdas only for the calls its case cares about. Overrides that return a value go through
 * CallOr, those that return nothing test their function first, and both pass the arguments on in
 * order. Calling an accessor such as Session() puts that double in the role through dw::SetRole,
 * and code that asks dw::RoleOf then reaches the test's lambdas. Tests share the instance behind
 * NetRoles(), so a lambda set by one case stays in force until Reset() or an engine static reset.
 */
#pragma once
// Doubles of the network layer's roles for the tests that stand in for the
// modules above it: each method calls the function of the same name when one
// is given, and otherwise answers as no player would (false, 0, none, nothing
// done). NetRoleDoubles sets the roles it is asked for while it lives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "net/api/NetBattleSocket.h"
#include "net/api/NetGameTables.h"
#include "net/api/NetLobbyScreens.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "net/api/NetShopState.h"
#include "net/api/NetStartScene.h"
#include "net/api/NetTournament.h"

namespace dwtest {

// R is deduced from `none` alone, and the function's answer is converted to it, so callers spell
// the fallback with the method's exact return type. With a plain 0 for CurrencyAmount, R would be
// int and a balance of 5000000000 would come back as 705032704; a bare nullptr for FindPerk would
// not compile.
template <class F, class R, class... A>
R CallOr(const F& f, R none, A&&... args) {
    // Calling an empty std::function throws std::bad_function_call, hence the test first.
    return f ? f(std::forward<A>(args)...) : none;
}

// Two fields here are not named after their method: perkData answers FindPerk and perkDataId
// answers PerkId. They go in opposite directions, id to row and row to id, and nothing keeps them
// consistent, so a test that sets both has to make them agree.
struct NetTablesDouble : dw::NetGameTables {
    std::function<std::string(int)> playModeName, characterName;
    // The pointer is handed on as it is, so the row belongs to the test and must outlive the code
    // that reads it.
    std::function<const PerkData*(int)> perkData;
    std::function<int(const PerkData&)> perkDataId;
    // An empty optional means there is no such class, which the code under test can tell apart
    // from a class whose name is empty.
    std::function<std::optional<std::string>(int)> unitClassName;
    std::string PlayModeName(int mode) const override { return CallOr(playModeName, std::string(), mode); }
    std::string CharacterName(int c) const override { return CallOr(characterName, std::string(), c); }
    const PerkData* FindPerk(int id) const override { return CallOr(perkData, static_cast<const PerkData*>(nullptr), id); }
    int PerkId(const PerkData& row) const override { return CallOr(perkDataId, 0, row); }
    std::optional<std::string> UnitClassName(int c) const override {
        return CallOr(unitClassName, std::optional<std::string>(), c);
    }
};

// The answers are independent of each other: setting isSignedIn to return true still leaves
// SignedInUser() and SignedInUserNum() empty. A test that plays a signed-in player sets each
// answer its code reads.
struct NetSessionDouble : dw::NetSessionData {
    std::function<bool()> isSignedIn, isRetryRequestPopup, isAdmin;
    std::function<std::optional<Duskwarden::Model::User>()> signedInUser;
    std::function<std::optional<std::int64_t>()> signedInUserNum;
    std::function<std::optional<std::string>()> sessionJson;
    // Reading and writing are not linked. After SetCurrencyAmount(type, 300), CurrencyAmount(type)
    // still gives what this function returns, or 0 without one. To play a running balance, let
    // both lambdas capture the same variable; note that amounts are read as 64 bits but written as
    // 32.
    std::function<std::int64_t(AssetType)> currencyAmount;
    std::function<void(AssetType, std::int32_t)> setCurrencyAmount;
    std::function<void()> refreshUserData, clearInvitation;
    std::function<std::int32_t()> playMode;
    std::function<void(std::int32_t)> setSelectPotentialSkillId;
    bool IsSignedIn() const override { return CallOr(isSignedIn, false); }
    std::optional<Duskwarden::Model::User> SignedInUser() const override {
        return CallOr(signedInUser, std::optional<Duskwarden::Model::User>());
    }
    std::optional<std::int64_t> SignedInUserNum() const override {
        return CallOr(signedInUserNum, std::optional<std::int64_t>());
    }
    std::optional<std::string> SessionJson() const override { return CallOr(sessionJson, std::optional<std::string>()); }
    std::int64_t CurrencyAmount(AssetType type) const override { return CallOr(currencyAmount, std::int64_t{0}, type); }
    void SetCurrencyAmount(AssetType type, std::int32_t amount) override {
        if (setCurrencyAmount) setCurrencyAmount(type, amount);
    }
    void RefreshUserData() override {
        if (refreshUserData) refreshUserData();
    }
    std::int32_t PlayMode() const override { return CallOr(playMode, std::int32_t{0}); }
    bool IsRetryRequestPopup() const override { return CallOr(isRetryRequestPopup, false); }
    bool IsAdmin() const override { return CallOr(isAdmin, false); }
    void ClearInvitation() override {
        if (clearInvitation) clearInvitation();
    }
    void SetSelectPotentialSkillId(std::int32_t id) override {
        if (setSelectPotentialSkillId) setSelectPotentialSkillId(id);
    }
};

// Nothing is stored here, as this role only takes writes. A test sees them by capturing the
// arguments in a lambda, and since they arrive by reference, it copies what it wants to check
// after the call.
struct NetRecordsDouble : dw::NetPlayerRecords {
    std::function<void(const std::vector<Duskwarden::Model::Character>&)> setCharacters;
    std::function<void(const std::vector<PerkApi::PerkPreset>&)> setPerkPresetList;
    std::function<void(const PerkApi::PerkPreset&)> setSelectPerkPreset;
    std::function<void(const CharacterDetailInfoResult&)> updateCharacterSignature;
    std::function<void(std::int32_t)> setActivatedPotentialSkillId;
    std::function<void(const std::vector<Duskwarden::Model::UserPotentialSkill>&)> setPotentialList;
    std::function<void(const pf::DateTime&)> setLastFreeVpRouletteDtm;
    std::function<void(const Duskwarden::Model::InvenGoods&, bool)> updateInvenGoods;
    // An absent list and an empty one reach the lambda as different values, here and in
    // setFriends, so a test can check which of the two the caller sent.
    std::function<void(const std::optional<std::vector<Duskwarden::Model::InvenGoods>>&)> replaceInvenGoods;
    std::function<void(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>&)> setFriends;
    void SetCharacters(const std::vector<Duskwarden::Model::Character>& v) override {
        if (setCharacters) setCharacters(v);
    }
    void SetPerkPresetList(const std::vector<PerkApi::PerkPreset>& v) override {
        if (setPerkPresetList) setPerkPresetList(v);
    }
    void SetSelectPerkPreset(const PerkApi::PerkPreset& v) override {
        if (setSelectPerkPreset) setSelectPerkPreset(v);
    }
    void UpdateCharacterSignature(const CharacterDetailInfoResult& v) override {
        if (updateCharacterSignature) updateCharacterSignature(v);
    }
    void SetActivatedPotentialSkillId(std::int32_t v) override {
        if (setActivatedPotentialSkillId) setActivatedPotentialSkillId(v);
    }
    void SetPotentialList(const std::vector<Duskwarden::Model::UserPotentialSkill>& v) override {
        if (setPotentialList) setPotentialList(v);
    }
    void SetLastFreeVpRouletteDtm(const pf::DateTime& v) override {
        if (setLastFreeVpRouletteDtm) setLastFreeVpRouletteDtm(v);
    }
    void UpdateInvenGoods(const Duskwarden::Model::InvenGoods& v, bool isUpdate) override {
        if (updateInvenGoods) updateInvenGoods(v, isUpdate);
    }
    void ReplaceInvenGoods(const std::optional<std::vector<Duskwarden::Model::InvenGoods>>& v) override {
        if (replaceInvenGoods) replaceInvenGoods(v);
    }
    void SetFriends(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>& v) override {
        if (setFriends) setFriends(v);
    }
};

// Without functions these calls do nothing, so code that refreshes the lobby can run with no
// screens built. A counter in the lambda is enough to show that a refresh was asked for.
struct NetLobbyDouble : dw::NetLobbyScreens {
    std::function<void()> showLobbyBackground;
    std::function<void(int)> refreshPotentialWidget;
    std::function<void(std::int32_t)> changeWaitingRoomPotential;
    void ShowLobbyBackground() override {
        if (showLobbyBackground) showLobbyBackground();
    }
    void RefreshPotentialWidget(int scene) override {
        if (refreshPotentialWidget) refreshPotentialWidget(scene);
    }
    void ChangeWaitingRoomPotential(std::int32_t id) override {
        if (changeWaitingRoomPotential) changeWaitingRoomPotential(id);
    }
};

// Lists and products are passed straight to the lambdas and not kept, so a later update does not
// build on an earlier one.
struct NetShopDouble : dw::NetShopState {
    std::function<void(const CharacterProductFields&)> updateAllProduct;
    std::function<void(const std::vector<Duskwarden::Model::CharacterSkin>&)> setAllSkinList;
    std::function<void(const std::vector<Duskwarden::Model::UserDailyProduct>&)> updateDailyProductList;
    std::function<void()> updatePromotions, closeZovuzaPassPurchasePopup;
    // Takes message, title, confirm, cancel and button text, in that order. The two callbacks let
    // a test play the player's choice by running one of them, at once or later if the lambda
    // stores it.
    std::function<void(const std::string&, const std::string&, std::function<void()>, std::function<void()>,
                       const std::string&)>
        showSDRoomPurchasePopup;
    void UpdateAllProduct(const CharacterProductFields& v) override {
        if (updateAllProduct) updateAllProduct(v);
    }
    void SetAllSkinList(const std::vector<Duskwarden::Model::CharacterSkin>& v) override {
        if (setAllSkinList) setAllSkinList(v);
    }
    void UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& v) override {
        if (updateDailyProductList) updateDailyProductList(v);
    }
    void UpdatePromotions() override {
        if (updatePromotions) updatePromotions();
    }
    void CloseZovuzaPassPurchasePopup() override {
        if (closeZovuzaPassPurchasePopup) closeZovuzaPassPurchasePopup();
    }
    void ShowSDRoomPurchasePopup(const std::string& message, const std::string& title, std::function<void()> confirm,
                                 std::function<void()> cancel, const std::string& buttonText) override {
        // With no function given neither callback runs, so the popup counts as shown but never
        // answered. The callbacks are by-value parameters not used again here, so they are moved
        // on.
        if (showSDRoomPurchasePopup)
            showSDRoomPurchasePopup(message, title, std::move(confirm), std::move(cancel), buttonText);
    }
};

// With no function given the location code is an empty string, and the calls that would start the
// game, open the SMS input or log out do nothing.
struct NetStartDouble : dw::NetStartScene {
    std::function<std::string()> ipLocationCode;
    std::function<void()> startRunningGame, showPendingSmsInput, mobtechLogout;
    std::string IpLocationCode() override { return CallOr(ipLocationCode, std::string()); }
    void StartRunningGame() override {
        if (startRunningGame) startRunningGame();
    }
    void ShowPendingSmsInput() override {
        if (showPendingSmsInput) showPendingSmsInput();
    }
    void MobtechLogout() override {
        if (mobtechLogout) mobtechLogout();
    }
};

// No socket is opened by any of these calls; a test learns of a join, ping or teardown only
// through its lambda.
struct NetBattleDouble : dw::NetBattleSocket {
    // The two flags are fromTitle and then chat. Both are bool, so a lambda that swaps them still
    // compiles.
    std::function<void(pf::Component&, const std::string&, bool fromTitle, bool)> startRejoinRoom;
    // The three strings are room, host and seat, in that order. As they share one type, the
    // compiler does not catch a lambda that mixes them up.
    std::function<void(pf::Component&, bool fromTitle, std::int64_t, const std::string&, const std::string&,
                       const std::string&)>
        joinMatchedRoom;
    std::function<void(const std::vector<Duskwarden::Model::PingServerData>&)> pingAndRecord;
    std::function<void()> destroyBattleSocket;
    void StartRejoinRoom(pf::Component& s, const std::string& host, bool fromTitle, bool chat) override {
        if (startRejoinRoom) startRejoinRoom(s, host, fromTitle, chat);
    }
    void JoinMatchedRoom(pf::Component& s, bool fromTitle, std::int64_t user, const std::string& room,
                         const std::string& host, const std::string& seat) override {
        if (joinMatchedRoom) joinMatchedRoom(s, fromTitle, user, room, host, seat);
    }
    void PingAndRecord(const std::vector<Duskwarden::Model::PingServerData>& v) override {
        if (pingAndRecord) pingAndRecord(v);
    }
    void DestroyBattleSocket() override {
        if (destroyBattleSocket) destroyBattleSocket();
    }
};

struct NetTournamentDouble : dw::NetTournament {
    // Called by SetStartDtm, although the names differ.
    std::function<void(const pf::DateTime&)> setTournamentStartDtm;
    void SetStartDtm(const pf::DateTime& when) override {
        if (setTournamentStartDtm) setTournamentStartDtm(when);
    }
};

// One double of each role. Each accessor sets its role's player to the
// double and hands it out; the functions return to none at each engine
// static reset, and Reset() clears both without an engine.
struct NetRoleDoubles {
    // The roles hold the addresses of these members, so the object has to stay where it is while a
    // role is set. A copy of it would carry the same functions but play no role.
    NetTablesDouble tables;
    NetSessionDouble session;
    NetRecordsDouble records;
    NetLobbyDouble lobby;
    NetShopDouble shop;
    NetStartDouble start;
    NetBattleDouble battle;
    NetTournamentDouble tournament;

    // Go through the accessor even to set a single function, because touching the field directly
    // does not put the double in its role. For example, Session().isSignedIn = [] { return true; }
    // first makes the double the player; from then on IsSignedIn() is true while PlayMode() still
    // answers 0.
    NetTablesDouble& Tables() { return Played<dw::NetGameTables>(tables); }
    NetSessionDouble& Session() { return Played<dw::NetSessionData>(session); }
    NetRecordsDouble& Records() { return Played<dw::NetPlayerRecords>(records); }
    NetLobbyDouble& Lobby() { return Played<dw::NetLobbyScreens>(lobby); }
    NetShopDouble& Shop() { return Played<dw::NetShopState>(shop); }
    NetStartDouble& Start() { return Played<dw::NetStartScene>(start); }
    NetBattleDouble& Battle() { return Played<dw::NetBattleSocket>(battle); }
    NetTournamentDouble& Tournament() { return Played<dw::NetTournament>(tournament); }

    // Roles are let go before the functions are dropped. The assignment refills the members in
    // place, so their addresses stay the same, and a role left set would go on pointing at a
    // double that answers nothing.
    void Reset() {
        Unset<dw::NetGameTables>(tables);
        Unset<dw::NetSessionData>(session);
        Unset<dw::NetPlayerRecords>(records);
        Unset<dw::NetLobbyScreens>(lobby);
        Unset<dw::NetShopState>(shop);
        Unset<dw::NetStartScene>(start);
        Unset<dw::NetBattleSocket>(battle);
        Unset<dw::NetTournament>(tournament);
        *this = NetRoleDoubles{};
    }

private:
    template <class I, class D>
    static D& Played(D& d) {
        if (dw::RoleOf<I>() != &d) dw::SetRole<I>(static_cast<I*>(&d));
        return d;
    }
    // Clears the role only if this double still plays it; a player that someone else has put there
    // since is left alone.
    template <class I, class D>
    static void Unset(D& d) {
        if (dw::RoleOf<I>() == &d) dw::SetRole<I>(static_cast<I*>(nullptr));
    }
};

// The process's doubles, back to none at each engine static reset.
inline NetRoleDoubles& NetRoles() { return dw::ResetWithEngineInstance<NetRoleDoubles>(); }

} // namespace dwtest
