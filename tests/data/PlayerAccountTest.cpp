// The signed-in player's account state: the login, the user record and its
// balances (also through the reply headers), the league states, and the
// checks that run when the lobby first opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/player/PlayerCharacterManagers.h"
#include "data/player/PlayerRoomFurniture.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/NetSessionData.h"
#include "core/app/Roles.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/CoreRoleDoubles.h"

using namespace Duskwarden::Model;

namespace {

using Shown = dwtest::RecordingMessageBox::Shown;

// The fake managers stay empty because the login test only asks whether a manager pointer is set,
// never what the manager does.
struct FakeFurniture : dw::IFurnitureManager {};
struct FakeSkins : dw::ISkinCollectionManager {};
struct FakeSignatures : dw::ISignatureManager {
    void UpdateCharacterSignature(const CharacterDetailInfoResult&) override {}
};
// Every call makes a new object, so each login that asks this role is handed managers of its own.
struct FakeCharacterManagers : dw::PlayerCharacterManagers {
    std::shared_ptr<dw::ISignatureManager> MakeSignatureManager() const override {
        return std::make_shared<FakeSignatures>();
    }
    std::shared_ptr<dw::ISkinCollectionManager> MakeSkinCollectionManager() const override {
        return std::make_shared<FakeSkins>();
    }
};
struct FakeRoomFurniture : dw::PlayerRoomFurniture {
    std::shared_ptr<dw::IFurnitureManager> MakeFurnitureManager() const override {
        return std::make_shared<FakeFurniture>();
    }
};

// Sets only the number and the nickname. All other fields keep the defaults of User, so a test
// that needs a balance or a league has to set it itself.
User MakeUser(std::int64_t userNum, const std::string& nickname) {
    User user;
    user.userNum = userNum;
    user.nickname = nickname;
    return user;
}

class PlayerAccountTest : public ::testing::Test {
protected:
    // gtest builds the fixture, and with it the engine member, before it calls SetUp, so the
    // engine already exists when the scene starts.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterData();
        // The preferences outlive an engine.
        ZuUserConfig::Instance().SetDormantAccountDays(0);
    }
    // SetUp clears what earlier tests left; this clears what the test itself stored, such as the
    // 40 days of the rewards test, before another fixture in the same process can read it.
    void TearDown() override { ZuUserConfig::Instance().SetDormantAccountDays(0); }

    // Makes the recording box and hands it to the UI manager both as the global message box scene
    // and as the current message box. A test that expects messages calls this before the code it
    // checks, then reads the shown list of the returned box. The test must not delete the pointer.
    dwtest::RecordingMessageBox* InstallBox() {
        auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        return box;
    }
    // The keys of the game-text boxes; a box of given text as "text:" or
    // "custom:" and its message.
    std::vector<std::string> Keys(const dwtest::RecordingMessageBox& box) const {
        std::vector<std::string> keys;
        // Keeps the order of showing, so one comparison of the list checks both which boxes
        // appeared and in what sequence. A custom box saying "Hi" gives "custom:Hi". The
        // parentheses around the conditional are needed because + binds tighter than ?:, and
        // without them a custom box would yield the bare prefix.
        for (const Shown& s : box.shown) {
            if (s.fromGameText())
                keys.push_back(s.message);
            else
                keys.push_back((s.form() == "custom" ? "custom:" : "text:") + s.message);
        }
        return keys;
    }

    pf::Engine engine; // its static reset empties the slots and drops the player
};

// Logs in twice on the same player: first with no manager roles set, then with both fake roles in
// place. The difference between the two results shows which managers come from the roles.
TEST_F(PlayerAccountTest, TheLoginInstallsUserIdentityAndFreshManagers) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    EXPECT_EQ(&ZuPlayerInfo::Get(), &player) << "made once, on first use";
    EXPECT_FALSE(player.p_user());
    EXPECT_FALSE(player.p_invenManager);
    EXPECT_TRUE(player.isFirstLobby);
    EXPECT_EQ(player.p_invitationRegion, std::string());
    EXPECT_FALSE(player.p_needShowEventBannerPopup);

    // Without the features above, only the data model's own manager is made.
    player.IsHideLabyrinth = true; // a version-check switch, written before the login
    // Two leftover notices, so that the empty check after Initialize can pass only if the login
    // cleared the list.
    player.p_gachaNotices.resize(2);
    player.Initialize({42, AuthProvider::LINE, {}, {}, {}}, MakeUser(42, "Rook"));
    ASSERT_TRUE(player.p_user());
    EXPECT_EQ(player.p_user()->nickname, "Rook");
    ASSERT_TRUE(player.p_userIdentity());
    EXPECT_EQ(player.p_userIdentity()->authProvider, AuthProvider::LINE);
    // The role gives the provider as an int, hence the cast. This checks that the role and the
    // player's own identity agree after the login.
    EXPECT_EQ(dw::RoleOf<dw::CorePlayerData>()->SignedInAuthProvider(), static_cast<int>(AuthProvider::LINE));
    ASSERT_TRUE(player.p_invenManager);
    EXPECT_FALSE(player.p_signatureManager);
    EXPECT_FALSE(player.p_furnitureManager);
    EXPECT_TRUE(player.p_gachaNotices.empty());
    ASSERT_TRUE(player.p_needShowEventBannerPopup);
    EXPECT_TRUE(player.IsHideLabyrinth) << "other members keep their values";

    // A second login replaces every manager and the banner map.
    dw::SetRole<dw::PlayerRoomFurniture>(std::make_unique<FakeRoomFurniture>());
    dw::SetRole<dw::PlayerCharacterManagers>(std::make_unique<FakeCharacterManagers>());
    // Remembered so that the later check compares identity: a login that merely reset the old
    // manager and kept it would fail there.
    const auto firstInven = player.p_invenManager;
    (*player.p_needShowEventBannerPopup)[static_cast<ProductName>(12)] = true;
    player.Initialize({7, AuthProvider::GOOGLE, {}, {}, {}}, MakeUser(7, "Ash"));
    EXPECT_NE(player.p_invenManager, firstInven);
    EXPECT_TRUE(player.p_furnitureManager);
    EXPECT_TRUE(player.p_skinCollectinoManager);
    EXPECT_TRUE(player.p_signatureManager);
    // The entry for product 12 was written just before the second login, so an empty map means the
    // old contents did not carry over.
    EXPECT_TRUE(player.p_needShowEventBannerPopup->empty());
    EXPECT_EQ(dw::RoleOf<dw::NetSessionData>()->SignedInUserNum(), 7);
}

// Covers three ways to call UpdateUserData: with a null pointer, with no argument and with a User
// value. The first two must leave the stored user alone.
TEST_F(PlayerAccountTest, UpdateUserDataKeepsTheUserWhenGivenNone) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.Initialize({}, MakeUser(1, "Rook"));
    // Holding the pointer lets the check below ask for the very same object, not just for one with
    // equal fields.
    const std::shared_ptr<User> held = player.p_user();
    player.UpdateUserData(std::shared_ptr<User>());
    player.UpdateUserData();
    EXPECT_EQ(player.p_user(), held);

    User settings = MakeUser(1, "Rook");
    settings.bgm = true;
    player.UpdateUserData(settings);
    EXPECT_TRUE(player.p_user()->bgm);

    player.SetNewPostArrived(true);
    // The two flags differ on purpose. If they were swapped on the way, todayWin would read false
    // and todayHighRank true, and both checks below would fail.
    player.UpdateDailyMissions(true, false);
    EXPECT_TRUE(player.p_user()->newPostArrived);
    EXPECT_TRUE(player.p_user()->todayWin);
    EXPECT_FALSE(player.p_user()->todayHighRank);
}

TEST_F(PlayerAccountTest, IsEnoughCurrencyComparesTheBalanceOfTheMethod) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Even a price of 0 is refused without a user, so a caller cannot take a free item as a sign
    // that someone is logged in.
    EXPECT_FALSE(player.IsEnoughCurrency(PurchaseMethod::GOLD, 0)) << "no user, no balance";

    // Pairs each purchase method with the balance it spends. Both sides are written by name, so
    // the table does not depend on the two enumerations sharing their numbers.
    const struct {
        PurchaseMethod method;
        AssetType asset;
    } methods[] = {
        {PurchaseMethod::GOLD, AssetType::GOLD},
        {PurchaseMethod::GEM, AssetType::GEM},
        {PurchaseMethod::VORNPOINT, AssetType::VORNPOINT},
        {PurchaseMethod::CREDIT, AssetType::CREDIT},
        {PurchaseMethod::MILEAGE, AssetType::MILEAGE},
        {PurchaseMethod::EXPERIMENT_MEMORY, AssetType::EXPERIMENT_MEMORY},
        {PurchaseMethod::TOURNAMENT_POINT, AssetType::TOURNAMENT_POINT},
        {PurchaseMethod::VOTE_TICKET, AssetType::VOTE_TICKET},
        {PurchaseMethod::VOTE_STAMP, AssetType::VOTE_STAMP},
        {PurchaseMethod::LABYRINTH_POINT, AssetType::LABYRINTH_POINT},
    };
    for (const auto& row : methods) {
        SCOPED_TRACE(PfEnumTable(row.method).ToString(row.method));
        // A new user for each row holds 10 of this one asset only, so a method that looked at some
        // other balance would not find the 10.
        User user;
        user.setAssetValue(row.asset, 10);
        player.Initialize({}, user);
        EXPECT_TRUE(player.IsEnoughCurrency(row.method, 10)) << "at the balance";
        // Prices may carry fractions: with a balance of 10, a price of 9.5 is covered and 10.5 is
        // not. Cutting 10.5 down to 10 before comparing would wrongly let it through.
        EXPECT_TRUE(player.IsEnoughCurrency(row.method, 9.5));
        // A fraction past the balance is not covered, for the point
        // currencies as for gold and gems.
        EXPECT_FALSE(player.IsEnoughCurrency(row.method, 10.5));
        EXPECT_FALSE(player.IsEnoughCurrency(row.method, 11));
    }
    // Store purchases and unknown methods have no balance to check.
    User rich;
    // With every listed balance at a million and a price of 0, money cannot be the reason for a
    // refusal, so a false answer below comes from the method alone.
    for (const auto& row : methods) rich.setAssetValue(row.asset, 1000000);
    player.Initialize({}, rich);
    for (const int method : {0, 1, 5, 13})
        EXPECT_FALSE(player.IsEnoughCurrency(static_cast<PurchaseMethod>(method), 0)) << method;
}

TEST_F(PlayerAccountTest, LeagueStatesFollowTheLeagueAndThePlacementGames) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // With no user to read a league from, the player counts as herbivorous.
    EXPECT_TRUE(player.IsHerbivoreLeague()) << "before the login";
    const struct {
        int league;
        std::int32_t tenPlay;
        bool herbivore, assigning, preCarnivorous;
    } table[] = {
        {25, 0, true, false, false},  // herbivorous whatever the count
        {25, 3, true, false, true},
        {26, 0, false, true, false},  // placement games still to play
        {26, 9, false, true, true},
        {26, 10, false, false, true}, // the tenth game ends the placement
    };
    // The rows sit on both sides of two limits: league 25 against 26, and nine games against ten.
    // At 26 with 9 games the player is still assigning; with 10 that ends, while the
    // pre-carnivorous state stays. That state follows the count alone here: false at 0 and true
    // from 3 on, in either league.
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(row.league) + "/" + std::to_string(row.tenPlay));
        User user;
        user.league = static_cast<League>(row.league);
        player.Initialize({}, user);
        // Set after Initialize, so the queries see the row's count whatever the login does to this
        // field.
        player.p_carnivorousTenPlay = row.tenPlay;
        EXPECT_EQ(player.IsHerbivoreLeague(), row.herbivore);
        EXPECT_EQ(player.IsAssigningLeague(), row.assigning);
        EXPECT_EQ(player.IsPreCarnivorous(), row.preCarnivorous);
    }
}

TEST_F(PlayerAccountTest, CurrencyHeadersChangeOnlyTheirBalanceOfTheStoredUser) {
    using Tolvane::Http::HeaderTable;
    HeaderTable headers;
    // The header name ends in the name of the asset, and its value is the new balance as text, not
    // an amount to add: 1 becomes 55 further down, not 56.
    headers.Set("X-Yv-VORNPOINT", "55");
    // Before the login nothing is there to change, and nothing fails.
    CheckHeader::CheckHeaders(headers);
    // A balance header that arrives early must not bring a user into being.
    EXPECT_FALSE(dw::RoleOf<dw::NetSessionData>()->IsSignedIn());

    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    User user;
    // Gold starts at a value of its own, so the check that it is still 3 would notice a header
    // handler that resets the other balances.
    user.gold = 3;
    user.vornPoint = 1;
    player.Initialize({}, user);
    const std::shared_ptr<User> held = player.p_user();
    CheckHeader::CheckHeaders(headers);
    EXPECT_EQ(player.p_user(), held) << "changed in place: holders of the user see the new balance";
    EXPECT_EQ(held->vornPoint, 55);
    EXPECT_EQ(held->gold, 3);
    // The session role must report the same balance as the user record, since other code asks the
    // role rather than the player.
    EXPECT_EQ(dw::RoleOf<dw::NetSessionData>()->CurrencyAmount(AssetType::VORNPOINT), 55);
}

// Sets up both an expired reward and a dormant account, so that two boxes are due and their order
// can be seen.
TEST_F(PlayerAccountTest, UnclaimedRewardsAreToldBeforeTheRestOfTheChain) {
    dwtest::RecordingMessageBox* box = InstallBox();
    int finished = 0;
    // Counts how often the chain reaches its end. It has to stay 0 while the first box is still
    // unanswered.
    dwtest::CoreRoles().Tutorial().tutorialFinishLoginOpenEvent = [&] { ++finished; };
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    player.p_isExistExpiredReward = true;
    player.p_dormantAccount = true;
    player.p_dormantAccountDays = 40;

    player.CheckRewardAsset();
    // The text appears without a "text:" prefix because the box was opened from game text, with
    // this sentence as its key.
    ASSERT_EQ(Keys(*box), std::vector<std::string>{"미수령 보상을 획득했습니다."});
    EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::OK);
    EXPECT_FALSE(player.p_isExistExpiredReward) << "cleared at once";
    EXPECT_TRUE(player.isFirstLobby) << "the chain waits for the answer";
    EXPECT_EQ(finished, 0);

    // Plays the user pressing OK. The rest of the chain runs inside this call, so its results can
    // be checked right after it.
    box->shown[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The list was not cleared, so the first message is still there and the dormancy box follows
    // it.
    EXPECT_EQ(Keys(*box), (std::vector<std::string>{"미수령 보상을 획득했습니다.", "Dormancy_RP_Update_Result_Txt"}));
    EXPECT_EQ(ZuUserConfig::Instance().GetDormantAccountDays(), 40);
    EXPECT_FALSE(player.isFirstLobby);
    EXPECT_EQ(finished, 1);
}

TEST_F(PlayerAccountTest, TheDormancyBoxShowsOncePerDayCount) {
    dwtest::RecordingMessageBox* box = InstallBox();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The steps share one player and one stored day count, so their order matters: each row starts
    // from what the row before it stored. 26 is stored and silences the second 26, 29 differs and
    // warns again, 30 without the flag resets the store to 0, and 30 with the flag is then told
    // once. Moving a row changes what the next ones expect.
    const struct {
        std::int32_t days;
        bool dormant;
        const char* key; // nullptr: no box
        std::int32_t stored;
    } steps[] = {
        {25, false, nullptr, 0}, // below the warning days
        {26, false, "Dormancy_RP_Update_Warning_Txt", 26},
        {26, false, nullptr, 26}, // the same count is not told again
        {29, false, "Dormancy_RP_Update_Warning_Txt", 29},
        {30, false, nullptr, 0},  // past the warning days without the dormant flag
        {30, true, "Dormancy_RP_Update_Result_Txt", 30},
        {30, true, nullptr, 30},
        {27, false, "Dormancy_RP_Update_Warning_Txt", 27},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.days) + (step.dormant ? " dormant" : ""));
        // Empties the recorded boxes but not the stored day count, which has to carry over to the
        // next step.
        box->shown.clear();
        player.p_dormantAccountDays = step.days;
        player.p_dormantAccount = step.dormant;
        player.CheckDormancyRP();
        EXPECT_EQ(Keys(*box), step.key ? std::vector<std::string>{step.key} : std::vector<std::string>{});
        EXPECT_EQ(ZuUserConfig::Instance().GetDormantAccountDays(), step.stored);
    }
}

TEST_F(PlayerAccountTest, TheLobbyEventPopupRunsOnTheFirstVisitOnly) {
    int popups = 0, finished = 0;
    dwtest::CoreRoles().Lobby().lobbyUpdateEventPopup = [&] { ++popups; };
    dwtest::CoreRoles().Tutorial().tutorialFinishLoginOpenEvent = [&] { ++finished; };
    ZuPlayerInfo& player = ZuPlayerInfo::Get();

    // Another screen than the lobby: no popup, but the login-time events end.
    player.CheckLobbyEventPopup();
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.isFirstLobby);

    // The ASSERT on the scene guards the checks after it: if the change had not happened, a popup
    // count of 0 would only mean that the lobby was not open.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    ASSERT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    // The call outside the lobby already used up the first visit, so now neither the popup nor the
    // finish event runs, although the lobby is open.
    player.CheckRewardAsset(); // the whole chain, on a second visit
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(finished, 1);

    player.isFirstLobby = true; // as the nickname check sets it again
    // No reward or dormancy is pending here, so the chain runs to its end without a box to wait
    // for.
    player.CheckRewardAsset();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(finished, 2);
}

} // namespace
