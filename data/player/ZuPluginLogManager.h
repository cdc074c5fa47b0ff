#pragma once
// The hooks for analytics and social-network tracking. The start-up,
// tutorial, login and result screens call them at the moments the event
// names say; this build forwards them to no service, so every call does
// nothing (ZuFacebook.Init still answers, because the start scene's plug-in
// step waits for it). The manager keeps the names of the last events it was
// given, what a service would have been sent.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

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

    static constexpr std::size_t kKeptEvents = 32;

    void TrackEvent(std::string_view eventName) { Keep(std::string(eventName)); }
    void TrackEvent(ZuE_EVENT_LOG_TYPE event) { Keep(PfEnumTable(event).ToString(event)); }
    // Meant for events of a player who has no nickname yet.
    void TrackEvent_NewUser(ZuE_EVENT_LOG_TYPE /*event*/) {}
    void TrackEvent_Purchase(std::string_view /*productId*/, double /*price*/, std::string_view /*currencySymbol*/) {}

    // The names of the last events given (at most kKeptEvents), oldest first.
    const std::deque<std::string>& p_trackedEvents() const { return _tracked; }

private:
    friend class ZuSingleton<ZuPluginLogManager>;
    ZuPluginLogManager() = default;
    void Keep(std::string name) {
        _tracked.push_back(std::move(name));
        if (_tracked.size() > kKeptEvents) _tracked.pop_front();
    }

    std::deque<std::string> _tracked;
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
