// The character list screen as the UI manager opens it: the order of the
// cards, the tabs' weapon filter, the sales, the cards' badges and states,
// and the dead card's countdown on a hand-moved wall clock (a card's tap is
// tried with the detail page against the development server).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/ProductRecords.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/list/ZuUIL_Character.h"
#include "features/characters/list/ZuUIL_Character_Item.h"
#include "features/shop/ZuProductManager.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::NewProduct;
using Duskwarden::Model::NewProductLeagueType;
using Duskwarden::Model::NewProductType;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using pf::TimeSpan;
using ListItem = ZuUIL_Character_Item;
using ListClasses = std::vector<std::int32_t>;

// The list treats these four as three groups. FREE and PURCHASED count as owned; TRIAL is held and
// sorts before NONE, yet still takes a sale and shows no stars; NONE gets the not-held face of the
// card.
constexpr CharacterPurchaseType kNone = CharacterPurchaseType::NONE;
constexpr CharacterPurchaseType kTrial = CharacterPurchaseType::TRIAL;
constexpr CharacterPurchaseType kFree = CharacterPurchaseType::FREE;
constexpr CharacterPurchaseType kPurchased = CharacterPurchaseType::PURCHASED;

// Builds a living record whose number is 100 plus its class, so class 4 is character 104; the
// entered-mark test relies on that sum. The grade is cast from a plain int, and deadTime is left
// at its default, so a test that wants a dead character must set both the status and the time.
Character ListRecord(std::int32_t cls, CharacterPurchaseType held, int grade = 1, int rankPlays = 0) {
    Character c;
    c.characterNum = 100 + cls;
    c.characterClass = cls;
    c.characterPurchaseType = held;
    c.characterGrade = static_cast<CharacterGrade>(grade);
    c.rankPlayCount = rankPlays;
    c.characterStatus = CharacterStatus::NORMAL;
    return c;
}

// Each test fills the player's list, sales and tags first, then opens the screen and reads the
// cards back through the helpers below. The data sits in process-wide singletons, which is why
// SetUp and TearDown clear it around every test.
class CharacterListTest : public ::testing::Test {
protected:
    // The wall clock starts at the present moment and from then on moves by After, so a death time
    // computed from Now() keeps its exact distance while frames are stepped.
    CharacterListTest() : wall(pf::DateTime::UtcNow()) {}

    // The order matters: scenes and types are registered before the screens and template assets
    // are made from the registry, and the player and tables are filled before a test can open the
    // list.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterUi();
        RegisterFeaturesCharacters();
        // The lobby's home registers the countdown the cards copy.
        pf::TypeRegistry::Register<ZuUIL_DeadMark>("ZuUIL_DeadMark");
        // Works from what has been registered so far, so it has to follow the three registrations
        // above.
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // The list's card template, as the resource manager hands it out.
        dwtest::LoadTemplateAssetsFromRegistry();
        LocalizationDB::localData.clear();
        // The key is the untranslated caption of the all tab; the tab test expects to read "All"
        // from its label.
        LocalizationDB::localData["전체"] = "All";
        ZuPlayerInfo::Create();
        // Gives the player a default user record, which the entered-mark test later edits through
        // p_user().
        ZuPlayerInfo::Get().UpdateUserData(Duskwarden::Model::User{});

        // ListClasses 1 to 4: fist, blade, blunt, and 4 both bow and gun.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(R"({"characters": [
            {"cod": 1, "dcs": 100101, "cta": [{"pfa": 80}]},
            {"cod": 2, "dcs": 100201, "cta": [{"bfa": 80, "pfa": 10}]},
            {"cod": 3, "dcs": 100301, "cta": [{"lfa": 75}]},
            {"cod": 4, "dcs": 100401, "cta": [{"wfa": 70, "gfa": 70}]}]})")));
        // Every class is sold for gems and for gold.
        ProductDB::Model products;
        // Runs to 14 because the tests use classes up to 14, although the character table above
        // has rows for 1 to 4 only. The ids come out as "character_7_gem" and "character_7_gold",
        // the form that Sale and Tag refer to.
        for (int cls = 1; cls <= 14; ++cls)
            for (const auto& [method, name] : {std::pair{3, "gem"}, std::pair{2, "gold"}})
                products.products.push_back(pf::FromJson<Duskwarden::Model::Product>(
                    R"({"pid": "character_)" + std::to_string(cls) + "_" + name + R"(", "pm": )" +
                    std::to_string(method) + R"(, "pri": 500, "gs": {"c": "2-)" + std::to_string(cls) +
                    R"(", "a": 1}})"));
        GameDB::set_product(std::make_shared<ProductDB>(products));
        // The product manager outlives a single test, so sales and tags left by an earlier one
        // would change both the order and the badges here.
        ZuProductManager::Instance().promotions.clear();
        ZuProductManager::Instance().userPromotions.clear();
        ZuProductManager::Instance().newProducts.clear();
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        ZuPlayerInfo::Clear();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
    }

    // Replaces the whole list, and must run before Open for the screen to be built from it.
    void Characters(std::vector<Character> list) { ZuPlayerInfo::Get().p_characters = std::move(list); }
    // Adds a ten percent promotion for one product id. Calls add up, so a class can have a gem
    // sale and a gold sale at once.
    static void Sale(const std::string& productId) {
        Promotion p;
        p.productId = productId;
        p.discountPercent = 10;
        ZuProductManager::Instance().promotions.push_back(p);
    }
    // Marks a class through its gem product, for all leagues. Repeated calls append, which is how
    // one class comes to carry two tags.
    static void Tag(std::int32_t cls, NewProductType kind) {
        NewProduct marker;
        marker.productId = "character_" + std::to_string(cls) + "_gem";
        marker.type = kind;
        marker.leagueType = NewProductLeagueType::ALL;
        ZuProductManager::Instance().newProducts.push_back(marker);
    }

    // Opens the screen on the part as the lobby's buttons do.
    ZuUIL_Character* Open(ZuE_UI_PART part = ZuE_UI_PART::L_Character_All) {
        // The scene change is followed by one frame before the screen is fetched, so the caller
        // gets it after its first update.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character, part);
        engine.Step(1.f / 60.f);
        return ZuUIManager::Instance().p_characterrUI();
    }
    // The cards shown, by list position.
    std::vector<ListItem*> Cards(ZuUIL_Character* screen) {
        // A missing item list becomes an empty one, so a screen with nothing to show yields no
        // cards instead of an error.
        std::vector<ListItem*> shown = screen->p_scrollView()->GetItemList<ListItem>(true).value_or(std::vector<ListItem*>{});
        // Cards without data go first, because Shown and Card dereference p_data() on whatever is
        // left.
        std::erase_if(shown, [](ListItem* item) { return !item->p_data(); });
        // The scroll view's own item order is not relied on; the data index gives the position in
        // the list.
        std::sort(shown.begin(), shown.end(), [](ListItem* a, ListItem* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return shown;
    }
    ListClasses Shown(ZuUIL_Character* screen) {
        ListClasses out;
        for (ListItem* card : Cards(screen)) out.push_back(card->p_data()->character.characterClass);
        return out;
    }
    // Reads the player's own list, not the cards, so a test can tell sorting that list from merely
    // showing it in another order. The list must be set, since the optional is dereferenced
    // unchecked.
    static ListClasses Order() {
        ListClasses out;
        for (const Character& c : *ZuPlayerInfo::Get().p_characters) out.push_back(c.characterClass);
        return out;
    }
    // Gives nullptr when the class has no card under the current tab; pointers should be looked up
    // again after the list is refreshed.
    ListItem* Card(ZuUIL_Character* screen, std::int32_t cls) {
        for (ListItem* card : Cards(screen))
            if (card->p_data()->character.characterClass == cls) return card;
        return nullptr;
    }
    // Reads the child's own active flag. The name must be that of an existing child of the card,
    // as the result of Find is used directly.
    static bool Child(ListItem* card, const char* name) {
        pf::SceneObject* object = card->transform()->Find(name)->gameObject();
        return object->ActiveSelf();
    }
    // Moves the wall clock first and then runs one frame, so that the frame's updates already see
    // the later time.
    void After(TimeSpan span) {
        wall.Advance(span);
        engine.Step(1.f / 60.f);
    }

    // Declared before the engine, so it is built first and destroyed last, and the engine never
    // runs without it.
    pf::ManualWallClock wall;
    pf::Engine engine;
};

// ---------------------------------------------------------------- the order

TEST_F(CharacterListTest, TheAllTabSortsThePlayersOwnListByHoldingTagsSaleGradePlaysAndClass) {
    // The records are given in class order, which differs from the expected order, so leaving the
    // list untouched would fail.
    Characters({
        ListRecord(1, kNone),
        ListRecord(2, kTrial),
        ListRecord(3, kFree, 2, 5),
        ListRecord(4, kPurchased, 2, 9),     // more ranked plays than 3
        ListRecord(5, kPurchased, 2, 5),     // ties with 3: the lower class first
        ListRecord(6, kPurchased, 3, 0),     // a higher grade beats the plays
        ListRecord(7, kNone),                // on sale
        ListRecord(8, kNone),                // tagged easy
        ListRecord(9, kNone),                // tagged new: before easy
        ListRecord(10, kNone),               // tagged updated: after easy
        ListRecord(11, kNone, 5, 99),        // not held: grade and plays come after the tags and the sale
    });
    Sale("character_7_gem");
    Tag(8, NewProductType::EASY);
    Tag(9, NewProductType::NEW);
    Tag(10, NewProductType::UPDATED);
    ZuUIL_Character* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Held characters lead: 6 by grade 3, then 4 with nine plays, then 3 and 5 tied at five plays,
    // then the trial 2. Among the rest the tags come first (9 new, 8 easy, 10 updated), then 7 for
    // its sale, then 11, whose grade 5 beats the grade 1 of class 1.
    const ListClasses expected = {6, 4, 3, 5, 2, 9, 8, 10, 7, 11, 1};
    EXPECT_EQ(Order(), expected) << "the player's own list is sorted in place";
    EXPECT_EQ(Shown(screen), expected);
}

TEST_F(CharacterListTest, ACharacterTaggedNewAndEasySortsAsNewButShowsTheEasyBadge) {
    Characters({ListRecord(1, kNone), ListRecord(2, kNone), ListRecord(3, kNone)});
    Tag(2, NewProductType::EASY);
    Tag(3, NewProductType::EASY);
    // Added after the easy tag, so new decides the sorting even though it is not the first marker
    // found for class 3.
    Tag(3, NewProductType::NEW);
    Tag(1, NewProductType::UPDATED);
    ZuUIL_Character* screen = Open();
    // Exactly the reverse of class order, so the fallback on class number could not produce it: 3
    // is new, 2 easy, 1 updated.
    EXPECT_EQ(Shown(screen), (ListClasses{3, 2, 1}));
    struct Badge {
        std::int32_t cls;
        bool easy, update, fresh;
    };
    // Class 3 carries both tags but shows just the easy badge, so no card in this test has the new
    // one lit.
    for (const Badge& b : {Badge{3, true, false, false}, Badge{2, true, false, false}, Badge{1, false, true, false}}) {
        SCOPED_TRACE(b.cls);
        ListItem* card = Card(screen, b.cls);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Child(card, "Sprite_Easy"), b.easy);
        EXPECT_EQ(Child(card, "Sprite_Update"), b.update);
        EXPECT_EQ(Child(card, "Sprite_New"), b.fresh);
    }
}

TEST_F(CharacterListTest, OnlyCharactersNotOwnedTakeASaleAndTheGemSaleWins) {
    Characters({ListRecord(1, kNone), ListRecord(2, kTrial), ListRecord(3, kFree), ListRecord(4, kPurchased), ListRecord(5, kNone)});
    // Classes 3 and 4 get a sale as well, to show that owning the character is what keeps it out
    // of the dictionary.
    for (int cls = 1; cls <= 4; ++cls) Sale("character_" + std::to_string(cls) + "_gem");
    Sale("character_1_gold");
    Sale("character_5_gold");
    ZuUIL_Character* screen = Open();
    const auto& sales = screen->p_promotionInfoDic();
    // Six promotions leave three entries, keyed by class: 1 and 2 by gem, 5 by gold. The gold sale
    // of class 1 gives way to its gem sale, and 3 and 4 are owned.
    EXPECT_EQ(sales.size(), 3u);
    EXPECT_EQ(sales.at(1).productId, "character_1_gem");
    EXPECT_EQ(sales.at(2).productId, "character_2_gem");
    EXPECT_EQ(sales.at(5).productId, "character_5_gold") << "without a gem sale the gold one";
    // The first element is written as a pair to fix the list's type; the braces after it convert
    // to the same type.
    for (const auto& [cls, discount] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {5, true}}) {
        SCOPED_TRACE(cls);
        EXPECT_EQ(Child(Card(screen, cls), "Sprite_Discount"), discount);
    }
}

// ---------------------------------------------------------------- the tabs

TEST_F(CharacterListTest, EachWeaponTabShowsTheCharactersOfItsClassWithoutReorderingThePlayersList) {
    // Class 14 has no row in the character table: it has no weapon class.
    Characters({ListRecord(14, kPurchased), ListRecord(4, kNone), ListRecord(3, kFree), ListRecord(2, kTrial), ListRecord(1, kPurchased)});
    ZuUIL_Character* screen = Open(ZuE_UI_PART::L_Character_Bow);
    ASSERT_NE(screen, nullptr);
    // Taken once the bow tab is open and before any tab is tapped, as the order that the weapon
    // tabs must leave alone.
    const ListClasses before = Order();
    struct Case {
        ZuE_WEAPON_TYPE weapon;
        ListClasses shown;
    };
    // NONE has to stay last, because the all tab sorts the player's list in place and later cases
    // would then differ from the saved order. Its result puts the owned 1, 3 and 14 first by class
    // number, then the trial 2, then 4, which is not held. Class 14 shows up there alone, having
    // no weapon class.
    const Case cases[] = {
        {ZuE_WEAPON_TYPE::PUNCH, {1}},      // class 2's fist is too weak to count
        {ZuE_WEAPON_TYPE::BLADE, {2}},
        {ZuE_WEAPON_TYPE::BLUNT, {3}},
        {ZuE_WEAPON_TYPE::GUN, {4}},
        {ZuE_WEAPON_TYPE::BOW, {4}},
        {ZuE_WEAPON_TYPE::STAB, {}},
        {ZuE_WEAPON_TYPE::THROW, {}},
        {ZuE_WEAPON_TYPE::NONE, {1, 3, 14, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        // Calls the tab's handler directly, then steps a frame before the cards are read.
        screen->OnClick_Tab(c.weapon);
        engine.Step(1.f / 60.f);
        EXPECT_EQ(ZuUIManager::Instance().p_curUIPart(), ZuUIL_Character::TabOf(c.weapon).part);
        EXPECT_TRUE(screen->p_part(c.weapon)->gameObject()->ActiveSelf());
        EXPECT_EQ(Shown(screen), c.shown);
        if (c.weapon != ZuE_WEAPON_TYPE::NONE) {
            EXPECT_EQ(Order(), before);
        }
    }
}

TEST_F(CharacterListTest, WithoutACharacterListEveryTabIsEmpty) {
    // Empties the optional itself, which is a different state from a list with no records. Order()
    // cannot be used in this test, as it dereferences that optional.
    ZuPlayerInfo::Get().p_characters.reset();
    ZuUIL_Character* screen = Open();
    for (const auto& tab : ZuUIL_Character::Tabs()) {
        SCOPED_TRACE(tab.tabObject);
        screen->OnClick_Tab(tab.weaponType);
        engine.Step(1.f / 60.f);
        EXPECT_TRUE(Shown(screen).empty());
    }
}

TEST_F(CharacterListTest, EnteringTheScreenMarksTheTabOfThePartAndLabelsTheTabs) {
    Characters({ListRecord(1, kPurchased)});
    ZuUIL_Character* screen = Open(ZuE_UI_PART::L_Character_Gun);
    // Looks the mark up afresh on each call, through the screen pointer captured here. The last
    // check therefore counts on the same screen object still being there after the visit to the
    // lobby.
    const auto selected = [screen](const char* tab) {
        return screen->transform()->Find(std::string("Tabs/") + tab + "/Selected")->gameObject()->ActiveSelf();
    };
    EXPECT_TRUE(selected("UIL_Character_Tab_GUN"));
    EXPECT_FALSE(selected("UIL_Character_Tab_ALL"));
    EXPECT_EQ(screen->transform()->Find("Tabs/UIL_Character_Tab_ALL/Label_Selected")->gameObject()
                  ->GetComponent<pf::ui::Label>()->Text(),
              "All");
    // A part of another screen marks the all tab.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    engine.Step(1.f / 60.f);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character, ZuE_UI_PART::L_Character_Detail_Normal);
    engine.Step(1.f / 60.f);
    EXPECT_TRUE(selected("UIL_Character_Tab_ALL"));
}

// ---------------------------------------------------------------- the cards

TEST_F(CharacterListTest, ACardShowsHowTheCharacterIsHeldItsStarsAndTheEnteredMark) {
    Characters({ListRecord(1, kPurchased, 3), ListRecord(2, kTrial, 4), ListRecord(3, kNone), ListRecord(4, kFree, 5)});
    // 104 is the record of class 4, by the 100 plus class rule of ListRecord. It is set before
    // opening, so the cards are filled with the mark already known.
    ZuPlayerInfo::Get().p_user()->activeCharacterNum = 104;
    ZuUIL_Character* screen = Open();
    struct Case {
        std::int32_t cls;
        bool have, trial, notHave, stars, entered;
        int starsShown;
    };
    // The trial of class 2 has grade 4 and still expects no star row, so the stars depend on
    // owning the character and not on the grade alone. Where the row shows, its count equals the
    // grade: 3 for class 1 and 5 for class 4.
    const Case cases[] = {
        {1, true, false, false, true, false, 3},
        {2, true, true, false, false, false, 0},
        {3, false, false, true, false, false, 0},
        {4, true, false, false, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        ListItem* card = Card(screen, c.cls);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Child(card, "Have"), c.have);
        EXPECT_EQ(Child(card, "Sprite_FreeTrial"), c.trial);
        EXPECT_EQ(Child(card, "NotHave"), c.notHave);
        EXPECT_EQ(Child(card, "Grid_Star"), c.stars);
        EXPECT_EQ(Child(card, "Sprite_Selected"), c.entered);
        if (c.stars) {
            int shown = 0;
            pf::Transform* grid = card->transform()->Find("Grid_Star");
            // Each active flag adds 0 or 1, so the sum is the number of lit stars; the grid may
            // hold more children than are lit.
            for (int i = 0; i < grid->ChildCount(); ++i) shown += grid->GetChild(i)->gameObject()->ActiveSelf();
            EXPECT_EQ(shown, c.starsShown);
        }
        EXPECT_FALSE(card->p_isTextureGray());
    }
}

TEST_F(CharacterListTest, ADeadCardIsGreyWithoutStarsAndTurnsBackToColourAtTheEndOfItsCountdown) {
    Character dead = ListRecord(1, kPurchased, 3);
    dead.characterStatus = CharacterStatus::DEAD;
    // Revival comes 60 minutes after death, so a death 59 minutes and 58 seconds ago leaves the
    // two seconds that the countdown label must show.
    dead.deadTime = pf::DateTime::Now() - TimeSpan::FromMinutes(59) - TimeSpan::FromSeconds(58);
    Characters({dead});
    ZuUIL_Character* screen = Open();
    ListItem* card = Card(screen, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->p_isTextureGray());
    EXPECT_FALSE(Child(card, "Grid_Star"));
    EXPECT_TRUE(Child(card, "Sprite_DeadMark"));
    EXPECT_EQ(card->p_deadMark()->p_lblTime()->Text(), "00:00:02");
    // One second is still left, so the card must stay grey; the next step brings the countdown to
    // zero.
    After(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(card->p_isTextureGray());
    After(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(card->p_isTextureGray());
    EXPECT_FALSE(Child(card, "Sprite_DeadMark"));
    // The end of the countdown also revives the record in the player's list, not just the look of
    // the card.
    EXPECT_FALSE(ZuPlayerInfo::Get().p_characters->front().IsDead());
}

TEST_F(CharacterListTest, ADeadCardPastItsRevivalTimeStaysGreyWithoutACountdownUntilARecordSaysItLives) {
    // Class 1 died 60 minutes ago (its revival time is now), class 2 a minute
    // before that: both records are still dead, so nothing revives them
    // here; only a record that lives turns a card back.
    std::vector<Character> list;
    // Covers both sides of the limit: at 60 minutes nothing is left, at 61 the time is a minute
    // overdue. In neither case does a countdown start, so there is none to run out and revive the
    // record as in the test before.
    for (const auto& [cls, since] : {std::pair{1, TimeSpan::FromMinutes(60)}, std::pair{2, TimeSpan::FromMinutes(61)}}) {
        Character dead = ListRecord(cls, kPurchased, 3);
        dead.characterStatus = CharacterStatus::DEAD;
        dead.deadTime = pf::DateTime::Now() - since;
        list.push_back(dead);
    }
    Characters(list);
    ZuUIL_Character* screen = Open();
    // Five more seconds of wall time show that the state holds and is not just that of the first
    // frame.
    After(TimeSpan::FromSeconds(5));
    for (const std::int32_t cls : {1, 2}) {
        SCOPED_TRACE(cls);
        ListItem* card = Card(screen, cls);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->p_isTextureGray());
        EXPECT_FALSE(Child(card, "Grid_Star"));
        EXPECT_FALSE(Child(card, "Sprite_DeadMark"));
    }
    for (const Character& c : *ZuPlayerInfo::Get().p_characters) EXPECT_TRUE(c.IsDead()) << c.characterClass;

    // Changing the records alone does not refill the cards; UpdateData for the all tab hands them
    // the living records, and the frame after it lets them settle.
    for (Character& c : *ZuPlayerInfo::Get().p_characters) c.characterStatus = CharacterStatus::NORMAL;
    screen->UpdateData(ZuE_WEAPON_TYPE::NONE);
    engine.Step(1.f / 60.f);
    for (const std::int32_t cls : {1, 2}) {
        SCOPED_TRACE(cls);
        // Looked up again, since the refresh may have given the class another card object.
        ListItem* card = Card(screen, cls);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->p_isTextureGray());
        EXPECT_TRUE(Child(card, "Grid_Star"));
    }
}

TEST_F(CharacterListTest, ACardOfAnotherKindOfDataStaysEmpty) {
    Characters({ListRecord(1, kPurchased, 3)});
    ZuUIL_Character* screen = Open();
    ListItem* card = Card(screen, 1);
    ASSERT_NE(card, nullptr);
    // The card takes its data as std::any, so a string is a valid call with the wrong content. The
    // card must end up with no data and with both the held and not-held faces off, dropping what
    // it showed for class 1. The pointer was fetched beforehand because Cards() leaves out cards
    // without data.
    card->SetData(std::any(std::string("not a card")));
    EXPECT_FALSE(card->p_data().has_value());
    EXPECT_FALSE(Child(card, "Have"));
    EXPECT_FALSE(Child(card, "NotHave"));
}

} // namespace
