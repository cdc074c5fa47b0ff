// The support desk's facade with no desk behind it: its calls leave no trace,
// and only the unread-count notification reaches the player state and the
// lobby's dots.
#include <gtest/gtest.h>

#include <memory>

#include "core/app/Roles.h"
#include "data/player/ZuPlayerInfo.h"
#include "settings/HelpShiftObject.h"
#include "settings/SettingsLobbyDots.h"
#include "tests/support/CapturedLog.h"

namespace {

class CountingDots final : public dw::SettingsLobbyDots {
public:
    explicit CountingDots(int& refreshes) : refreshes_(refreshes) {}
    void RefreshNaviBarRedDots() override {
        // The dots read the count the facade has just stored.
        seenCount = ZuPlayerInfo::Get().p_HelpshiftNotiCount;
        ++refreshes_;
    }
    // Starts at -1, which matches none of the counts sent, so a refresh that never ran cannot
    // pass.
    static inline int seenCount = -1;

private:
    int& refreshes_;
};

TEST(SupportDeskTest, EveryCallIsAcceptedWithoutEffectAlsoBeforeTheLobby) {
    dw::test::CapturedLog log;
    int refreshes = 0;
    dw::SetRole<dw::SettingsLobbyDots>(std::make_unique<CountingDots>(refreshes));
    // A value other than zero, so that a call which clears the count would show.
    ZuPlayerInfo::Get().p_HelpshiftNotiCount = 4;
    HelpShiftObject& desk = HelpShiftObject::Instance();
    desk.Init();
    desk.RegisterDeviceToken("");
    desk.RegisterDeviceToken("device-token");
    desk.SetUserInfo("8004", "Rin", "");
    desk.RegisterForPush();
    desk.HandlePushNotification({});
    desk.HandlePushNotification({{"origin", "helpshift"}, {"", ""}});
    desk.AddProperty("level", -1);
    desk.onShowFAQsClick();
    desk.onShowConversationClick();
    desk.onShowConversationClick("vip");
    desk.onShowFAQSectionClick();
    desk.onShowFAQSection("17");
    desk.onShowFAQClick();
    desk.OnShowSingleFAQ("");
    desk.logCallback("condition", "stack", 3);
    desk.onShowReviewReminderClick();
    desk.sessionBegan();
    desk.sessionEnded();
    desk.SetCampaignsDelegate();
    desk.RequestUnreadMessagesCount(false);
    desk.RequestUnreadMessagesCount(true);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(ZuPlayerInfo::Get().p_HelpshiftNotiCount, 4) << "no desk, so no count arrives";
    EXPECT_EQ(refreshes, 0);
}

TEST(SupportDeskTest, TheUnreadCountIsStoredBeforeTheDotsAreRefreshed) {
    dw::test::CapturedLog log;
    // Without the lobby's dots the count is still kept.
    HelpShiftObject::Instance().didReceiveUnreadMessagesCount(2);
    EXPECT_EQ(ZuPlayerInfo::Get().p_HelpshiftNotiCount, 2);

    int refreshes = 0;
    dw::SetRole<dw::SettingsLobbyDots>(std::make_unique<CountingDots>(refreshes));
    // If the refresh came before the store, the first pass would see the earlier 2 and not 5. The
    // 0 shows that an emptied inbox refreshes the dots as well.
    for (int count : {5, 0}) {
        HelpShiftObject::Instance().didReceiveUnreadMessagesCount(count);
        EXPECT_EQ(ZuPlayerInfo::Get().p_HelpshiftNotiCount, count);
        EXPECT_EQ(CountingDots::seenCount, count);
    }
    EXPECT_EQ(refreshes, 2);
    ASSERT_FALSE(log.Texts().empty());
    EXPECT_EQ(log.Texts().back(), "[Lobby_Initializer.didReceiveUnreadMessagesCount] count = 0");
}

} // namespace
