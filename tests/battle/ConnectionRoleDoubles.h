#pragma once
// Small players of the roles the battle client calls up through: the battle
// scene's screens, recorded, and the tutorial's state, as a test sets it.
// Each plays its role from Play() on (an engine reset clears it) until it
// goes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "core/app/Roles.h"

namespace dwtest {

class RecordedBattleScreens final : public dw::ConnectionBattleScreens {
public:
    ~RecordedBattleScreens() override {
        if (dw::RoleOf<dw::ConnectionBattleScreens>() == this) dw::SetRole<dw::ConnectionBattleScreens>(nullptr);
    }
    void Play() { dw::SetRole<dw::ConnectionBattleScreens>(this); }

    bool SessionExists() override { return sessionExists; }
    void ActionLog(const std::string& text) override { actionLog.push_back(text); }
    void ShowLoading(bool open) override { overlay.push_back(open); }
    void ShowBadConnection(bool show) override { icon.push_back(show); }
    void ShowReconnect(bool show, int seconds) override {
        reconnectUI.push_back(show ? "show " + std::to_string(seconds) : "hide");
    }
    void LeaveFightForReconnect() override { ++leftFight; }
    void ErrorPopup(const std::string& title, const std::string& message, std::function<void()> onConfirm) override {
        popups.push_back(title + "|" + message);
        popupOk = std::move(onConfirm);
    }

    bool sessionExists = false;
    std::vector<std::string> actionLog;
    std::vector<bool> overlay; // the loading overlay: opened, closed
    std::vector<bool> icon;    // the bad-connection icon
    std::vector<std::string> reconnectUI;
    int leftFight = 0;
    std::vector<std::string> popups;
    std::function<void()> popupOk;
};

class TutorialState final : public dw::ConnectionTutorial {
public:
    ~TutorialState() override {
        if (dw::RoleOf<dw::ConnectionTutorial>() == this) dw::SetRole<dw::ConnectionTutorial>(nullptr);
    }
    // Plays the role from now on, a tutorial running or not.
    void Play(bool isRunning) {
        running = isRunning;
        dw::SetRole<dw::ConnectionTutorial>(this);
    }

    bool Running() override { return running; }
    std::string CodeName(int code) override { return "code " + std::to_string(code); }

    bool running = false;
};

} // namespace dwtest
