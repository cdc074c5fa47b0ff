/*
 * Gives callers one shared object with a typed call for each kind of event, among them login,
 * download, battle and scenario results. Every hook body is empty, so control returns at once and
 * no state is kept between calls, which means the hooks need no order among themselves. The
 * arguments are still evaluated at the call site, so a string built for a hook is built even
 * though nothing reads it.
 */
#pragma once
// The hook point for analytics events. No analytics service is wired to it:
// every hook takes its arguments and records nothing.
#include <cstdint>
#include <string>

#include "core/app/ZuSingleton.h"
#include "platform/lib/EnumTable.h"

// A scenario of the story subsystem; only passed through here.
struct ScenarioInfo;

class EventLogger : public ZuSingleton<EventLogger> {
public:
    PF_ENUM_IN_CLASS(NewUserEventType, int, TutorialBegin, TutorialEnd, GoogleLoginSuccess, GoogleLoginFailed,
                     BattleJoin, BattleStart, BattleEnd);
    PF_ENUM_IN_CLASS(ItemActionType, int, NONE, GOT, NO_GOT, MADE, DUMPED);

    void LogInitSucceed() {}
    void LogInitFailed(const std::string&, const std::string&, const std::string&) {}
    void LogLogin(const std::string&, bool, const std::string&) {}
    void LogSignUp(const std::string&, bool, const std::string&) {}
    void LogSelectCDN(const std::string&, const std::string&) {}
    void LogChangeCDN(const std::string&, const std::string&) {}
    void LogSelectChinaServer(bool) {}
    void LogChangedResultCDN(bool, std::int32_t, const std::string&, const std::string&) {}
    void LogInviteAI(bool, const std::string&) {}
    void LogErrorGameDB(const std::string&, const std::string&) {}
    void LogAssetBundleDownload(bool, std::int32_t, const std::string&) {}
    void LogBattleResume(bool, const std::string&) {}
    void LogMatchingApiError(const std::string&) {}
    void LogMatchingSocketError(const std::string&) {}
    void LogSocketDisconnected(const std::string&) {}
    void LogGameResult(std::int32_t, std::int32_t) {}
    void LogWaitingTime(std::int64_t, std::int32_t, std::int32_t) {}
    void NewUserEvent(NewUserEventType) {}
    void LogBattleStart(std::int32_t, bool) {}
    void LogBattleEnd(std::int32_t, bool) {}
    // The scenario hooks take a pointer because the type is only declared here; reading a field
    // would need its full definition. The pointer is never dereferenced, so null is accepted.
    void LogScenarioStart(const ScenarioInfo*) {}
    void LogScenarioClear(const ScenarioInfo*) {}
    void LogScenarioFailed(const ScenarioInfo*) {}
    void AchievedRank(std::int32_t) {}
    void LogNickNameEnter() {}
    void LogNickNameResult(bool, const std::string&) {}

private:
    // The constructor is private, so the singleton base needs this friendship to create the
    // instance.
    friend class ZuSingleton<EventLogger>;
    EventLogger() = default;
};
