#pragma once
// The support desk's facade. This build carries no support-desk service: the
// lobby's help entry opens a web link instead, so every call does nothing
// and keeps its callers' calls in place. Only the unread-count notification
// acts, and nothing sends it while there is no desk.
#include <map>
#include <string>

#include "core/app/ZuSingleton.h"

class HelpShiftObject : public ZuSingleton<HelpShiftObject> {
public:
    void Init() {}
    void RegisterDeviceToken(const std::string& /*token*/) {}
    void SetUserInfo(const std::string& /*id*/, const std::string& /*name*/, const std::string& /*email*/) {}
    void RegisterForPush() {}
    void HandlePushNotification(const std::map<std::string, std::string>& /*payload*/) {}
    void AddProperty(const std::string& /*key*/, int /*value*/) {}
    void onShowFAQsClick() {}
    void onShowConversationClick() {}
    void onShowConversationClick(const std::string& /*tag*/) {}
    void onShowFAQSectionClick() {}
    void onShowFAQSection(const std::string& /*sectionPublishId*/) {}
    void onShowFAQClick() {}
    void OnShowSingleFAQ(const std::string& /*publishId*/) {}
    void logCallback(const std::string& /*condition*/, const std::string& /*stackTrace*/, int /*logType*/) {}
    void onShowReviewReminderClick() {}
    void sessionBegan() {}
    void sessionEnded() {}
    void SetCampaignsDelegate() {}
    void RequestUnreadMessagesCount(bool /*isAsync*/) {}

    // The desk's unread count: kept in the player state and shown by the
    // lobby navigation bar's settings dot (through dw::SettingsLobbyDots,
    // when the lobby plays it).
    void didReceiveUnreadMessagesCount(int count);

private:
    friend class ZuSingleton<HelpShiftObject>;
    HelpShiftObject() = default;
};
