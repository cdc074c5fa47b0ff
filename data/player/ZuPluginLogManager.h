#pragma once
// The hooks for analytics and social-network tracking. The start-up,
// tutorial, login and result screens call them at the moments the event
// names say; this build forwards them to no service, so every call does
// nothing (ZuFacebook.Init still answers, because the start scene's plug-in
// step waits for it).
#include <functional>
#include <string_view>

#include "core/app/ZuSingleton.h"
#include "platform/lib/EnumTable.h"

class ZuPluginLogManager : public ZuSingleton<ZuPluginLogManager> {
public:
    // Numbered from 0 in this order.
    PF_ENUM_IN_CLASS(ZuE_EVENT_LOG_TYPE, int, None, Launch, CompleteAuthentication, CompleteNickname,
                     TutorialGetLighter, TutorialGetWater, TutorialCraftBoilingWater, CompleteTutorial, Complete1Game,
                     LeagueUpRabbit, LeagueUpHorse, LeagueUpBuffalo, LeagueUpElephant, LeagueUpFox, Purchase,
                     TutorialPrologue, TutorialFingerPrint, TutorialStory2, TutorialStory3, TutorialNickname,
                     StartAdvancedTutorial, CompleteAdvancedTutorial, StartAdvancedTutorial2, CompleteAdvancedTutorial2,
                     StartCombatPractice, CompleteCombatPractice, OpStart, PrologueTalkStart, PrologueTalkSet1,
                     PrologueTalkSet2, PrologueTalkEnd, SceneTutorial1Start, SceneTutorial1Bgchange, SceneTutorial1End,
                     Play1FirstSearch, Play1FirstInventory, Play1FirstAttack, Play1FirstMoveHeal, Play1FirstMake,
                     Play1FirstNavigation, Play1End, SceneTutorial2Start, SceneTutorial2End, Play2Start,
                     Play2FirstBlood, Play2FirstRouting, Play2End, Ending1Start, Ending1ScreenRotate, Ending2Set1,
                     CreatNick, StartAuthentication, FailPdAuthentication, FailOtherAuthentication,
                     FailCTAuthentication, StartUnpacking, CompleteUnpacking);

    void TrackEvent(std::string_view /*eventName*/) {}
    void TrackEvent(ZuE_EVENT_LOG_TYPE /*event*/) {}
    // Meant for events of a player who has no nickname yet.
    void TrackEvent_NewUser(ZuE_EVENT_LOG_TYPE /*event*/) {}
    void TrackEvent_Purchase(std::string_view /*productId*/, double /*price*/, std::string_view /*currencySymbol*/) {}

private:
    friend class ZuSingleton<ZuPluginLogManager>;
    ZuPluginLogManager() = default;
};

class ZuFacebook : public ZuSingleton<ZuFacebook> {
public:
    // Calls onInitDone at once when it is given.
    void Init(const std::function<void()>& onInitDone) {
        if (onInitDone) onInitDone();
    }
    void LogPurchase(std::string_view /*productId*/, double /*price*/, std::string_view /*currencySymbol*/) {}

private:
    friend class ZuSingleton<ZuFacebook>;
    ZuFacebook() = default;
};
