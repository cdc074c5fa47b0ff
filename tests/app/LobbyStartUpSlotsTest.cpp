// The lobby's banner hooks as the application fills them: the lobby's
// records become the strip's and the popups' records, each event banner
// carrying the player's entry its index names, and a strip object without
// the strip's component is a log line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/EventRecords.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerViewer.h"
#include "lobby/LobbyHooks.h"
#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"

namespace {

// Start-up runs against an empty scene, and error lines are collected only from the end of the
// registration on, so errors logged during it are not counted.
class LobbyStartUpSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        app::RegisterGameModules({});
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The line view captures this fixture and would outlive it, so it is taken off first.
        ZuFirebase::SetLineView({});
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::Application::Reset();
    }

    // Members are initialised in the order they are declared, and clock is built from kNow, so
    // kNow has to stay above it.
    const pf::DateTime kNow{2026, 8, 1, 9, 0, 0, pf::DateTimeKind::Local};
    pf::ManualWallClock clock{kNow};
    pf::Engine engine;
    std::vector<std::string> errors;
};

TEST_F(LobbyStartUpSlotsTest, TheStripGetsThePlayersEntriesTheLobbyIndexesNamed) {
    const dw::LobbyHooks& hooks = dw::LobbyHooks::Get();
    ASSERT_TRUE(hooks.eventBannerViewerSetData);
    ASSERT_TRUE(hooks.eventBannerPopupViewerSetData);

    Duskwarden::Model::AttendanceEventRecord other, first;
    // Two records, so that position and id differ: the banner's index 1 must give the record with
    // eventId 3, while a lookup by id would pick the one with eventId 1.
    other.eventId = 1;
    first.eventId = 3;
    first.startDtm = kNow.AddDays(-1);
    first.expireDtm = kNow.AddDays(2);
    ZuPlayerInfo::Get().p_attendanceEventRecords = std::vector{other, first};
    PickUpApi::PickUpEvent event;
    event.json = pf::JsonValue::Parse(R"({"eventId": 7, "bannerImage": ""})");
    ZuPlayerInfo::Get().p_pickUpEvents = std::vector{event};

    pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate(ZuUIL_Lobby_EventBannerViewer::TEMPLATE_NAME);
    ASSERT_NE(object, nullptr);
    using Home = dw::LobbyHooks::HomeBannerInfo;
    // The first number selects the banner type and the third is the index into the player's list
    // for that type. Home{1, 0, 1} becomes FIRST_IAP with attendance record 1; Home{3, 0, 0}
    // becomes CONFIRMED_PICK_UP with pick-up event 0. Index 4 is past the single pick-up event, so
    // that banner stays in the strip without an entry. The vote has index -1 and brings only its
    // expiry.
    hooks.eventBannerViewerSetData(*object, {Home{1, 0, 1, first.expireDtm}, Home{3, 0, 0, std::nullopt},
                                             Home{3, 0, 4, std::nullopt}, Home{4, 0, -1, kNow.AddHours(5)}});
    const auto& infos = object->GetComponent<ZuUIL_Lobby_EventBannerViewer>()->p_infoList();
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0].bannerType, ZuE_BANNER_TYPE::FIRST_IAP) << "the only one with a start";
    ASSERT_TRUE(infos[0].attendanceEventRecord);
    EXPECT_EQ(infos[0].attendanceEventRecord->eventId, 3);
    EXPECT_EQ(infos[1].bannerType, ZuE_BANNER_TYPE::CONFIRMED_PICK_UP);
    ASSERT_TRUE(infos[1].pickUpEvent);
    EXPECT_EQ(infos[1].pickUpEvent->eventId(), 7);
    EXPECT_FALSE(infos[2].pickUpEvent) << "an index past the list names nothing";
    EXPECT_EQ(infos[3].bannerType, ZuE_BANNER_TYPE::VOTE);
    // 09:00 plus five hours: the vote expires at 14:00 on the same day, the time given by the
    // lobby's record.
    EXPECT_EQ(infos[3].GetExpiredTime(), kNow.AddHours(5));

    // Drops whatever the calls above logged, since the comparison below is with the whole list:
    // exactly one line, and that text.
    errors.clear();
    pf::SceneObject* bare = pf::SceneObject::Create("Bare");
    hooks.eventBannerViewerSetData(*bare, {Home{4, 0, -1, std::nullopt}});
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[LobbyStartUpSlots] the banner strip's object carries no ZuUIL_Lobby_EventBannerViewer"}));
}

} // namespace
