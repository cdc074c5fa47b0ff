#pragma once
// The support desk's bridge. This build carries no support-desk service:
// the calls do nothing and the unread count is the one given.
#include <string>

class HelpShiftObject {
public:
    HelpShiftObject() = delete;
    static void SetCampaignsDelegate() {}
    static void SetUserInfo(const std::string& /*id*/, const std::string& /*name*/, const std::string& /*email*/) {}
    static int RequestUnreadMessagesCount(int count) { return count; }
    static void OnShowSingleFAQ(const std::string& /*publishId*/) {}
    static void onShowFAQsClick() {}
    static void onShowFAQSection(const std::string& /*sectionId*/) {}
};
