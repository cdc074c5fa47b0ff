// Reviving a dead character on the detail page, against the development
// server: the dead mark and its countdown on a hand-moved wall clock, the
// price of the revival by league and membership, the advert button from the
// user record the server answers, the confirmation popup and what a revived
// record does to the page.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ProductRecords.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/detail/recovery/ZuUIL_CharacterDetail_Recover_Ani_Popup.h"
#include "features/characters/detail/revival/ZuCharacterDetailRevival.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/kits/Ads.h"
#include "platform/kits/Kits.h"
#include "settings/AdManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::Product;
using Duskwarden::Model::User;
using pf::TimeSpan;
using Revival = ZuCharacterDetailRevival;
using Status = Revival::ZuE_RECOVER_PRODUCT_STATUS;

// The fixture's tests use this class for the page's character. Class 4, one above it, stands for a
// character without a record in the base tests and for the dead character of RevivalRequestTest.
constexpr std::int32_t kRevivalClass = 3;
// Kept different from the class number, so that a test can tell whether the active character was
// set from the record's number (703) or from its class (3).
constexpr std::int64_t kRevivalCharacterNum = 703;

// The lobby's overlay with its matchmaking control.
class RevivalLobbyGlobal : public pf::ScriptBehaviour,
                        public dw::IUIGlobal,
                        public dw::ILobbyGlobalUI,
                        public dw::IMatchingUI {
public:
    // The overlay is its own matchmaking control, so a test switches matchmaking on and off
    // through `lobby->waiting` alone.
    dw::IMatchingUI* p_matchingUI() override { return this; }
    // The argument is ignored: the answer is the flag the test has set, whichever way the page
    // asks.
    bool IsWaiting(bool) override { return waiting; }
    void CancelMatch() override {}
    bool waiting = false;
};

// Has no behaviour of its own. It gives TapWidget a component on the page's root object, from
// which paths such as "Grid_Buttons/Button_Revival_Gold" are given.
class RevivalPageHost : public pf::ScriptBehaviour {};

// Writes straight into the shared localization table. SetUp fills it after clearing it and
// TearDown clears it again, so the texts do not reach the next test.
void RevivalText(const std::string& key, const std::string& text) { LocalizationDB::localData[key] = text; }

class CharacterRevivalTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        // The server's replies date the server's clock, which the countdown
        // follows: the hand-moved clock starts at the real time.
        wall = std::make_unique<pf::ManualWallClock>(pf::DateTime::UtcNow());
        // The base set-up runs after the wall clock has been replaced, and TearDown mirrors this
        // by dropping the clock last.
        RestSessionTest::SetUp();
        // The lobby scene, where the lobby's overlay is reached.
        pf::SetLogEcho(false);
        // Frame time is driven by hand too, separately from the wall clock: the tests pass it to
        // engine.Step, while the countdown follows `wall`.
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        SignInFreshUser();
        // The length of the server's request log at this point. Sent() starts counting here, so
        // neither other tests' requests nor this test's own sign-in are counted.
        firstRequest = Fetch(Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"))).Size();
        // The registrations come before the instantiation below, which makes the screens from the
        // templates registered so far. The confirmation popup and the recovery popup are both
        // needed later.
        RegisterUi();
        RegisterFeaturesShop();
        RegisterFeaturesCharacters(); // the recovery popup and the advert reward's player
        dwtest::InstantiateScreensFromRegisteredTemplates();
        lobby = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<RevivalLobbyGlobal>();
        // The revival code asks the registered lobby overlay whether matchmaking runs; this puts
        // the test's own overlay in that place.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, lobby);

        // Starts from an empty table, so that the labels compared below come from these short
        // texts alone.
        LocalizationDB::localData.clear();
        RevivalText("무료", "Free");
        RevivalText("무기한", "Unlimited");
        RevivalText("{0}일 {1}시간 남음", "{0}d {1}h left");
        RevivalText("{0}시간 {1}분 남음", "{0}h {1}m left");
        // The key holds a backslash followed by the letter n, two characters, and not a line
        // break. With a real line break it would be a different key and the lookup would miss this
        // text.
        RevivalText("광고를 시청합니다.\\n남은 지원 횟수 : {0}회", "Watch an advert; {0} left");
        // Takes hours and minutes, while the two texts after it take a single number: 65 minutes
        // read "recharge in 1h 5m", 59 minutes 59 seconds "recharge in 59m" and 59 seconds
        // "recharge in 59s".
        RevivalText("몇시간뒤충전", "recharge in {0}h {1}m");
        RevivalText("몇분뒤충전", "recharge in {0}m");
        RevivalText("몇초뒤충전", "recharge in {0}s");
        RevivalText("Lobby_RUI/Recovery_PopUp/Desc", "Revive now?");

        // A product table with a single entry, the revival. Its price of 1500.0 is what the gold
        // button and the confirmation show as "1500", without decimals.
        ProductDB::Model model;
        Product recover("recover_1", Duskwarden::Model::Goods(GoodsType::INSTANT, "CHARACTER_RECOVER", 1));
        recover.price = 1500.0f;
        model.products.push_back(recover);
        GameDB::set_product(std::make_shared<ProductDB>(model));

        page = pf::SceneObject::Create("Part_Normal");
        host = page->AddComponent<RevivalPageHost>();
        // The widgets and the picture are put on the page before the Revival is constructed on it.
        // The texture child likewise exists before SkinRenderer is added to the picture.
        Revival::BuildTemplate(*page);
        pf::SceneObject* picture = pf::CreateChild(*page, "UIL_NormalSkinRenderer");
        pf::CreateChild(*picture, "Texture")->AddComponent<pf::ui::TextureWidget>();
        renderer = picture->AddComponent<SkinRenderer>();
        revival = std::make_unique<Revival>(*page);
        // The first two callbacks record the class they are called with, so a test can tell a
        // revived character that needs reloading (`revived`) from a plain redraw (`refreshed`).
        // The third hands out the picture that is turned grey.
        revival->SetPageCallbacks({[this](std::int32_t c) { revived.push_back(c); },
                                   [this](std::int32_t c) { refreshed.push_back(c); },
                                   [this] { return renderer; }});
    }
    void TearDown() override {
        // Goes first, while the page's objects still exist. The callbacks also capture the
        // fixture, and the vectors they write to are declared after `revival`, so they would be
        // destroyed before it if it were left to the fixture's destructor.
        revival.reset();
        LocalizationDB::localData.clear();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
        RestSessionTest::TearDown();
        // Dropped after the base tear-down, so that everything before it still runs on the
        // hand-moved clock.
        wall.reset();
    }

    // The player's record of the class: held so, dead since `sinceDeath`
    // (none: alive).
    Character& Record(CharacterPurchaseType held, std::optional<TimeSpan> sinceDeath) {
        // Replaces the player's whole list with this one record. The returned reference points
        // into that list, so it is no longer valid after the next call.
        Character c;
        c.characterNum = kRevivalCharacterNum;
        c.characterClass = kRevivalClass;
        c.characterPurchaseType = held;
        c.characterStatus = sinceDeath ? CharacterStatus::DEAD : CharacterStatus::NORMAL;
        // A character revives 60 minutes after this time: dead since 59 min 58 s leaves "00:00:02"
        // on the mark. For a living character the value is simply now.
        c.deadTime = pf::DateTime::Now() - sinceDeath.value_or(TimeSpan{});
        ZuPlayerInfo::Get().p_characters = std::vector<Character>{c};
        return ZuPlayerInfo::Get().p_characters->front();
    }
    // What the server answers in the user record from now on (the short keys).
    void ServerUser(const std::string& fields) {
        // Changes the server's copy alone. The player's own record follows with the next user
        // refresh, which is why tests that need the league at once also set it on p_user(). The
        // tests read "rvn" back as adViewCount, "mrn" as maxAdViewCount and "let" as the time of
        // the last advert revival.
        pf::JsonValue body = pf::JsonValue::Object();
        body.Set("userNum", pf::JsonValue(userNum));
        body.Set("fields", pf::JsonValue::Parse(fields));
        Post("/_dev/users/fields", std::move(body));
    }
    void Member(bool revive) {
        // The list replaces the inventory as a whole, so `false` hands over an empty one and takes
        // away a membership given by an earlier case.
        std::vector<InvenGoods> goods;
        if (revive) goods.emplace_back(GoodsType::MEMBERSHIP, "REVIVE", 1);
        ZuPlayerInfo::Get().p_invenManager->Replace(goods);
    }
    // Shows the record and waits for the advert button's user refresh.
    void Show() {
        // The count is taken before the page is shown, so the wait needs a new request. The log
        // shows that a request was sent, not that its reply has been applied, hence the second
        // condition. A test must set `settled` first: without it UserSettled() stays false and the
        // wait runs out.
        const int before = Sent(SettingsPath());
        revival->ShowCharacter(kRevivalClass);
        ASSERT_TRUE(StepUntil([&] { return Sent(SettingsPath()) > before && UserSettled(); }));
    }
    // The user refresh has come back when the stored record is the server's.
    bool UserSettled() const { return settled && settled(); }
    std::string SettingsPath() const { return "/users/" + std::to_string(userNum); }

    // Steps the engine until the request is final, so frames pass on the page during each call. A
    // request that does not finish is a test failure but not an exception, and a reply without a
    // body is read as JSON null.
    pf::JsonValue Fetch(std::shared_ptr<Tolvane::Http::HttpRequest> request) {
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return pf::JsonValue::Parse(request->ResponseText().value_or("null"));
    }
    pf::JsonValue Post(const std::string& path, pf::JsonValue body) {
        return Fetch(Tolvane::Http::HttpRequestFactory::Post(server->url(path), pf::Box(std::move(body))));
    }
    // How many requests of this test went to the path (the server is shared
    // by the suite's tests).
    int Sent(const std::string& path) {
        // Reading the log is itself a request that steps frames, so a starting count has to be
        // taken before the action under test. Paths are compared in full.
        const pf::JsonValue all = Fetch(Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests")));
        int count = 0;
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }

    // Real frames for a while, to see that nothing more arrives.
    void Linger() {
        // The condition never holds, so the wait uses up its whole limit. Used before checks that
        // something did not happen, since a late request or reply would otherwise slip past them.
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.3);
    }
    // Looks at the object's own active flag, not at its parents', and counts a missing object as
    // hidden.
    bool Shown(const pf::SceneObject* object) const { return object && object->ActiveSelf(); }
    bool GoldShown() const { return Shown(revival->p_revivalGoldBtnObj()); }
    bool AdsShown() const { return Shown(revival->p_revivalAdsBtn()->gameObject()); }
    bool MarkShown() const { return Shown(revival->p_deadMark()->gameObject()); }
    std::string GoldLabel() const { return revival->p_revivalGoldBtnLabel()->Text(); }
    std::string GoldIcon() const { return revival->p_revivalGoldBtnIconSprite()->SpriteName(); }
    std::string AdsLabel() const { return revival->p_revivalAdsBtnLabel()->Text(); }
    // The page marks a disabled advert button by greying it, so the grey state is what is read
    // here.
    bool AdsEnabled() const { return !revival->p_revivalAdsBtn()->IsGrayScale(); }
    ZuUIL_Simple_Purchase_Popup* Confirmation() { return ZuUIPopupManager::Instance().p_simplePurchase(); }
    // On the popup manager's showing stack and not closing.
    bool ConfirmationShown() {
        ZuUIL_Simple_Purchase_Popup* popup = Confirmation();
        // A popup that was closed may still exist and be active while its closing animation runs,
        // so the pointer alone does not tell that a confirmation is open.
        return popup && ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Simple_Purchase_Popup>() &&
               popup->gameObject()->ActiveSelf() && !popup->p_isClosing();
    }
    // One frame after the wall clock moved on.
    void After(TimeSpan span) {
        // The wall clock jumps by the whole span while the frame lasts 1/60 s. A countdown that
        // added up frame times would not notice the jump; one that compares against the wall clock
        // ends in this single frame.
        wall->Advance(span);
        engine.Step(1.f / 60.f);
    }

    // The clock behind the countdown and the recharge times; it moves when After() advances it.
    std::unique_ptr<pf::ManualWallClock> wall;
    std::size_t firstRequest = 0;
    // The scene objects own this and the next three; the fixture keeps plain pointers and does not
    // delete them.
    RevivalLobbyGlobal* lobby = nullptr;
    pf::SceneObject* page = nullptr;
    RevivalPageHost* host = nullptr;
    SkinRenderer* renderer = nullptr;
    std::unique_ptr<Revival> revival;
    std::vector<std::int32_t> revived;
    std::vector<std::int32_t> refreshed;
    // Tells that the server's user record has arrived, by a value the test knows the local record
    // did not hold before. Set by each test that calls Show().
    std::function<bool()> settled;
};

// ---------------------------------------------------------------- the buttons by price

TEST_F(CharacterRevivalTest, ThePriceOfARevivalFollowsTheLeagueAndTheMembership) {
    struct Case {
        const char* name;
        int league;
        bool member;
        Status mode;
        const char* goldLabel;
        const char* goldIcon;
        bool ads;
    };
    // The border lies between leagues 25 and 26: up to 25 a revival is free, from 26 it costs gold
    // unless a revival membership is held. The advert is offered where gold would be charged, so
    // both free cases expect it hidden.
    const Case cases[] = {
        {"carnivorous, no membership", 26, false, Status::Revival_Gold, "1500", "Common_Icon_Gold", true},
        {"the last herbivorous league", 25, false, Status::Revival_Free, "Free", "Common_Icon_Ampoule", false},
        {"carnivorous with a revival membership", 30, true, Status::Revival_Free, "Free", "Common_Icon_Ampoule",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerUser(R"({"leg": )" + std::to_string(c.league) + R"(, "rvn": 4, "mrn": 10})");
        // Set locally as well, because the mode is worked out when the character is shown and the
        // server's league arrives later with the refresh.
        ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(c.league);
        Member(c.member);
        Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
        // 4 is the "rvn" sent above, so the condition becomes true with the reply.
        settled = [] { return ZuPlayerInfo::Get().p_user()->adViewCount == 4; };
        Show();
        EXPECT_EQ(revival->p_recoverProductStatus(), c.mode);
        EXPECT_TRUE(GoldShown());
        EXPECT_EQ(GoldLabel(), c.goldLabel);
        EXPECT_EQ(GoldIcon(), c.goldIcon);
        EXPECT_EQ(AdsShown(), c.ads);
        if (c.ads) {
            EXPECT_EQ(AdsLabel(), "4 / 10");
            EXPECT_TRUE(AdsEnabled());
        }
        // Without this the 4 from this case's reply would still be there, and the next case would
        // count as settled before its own reply had arrived.
        ZuPlayerInfo::Get().p_user()->adViewCount = 0;
    }
}

TEST_F(CharacterRevivalTest, OnlyAHeldDeadCharacterShowsTheMarkTheGreyPictureAndTheButtons) {
    struct Case {
        const char* name;
        CharacterPurchaseType held;
        bool dead;
        bool shown;
    };
    // Being held matters as much as being dead: a trial counts as held, NONE does not.
    const Case cases[] = {
        {"a dead owned character", CharacterPurchaseType::FREE, true, true},
        {"a dead trial character", CharacterPurchaseType::TRIAL, true, true},
        {"a dead character not held", CharacterPurchaseType::NONE, true, false},
        {"a living owned character", CharacterPurchaseType::PURCHASED, false, false},
    };
    ServerUser(R"({"leg": 26, "rvn": 2, "mrn": 10})");
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(26);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(c.held, c.dead ? std::optional(TimeSpan::FromMinutes(5)) : std::nullopt);
        revival->ShowCharacter(kRevivalClass);
        EXPECT_EQ(MarkShown(), c.shown);
        EXPECT_EQ(renderer->IsGrayScale(), c.shown);
        EXPECT_EQ(GoldShown(), c.shown);
        if (c.shown) {
            // The mark, the grey picture and the gold button are there at once; the advert button
            // appears after the user refresh, so it has to be waited for.
            ASSERT_TRUE(StepUntil([&] { return AdsShown(); }));
            EXPECT_EQ(AdsLabel(), "2 / 10");
            // Five minutes dead out of sixty leaves 55 minutes. The frames stepped above do not
            // change this, since the wall clock stands still.
            EXPECT_EQ(revival->p_deadMark()->p_lblTime()->Text(), "00:55:00");
        } else {
            EXPECT_FALSE(AdsShown());
        }
    }
}

TEST_F(CharacterRevivalTest, WithoutARevivalProductTheGoldButtonKeepsItsLabelAndNoConfirmationOpens) {
    // Replaces the table from SetUp with one that has no products, so no price can be found.
    GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(26);
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
    // A marker text: if the page wrote anything to the label, even an empty price, "old" would be
    // gone.
    revival->p_revivalGoldBtnLabel()->SetText("old");
    const int before = Sent(SettingsPath());
    revival->ShowCharacter(kRevivalClass);
    EXPECT_TRUE(GoldShown());
    EXPECT_EQ(GoldLabel(), "old");
    dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Gold");
    EXPECT_FALSE(ConfirmationShown());
    // Gives a wrongly sent refresh the time to reach the log before the counts are compared.
    Linger();
    EXPECT_EQ(Sent(SettingsPath()), before) << "the advert button is not refreshed either";
}

// ---------------------------------------------------------------- the advert button

TEST_F(CharacterRevivalTest, TheAdvertLabelCountsToTheUsersMaximumOrShowsTheRechargeWhenNoneIsLeft) {
    struct Case {
        const char* name;
        int left;
        int max;
        TimeSpan sinceLast;
        const char* label;
    };
    // The recharge is due two hours after the last advert revival: 5 minutes ago leaves 115
    // minutes, "1h 55m left", and 119 minutes ago leaves one. At exactly two hours nothing remains
    // and the text changes to "Unlimited". With adverts left, the time plays no part.
    const Case cases[] = {
        {"three of five left", 3, 5, TimeSpan::FromMinutes(10), "3 / 5"},
        {"a record without a maximum counts to ten", 1, 0, TimeSpan::FromMinutes(10), "1 / 10"},
        {"none left, 1 h 55 min to the recharge", 0, 5, TimeSpan::FromMinutes(5), "1h 55m left"},
        {"none left, a minute to the recharge", 0, 5, TimeSpan::FromMinutes(119), "0h 1m left"},
        {"none left, the recharge just due", 0, 5, TimeSpan::FromHours(2), "Unlimited"},
        {"none left, the recharge overdue", 0, 5, TimeSpan::FromHours(3), "Unlimited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User user;
        user.adViewCount = c.left;
        user.maxAdViewCount = c.max;
        user.LasteastReviveDate = pf::DateTime::Now() - c.sinceLast;
        EXPECT_EQ(Revival::AdsButtonText(user), c.label);
    }
    // A recharge of a day or more reads in days and hours.
    User user;
    // A last revival 25 hours ahead puts the recharge, two hours later, 27 hours away: one day and
    // three hours. The advert count keeps its default, which reads as none left.
    user.LasteastReviveDate = pf::DateTime::Now() + TimeSpan::FromHours(25);
    EXPECT_EQ(Revival::AdsButtonText(user), "1d 3h left");
}

TEST_F(CharacterRevivalTest, WithNoAdvertLeftTheButtonIsDisabledAndShowsTheRecharge) {
    // 29 min 30 s since the last advert revival: 1 h 30 min 30 s to the recharge.
    const std::int64_t lastMs =
        (pf::DateTime::UtcNow() - TimeSpan::FromMinutes(29) - TimeSpan::FromSeconds(30)).ToUnixTimeMilliseconds();
    // The server takes the time as Unix milliseconds in UTC. The extra 30 seconds keep the
    // expected "1h 30m" clear of a minute's edge, as seconds are dropped from the text.
    ServerUser(R"({"leg": 26, "rvn": 0, "mrn": 5, "let": )" + std::to_string(lastMs) + "}");
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(26);
    // Makes sure the 5 awaited below can come from the server's reply and not from the sign-in.
    ZuPlayerInfo::Get().p_user()->maxAdViewCount = 0;
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
    settled = [] { return ZuPlayerInfo::Get().p_user()->maxAdViewCount == 5; };
    Show();
    EXPECT_TRUE(AdsShown());
    EXPECT_FALSE(AdsEnabled());
    EXPECT_EQ(AdsLabel(), "1h 30m left");
}

TEST_F(CharacterRevivalTest, TheAdvertConfirmationNamesTheCountAndTheRechargeWhileBelowTheMaximum) {
    struct Case {
        const char* name;
        int left;
        TimeSpan toRecharge;
        const char* message;
    };
    // Units change at the hour and at the minute, and smaller parts are cut off, not rounded: 3599
    // s reads 59m, 60 s reads 1m, 59 s reads 59s. An overdue recharge is held at 0s. With the
    // maximum left there is nothing to recharge and the line is missing.
    const Case cases[] = {
        {"1 h 5 min to go", 3, TimeSpan::FromMinutes(65), "[FFFFFF]Watch an advert; 3 left\nrecharge in 1h 5m[-]"},
        {"exactly an hour", 3, TimeSpan::FromHours(1), "[FFFFFF]Watch an advert; 3 left\nrecharge in 1h 0m[-]"},
        {"59 min 59 s", 3, TimeSpan::FromSeconds(3599), "[FFFFFF]Watch an advert; 3 left\nrecharge in 59m[-]"},
        {"a minute", 3, TimeSpan::FromMinutes(1), "[FFFFFF]Watch an advert; 3 left\nrecharge in 1m[-]"},
        {"59 s", 3, TimeSpan::FromSeconds(59), "[FFFFFF]Watch an advert; 3 left\nrecharge in 59s[-]"},
        {"overdue", 3, TimeSpan::FromSeconds(-30), "[FFFFFF]Watch an advert; 3 left\nrecharge in 0s[-]"},
        {"the maximum left: no recharge line", 5, TimeSpan::FromMinutes(65), "[FFFFFF]Watch an advert; 5 left[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User user;
        user.adViewCount = c.left;
        user.maxAdViewCount = 5;
        // Turns the wanted remainder back into a last revival time with the two-hour recharge: 65
        // minutes to go means 55 minutes ago, and -30 seconds means 2 h 30 s ago.
        user.LasteastReviveDate = pf::DateTime::Now() - (TimeSpan::FromHours(2) - c.toRecharge);
        EXPECT_EQ(Revival::AdsConfirmMessage(user), c.message);
    }
}

// ---------------------------------------------------------------- the confirmation

TEST_F(CharacterRevivalTest, EachModeOpensItsConfirmationWithTheRevivalPicture) {
    struct Case {
        const char* name;
        int league;
        const char* button;
        std::string message;
        std::string price;
    };
    // The price decides which button confirms: "1500" shows the purchase button, while the empty
    // price of the free and advert cases hides it.
    const Case cases[] = {
        {"gold", 26, "Grid_Buttons/Button_Revival_Gold", "Revive now?", "1500"},
        {"free", 10, "Grid_Buttons/Button_Revival_Gold", "Revive now?", ""},
        {"advert", 26, "Grid_Buttons/Button_Revival_Ads", "[FFFFFF]Watch an advert; 5 left[-]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User& user = *ZuPlayerInfo::Get().p_user();
        user.league = static_cast<Duskwarden::Model::League>(c.league);
        user.adViewCount = 5;
        user.maxAdViewCount = 5;
        Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
        revival->SetDeadFlag(kRevivalClass);
        revival->SetRecoverButton(kRevivalClass);
        // The button is normally shown once the user refresh is back. This test does not wait for
        // one, so it is switched on by hand before the tap.
        revival->p_revivalAdsBtn()->gameObject()->SetActive(true);
        dwtest::TapWidget(host, c.button);
        ASSERT_TRUE(ConfirmationShown());
        const ZuUIL_Simple_Purchase_Popup::PopupData& data = Confirmation()->p_data();
        EXPECT_EQ(data.message, c.message);
        EXPECT_EQ(data.price, c.price);
        EXPECT_EQ(data.atlas, "LobbyUI_4th");
        EXPECT_EQ(data.spriteName, "Common_Icon_ArsBe");
        // Holds for the free and the advert case as well, so the purchase method does not tell the
        // modes apart; the price text does.
        EXPECT_EQ(data.purchaseMethod, Duskwarden::Model::PurchaseMethod::GOLD);
        EXPECT_EQ(Shown(Confirmation()->p_purchaseButton()), !c.price.empty());
        Confirmation()->Close();
        // One second of frames lets the popup finish closing, so the next case opens it anew and
        // does not find the old one.
        for (int frame = 0; frame < 30; ++frame) engine.Step(1.f / 30.f);
    }
}

TEST_F(CharacterRevivalTest, TheAdvertPlaysOnlyAfterItsConfirmAndNotWhileMatchmakingRuns) {
    auto ads = std::make_shared<pf::kits::ScriptedAds>();
    // A skipped advert is shown but earns no reward, so the test can look at the showing without a
    // revival following it.
    ads->showResult = pf::kits::ShowResult::Skipped;
    pf::kits::Kits::SetAdverts(ads);
    // The kit is set before the service starts, so that the service runs on the scripted adverts.
    ASSERT_TRUE(AdManager::Instance().Init()) << "the lobby's start-up starts the service";
    User& user = *ZuPlayerInfo::Get().p_user();
    user.league = static_cast<Duskwarden::Model::League>(26);
    user.adViewCount = 5;
    user.maxAdViewCount = 5;
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
    revival->SetDeadFlag(kRevivalClass);
    revival->SetRecoverButton(kRevivalClass);
    revival->p_revivalAdsBtn()->gameObject()->SetActive(true);
    // Taps the advert button, checks that this tap alone has switched the mode to the advert one,
    // then confirms and runs a second of frames so that the advert can play and the popup can
    // close.
    const auto confirm = [&] {
        dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Ads");
        ASSERT_TRUE(ConfirmationShown());
        EXPECT_EQ(revival->p_recoverProductStatus(), Status::Revival_Free_Ad);
        dwtest::TapWidget(Confirmation(), "Button_OK");
        for (int frame = 0; frame < 30; ++frame) engine.Step(1.f / 30.f);
    };
    // The advert's confirmation opens even during matchmaking and the refusal comes at its OK
    // button. The paid revival is refused earlier, at the first tap, as the next test shows.
    lobby->waiting = true;
    confirm();
    EXPECT_TRUE(ads->shown.empty()) << "refused at the confirm while matchmaking runs";
    lobby->waiting = false;
    confirm();
    // Exactly one entry: the refused confirm was not stored and played later.
    EXPECT_EQ(ads->shown, std::vector<std::string>{"rewardedVideoZone"});
    EXPECT_TRUE(revived.empty()) << "a skipped advert revives nothing";
    // The kit is shared by the whole process, so the scripted one is taken out again for the tests
    // that follow.
    pf::kits::Kits::SetAdverts(nullptr);
}

TEST_F(CharacterRevivalTest, ThePaidRevivalIsRefusedWhileMatchmakingRuns) {
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(26);
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
    revival->SetDeadFlag(kRevivalClass);
    revival->SetRecoverButton(kRevivalClass);
    lobby->waiting = true;
    // No popup opens at all here; the same tap works as soon as the flag is cleared, so the
    // refusal leaves nothing behind.
    dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Gold");
    EXPECT_FALSE(ConfirmationShown());
    lobby->waiting = false;
    dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Gold");
    EXPECT_TRUE(ConfirmationShown());
}

// ---------------------------------------------------------------- the countdown

TEST_F(CharacterRevivalTest, TheCountdownsEndRevivesTheCharacterWithOneUserRefreshAndNoRevivalRequest) {
    // Leaves two seconds on the countdown: one step with the character still dead, a second one
    // that ends it.
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(58));
    ZuPlayerInfo::Get().p_user()->activeCharacterNum = 11;
    revival->SetDeadFlag(kRevivalClass);
    ASSERT_TRUE(MarkShown());
    EXPECT_EQ(revival->p_deadMark()->p_lblTime()->Text(), "00:00:02");
    // Taken before the clock moves, as the request follows from the countdown's end.
    const int before = Sent(SettingsPath());
    After(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(ZuPlayerInfo::Get().p_characters->front().IsDead());
    After(TimeSpan::FromSeconds(1));
    // The local record is already alive in the frame where the countdown ends, without waiting for
    // the server.
    EXPECT_FALSE(ZuPlayerInfo::Get().p_characters->front().IsDead());
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(renderer->IsGrayScale());
    EXPECT_EQ(refreshed, std::vector<std::int32_t>{kRevivalClass}) << "the page is redrawn at once";
    // The second redraw comes with the reply to the user refresh, so two redraws belong to one
    // request.
    ASSERT_TRUE(StepUntil([&] { return Sent(SettingsPath()) == before + 1 && refreshed.size() == 2; }));
    Linger();
    EXPECT_EQ(Sent(SettingsPath()), before + 1);
    EXPECT_EQ(Sent("/characters/recover/" + std::to_string(kRevivalClass)), 0);
    // The `revived` callback belongs to a revived record from the server; the countdown's end goes
    // through `refreshed` alone.
    EXPECT_TRUE(revived.empty());
}

TEST_F(CharacterRevivalTest, TheCountdownsEndEntersNoCharacterThatWasNotEntered) {
    struct Case {
        const char* name;
        bool entered;
        std::int64_t activeAfter;
    };
    // The active number changes when the revived character is the entered one, and stays at 11
    // when another is.
    const Case cases[] = {
        {"another character is entered", false, 11},
        {"this character is entered", true, kRevivalCharacterNum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& record = Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59));
        Character other;
        other.characterNum = 11;
        other.characterClass = 1;
        ZuPlayerInfo::Get().p_enterCharacter = c.entered ? record : other;
        // For the entered case the number starts one too low (702), so finding 703 afterwards
        // proves that the countdown's end wrote it.
        ZuPlayerInfo::Get().p_user()->activeCharacterNum = c.entered ? kRevivalCharacterNum - 1 : 11;
        refreshed.clear();
        revival->SetDeadFlag(kRevivalClass);
        After(TimeSpan::FromSeconds(1));
        EXPECT_EQ(ZuPlayerInfo::Get().p_user()->activeCharacterNum, c.activeAfter);
        // The entered character must read alive as well, not just the record in the player's list.
        EXPECT_EQ(ZuPlayerInfo::Get().p_enterCharacter->IsDead(), false);
        // Waiting for the second redraw also keeps this case's reply from arriving during the next
        // one, where it would count as that case's redraw.
        ASSERT_TRUE(StepUntil([&] { return refreshed.size() == 2; })) << "the user refresh is back";
    }
}

TEST_F(CharacterRevivalTest, ARevivalTimeAlreadyPastShowsTheCharacterAliveAndOffersNoRevival) {
    // Sixty minutes exactly already counts as past, so the first value tests the border and the
    // second a time long gone.
    for (const TimeSpan sinceDeath : {TimeSpan::FromMinutes(60), TimeSpan::FromHours(3)}) {
        Record(CharacterPurchaseType::PURCHASED, sinceDeath);
        const int before = Sent(SettingsPath());
        refreshed.clear();
        revival->ShowCharacter(kRevivalClass);
        EXPECT_FALSE(ZuPlayerInfo::Get().p_characters->front().IsDead());
        EXPECT_FALSE(MarkShown());
        EXPECT_FALSE(renderer->IsGrayScale());
        EXPECT_FALSE(GoldShown());
        EXPECT_FALSE(AdsShown());
        // Here the end is found while the page is being shown, so the immediate redraw of a
        // running countdown is left out and one redraw follows with the reply.
        EXPECT_TRUE(refreshed.empty()) << "the page is drawing already";
        ASSERT_TRUE(StepUntil([&] { return refreshed.size() == 1; })) << "redrawn once the user record is back";
        EXPECT_EQ(Sent(SettingsPath()), before + 1);
    }
}

TEST_F(CharacterRevivalTest, ARefreshForACharacterThePageHasLeftDrawsNothing) {
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59));
    revival->SetDeadFlag(kRevivalClass);
    After(TimeSpan::FromSeconds(1));
    // The redraw from the countdown's end itself. The one that would come with the user refresh is
    // still open when the page moves on.
    ASSERT_EQ(refreshed.size(), 1u);
    revival->ShowCharacter(kRevivalClass + 1); // the player moved on to a character without a record
    Linger();
    EXPECT_EQ(refreshed.size(), 1u);
}

// ---------------------------------------------------------------- a revived record

// Replies built here, handed over as the reply handler does (the requests
// themselves run against the server below).
TEST_F(CharacterRevivalTest, ARevivedRecordIsStoredThePageReloadsItAndTheAdvertButtonIsRefreshed) {
    ServerUser(R"({"leg": 26, "rvn": 2, "mrn": 10})");
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(26);
    // A copy, since the list's own record is about to change through the reply.
    Character dead = Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
    revival->ShowCharacter(kRevivalClass);
    ASSERT_TRUE(StepUntil([&] { return AdsShown(); }));
    const int before = Sent(SettingsPath());
    // The reply differs from the stored record in its status alone, as a server's answer to a
    // revival would.
    Character alive = dead;
    alive.characterStatus = CharacterStatus::NORMAL;
    revival->SuccessRecoverCharacter(alive);
    EXPECT_FALSE(ZuPlayerInfo::Get().p_characters->front().IsDead());
    EXPECT_EQ(revived, std::vector<std::int32_t>{kRevivalClass});
    EXPECT_FALSE(AdsShown());
    ASSERT_TRUE(StepUntil([&] { return Sent(SettingsPath()) == before + 1; }));
    // The user refresh answers with two adverts left, which would show the button for a dead
    // character; waiting lets that reply be applied before the check.
    Linger();
    EXPECT_FALSE(AdsShown()) << "the advert button stays hidden for a living character";
}

TEST_F(CharacterRevivalTest, ARevivedRecordOfAnotherCharacterIsDropped) {
    Record(CharacterPurchaseType::PURCHASED, TimeSpan::FromMinutes(10));
    revival->SetDeadFlag(kRevivalClass);
    Character other;
    // A class the player's list does not hold. The record must be neither added to the list nor
    // used to revive the one shown.
    other.characterClass = kRevivalClass + 1;
    other.characterStatus = CharacterStatus::NORMAL;
    revival->SuccessRecoverCharacter(other);
    EXPECT_EQ(ZuPlayerInfo::Get().p_characters->size(), 1u);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_characters->front().IsDead());
    EXPECT_TRUE(revived.empty());
}

TEST_F(CharacterRevivalTest, TheRevivalOfTheDetailPageNowAliveIsTheOneAnAdvertRewards) {
    EXPECT_EQ(Revival::Current(), revival.get());
    {
        // A second page while the first one is still alive. The latest constructed revival becomes
        // the current one.
        pf::SceneObject* second = pf::SceneObject::Create("Part_Normal");
        Revival::BuildTemplate(*second);
        Revival other(*second);
        EXPECT_EQ(Revival::Current(), &other);
    }
    // When the second is destroyed there is no current revival, although the first still exists:
    // the earlier page does not take the place back.
    EXPECT_EQ(Revival::Current(), nullptr);
}

// ---------------------------------------------------------------- the revival requests

// The server's own roster, in which class 4 (character 14) died ten minutes
// ago; the player's list holds the same record.
class RevivalRequestTest : public CharacterRevivalTest {
protected:
    // Has to match the dead character of the server's "store" roster, because the request paths
    // are built from it.
    static constexpr std::int32_t kDeadClass = 4;

    void SetUp() override {
        // The base goes first: it signs the user in, and Reset() needs the user's number and the
        // running server.
        CharacterRevivalTest::SetUp();
        Reset();
    }
    // The server's state and the player's record afresh.
    void Reset() {
        // Both sides are set together. A case that revived the character leaves it alive on server
        // and client, so a test running several cases calls this before each one.
        pf::JsonValue body = pf::JsonValue::Object();
        body.Set("userNum", pf::JsonValue(userNum));
        body.Set("roster", pf::JsonValue("store"));
        Post("/_dev/store/scenario", std::move(body));
        Character c;
        c.characterNum = 14;
        c.characterClass = kDeadClass;
        c.characterPurchaseType = CharacterPurchaseType::PURCHASED;
        c.characterStatus = CharacterStatus::DEAD;
        // 50 minutes are left on the countdown, so it does not end by itself during a request
        // test.
        c.deadTime = pf::DateTime::Now() - TimeSpan::FromMinutes(10);
        ZuPlayerInfo::Get().p_characters = std::vector<Character>{c};
    }
    std::string RecoverPath() const { return "/characters/recover/" + std::to_string(kDeadClass); }
    std::string AdvertPath() const {
        return "/users/" + std::to_string(userNum) + "/freeRevival/" + std::to_string(kDeadClass);
    }
    bool Alive() const { return !ZuPlayerInfo::Get().p_characters->front().IsDead(); }
    // Taps the revival button and the confirmation's button.
    void Confirm(const char* button) {
        dwtest::TapWidget(host, button);
        ASSERT_TRUE(ConfirmationShown());
        // A free or advert revival has no price and is confirmed with OK; one with a price uses
        // the purchase button.
        dwtest::TapWidget(Confirmation(), Confirmation()->p_data().price.empty() ? "Button_OK" : "Button_Purchase");
    }
    // Hides the base's Show() and, unlike it, waits for no user refresh. The league is set first
    // because the mode is computed from it, and the mode comes before the buttons that depend on
    // it.
    void Show(int league) {
        ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(league);
        revival->SetDeadFlag(kDeadClass);
        revival->UpdateRecoverProductStatus();
        revival->SetRecoverButton(kDeadClass);
    }
};

TEST_F(RevivalRequestTest, AGoldOrFreeRevivalIsSentOnceAfterTheConfirmAndTheRevivedRecordIsTheEnteredOnes) {
    struct Case {
        const char* name;
        int league;
    };
    for (const Case& c : {Case{"gold", 26}, Case{"free", 10}}) {
        SCOPED_TRACE(c.name);
        Reset();
        // Counted from here because the log keeps the requests of the earlier case; the check
        // below then expects exactly one more.
        const int before = Sent(RecoverPath());
        Show(c.league);
        dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Gold");
        ASSERT_TRUE(ConfirmationShown());
        Linger();
        EXPECT_EQ(Sent(RecoverPath()), before) << "nothing before the confirm";
        // The same choice as in Confirm(), taken from the league: 26 shows a price, 10 is free.
        dwtest::TapWidget(Confirmation(), c.league > 25 ? "Button_Purchase" : "Button_OK");
        ASSERT_TRUE(StepUntil([&] { return !revived.empty(); }));
        EXPECT_EQ(revived, std::vector<std::int32_t>{kDeadClass});
        EXPECT_TRUE(Alive());
        EXPECT_TRUE(ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_CharacterDetail_Recover_Ani_Popup>())
            << "the recovery animation plays";
        EXPECT_EQ(Sent(RecoverPath()), before + 1);
        EXPECT_EQ(Sent(AdvertPath()), 0);
        // The wait above ends as soon as the list is not empty, so a leftover entry would let the
        // next case pass before its own reply.
        revived.clear();
    }
}

TEST_F(RevivalRequestTest, AFinishedAdvertSendsTheAdvertRevivalEvenWhenTheModeWasComputedAgainMeanwhile) {
    auto ads = std::make_shared<pf::kits::ScriptedAds>();
    pf::kits::Kits::SetAdverts(ads);
    ASSERT_TRUE(AdManager::Instance().Init()) << "the lobby's start-up starts the service";
    ZuPlayerInfo::Get().p_user()->adViewCount = 3;
    ZuPlayerInfo::Get().p_user()->maxAdViewCount = 5;
    Show(26);
    revival->p_revivalAdsBtn()->gameObject()->SetActive(true);
    Confirm("Grid_Buttons/Button_Revival_Ads");
    // The tap set the mode to the advert one; this puts it back to gold, as the next line checks.
    // The finished advert must therefore remember what it was played for, or it would send the
    // gold request.
    revival->UpdateRecoverProductStatus(); // a page refresh during the advert
    ASSERT_EQ(revival->p_recoverProductStatus(), Status::Revival_Gold);
    ASSERT_TRUE(StepUntil([&] { return !revived.empty(); }));
    EXPECT_EQ(ads->shown, std::vector<std::string>{"rewardedVideoZone"});
    EXPECT_TRUE(Alive());
    EXPECT_EQ(Sent(AdvertPath()), 1);
    EXPECT_EQ(Sent(RecoverPath()), 0) << "no gold is taken for a watched advert";
    pf::kits::Kits::SetAdverts(nullptr);
}

TEST_F(RevivalRequestTest, ARevivalConfirmedAfterTheCountdownRevivedTheCharacterSendsNothing) {
    // One second before the countdown ends, so the confirmation can be opened while the character
    // is still dead.
    ZuPlayerInfo::Get().p_characters->front().deadTime = pf::DateTime::Now() - TimeSpan::FromMinutes(59) -
                                                         TimeSpan::FromSeconds(59);
    Show(26);
    dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Gold");
    ASSERT_TRUE(ConfirmationShown());
    // The character revives with the popup still open. The confirm that follows has to look at the
    // record again and not rely on its state at the first tap.
    After(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(Alive());
    dwtest::TapWidget(Confirmation(), "Button_Purchase");
    Linger();
    EXPECT_EQ(Sent(RecoverPath()), 0);
    EXPECT_TRUE(revived.empty());
}

TEST_F(RevivalRequestTest, ARefusedRevivalLeavesTheCharacterDeadAndThePageAsItWas) {
    // The server's roster has no record of class 5.
    Character& record = ZuPlayerInfo::Get().p_characters->front();
    // Changed on the client alone, so the page offers a revival that the server then refuses.
    record.characterClass = 5;
    ZuPlayerInfo::Get().p_user()->league = static_cast<Duskwarden::Model::League>(26);
    // The steps of Show(int) are written out, as that helper works on class 4.
    revival->SetDeadFlag(5);
    revival->UpdateRecoverProductStatus();
    revival->SetRecoverButton(5);
    dwtest::TapWidget(host, "Grid_Buttons/Button_Revival_Gold");
    dwtest::TapWidget(Confirmation(), "Button_Purchase");
    ASSERT_TRUE(StepUntil([&] { return Sent("/characters/recover/5") == 1; }));
    // The log shows the request, not the refusal; this gives the reply time to be handled before
    // the page is checked.
    Linger();
    EXPECT_TRUE(ZuPlayerInfo::Get().p_characters->front().IsDead());
    EXPECT_TRUE(revived.empty());
    EXPECT_TRUE(GoldShown());
}

} // namespace
