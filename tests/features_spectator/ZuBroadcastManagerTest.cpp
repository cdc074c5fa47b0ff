// The broadcast directory against the development server: the listed rooms,
// and the player's own rooms leaving the list once the saved room has ended.
#include <gtest/gtest.h>

#include <string>

#include "features/spectator/ZuBroadcastManager.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

class ZuBroadcastManagerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/lobby/broadcast", "{}");
        RestSessionTest::TearDown();
    }
    void Load(float delay = 0.0f) {
        ZuBroadcastManager& m = ZuBroadcastManager::Instance();
        bool listed = false;
        m.RequestBroadcastListAll(delay, [&] { listed = true; });
        ASSERT_TRUE(StepUntil([&] { return listed; }));
        bool loaded = false;
        m.LoadMyBroadcastRoom([&] { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
    }
};

TEST_F(ZuBroadcastManagerTest, ThePlayersRoomsLeaveTheListOnlyOnceTheSavedRoomHasEnded) {
    struct Case {
        int endsInMs;
        bool kept;
    };
    // 30 s before its end the span's minutes component is already 0: the
    // room still runs and stays.
    for (const Case c : {Case{30'000, true}, Case{-30'000, false}, Case{-2 * 3600'000, false}, Case{2 * 3600'000, true}}) {
        SCOPED_TRACE(c.endsInMs);
        ZuBroadcastManager::ResetInstanceForTests();
        dwtest::DevControl(*server, "/_dev/lobby/broadcast",
                           R"({"myRoomEndsInMs": )" + std::to_string(c.endsInMs) + R"(, "roomsOf": ["own", 5]})");
        Load();
        const ZuBroadcastManager& m = ZuBroadcastManager::Instance();
        EXPECT_TRUE(m.IsStreamer());
        ASSERT_TRUE(m.p_savedMyRoom());
        EXPECT_EQ(m.IsExistMyRoom(), c.kept);
        EXPECT_EQ(m.p_roomList().size(), c.kept ? 2u : 1u) << "the other streamer's room stays";
    }
}

TEST_F(ZuBroadcastManagerTest, AReplyWithoutRecordsLeavesNoStreamerAndAnEmptyListAfterADelay) {
    dwtest::DevControl(*server, "/_dev/lobby/broadcast", "{}");
    Load(0.2f);
    const ZuBroadcastManager& m = ZuBroadcastManager::Instance();
    EXPECT_FALSE(m.IsStreamer());
    EXPECT_FALSE(m.p_savedMyRoom());
    EXPECT_TRUE(m.p_roomList().empty());
}

} // namespace
