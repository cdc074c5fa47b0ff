// The application plays every role the lobby's start-up, home screen and
// overlay name for the modules beside it; a per-login manager that is not
// there answers at once, or answers none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Registration.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/app/CoreSupportDesk.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/player/ZuTimeCacheService.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/shop/pass/PassQuestPage.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/ZuStatisticsManager.h"
#include "lobby/LobbyBroadcasts.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyCodex.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyItemCatalogue.h"
#include "lobby/LobbyPlatformServices.h"
#include "lobby/LobbyShop.h"
#include "features/shop/pass/ShopRewardPopup.h"
#include "lobby/LobbyShopScreens.h"
#include "lobby/LobbySocial.h"
#include "lobby/LobbyStories.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/shell/ZuRedDotChecker.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "net/api/NetShopState.h"
#include "net/api/NetTournament.h"
#include "features/characters/CharactersRoles.h"
#include "lobby/LobbyHooks.h"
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

// There is no SetUp: each test calls the registration itself, so that one which needs a scene or
// cleared preferences can prepare them first. TearDown puts back the process-wide state, the API
// root, the request factory and the application, which would otherwise reach the next test.
class LobbyRolesTest : public ::testing::Test {
protected:
    void TearDown() override {
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::Application::Reset();
    }
    pf::Engine engine;
};

// Each role the lobby names, and the slots beside them, has the player of the
// module that exists.
template <class... Roles>
bool LobbyRolesPlayed() {
    // Folds the null checks with &&, so it stops at the first role without a player and returns
    // one bool for the whole list. That bool does not say which role was missing, which is why the
    // callers stream a label into the expectation.
    return ((dw::RoleOf<Roles>() != nullptr) && ...);
}

TEST_F(LobbyRolesTest, EveryStartUpRoleOfAModuleThatExistsIsPlayed) {
    app::RegisterGameModules({});
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyPlatformServices>()) << "settings";
    EXPECT_TRUE(LobbyRolesPlayed<dw::CoreSupportDesk>()) << "settings: the support desk";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyTutorial>() && dw::RoleOf<dw::BattleTutorial>()) << "tutorial";
    // The second pair of parentheses is needed: the preprocessor would otherwise split the macro's
    // argument at the comma between the two template arguments.
    EXPECT_TRUE((LobbyRolesPlayed<dw::LobbyShop, dw::NetShopState>())) << "shop";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyCharacters>()) << "characters";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbySocial>()) << "social";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyCodex>()) << "codex";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyBroadcasts>()) << "spectator";
    EXPECT_TRUE((LobbyRolesPlayed<dw::LobbyEvents, dw::NetTournament>())) << "events";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyExpedition>()) << "expedition";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyStories>()) << "story";
    EXPECT_TRUE(LobbyRolesPlayed<dw::ShopRewardPopup>()) << "the season pass's reward popup";

    // The lobby record clears the running tutorial through the tutorial's battle role.
    ZuTutorialManager::Instance().isTutorial = true;
    // The flag is raised on the manager and cleared through the role, so the check passes only if
    // the role acts on that same manager instance.
    dw::RoleOf<dw::BattleTutorial>()->ClearRunning();
    EXPECT_FALSE(ZuTutorialManager::Instance().isTutorial);
}

// Still without a player: the screens and managers no module has yet (the
// research room, the season-pass
// detail, the tournament screen, the broadcast ready rooms), which stay
// slots of dw::LobbyHooks.
TEST_F(LobbyRolesTest, EveryHomeAndOverlayRoleOfAModuleThatExistsIsPlayed) {
    app::RegisterGameModules({});
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyShop>() && LobbyRolesPlayed<dw::LobbyShopScreens>()) << "shop";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbySocial>()) << "social";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyEvents>()) << "vote and tournament";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyCharacters>()) << "characters";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyItemCatalogue>()) << "codex";
    EXPECT_NE(dw::RoleOf<dw::PassQuestPage>(), nullptr) << "the quest screen's pass page";
    // Lists the roles by name, so a lobby role that nobody plays is caught here even when none of
    // the checks above mentions it.
    const std::vector<std::string> unset = dw::UnsetRoles();
    // Only names that start with "dw::Lobby" fail. For "dw::LobbyShop" rfind gives 0 and the
    // expectation breaks; for "dw::NetTournament" it gives npos and passes, so roles outside the
    // lobby may stay unset.
    for (const std::string& name : unset)
        EXPECT_NE(name.rfind("dw::Lobby", 0), 0u) << name << " is a lobby role without a player";
}

// The character detail page is opened through the lobby's slot, and its
// mastery rows name the expedition's ranks through the expedition's role.
TEST_F(LobbyRolesTest, TheCharacterDetailSlotAndTheMasteryNamesArePlayed) {
    app::RegisterGameModules({});
    // Tests only that the slot is filled. The slot is not called, so no detail page is opened
    // here.
    EXPECT_TRUE(dw::LobbyHooks::Get().characterDetailPartNormalSelectCharacter);
    const auto* names = dw::RoleOf<dw::CharacterPvEMasteryNames>();
    // Stops the test on a null role, because the next line calls through the pointer.
    ASSERT_NE(names, nullptr);
    EXPECT_FALSE(names->RankName(Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::C).empty()) << "the expedition's names";
}

// The skills page opens the expedition's unit popup through the expedition's role.
TEST_F(LobbyRolesTest, TheExpeditionPlaysTheUnitPopupOfTheSkillsPage) {
    app::RegisterGameModules({});
    EXPECT_NE(dw::RoleOf<dw::CharacterPvEUnitPopup>(), nullptr);
}

TEST_F(LobbyRolesTest, TheHomeRolesReachTheirManagers) {
    app::RegisterGameModules({});

    // Both times are set to now, so the 60-minute checks below can hold only if the clears have
    // really reset them. Without these two lines the checks could pass on entries that were never
    // set.
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::STATISTICS_PLAY_COUNT);
    ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL);
    dw::RoleOf<dw::LobbySocial>()->ClearStatisticsRequestTimeTable();
    EXPECT_TRUE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::STATISTICS_PLAY_COUNT, 60));
    // The expedition's ranking time is checked only after this call. The social role clears the
    // play count, and the check in between covers that one alone.
    dw::RoleOf<dw::LobbyExpedition>()->ClearStatisticsRequestTimeTable();
    EXPECT_TRUE(ZuTimeCacheService::Instance().IsSpanOverMinutes(ZuE_TimeCacheType::PVE_STATISTICS_RANKING_CALL, 60))
        << "both throttles";

    dw::LobbyCharacters& characters = *dw::RoleOf<dw::LobbyCharacters>();
    // Both answers are tested as empty results, not as errors: asking before a login has to be
    // harmless for the home screen.
    EXPECT_FALSE(characters.TryGetCharacterSignature(301)) << "no login, no signature";
    EXPECT_FALSE(characters.GetSkinCollectionReward()) << "no login, no collection";
}

// The home screen's character view greys the battle's renderer on its
// picture while the entered character is dead.
TEST_F(LobbyRolesTest, TheCharacterViewGreysTheRendererOnItsPicture) {
    // The scene has to be there before objects are created in it, and it is started ahead of the
    // registration here.
    dwtest::StartInEmptyScene();
    app::RegisterGameModules({});
    Duskwarden::Model::Character dead;
    dead.characterClass = 1;
    dead.activeCharacterSkinType = 10100;
    dead.characterStatus = Duskwarden::Model::CharacterStatus::DEAD;
    dead.deadTime = pf::DateTime::Now();
    // The view is given no character directly. It takes the entered one from the player info, so
    // the dead record has to be stored before UpdateEnterCharacter runs.
    ZuPlayerInfo::Get().p_enterCharacter = dead;
    pf::SceneObject* object = pf::SceneObject::Create("MainCharacter");
    // Builds the child objects the view works on, among them "UIL_SkinRenderer". It has to run
    // before FindChild, whose result is dereferenced on the next line.
    ZuUIL_LobbyCharacter::BuildTemplate(*object);
    pf::SceneObject* picture = ZuObjectFinder::FindChild(object, "UIL_SkinRenderer");
    pf::CreateChild(*picture, "Texture")->AddComponent<pf::ui::TextureWidget>();
    // The battle's renderer goes on the picture object itself, beside the texture child, before
    // the view refreshes; the refresh is what has to find it and grey it.
    auto* renderer = picture->AddComponent<SkinRenderer>();
    auto* view = object->AddComponent<ZuUIL_LobbyCharacter>();
    // Called directly with no engine step, so the grey state must be set by the time the call
    // returns.
    view->UpdateEnterCharacter();
    EXPECT_TRUE(renderer->IsGrayScale());
}

TEST_F(LobbyRolesTest, WithoutASignedInPlayerTheSkinCollectionAnswersAtOnce) {
    app::RegisterGameModules({});
    bool answered = false;
    // The callback has to run inside this call. No frame is stepped before the check, so an answer
    // put off to a later frame would fail the test.
    dw::RoleOf<dw::LobbyCharacters>()->RequestSkinCollection([&] { answered = true; });
    EXPECT_TRUE(answered) << "no manager, no request: the start-up is not left waiting";
}

TEST_F(LobbyRolesTest, ACharacterEpisodeWithoutItsScriptStillEndsSoTheDetailScreenFadesBackIn) {
    app::RegisterGameModules({});
    int ended = 0;
    // Counts the calls instead of setting a flag, so an end reported twice fails as well as one
    // never reported. It too must come before the call returns, as no frame runs in between.
    dw::RoleOf<dw::LobbyStories>()->StartCharacterDetailStory(1, 99, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
}

TEST_F(LobbyRolesTest, EverySideWidgetRoleOfAModuleThatExistsIsPlayed) {
    app::RegisterGameModules({});
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbySocial>()) << "social";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyShop>()) << "shop";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyBroadcasts>()) << "spectator";
    EXPECT_TRUE(LobbyRolesPlayed<dw::LobbyEvents>()) << "tournament";
}

// The side widgets read the managers as they are at the call, and the
// lobby's package rule reads the same product state: a promotion is new
// until the packages have been looked at.
TEST_F(LobbyRolesTest, TheSideWidgetRolesReadTheManagersAndThePackageDotClearsOnAVisit) {
    // Preferences are cleared here and again at the end, so a package visit saved by one test
    // cannot hide the dot in another.
    pf::PlayerPrefs::Reset();
    app::RegisterGameModules({});
    dw::LobbySocial& social = *dw::RoleOf<dw::LobbySocial>();
    dw::LobbyShop& shop = *dw::RoleOf<dw::LobbyShop>();
    dw::LobbyBroadcasts& broadcasts = *dw::RoleOf<dw::LobbyBroadcasts>();

    // The roles were fetched before the managers are changed. Each change must still show through
    // them, which a copy taken at registration would not do.
    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    quests.p_WeeklyQuestClear = true;
    quests.p_TutorialQuestClear = true;
    const auto flags = social.ClearFlags();
    EXPECT_TRUE(flags.weekly && flags.tutorial);
    // The three flags left alone must stay false, so a flag wired to the wrong quest group is
    // noticed.
    EXPECT_FALSE(flags.daily || flags.dailyEvent || flags.ismPass);

    EXPECT_FALSE(shop.ActiveZovuzaPass());
    Duskwarden::Model::ZovuzaPassProgress pass;
    pass.episode = 3;
    ZuZovuzaPassManager::Instance().p_activeZovuzaPass = pass;
    // An ASSERT, because the next line reads the episode through the result.
    ASSERT_TRUE(shop.ActiveZovuzaPass());
    EXPECT_EQ(shop.ActiveZovuzaPass()->episode, 3);

    EXPECT_FALSE(broadcasts.IsStreamer());
    EXPECT_FALSE(broadcasts.SavedMyRoomStartDtm()) << "no saved room";

    // A short name for the rule. Each packageDot() call evaluates it afresh, so the four checks
    // below follow the product state step by step.
    const auto packageDot = &ZuRedDotChecker::IsNeed_Shop_Package;
    EXPECT_FALSE(packageDot()) << "nothing listed";
    ZuProductManager& products = ZuProductManager::Instance();
    Duskwarden::Model::Promotion promotion("pack-x");
    // The start time matters to the rule, not just the product id. "pack-x" from 2 April shows the
    // dot, the visit clears it, and the same "pack-x" from 9 April shows it again.
    promotion.beginDtm = pf::DateTime(2026, 4, 2, 10, 0, 0);
    products.userPromotions = {promotion};
    ASSERT_EQ(shop.GetAllPromotionList().size(), 1u);
    EXPECT_TRUE(packageDot()) << "a promotion not seen yet";
    // Stands for the visit to the package page: it marks what is listed at this moment as seen. It
    // therefore has to follow the assignment of the list.
    products.RefreshPackageHistory();
    EXPECT_FALSE(packageDot()) << "seen on the package page";
    promotion.beginDtm = pf::DateTime(2026, 4, 9, 10, 0, 0);
    // The list holds its own copy of the promotion, so the new start time reaches the manager only
    // by assigning the list again.
    products.userPromotions = {promotion};
    EXPECT_TRUE(packageDot()) << "the same product again from a later day";
    pf::PlayerPrefs::Reset();
}

} // namespace
