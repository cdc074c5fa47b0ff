#pragma once
// Doubles of the core's roles for the tests that stand in for the modules
// above it: each method calls the function of the slot's old name when one is
// given, else asks the player the double replaced (the module's own, when the
// test registered it), else answers as no player would. CoreRoles().X() sets
// the double as the role's player and hands it out; the doubles return to
// none at each engine static reset.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreServer.h"
#include "core/app/CoreTutorial.h"

namespace dwtest {

struct CoreBattleSessionDouble : dw::CoreBattleSession {
    std::function<void()> destroyIngameSession;
    std::function<void()> initScenarioSession;
    std::function<bool()> battleTeamMode;
    std::function<std::optional<std::string>()> battleNickname;
    dw::CoreBattleSession* replaced = nullptr;
    void DestroyIngameSession() override {
        if (destroyIngameSession) destroyIngameSession();
        else if (replaced) replaced->DestroyIngameSession();
    }
    void InitScenarioSession() override {
        if (initScenarioSession) initScenarioSession();
        else if (replaced) replaced->InitScenarioSession();
    }
    bool IsTeamMode() const override {
        if (battleTeamMode) return battleTeamMode();
        return replaced ? replaced->IsTeamMode() : false;
    }
    std::optional<std::string> MyNickname() const override {
        if (battleNickname) return battleNickname();
        return replaced ? replaced->MyNickname() : std::nullopt;
    }
};

struct CoreBattleSocketsDouble : dw::CoreBattleSockets {
    std::function<pf::Component*()> liveMatchingSocket;
    std::function<pf::Component*(pf::SceneObject&)> addMatchingSocket;
    std::function<bool()> teamMatchingStarted;
    std::function<pf::Component*(pf::SceneObject&)> battleSocketOf;
    std::function<std::shared_ptr<Duskwarden::Model::BattleOptionParam>()> battleOption;
    std::function<void(float)> destroyBattleSocket;
    std::function<bool()> battleSocketReconnecting;
    std::function<void(int, Callback)> exitObserver;
    std::function<void(bool)> leftRoom;
    dw::CoreBattleSockets* replaced = nullptr;
    pf::Component* LiveMatchingSocket() override {
        if (liveMatchingSocket) return liveMatchingSocket();
        return replaced ? replaced->LiveMatchingSocket() : nullptr;
    }
    pf::Component* AddMatchingSocket(pf::SceneObject& object) override {
        if (addMatchingSocket) return addMatchingSocket(object);
        return replaced ? replaced->AddMatchingSocket(object) : nullptr;
    }
    bool TeamMatchingStarted() const override {
        if (teamMatchingStarted) return teamMatchingStarted();
        return replaced ? replaced->TeamMatchingStarted() : false;
    }
    pf::Component* BattleSocketOf(pf::SceneObject& object) override {
        if (battleSocketOf) return battleSocketOf(object);
        return replaced ? replaced->BattleSocketOf(object) : nullptr;
    }
    std::shared_ptr<Duskwarden::Model::BattleOptionParam> BattleOption() override {
        if (battleOption) return battleOption();
        return replaced ? replaced->BattleOption() : nullptr;
    }
    void DestroyBattleSocket(float delay) override {
        if (destroyBattleSocket) destroyBattleSocket(delay);
        else if (replaced) replaced->DestroyBattleSocket(delay);
    }
    bool BattleSocketReconnecting() const override {
        if (battleSocketReconnecting) return battleSocketReconnecting();
        return replaced ? replaced->BattleSocketReconnecting() : false;
    }
    void ExitObserver(int deadReasonType, Callback onExited) override {
        if (exitObserver) exitObserver(deadReasonType, std::move(onExited));
        else if (replaced) replaced->ExitObserver(deadReasonType, std::move(onExited));
    }
    void LeftRoom(bool isWaitRoom) override {
        if (leftRoom) leftRoom(isWaitRoom);
        else if (replaced) replaced->LeftRoom(isWaitRoom);
    }
};

struct CorePlayerDataDouble : dw::CorePlayerData {
    std::function<std::optional<dw::SignedInPlayer>()> signedInPlayer;
    std::function<std::optional<int>()> signedInAuthProvider;
    std::function<bool()> teamRoomHoldsSignedInUser;
    std::function<std::optional<int>()> selectedPotentialBattleMode;
    std::function<std::optional<int>()> selectedPotentialSkill;
    std::function<void(int, Callback)> requestChangePotentialSkill;
    std::function<void(int, std::function<void(std::optional<bool>)>)> checkModeEnterable;
    std::function<std::shared_ptr<dw::IUrlTable>(const std::map<std::string, std::string>&)> makeUrlTable;
    std::function<std::optional<std::string>(int)> characterCode;
    std::function<std::optional<int>(int)> characterNumOfSkin;
    std::function<bool(int)> rouletteOnSchedule;
    dw::CorePlayerData* replaced = nullptr;
    std::optional<dw::SignedInPlayer> SignedIn() const override {
        if (signedInPlayer) return signedInPlayer();
        return replaced ? replaced->SignedIn() : std::nullopt;
    }
    std::optional<int> SignedInAuthProvider() const override {
        if (signedInAuthProvider) return signedInAuthProvider();
        return replaced ? replaced->SignedInAuthProvider() : std::nullopt;
    }
    bool TeamRoomHoldsSignedInUser() const override {
        if (teamRoomHoldsSignedInUser) return teamRoomHoldsSignedInUser();
        return replaced ? replaced->TeamRoomHoldsSignedInUser() : false;
    }
    std::optional<int> SelectedPotentialBattleMode() const override {
        if (selectedPotentialBattleMode) return selectedPotentialBattleMode();
        return replaced ? replaced->SelectedPotentialBattleMode() : std::nullopt;
    }
    std::optional<int> SelectedPotentialSkill() const override {
        if (selectedPotentialSkill) return selectedPotentialSkill();
        return replaced ? replaced->SelectedPotentialSkill() : std::nullopt;
    }
    void RequestChangePotentialSkill(int skillId, Callback onChanged) override {
        if (requestChangePotentialSkill) requestChangePotentialSkill(skillId, std::move(onChanged));
        else if (replaced) replaced->RequestChangePotentialSkill(skillId, std::move(onChanged));
        else if (onChanged) onChanged();
    }
    void CheckModeEnterable(int playMode, std::function<void(std::optional<bool>)> answer) override {
        if (checkModeEnterable) checkModeEnterable(playMode, std::move(answer));
        else if (replaced) replaced->CheckModeEnterable(playMode, std::move(answer));
        else answer(std::nullopt);
    }
    std::shared_ptr<dw::IUrlTable> MakeUrlTable(const std::map<std::string, std::string>& urls) override {
        if (makeUrlTable) return makeUrlTable(urls);
        return replaced ? replaced->MakeUrlTable(urls) : nullptr;
    }
    std::optional<std::string> CharacterCode(int characterNum) const override {
        if (characterCode) return characterCode(characterNum);
        return replaced ? replaced->CharacterCode(characterNum) : std::nullopt;
    }
    std::optional<int> CharacterNumOfSkin(int skinCode) const override {
        if (characterNumOfSkin) return characterNumOfSkin(skinCode);
        return replaced ? replaced->CharacterNumOfSkin(skinCode) : std::nullopt;
    }
    bool RouletteOnSchedule(int rouletteType) const override {
        if (rouletteOnSchedule) return rouletteOnSchedule(rouletteType);
        return replaced ? replaced->RouletteOnSchedule(rouletteType) : false;
    }
};

struct CoreServerDouble : dw::CoreServer {
    std::function<void(std::function<void(const std::optional<std::string>&, const std::optional<dw::ServerCheckFlags>&)>)> serverCheck;
    std::function<void()> checkRunningBattle;
    std::function<void(int, std::shared_ptr<const pf::kits::LoginToken>, std::int64_t, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialUserIdentity>&)>)> checkServerEmail;
    std::function<void(int, std::shared_ptr<const pf::kits::LoginToken>, std::int64_t, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialLoginReply>&)>)> socialAuthenticate;
    std::function<std::shared_ptr<dw::IWebFileRequest>(const std::string&, const std::string&, int)> openWebFileRequest;
    std::function<std::string()> webResourceUrl;
    std::function<std::string()> customerServiceBaseUrl;
    std::function<std::string()> appClientVersion;
    std::function<void()> applicationFocusLost;
    std::function<void(bool)> setApiRetry;
    dw::CoreServer* replaced = nullptr;
    void ServerCheck(std::function<void(const std::optional<std::string>&, const std::optional<dw::ServerCheckFlags>&)> answer) override {
        if (serverCheck) serverCheck(std::move(answer));
        else if (replaced) replaced->ServerCheck(std::move(answer));
        else answer(std::string("[ZuNetworkManager.CheckServerEnable] no server check in this build"), std::nullopt);
    }
    void CheckRunningBattle() override {
        if (checkRunningBattle) checkRunningBattle();
        else if (replaced) replaced->CheckRunningBattle();
    }
    void CheckServerEmail(int authProvider, std::shared_ptr<const pf::kits::LoginToken> token, std::int64_t userNum, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialUserIdentity>&)> answer) override {
        if (checkServerEmail) checkServerEmail(authProvider, std::move(token), userNum, std::move(answer));
        else if (replaced) replaced->CheckServerEmail(authProvider, std::move(token), userNum, std::move(answer));
        else answer(std::string("the network module is not there"), std::nullopt);
    }
    void SocialAuthenticate(int authProvider, std::shared_ptr<const pf::kits::LoginToken> token, std::int64_t userNum, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialLoginReply>&)> answer) override {
        if (socialAuthenticate) socialAuthenticate(authProvider, std::move(token), userNum, std::move(answer));
        else if (replaced) replaced->SocialAuthenticate(authProvider, std::move(token), userNum, std::move(answer));
        else answer(std::string("the network module is not there"), std::nullopt);
    }
    std::shared_ptr<dw::IWebFileRequest> OpenWebFileRequest(const std::string& url, const std::string& filePath, int timeoutMs) override {
        if (openWebFileRequest) return openWebFileRequest(url, filePath, timeoutMs);
        return replaced ? replaced->OpenWebFileRequest(url, filePath, timeoutMs) : nullptr;
    }
    std::string WebResourceUrl() override {
        if (webResourceUrl) return webResourceUrl();
        return replaced ? replaced->WebResourceUrl() : std::string();
    }
    std::string CustomerServiceBaseUrl() override {
        if (customerServiceBaseUrl) return customerServiceBaseUrl();
        return replaced ? replaced->CustomerServiceBaseUrl() : std::string();
    }
    std::string AppClientVersion() override {
        if (appClientVersion) return appClientVersion();
        return replaced ? replaced->AppClientVersion() : std::string();
    }
    void ApplicationFocusLost() override {
        if (applicationFocusLost) applicationFocusLost();
        else if (replaced) replaced->ApplicationFocusLost();
    }
    void SetApiRetry(bool on) override {
        if (setApiRetry) setApiRetry(on);
        else if (replaced) replaced->SetApiRetry(on);
    }
};

struct CoreTutorialDouble : dw::CoreTutorial {
    std::function<void()> tutorialUpdate;
    std::function<bool()> tutorialIsOnBackLock;
    std::function<void()> tutorialResetForStartScene;
    std::function<void()> tutorialMarkRunning;
    std::function<void()> tutorialFinishLoginOpenEvent;
    dw::CoreTutorial* replaced = nullptr;
    void Update() override {
        if (tutorialUpdate) tutorialUpdate();
        else if (replaced) replaced->Update();
    }
    bool IsOnBackLock() const override {
        if (tutorialIsOnBackLock) return tutorialIsOnBackLock();
        return replaced ? replaced->IsOnBackLock() : false;
    }
    void ResetForStartScene() override {
        if (tutorialResetForStartScene) tutorialResetForStartScene();
        else if (replaced) replaced->ResetForStartScene();
    }
    void MarkRunning() override {
        if (tutorialMarkRunning) tutorialMarkRunning();
        else if (replaced) replaced->MarkRunning();
    }
    void FinishLoginOpenEvent() override {
        if (tutorialFinishLoginOpenEvent) tutorialFinishLoginOpenEvent();
        else if (replaced) replaced->FinishLoginOpenEvent();
    }
};

struct CoreRoleDoubles {
    CoreBattleSessionDouble session;
    CoreBattleSocketsDouble sockets;
    CorePlayerDataDouble player;
    CoreServerDouble server;
    CoreTutorialDouble tutorial;
    CoreBattleSessionDouble& Session() { return Played<dw::CoreBattleSession>(session); }
    CoreBattleSocketsDouble& Sockets() { return Played<dw::CoreBattleSockets>(sockets); }
    CorePlayerDataDouble& Player() { return Played<dw::CorePlayerData>(player); }
    CoreServerDouble& Server() { return Played<dw::CoreServer>(server); }
    CoreTutorialDouble& Tutorial() { return Played<dw::CoreTutorial>(tutorial); }

    // Forgets the functions and unsets the doubles (a test without an engine).
    void Reset() {
        if (dw::RoleOf<dw::CoreBattleSession>() == &session) dw::SetRole<dw::CoreBattleSession>(static_cast<dw::CoreBattleSession*>(nullptr));
        if (dw::RoleOf<dw::CoreBattleSockets>() == &sockets) dw::SetRole<dw::CoreBattleSockets>(static_cast<dw::CoreBattleSockets*>(nullptr));
        if (dw::RoleOf<dw::CorePlayerData>() == &player) dw::SetRole<dw::CorePlayerData>(static_cast<dw::CorePlayerData*>(nullptr));
        if (dw::RoleOf<dw::CoreServer>() == &server) dw::SetRole<dw::CoreServer>(static_cast<dw::CoreServer*>(nullptr));
        if (dw::RoleOf<dw::CoreTutorial>() == &tutorial) dw::SetRole<dw::CoreTutorial>(static_cast<dw::CoreTutorial*>(nullptr));
        *this = CoreRoleDoubles{};
    }

private:
    template <class I, class D>
    static D& Played(D& d) {
        if (dw::RoleOf<I>() != &d) d.replaced = dw::SetRoleInFront<I>(&d);
        return d;
    }
};

// The process's doubles, back to none at each engine static reset.
inline CoreRoleDoubles& CoreRoles() { return dw::ResetWithEngineInstance<CoreRoleDoubles>(); }

} // namespace dwtest
