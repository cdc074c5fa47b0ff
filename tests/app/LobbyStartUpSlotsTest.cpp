// The application fills every slot the lobby's start-up reaches in the
// modules beside it; a per-login manager that is not there answers at once.
#include <gtest/gtest.h>

#include "app/Registration.h"
#include "battle/connection/facade/IngameSocketHooks.h"
#include "lobby/LobbyHooks.h"
#include "net/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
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
    EXPECT_TRUE(h.tutorialManagerSetFinishLobbyLoad && dw::IngameSocketHooks::Get().clearTutorialRunning) << "tutorial";
    EXPECT_TRUE(h.zovuzaPassManagerRequestZovuzaPassProgress && h.zovuzaPassManagerClearCaching &&
                h.zovuzaPassManagerSetActiveZovuzaPass && h.productManagerUpdateTodayPurchaseHistory &&
                h.productManagerSetUserPromotions && h.bannerConfigLoadData &&
                dw::NetHooks::Get().updateDailyProductList)
        << "shop";
    EXPECT_TRUE(h.skinCollectionManagerRequestSkinCollection) << "characters";
    EXPECT_TRUE(h.lobbyQuestManagerUpdateQuest && h.lobbyQuestManagerResetQuestList && h.lobbyQuestManagerRefresh &&
                h.statisticsManagerClearCaching)
        << "social";
    EXPECT_TRUE(h.furnitureManagerInitThemeFurniture && h.codexManagerLoad) << "codex";
    EXPECT_TRUE(h.broadcastManagerLoadMyBroadcastRoom && h.broadcastManagerRequestBroadcastListAll) << "spectator";
    EXPECT_TRUE(h.voteManagerSetVotePhaseList && dw::NetHooks::Get().setTournamentStartDtm) << "events";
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

TEST_F(LobbyStartUpSlotsTest, WithoutASignedInPlayerTheSkinCollectionAnswersAtOnce) {
    app::RegisterGameModules({});
    bool answered = false;
    dw::LobbyHooks::Get().skinCollectionManagerRequestSkinCollection([&] { answered = true; });
    EXPECT_TRUE(answered) << "no manager, no request: the start-up is not left waiting";
}

} // namespace
