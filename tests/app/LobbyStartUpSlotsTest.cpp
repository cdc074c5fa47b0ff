// The application fills every slot the lobby's start-up, home screen and
// overlay reach in the modules beside it; a per-login manager that is not
// there answers at once, or answers none.
#include <gtest/gtest.h>

#include "app/Registration.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/player/ZuTimeCacheService.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/ZuStatisticsManager.h"
#include "lobby/LobbyHooks.h"
#include "net/Hooks.h"
#include "net/api/NetShopState.h"
#include "net/api/NetTournament.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"
#include "tutorial/ZuTutorialManager.h"

namespace {

class LobbyStartUpSlotsTest : public ::testing::Test {
protected:
    void TearDown() override {
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::Application::Reset();
    }
    pf::Engine engine;
};

TEST_F(LobbyStartUpSlotsTest, EveryStartUpSlotOfAModuleThatExistsIsFilled) {
    app::RegisterGameModules({});
    const dw::LobbyHooks& h = dw::LobbyHooks::Get();
    EXPECT_TRUE(h.adManagerInit && h.helpShiftObjectSetCampaignsDelegate && h.helpShiftObjectSetUserInfo &&
                h.helpShiftObjectRequestUnreadMessagesCount)
        << "settings";
    EXPECT_TRUE(h.tutorialManagerSetFinishLobbyLoad && h.zuTutorialManagerSetIsTutorial &&
                dw::IngameSocketHooks::Get().clearTutorialRunning)
        << "tutorial";
    EXPECT_TRUE(h.zovuzaPassManagerRequestZovuzaPassProgress && h.zovuzaPassManagerClearCaching &&
                h.zovuzaPassManagerSetActiveZovuzaPass && h.productManagerUpdateTodayPurchaseHistory &&
                h.productManagerSetUserPromotions && h.bannerConfigLoadData &&
                dw::RoleOf<dw::NetShopState>())
        << "shop";
    EXPECT_TRUE(h.skinCollectionManagerRequestSkinCollection) << "characters";
    EXPECT_TRUE(h.lobbyQuestManagerUpdateQuest && h.lobbyQuestManagerResetQuestList && h.lobbyQuestManagerRefresh &&
                h.statisticsManagerClearCaching)
        << "social";
    EXPECT_TRUE(h.furnitureManagerInitThemeFurniture && h.codexManagerLoad) << "codex";
    EXPECT_TRUE(h.broadcastManagerLoadMyBroadcastRoom && h.broadcastManagerRequestBroadcastListAll) << "spectator";
    EXPECT_TRUE(h.voteManagerSetVotePhaseList && dw::RoleOf<dw::NetTournament>()) << "events";
    EXPECT_TRUE(h.pvEStatisticsManagerClearCaching && h.pvEStatisticsManagerClearCalculateCaching &&
                h.pvESkillDetailDBLoad && h.pvEItemSkillDBLoad)
        << "expedition";
    EXPECT_TRUE(h.kestrovaManagerCurrentStoryType && h.kestrovaManagerSetCurrentStoryType &&
                h.zovuzaStoryManagerGetZovuzaStoryScriptInfo)
        << "story";

    ZuTutorialManager::Instance().isTutorial = true;
    dw::IngameSocketHooks::Get().clearTutorialRunning();
    EXPECT_FALSE(ZuTutorialManager::Instance().isTutorial);
}

// Left empty: the new-character pack (the product manager keeps no new
// products), the banner viewers, the character detail and the research room
// (no such screens).
TEST_F(LobbyStartUpSlotsTest, EveryHomeAndOverlaySlotOfAModuleThatExistsIsFilled) {
    app::RegisterGameModules({});
    const dw::LobbyHooks& h = dw::LobbyHooks::Get();
    EXPECT_TRUE(h.bannerConfigGetPackageListPromotionPack && h.bannerConfigFindUseDimdPopup) << "shop";
    EXPECT_TRUE(h.lobbyQuestManagerIsExistGemAccumulateEvent && h.lobbyQuestManagerIsExistGemEvent &&
                h.statisticsManagerClearRequestTimeTable)
        << "social";
    EXPECT_TRUE(h.voteManagerGetMiniBannerExpireTime && h.voteManagerIsShowVoteView) << "vote";
    EXPECT_TRUE(h.tournamentManagerIsEnd && h.tournamentManagerGetRemainTimeForOpen &&
                h.tournamentManagerRequestApiSummary && h.tournamentManagerSelectedMode &&
                h.tournamentManagerSetStartDtm && h.tournamentManagerGetRemainTimeToString_For_EnterDeadLine)
        << "tournament";
    EXPECT_TRUE(h.playerInfoProgressPickUpEvents) << "player state";
    EXPECT_TRUE(h.signatureManagerTryGetCharacterSignature && h.skinCollectionManagerGetSkinCollectionReward)
        << "characters";
    EXPECT_TRUE(h.skinRendererGrayScale) << "battle presentation";
}

TEST_F(LobbyStartUpSlotsTest, TheHomeSlotsReachTheirManagers) {
    app::RegisterGameModules({});
    const dw::LobbyHooks& h = dw::LobbyHooks::Get();

    ZuStatisticsManager::Instance().p_requestTimes()["rank"] = pf::DateTime::Now();
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL);
    h.statisticsManagerClearRequestTimeTable();
    EXPECT_TRUE(ZuStatisticsManager::Instance().p_requestTimes().empty());
    EXPECT_TRUE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL, 60))
        << "both throttles";

    EXPECT_FALSE(h.signatureManagerTryGetCharacterSignature(301)) << "no login, no signature";
    EXPECT_FALSE(h.skinCollectionManagerGetSkinCollectionReward()) << "no login, no collection";

    // The events in progress while the first is: their indices in the list.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(1714521600000));
    const auto event = [](std::int64_t endMs) {
        PickUpApi::PickUpEvent e;
        e.json = pf::JsonValue::Parse(R"({"endDtm":)" + std::to_string(endMs) + "}");
        return e;
    };
    const std::int64_t later = 1714521600000 + 60000, earlier = 1714521600000 - 60000;
    EXPECT_TRUE(h.playerInfoProgressPickUpEvents().empty()) << "no player state";
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.p_pickUpEvents = std::vector<PickUpApi::PickUpEvent>{event(later), event(earlier), event(later)};
    EXPECT_EQ(h.playerInfoProgressPickUpEvents(), (std::vector<int>{0, 2}));
    player.p_pickUpEvents = std::vector<PickUpApi::PickUpEvent>{event(earlier), event(later)};
    EXPECT_TRUE(h.playerInfoProgressPickUpEvents().empty()) << "the confirmed pick-up is over";
}

TEST_F(LobbyStartUpSlotsTest, TheGreySlotReachesTheRendererOnTheObject) {
    dwtest::StartInEmptyScene();
    app::RegisterGameModules({});
    pf::SceneObject* bare = pf::SceneObject::Create("NoRenderer");
    dw::LobbyHooks::Get().skinRendererGrayScale(*bare, true, 3); // nothing to grey, no fault
    pf::SceneObject* go = pf::SceneObject::Create("UIL_SkinRenderer");
    pf::CreateChild(*go, "Texture")->AddComponent<pf::ui::TextureWidget>();
    auto* renderer = go->AddComponent<SkinRenderer>();
    dw::LobbyHooks::Get().skinRendererGrayScale(*go, true, 3);
    EXPECT_TRUE(renderer->IsGrayScale());
}

TEST_F(LobbyStartUpSlotsTest, WithoutASignedInPlayerTheSkinCollectionAnswersAtOnce) {
    app::RegisterGameModules({});
    bool answered = false;
    dw::LobbyHooks::Get().skinCollectionManagerRequestSkinCollection([&] { answered = true; });
    EXPECT_TRUE(answered) << "no manager, no request: the start-up is not left waiting";
}

TEST_F(LobbyStartUpSlotsTest, EverySideWidgetSlotOfAModuleThatExistsIsFilled) {
    app::RegisterGameModules({});
    const dw::LobbyHooks& h = dw::LobbyHooks::Get();
    EXPECT_TRUE(h.lobbyQuestManagerClearFlags) << "social";
    EXPECT_TRUE(h.productManagerNewProducts && h.productManagerGetAllPromotionList &&
                h.productManagerGetNewProductHistoryList && h.productManagerGetPromotionHistoryList &&
                h.zovuzaPassManagerActiveZovuzaPass && dw::CoreHooks::Get().zuRedDotCheckerIsNeedShopPackage)
        << "shop";
    EXPECT_TRUE(h.broadcastManagerIsStreamer && h.broadcastManagerIsExistMyRoom &&
                h.broadcastManagerSavedMyRoomStartDtm && h.broadcastManagerCreateRoom)
        << "spectator";
    EXPECT_TRUE(h.tournamentManagerSummary && h.zuTournamentManagerIsFinalStage &&
                h.zuTournamentManagerSelectedLeagueBorderName)
        << "tournament";
}

// The side widgets read the managers as they are at the call, and the shop's
// package tab reaches the lobby's rule over the same product state: a
// promotion is new until the packages have been looked at.
TEST_F(LobbyStartUpSlotsTest, TheSideWidgetSlotsReadTheManagersAndThePackageDotClearsOnAVisit) {
    pf::PlayerPrefs::Reset();
    app::RegisterGameModules({});
    const dw::LobbyHooks& h = dw::LobbyHooks::Get();

    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    quests.p_WeeklyQuestClear = true;
    quests.p_TutorialQuestClear = true;
    const auto flags = h.lobbyQuestManagerClearFlags();
    EXPECT_TRUE(flags.weekly && flags.tutorial);
    EXPECT_FALSE(flags.daily || flags.dailyEvent || flags.ismPass);

    EXPECT_FALSE(h.zovuzaPassManagerActiveZovuzaPass());
    Duskwarden::Model::ZovuzaPassProgress pass;
    pass.episode = 3;
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = pass;
    ASSERT_TRUE(h.zovuzaPassManagerActiveZovuzaPass());
    EXPECT_EQ(h.zovuzaPassManagerActiveZovuzaPass()->episode, 3);

    EXPECT_FALSE(h.broadcastManagerIsStreamer());
    EXPECT_FALSE(h.broadcastManagerSavedMyRoomStartDtm()) << "no saved room";

    const auto& packageDot = dw::CoreHooks::Get().zuRedDotCheckerIsNeedShopPackage;
    EXPECT_FALSE(packageDot()) << "nothing listed";
    ZuProductManager& products = ZuProductManager::Instance();
    Duskwarden::Model::Promotion promotion("pack-x");
    promotion.beginDtm = pf::DateTime(2026, 4, 2, 10, 0, 0);
    products.userPromotions = {promotion};
    ASSERT_EQ(h.productManagerGetAllPromotionList().size(), 1u);
    EXPECT_TRUE(packageDot()) << "a promotion not seen yet";
    products.RefreshPackageHistory();
    EXPECT_FALSE(packageDot()) << "seen on the package page";
    promotion.beginDtm = pf::DateTime(2026, 4, 9, 10, 0, 0);
    products.userPromotions = {promotion};
    EXPECT_TRUE(packageDot()) << "the same product again from a later day";
    pf::PlayerPrefs::Reset();
}

} // namespace
