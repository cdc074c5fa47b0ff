// The request-time cache, the per-screen flags, the attempt counter, the
// tracking hooks and the build's platform constants.
#include <gtest/gtest.h>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/player/ZuFlagService.h"
#include "data/player/ZuLoopService.h"
#include "data/player/ZuPluginLogManager.h"
#include "data/player/ZuTimeCacheService.h"
#include "data/records/ClientPlatform.h"
#include "net/api/NetGameTables.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/EmptyScene.h"

namespace {

using pf::DateTime;
using pf::DateTimeKind;
using pf::TimeSpan;
using T = ZuE_TimeCacheType;

class ClientServicesTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the engine already exists when the empty scene
    // is started.
    ClientServicesTest() { dwtest::StartInEmptyScene(); }
    pf::Engine engine;
};

TEST_F(ClientServicesTest, ASpanIsOverOnlyPastItsMinutesAndNeverBeforeTheStoredTime) {
    // While this object lives, time stands still until Advance is called. SetRequestTimeNow and
    // the later DateTime::Now therefore see the same instant, which makes the exact limits below
    // testable.
    pf::ManualWallClock clock{DateTime(2026, 12, 28, 9, 0, 0, DateTimeKind::Utc)};
    ZuTimeCacheService& cache = ZuTimeCacheService::Instance();
    // A type with no stored time counts as over, so a first request is not held back.
    EXPECT_TRUE(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT));
    cache.SetRequestTimeNow(T::STATISTICS_PLAY_COUNT);
    EXPECT_FALSE(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT));

    const DateTime stored = DateTime::Now();
    struct Case {
        double secondsLater;
        float minutes;
        bool over;
    };
    // The span is over when the elapsed minutes are strictly greater than the limit. 300 s is 5.0
    // and not over, 301 s is about 5.02 and over. A time 600 s earlier gives -10, which is below 5
    // but above -11, so the difference is neither clamped at zero nor made positive.
    const Case cases[] = {
        {300, 5, false},                     // exactly at the limit
        {301, 5, true},                      // just past it
        {90, 1.5f, false},                   // fractions of minutes count
        {91, 1.5f, true},  {-600, 5, false}, // a stored time after the given time
        {-600, -11, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT, c.minutes, stored.AddSeconds(c.secondsLater)),
                  c.over)
            << c.secondsLater << " " << c.minutes;

    // The call without a limit is now over, while the same stored time with a limit of 6 is not,
    // so the default lies below 5.01 minutes.
    clock.Advance(TimeSpan::FromMinutes(5.01));
    EXPECT_TRUE(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT));
    EXPECT_FALSE(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT, 6));
    // Replaced, not added.
    cache.SetRequestTimeNow(T::STATISTICS_PLAY_COUNT);
    // Had the earlier time survived the second store, this span would still be over.
    EXPECT_FALSE(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT));
}

TEST_F(ClientServicesTest, ClearingARangeTakesBothEndsAndKeepsTheRest) {
    ZuTimeCacheService& cache = ZuTimeCacheService::Instance();
    const DateTime now = DateTime::Now();
    for (int type = 1; type <= 5; ++type) cache.SetRequestTime(static_cast<T>(type), now);
    // The range goes by the enumeration's numbers and includes both ends, here 2 and 3. The stored
    // and the given time are equal, so a span below can only be over because its entry is gone.
    cache.Clear(T::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD, T::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
    const bool expectedOver[] = {false, true, true, false, false};
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(cache.IsSpanOverMinutes(static_cast<T>(type), 5, now), expectedOver[type - 1]) << type;

    cache.Clear(T::PVE_REFRESH_CALL);
    EXPECT_TRUE(cache.IsSpanOverMinutes(T::PVE_REFRESH_CALL, 5, now));
    EXPECT_FALSE(cache.IsSpanOverMinutes(T::STATISTICS_BATTLE_HISTORY, 5, now));
    cache.Clear();
    EXPECT_TRUE(cache.IsSpanOverMinutes(T::STATISTICS_PLAY_COUNT, 5, now));
}

// A second enumeration with the same numbers as ZuE_ZovuzaPassFlagType.
enum class OtherFlag { NONE, UPDATE_INVEN, UPDATE_POTENTIAL };

TEST_F(ClientServicesTest, FlagsAreKeptPerScreenAndToldApartByTheirEnumeration) {
    using F = ZuE_ZovuzaPassFlagType;
    using S = ZuE_UI_SCENE;
    ZuFlagService& flags = ZuFlagService::Instance();
    flags.ClearFlag(S::L_Quest); // a screen without flags: nothing happens
    EXPECT_FALSE(flags.IsContainsFlag(S::L_Quest, F::UPDATE_INVEN));

    // Setting a flag twice leaves two entries, and each removal takes one away. Code that sets a
    // flag repeatedly must remove it as often, or clear the screen.
    flags.SetFlag(S::L_ZovuzaPass_Detail, F::UPDATE_INVEN);
    flags.SetFlag(S::L_ZovuzaPass_Detail, F::UPDATE_INVEN);
    flags.RemoveFlag(S::L_ZovuzaPass_Detail, F::UPDATE_INVEN);
    EXPECT_TRUE(flags.IsContainsFlag(S::L_ZovuzaPass_Detail, F::UPDATE_INVEN)); // set twice, removed once
    // Both enumerators have the value 1, so comparing numbers alone would wrongly match.
    EXPECT_FALSE(flags.IsContainsFlag(S::L_ZovuzaPass_Detail, OtherFlag::UPDATE_INVEN));
    EXPECT_FALSE(flags.IsContainsFlag(S::L_ZovuzaPass_Archive, F::UPDATE_INVEN));
    flags.RemoveFlag(S::L_ZovuzaPass_Detail, F::UPDATE_INVEN);
    EXPECT_FALSE(flags.IsContainsFlag(S::L_ZovuzaPass_Detail, F::UPDATE_INVEN));

    // The number of a screen under another enumeration is another key.
    flags.SetFlag(static_cast<OtherFlag>(static_cast<int>(S::L_Quest)), F::UPDATE_POTENTIAL);
    // The flag was stored under L_Quest's number typed as OtherFlag, so the key takes in the
    // enumeration as well as the value.
    EXPECT_FALSE(flags.IsContainsFlag(S::L_Quest, F::UPDATE_POTENTIAL));

    flags.SetFlag(S::L_Quest, F::UPDATE_POTENTIAL);
    flags.ClearFlag(S::L_Quest);
    EXPECT_FALSE(flags.IsContainsFlag(S::L_Quest, F::UPDATE_POTENTIAL));
    flags.SetFlag(S::L_Quest, F::UPDATE_POTENTIAL);
    flags.ClearAllFlag();
    EXPECT_FALSE(flags.IsContainsFlag(S::L_Quest, F::UPDATE_POTENTIAL));
}

TEST_F(ClientServicesTest, FlagsWithoutAKeyBelongToTheCurrentScreen) {
    using F = ZuE_ZovuzaPassFlagType;
    ZuFlagService& flags = ZuFlagService::Instance();
    // The calls without a key use the scene current at that moment, so the change of scene must
    // come before SetFlag.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
    flags.SetFlag(F::UPDATE_INVEN);
    EXPECT_TRUE(flags.IsContainsFlag(ZuE_UI_SCENE::L_ZovuzaPass_Detail, F::UPDATE_INVEN));
    EXPECT_TRUE(flags.IsContainsFlag(F::UPDATE_INVEN));

    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, ZuE_UI_PART::None);
    EXPECT_FALSE(flags.IsContainsFlag(F::UPDATE_INVEN));
    // Both calls now act on L_Quest, which holds no flags. The final check shows that the flag of
    // the screen left behind is untouched.
    flags.ClearFlag();
    flags.RemoveFlag(F::UPDATE_INVEN);
    EXPECT_TRUE(flags.IsContainsFlag(ZuE_UI_SCENE::L_ZovuzaPass_Detail, F::UPDATE_INVEN));
}

TEST_F(ClientServicesTest, TheLoopCounterAllowsAttemptsBelowItsMaximum) {
    ZuLoopService& loop = ZuLoopService::Instance();
    EXPECT_FALSE(loop.DoIncrease()); // 0 of 0 at creation
    // The count is raised first and then compared: 1 and 2 are below 3 and allowed, the third call
    // reaches 3 and is refused. A maximum of 3 thus allows two attempts from 0.
    loop.InitLoop(0, 3);
    EXPECT_TRUE(loop.DoIncrease());
    EXPECT_TRUE(loop.DoIncrease());
    EXPECT_FALSE(loop.DoIncrease());
    EXPECT_FALSE(loop.DoIncrease());
    loop.SetLoopCount(0);
    EXPECT_TRUE(loop.DoIncrease());
    // The count stands at 1 after the reset and one attempt. The next call raises it to 2, which
    // is not below the new maximum of 1.
    loop.SetMaxLoopCount(1);
    EXPECT_FALSE(loop.DoIncrease());
    // At the largest count it stays there rather than wrapping to below the maximum.
    loop.InitLoop(INT32_MAX, INT32_MAX);
    EXPECT_FALSE(loop.DoIncrease());
    EXPECT_FALSE(loop.DoIncrease());
}

TEST_F(ClientServicesTest, TrackingDoesNothingButTheSocialInitAnswersAtOnce) {
    int answered = 0;
    ZuFacebook::Instance().Init([&] { ++answered; });
    // The callback runs inside Init, so the count can be checked straight away and the captured
    // local is still alive.
    EXPECT_EQ(answered, 1);
    ZuFacebook::Instance().Init({}); // no callback: nothing to call
    ZuPluginLogManager::Instance().TrackEvent(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::Launch);
    // These numbers are fixed: inserting an enumerator before one of them without an explicit
    // value would shift it and fail here.
    EXPECT_EQ(static_cast<int>(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CompleteUnpacking), 56);
    EXPECT_EQ(static_cast<int>(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CreatNick), 50);
    EXPECT_EQ(OsTypeHelper::GetOsType(), Duskwarden::Model::OsType::ANDROID);
    EXPECT_EQ(static_cast<int>(ZuBuildPlatformExtension::GetBuildPlatform()), 3);
}

TEST_F(ClientServicesTest, TheNetworkLayerNamesPlayModesThroughTheModesRules) {
    // Has to run before the role is asked for, since the pointer returned by RoleOf is used
    // without a check.
    RegisterData();
    // The mode's rules supply this Korean key for mode 30, and the name is the text stored under
    // it. A mode number without rules gives an empty name.
    LocalizationDB::localData.Set("랭크대전", "Ranked match");
    EXPECT_EQ(dw::RoleOf<dw::NetGameTables>()->PlayModeName(30), "Ranked match");
    EXPECT_EQ(dw::RoleOf<dw::NetGameTables>()->PlayModeName(9999), "");
    // This fixture has no TearDown, so the text is removed by hand. The checks above are EXPECTs,
    // which do not leave the test early, so a failed one does not skip this line.
    LocalizationDB::ResetForTests();
}

} // namespace
