// The goods collection screen as the UI manager opens it, on the manual
// clock and without a server: the default order and the three DNA sorts
// (total orders whatever the shuffle), what the list leaves out, the tabs and
// the stored sort, and batch mode's ticks by tap, by radio box and by the
// decompose popup's count.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuGameConfig.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "features/characters/collection/ZuUIL_CollectionBatchDecompose.h"
#include "features/characters/collection/ZuUIL_Collection_Info.h"
#include "ui/studio/ZuUIComboBox.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Filter = ZuE_FilteringSortType;
using Tab = ZuE_TabSortType;
using Type = ZuScript::GameDB::ZuE_SignatureType;
using Names = std::vector<std::string>;

// The constructor takes type, sub type and amount, and num is set afterwards. Only the lantern and
// music cases pass a num, the others leave it at 0.
InvenGoods Owned(GoodsType type, const std::string& subType, int amount, std::int64_t num = 0) {
    InvenGoods goods(type, subType, amount);
    goods.num = num;
    return goods;
}
InvenGoods Dna(const std::string& subType, int amount) { return Owned(GoodsType::DNA, subType, amount); }

// Keeps the order of the input, so comparing the result with a list of names checks the sort and
// the content at once.
Names SubTypes(const std::vector<InvenGoods>& goods) {
    Names out;
    for (const InvenGoods& g : goods) out.push_back(g.subType());
    return out;
}
Names SubTypes(const std::vector<ZuUIL_Collection::InfoPtr>& entries) {
    Names out;
    for (const auto& e : entries) out.push_back(e->invenGoods->subType());
    return out;
}

// ---------------------------------------------------------------- the orders

TEST(GoodsCollectionOrder, TheDefaultOrderGoesByInventoryTypeOrderThenEachTypesOwnKey) {
    // The two boosters differ in expiry and are handed over later one first, so an order left
    // untouched would fail the case.
    InvenGoods soon = Owned(GoodsType::BOOSTER_DURATION, "GOLD_TIME", 1);
    soon.expireDtm = pf::DateTime(2027, 1, 2, 0, 0, 0);
    InvenGoods late = Owned(GoodsType::BOOSTER_DURATION, "EXP_TIME", 1);
    late.expireDtm = pf::DateTime(2027, 3, 1, 0, 0, 0);
    struct Case {
        const char* what;
        std::vector<InvenGoods> goods;
        Names expected;
    };
    // Each case is given in an order other than the expected one. The amounts are picked to show
    // which key decides: B3 has the larger stack, 5 against 1, and still comes before B9 because
    // music goes by number. Boosters go by amount, smallest first. In the DNA case Zividu precedes
    // Zahir, which is class order and not the alphabet, and "Nobody" and "Plain", which name no
    // known class, keep the order they came in.
    const std::vector<Case> cases = {
        {"types by the inventory order; an unlisted type first",
         {Owned(GoodsType::EMOTICON, "E", 1), Dna("DNA_SAMPLE", 1), Owned(GoodsType::MEMBERSHIP, "M", 1),
          Owned(GoodsType::RIZERAD_DECO, "R", 1)},
         {"R", "M", "DNA_SAMPLE", "E"}},
        {"period goods by expiry, earliest first", {late, soon}, {"GOLD_TIME", "EXP_TIME"}},
        {"lanterns and music by number",
         {Owned(GoodsType::BGM, "B9", 1, 9), Owned(GoodsType::BGM, "B3", 5, 3), Owned(GoodsType::LANTERN, "L7", 1, 7),
          Owned(GoodsType::LANTERN, "L2", 1, 2)},
         {"B3", "B9", "L2", "L7"}},
        {"other types by amount", {Owned(GoodsType::BOOSTER, "X", 5), Owned(GoodsType::BOOSTER, "Y", 2)}, {"Y", "X"}},
        {"DNA: the sample, then class, then type; unnamed DNA last in its order",
         {Dna("Nobody-A_GROWTH", 1), Dna("Zahir-A_GROWTH", 1), Dna("Zividu-B_GROWTH", 1), Dna("Plain", 1),
          Dna("Zividu-A_GROWTH", 1), Dna("DNA_SAMPLE", 1)},
         {"DNA_SAMPLE", "Zividu-A_GROWTH", "Zividu-B_GROWTH", "Zahir-A_GROWTH", "Nobody-A_GROWTH", "Plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SortDefault works in place, so it gets a copy and the case stays const.
        std::vector<InvenGoods> goods = c.goods;
        ZuUIL_Collection::SortDefault(goods);
        EXPECT_EQ(SubTypes(goods), c.expected);
    }
}

TEST(GoodsCollectionOrder, EachDnaSortIsTheSameOrderWhateverTheShuffleBeforeIt) {
    // The amounts are chosen to catch a sort that looks at the stack alone. The sample has 40, and
    // "Unknown" has 9, more than any character DNA, yet it must come last in all three sorts.
    const std::vector<InvenGoods> owned = {Dna("Zividu-B_GROWTH", 3), Dna("Zahir-A_GROWTH", 7),
                                           Dna("Unknown", 9),         Dna("Zividu-A_GROWTH", 3),
                                           Dna("Rurad-D_GROWTH", 1),  Dna("DNA_SAMPLE", 40)};
    struct Case {
        Filter filter;
        Names expected;
    };
    // By amount the character DNA runs 7, 3, 3, 1, and the two stacks of 3 are both Zividu's, so
    // the type puts A before B. By type the two A entries come first, ordered by class, then B,
    // then D. The sample leads in each sort.
    const std::vector<Case> cases = {
        {Filter::TESTER,
         {"DNA_SAMPLE", "Zividu-A_GROWTH", "Zividu-B_GROWTH", "Rurad-D_GROWTH", "Zahir-A_GROWTH", "Unknown"}},
        {Filter::DNA_TYPE,
         {"DNA_SAMPLE", "Zividu-A_GROWTH", "Zahir-A_GROWTH", "Zividu-B_GROWTH", "Rurad-D_GROWTH", "Unknown"}},
        // Equal stacks of 3 fall back to class, then type.
        {Filter::AMOUNT,
         {"DNA_SAMPLE", "Zahir-A_GROWTH", "Zividu-A_GROWTH", "Zividu-B_GROWTH", "Rurad-D_GROWTH", "Unknown"}},
    };
    // The seed is fixed so that a failing run can be repeated. One generator serves all the cases,
    // so the runs get different shuffles.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.filter).ToString(c.filter));
        for (int run = 0; run < 20; ++run) {
            // Entries are made anew in each run, so no order carries over from the run before. The
            // shuffle matters because a comparison that leaves a tie open would give different
            // results for different inputs.
            std::vector<ZuUIL_Collection::InfoPtr> entries;
            for (const InvenGoods& g : owned)
                entries.push_back(std::make_shared<ZuCollectionItemInfo>(std::make_shared<InvenGoods>(g)));
            std::shuffle(entries.begin(), entries.end(), random);
            ZuUIL_Collection::SortByFilter(entries, c.filter);
            // A fatal check stops at the first wrong run instead of reporting up to twenty copies
            // of the same mistake.
            ASSERT_EQ(SubTypes(entries), c.expected) << "run " << run;
        }
    }
}

TEST(GoodsCollectionOrder, EntryTextsAndSortLabels) {
    // A new entry starts unticked with its decompose count at the full owned amount, here 4.
    ZuCollectionItemInfo entry(std::make_shared<InvenGoods>(Dna("Zividu-A_GROWTH", 4)));
    EXPECT_EQ(entry.decomposeAmount, 4);
    EXPECT_FALSE(entry.isBatchCheck);
    // The field itself takes 9 without complaint. The limit is applied when the text is made,
    // which gives the smaller of 9 and 4.
    entry.decomposeAmount = 9;
    EXPECT_EQ(entry.GetBatchCount(), "4 / 4") << "never more than owned";
    entry.decomposeAmount = 1;
    EXPECT_EQ(entry.GetBatchCount(), "1 / 4");
    // An entry made without goods must still give a text, with 0 for both numbers.
    EXPECT_EQ(ZuCollectionItemInfo().GetBatchCount(), "0 / 0");
    EXPECT_EQ(ZuCollectionSortExtension::GetDefaultSortType(Tab::DNA), Filter::TESTER);
    // The batch tab has no sort of its own, so its default is NONE and not TESTER.
    EXPECT_EQ(ZuCollectionSortExtension::GetDefaultSortType(Tab::DNA_BATCH), Filter::NONE);
    EXPECT_EQ(ZuCollectionSortExtension::GetComboBoxLabel(Filter::AMOUNT), "MYBAG_ITEM_FILTER_03");
}

// ---------------------------------------------------------------- the screen

class GoodsCollectionTest : public ::testing::Test {
protected:
    // Puts the process-wide state into a known condition before each test. The order counts: the
    // UI and feature registrations come before the screens are made from the registered templates,
    // and the player exists before its inventory is filled in.
    void SetUp() override {
        pf::SetLogEcho(false);
        // With the manual clock, time moves only when a test calls engine.Step, so the results
        // don't depend on how fast the machine is.
        pf::Time::UseManualClock();
        pf::PlayerPrefs::Reset();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Start", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        RegisterUi();
        RegisterFeaturesCharacters();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        // The recording box stands in for the global message box. A test reads box->shown to learn
        // whether the screen asked anything.
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // Only the two button texts are supplied. Any other key shows as itself, which is why a
        // test expects "MYBAG_EMPTY_08" on a label.
        LocalizationDB::localData.clear();
        LocalizationDB::localData["닫기"] = "Close";
        LocalizationDB::localData["MYBAG_ITEM_BTN_01"] = "Manage";
        ZuPlayerInfo::Create();
        ZuPlayerInfo::Get().UpdateUserData(Duskwarden::Model::User{});
        // Guarantees an inventory manager, since Inven() dereferences it without a check.
        if (!ZuPlayerInfo::Get().p_invenManager) ZuPlayerInfo::Get().p_invenManager = std::make_shared<ZuInvenManager>();
        // One row for each character DNA in OwnDna, found by its gs name. DNA_SAMPLE has no row.
        // Att 101 appears twice, for the A type of two classes.
        GameDB::set_signature(std::make_shared<SignatureDB>(pf::FromJson<SignatureDB::Model>(R"({"signatureList": [
            {"cod": 1, "cc": 1, "att": 101, "gs": "Zividu-A_GROWTH"},
            {"cod": 2, "cc": 1, "att": 201, "gs": "Zividu-B_GROWTH"},
            {"cod": 3, "cc": 2, "att": 401, "gs": "Rurad-D_GROWTH"},
            {"cod": 4, "cc": 3, "att": 101, "gs": "Zahir-A_GROWTH"}]})")));
    }
    // The tables, texts, player and stored preferences are globals that outlive the fixture, so
    // they are taken down here and the next test in the same process starts clean.
    void TearDown() override {
        GameDB::set_signature(nullptr);
        LocalizationDB::localData.clear();
        ZuPlayerInfo::Clear();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
    }

    // Fetch it again after Own, which puts another manager in place; a reference taken earlier
    // would belong to the replaced one.
    static ZuInvenManager& Inven() { return *ZuPlayerInfo::Get().p_invenManager; }
    // Exactly these goods (Replace would add the default cosmetics).
    static void Own(const std::vector<InvenGoods>& goods) {
        // Starts from an empty manager, so nothing from an earlier call remains. Tests call Own
        // before opening the screen, so that the screen works with this manager and hears its
        // changes.
        ZuPlayerInfo::Get().p_invenManager = std::make_shared<ZuInvenManager>();
        Inven().Update(std::optional<std::vector<InvenGoods>>(goods), true);
    }
    // The DNA of most tests: a sample and character DNA of three types.
    static void OwnDna() {
        // The character DNA adds up to 5 + 2 + 4 + 1 = 12, the total the "all" box must reach. The
        // sample and the booster are there to be left out: the booster on the DNA tab, and both in
        // batch mode.
        Own({Dna("DNA_SAMPLE", 30), Dna("Zividu-A_GROWTH", 5), Dna("Zividu-B_GROWTH", 2), Dna("Rurad-D_GROWTH", 4),
             Dna("Zahir-A_GROWTH", 1), Owned(GoodsType::BOOSTER, "GOLD", 3)});
    }
    // One frame is stepped after the scene change so that the list and its items are ready when
    // the pointer is returned.
    ZuUIL_Collection* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Collection, ZuE_UI_PART::None);
        engine.Step(1.f / 60.f);
        return ZuUIManager::Instance().p_collectionUI();
    }
    // Returns the items that show something, in data order. The scroll view may also hand out
    // items with nothing bound, and the order it gives them in is not relied on.
    static std::vector<ZuUIL_CollectionItem*> Items(ZuUIL_Collection* screen) {
        auto items = screen->p_scrollView()->GetItemList<ZuUIL_CollectionItem>(true).value_or(
            std::vector<ZuUIL_CollectionItem*>{});
        // An item without bound info would be dereferenced by Item below, so it is dropped here.
        std::erase_if(items, [](ZuUIL_CollectionItem* item) { return !item->p_bindItemInfo(); });
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return items;
    }
    static ZuUIL_CollectionItem* Item(ZuUIL_Collection* screen, const std::string& subType) {
        for (ZuUIL_CollectionItem* item : Items(screen))
            if (item->p_bindItemInfo()->invenGoods->subType() == subType) return item;
        // ADD_FAILURE is used because the fatal gtest assertions need a function that returns
        // void. The test is marked as failed and the name that was missing gets printed.
        ADD_FAILURE() << "no item shows " << subType;
        return nullptr;
    }
    // Looks at the data entries and not at the check marks, so ticks of entries without an item on
    // screen count too. The names come back sorted, so expected lists must be alphabetical, with
    // "Zahir-A_GROWTH" before "Zividu-A_GROWTH".
    static Names Ticked(ZuUIL_Collection* screen) {
        Names out;
        for (const auto& entry : screen->p_infoList())
            if (entry->isBatchCheck) out.push_back(entry->invenGoods->subType());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Opens on the DNA tab and switches batch mode on with the manage button.
    ZuUIL_Collection* OpenBatch() {
        // The goods come first, then the DNA tab, since the manage button appears only on the DNA
        // tabs. The closing step lets the items for the batch list be built before a test looks
        // for them.
        OwnDna();
        ZuUIL_Collection* screen = Open();
        screen->OnClickTabButton(Tab::DNA);
        screen->OnClickManage();
        engine.Step(1.f / 60.f);
        return screen;
    }

    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(GoodsCollectionTest, RankPointBoostersShowOnlyInTheHerbivoreLeagueAndEmptyOrSkillGoodsNever) {
    struct Case {
        int league;
        bool listed;
    };
    // The two leagues sit on either side of the limit: 25 still lists rank point boosters and 26
    // no longer does.
    for (const Case c : {Case{25, true}, Case{26, false}}) {
        SCOPED_TRACE(c.league);
        Duskwarden::Model::User user;
        user.league = static_cast<Duskwarden::Model::League>(c.league);
        ZuPlayerInfo::Get().UpdateUserData(user);
        // One entry for each rule: two rank point boosters that depend on the league, a booster
        // with an amount of 0, and a skill that stays out although 3 are owned. VORNPOINT is the
        // control that must show in both leagues.
        Own({Owned(GoodsType::BOOSTER, "RANKPOINT", 1), Owned(GoodsType::BOOSTER_DURATION, "RANKPOINT", 1),
             Owned(GoodsType::BOOSTER, "GOLD", 0), Owned(GoodsType::POTENTIAL_SKILL, "SKILL_1", 3),
             Owned(GoodsType::BOOSTER, "VORNPOINT", 2)});
        ZuUIL_Collection* screen = Open();
        const Names shown = SubTypes(screen->p_shownList());
        // The first RANKPOINT is the plain booster, ahead of VORNPOINT because 1 is less than 2.
        // The second is the duration booster, whose type comes later in the inventory order.
        const Names expected = c.listed ? Names{"RANKPOINT", "VORNPOINT", "RANKPOINT"} : Names{"VORNPOINT"};
        EXPECT_EQ(shown, expected);
        // Leaving for the lobby closes the screen, so the next round opens it afresh with its own
        // league and goods.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    }
}

TEST_F(GoodsCollectionTest, OpeningShowsEveryEntryAndTheFirstOneInTheInfoView) {
    OwnDna();
    ZuUIL_Collection* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->p_selectedTabSortType(), Tab::ALL);
    // This is the default order: the booster type comes before DNA, then the sample, then DNA by
    // class and type.
    EXPECT_EQ(SubTypes(screen->p_shownList()),
              (Names{"GOLD", "DNA_SAMPLE", "Zividu-A_GROWTH", "Zividu-B_GROWTH", "Rurad-D_GROWTH", "Zahir-A_GROWTH"}));
    EXPECT_EQ(Items(screen).size(), 6u);
    EXPECT_FALSE(screen->p_filterComboBox()->gameObject()->ActiveSelf()) << "no sort outside the DNA tabs";
    EXPECT_FALSE(screen->p_manageButton()->ActiveSelf());
    ASSERT_NE(screen->p_itemInfoView(), nullptr);
    EXPECT_TRUE(screen->p_itemInfoView()->gameObject()->ActiveSelf());
    ASSERT_NE(screen->p_selectedItem(), nullptr) << "the first item was clicked";
    EXPECT_EQ(screen->p_selectedItem()->p_bindItemInfo()->invenGoods->subType(), "GOLD");

    // No emoticons are owned, so this tab is the empty case: the label takes the place of both the
    // list and the info view.
    screen->OnClickTabButton(Tab::EMOTICON);
    EXPECT_TRUE(screen->p_noDataLabel()->gameObject()->ActiveSelf());
    EXPECT_EQ(screen->p_noDataLabel()->Text(), "MYBAG_EMPTY_08");
    EXPECT_FALSE(screen->p_scrollView()->gameObject()->ActiveSelf());
    EXPECT_FALSE(screen->p_itemInfoView()->gameObject()->ActiveSelf());
}

TEST_F(GoodsCollectionTest, TheDnaTabReadsTheStoredSortAndANameThatIsNoSortGivesTheDefault) {
    struct Case {
        const char* stored; // none: nothing stored
        Filter expected;
        const char* first;  // after the sample
    };
    // The stored name must match exactly: "amount" in lower case is no sort and falls back to
    // TESTER, just as "Bogus" does. Zividu's A is first after the sample under all three sorts,
    // since it has the lowest class, the first type and the largest stack of 5, so the filter
    // value is what tells the cases apart.
    const std::vector<Case> cases = {
        {nullptr, Filter::TESTER, "Zividu-A_GROWTH"},
        {"AMOUNT", Filter::AMOUNT, "Zividu-A_GROWTH"},
        {"DNA_TYPE", Filter::DNA_TYPE, "Zividu-A_GROWTH"},
        {"amount", Filter::TESTER, "Zividu-A_GROWTH"},
        {"Bogus", Filter::TESTER, "Zividu-A_GROWTH"},
    };
    OwnDna();
    ZuUIL_Collection* screen = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Clears the sort stored by the case before, which the case with nothing stored would
        // otherwise read.
        pf::PlayerPrefs::Reset();
        if (c.stored) ZuGameConfig::Set("FilteringSortTyp", c.stored);
        // Goes by way of another tab, because a click on the tab already shown does nothing and
        // the stored sort is read on entering the DNA tab.
        screen->OnClickTabButton(Tab::ITEM);
        screen->OnClickTabButton(Tab::DNA);
        EXPECT_EQ(screen->p_selectedTabSortType(), Tab::DNA);
        EXPECT_EQ(screen->p_selectedFilterSortType(), c.expected);
        ASSERT_EQ(screen->p_shownList().size(), 5u) << "the sample and four character DNA";
        EXPECT_EQ(screen->p_shownList()[1]->invenGoods->subType(), c.first);
        EXPECT_TRUE(screen->p_filterComboBox()->gameObject()->ActiveSelf());
        EXPECT_TRUE(screen->p_manageButton()->ActiveSelf());
    }
    // DNA_TYPE puts Zahir's A before Zividu's B; a choice is stored by name.
    screen->OnChangeFiltering(static_cast<int>(Filter::DNA_TYPE));
    // The last case left the sort at TESTER, so choosing DNA_TYPE is a real change and the list
    // has to be ordered again.
    EXPECT_EQ(SubTypes(screen->p_shownList()),
              (Names{"DNA_SAMPLE", "Zividu-A_GROWTH", "Zahir-A_GROWTH", "Zividu-B_GROWTH", "Rurad-D_GROWTH"}));
    EXPECT_EQ(ZuUserConfig::Instance().GetFilteringSortTyp(), Filter::DNA_TYPE);
    // Choosing the current sort again, or passing 7 or -1, must leave the choice as it is.
    for (int ignored : {static_cast<int>(Filter::DNA_TYPE), 0 + 7, -1}) {
        screen->OnChangeFiltering(ignored);
        EXPECT_EQ(screen->p_selectedFilterSortType(), Filter::DNA_TYPE) << ignored;
    }
}

TEST_F(GoodsCollectionTest, ClickingTheShownTabChangesNothingButTheDnaTabClearsTheTicks) {
    ZuUIL_Collection* screen = OpenBatch();
    Item(screen, "Zividu-A_GROWTH")->Click();
    ASSERT_EQ(Ticked(screen), Names{"Zividu-A_GROWTH"});
    // Leaving batch mode through the DNA tab, then the same tab again.
    screen->OnClickTabButton(Tab::DNA);
    // Batch mode has its own tab value, DNA_BATCH, so this click on DNA is a change of tab and is
    // carried out.
    EXPECT_FALSE(screen->p_isBatchMode());
    EXPECT_TRUE(Ticked(screen).empty());
    // A copy of the list, not a reference to it. Its elements are shared pointers, so the
    // comparison below checks for the very same entries; a rebuilt list would differ even with
    // equal goods.
    const auto shown = screen->p_shownList();
    ZuUIL_CollectionItem* selected = screen->p_selectedItem();
    screen->OnClickTabButton(Tab::DNA);
    EXPECT_EQ(screen->p_shownList(), shown) << "not built again";
    EXPECT_EQ(screen->p_selectedItem(), selected);
}

TEST_F(GoodsCollectionTest, BatchModeListsCharacterDnaOnlyAndTicksByTap) {
    ZuUIL_Collection* screen = OpenBatch();
    ASSERT_TRUE(screen->p_isBatchMode());
    EXPECT_EQ(screen->p_selectedTabSortType(), Tab::DNA_BATCH);
    EXPECT_EQ(screen->p_manageButtonLabel()->Text(), "Close");
    const Names shown = SubTypes(screen->p_shownList());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "DNA_SAMPLE"), 0) << "no sample in batch mode";
    EXPECT_EQ(shown.size(), 4u);
    ZuUIL_CollectionBatchInfoView* view = screen->p_batchInfoView();
    EXPECT_TRUE(view->gameObject()->ActiveSelf());
    EXPECT_FALSE(screen->p_itemInfoView()->gameObject()->ActiveSelf());
    // Nothing is ticked yet, so the total is 0 and the button is gray.
    EXPECT_TRUE(view->p_decomposeButton()->IsGrayScale());

    ZuUIL_CollectionItem* item = Item(screen, "Rurad-D_GROWTH");
    item->Click();
    EXPECT_TRUE(item->p_checkMark()->ActiveSelf());
    EXPECT_EQ(item->p_batchCountLabel()->Text(), "4 / 4");
    // A tap takes the whole stack, so Rurad adds all 4. With Zividu's 2 the total becomes 6.
    EXPECT_EQ(view->p_batchAmount(), 4);
    EXPECT_EQ(view->p_createCountLabel()->Text(), "+4");
    EXPECT_FALSE(view->p_decomposeButton()->IsGrayScale());
    Item(screen, "Zividu-B_GROWTH")->Click();
    EXPECT_EQ(view->p_batchAmount(), 6);

    const auto list = screen->GetBatchList();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(SubTypes(*list).size(), 2u);
    // The popup's count of 1 for Rurad: the copy carries it, the owned entry keeps 4.
    const InvenGoods* rurad = Inven().GetInvenGoods(GoodsType::DNA, "Rurad-D_GROWTH");
    screen->UpdateBatchInfo(rurad, 1);
    // Rurad now counts 1 instead of 4, so the total is 1 + 2 = 3.
    EXPECT_EQ(view->p_batchAmount(), 3);
    const auto narrowed = screen->GetBatchList();
    // The batch list carries the chosen count as the amount of each copy, which is what gets
    // decomposed.
    for (const InvenGoods& copy : narrowed.value_or(std::vector<InvenGoods>{}))
        if (copy.subType() == "Rurad-D_GROWTH") {
            EXPECT_EQ(copy.amount, 1);
        }
    // The entry on the screen still reports the owned 4, so narrowing the count must not write
    // through to the inventory goods.
    EXPECT_EQ(Item(screen, "Rurad-D_GROWTH")->p_bindItemInfo()->invenGoods->amount, 4);
    // A count below 1 unticks.
    screen->UpdateBatchInfo(rurad, 0);
    EXPECT_EQ(Ticked(screen), Names{"Zividu-B_GROWTH"});
    // Rurad no longer counts, which leaves the 2 of Zividu's B.
    EXPECT_EQ(view->p_batchAmount(), 2);
    // Tapping a ticked entry unticks it.
    Item(screen, "Zividu-B_GROWTH")->Click();
    EXPECT_TRUE(Ticked(screen).empty());
    EXPECT_TRUE(view->p_decomposeButton()->IsGrayScale());

    // A total of 0: the click is refused, no box asks.
    view->OnClickBatchDecompose();
    EXPECT_TRUE(box->shown.empty());
    // Outside batch mode there is no batch list.
    screen->OnClickManage();
    // Outside batch mode the result holds no value at all, so callers have to check before they
    // read it.
    EXPECT_FALSE(screen->GetBatchList().has_value());
    EXPECT_EQ(screen->p_manageButtonLabel()->Text(), "Manage");
    EXPECT_FALSE(view->gameObject()->ActiveSelf());
    EXPECT_TRUE(screen->p_itemInfoView()->gameObject()->ActiveSelf());
}

TEST_F(GoodsCollectionTest, ClosingLeavesBatchModeAndReopeningShowsTheAllTab) {
    ZuUIL_Collection* screen = OpenBatch();
    Item(screen, "Zividu-A_GROWTH")->Click();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    // No frame is stepped after the scene change, so closing must reset batch mode, tab and sort
    // at once.
    EXPECT_FALSE(screen->p_isBatchMode());
    EXPECT_EQ(screen->p_selectedTabSortType(), Tab::NONE);
    EXPECT_EQ(screen->p_selectedFilterSortType(), Filter::NONE);
    // No longer subscribed: an inventory change while closed builds nothing.
    Inven().Update(Dna("Zahir-B_GROWTH", 2), true);
    EXPECT_EQ(screen->p_selectedTabSortType(), Tab::NONE);

    // The manager hands out the same screen object again. Whatever closing failed to reset would
    // still be there.
    ASSERT_EQ(Open(), screen);
    EXPECT_EQ(screen->p_selectedTabSortType(), Tab::ALL);
    EXPECT_TRUE(Ticked(screen).empty());
    EXPECT_FALSE(screen->p_batchInfoView()->gameObject()->ActiveSelf());
    // The six goods of OwnDna plus the Zahir B added while the screen was closed. That DNA has no
    // row in the signature table and is listed all the same.
    EXPECT_EQ(screen->p_shownList().size(), 7u) << "the change made while closed shows";
}

TEST_F(GoodsCollectionTest, RadioBoxesTickByTypeAndAllTicksEveryCharacterDna) {
    ZuUIL_Collection* screen = OpenBatch();
    ZuUIL_CollectionBatchInfoView* view = screen->p_batchInfoView();
    // The box for type NONE is the one that stands for all types.
    ZuBatchRadioBox* all = view->p_radioBox(Type::NONE);
    ZuBatchRadioBox* a = view->p_radioBox(Type::A_GROWTH);
    ZuBatchRadioBox* b = view->p_radioBox(Type::B_GROWTH);
    ASSERT_TRUE(all && a && b);

    // The type decides and not the class, so the A stacks of both Zahir and Zividu are ticked.
    a->OnClickRadioBox();
    EXPECT_EQ(Ticked(screen), (Names{"Zahir-A_GROWTH", "Zividu-A_GROWTH"}));
    EXPECT_TRUE(a->IsActiveRadioBox());
    b->OnClickRadioBox();
    EXPECT_EQ(Ticked(screen), Names{"Zividu-B_GROWTH"}) << "A's entries unticked";
    EXPECT_FALSE(a->IsActiveRadioBox());
    EXPECT_TRUE(b->IsActiveRadioBox());
    EXPECT_EQ(view->p_batchAmount(), 2);
    // A click on the box that is already on switches it off and takes its ticks away.
    b->OnClickRadioBox();
    EXPECT_TRUE(Ticked(screen).empty()) << "switched off: nothing ticked";

    // The A box is switched on first so that the click on "all" has something to replace. The
    // ticks must widen from two entries to four while the A box goes off.
    a->OnClickRadioBox();
    all->OnClickRadioBox();
    EXPECT_EQ(Ticked(screen), (Names{"Rurad-D_GROWTH", "Zahir-A_GROWTH", "Zividu-A_GROWTH", "Zividu-B_GROWTH"}))
        << "every character DNA, no sample";
    EXPECT_FALSE(a->IsActiveRadioBox());
    // The four full stacks: 5 + 2 + 4 + 1 = 12.
    EXPECT_EQ(view->p_batchAmount(), 12);
    // The ticks show on the items.
    EXPECT_TRUE(Item(screen, "Zahir-A_GROWTH")->p_checkMark()->ActiveSelf());

    // An inventory change rebuilds the list unticked, batch mode stays.
    Inven().Update(Dna("Zividu-A_GROWTH", 6), true);
    EXPECT_TRUE(screen->p_isBatchMode());
    EXPECT_TRUE(Ticked(screen).empty());
    EXPECT_FALSE(Item(screen, "Zahir-A_GROWTH")->p_checkMark()->ActiveSelf());
    // The update sets the amount to 6 rather than adding to the 5 owned before, and the new entry
    // starts at the full count again.
    EXPECT_EQ(Item(screen, "Zividu-A_GROWTH")->p_bindItemInfo()->decomposeAmount, 6);
}

TEST_F(GoodsCollectionTest, TheBatchAmountAreaOpensThePopupWhoseCountNeverGoesBelowOne) {
    ZuUIL_Collection* screen = OpenBatch();
    ZuUIL_CollectionItem* item = Item(screen, "Zividu-A_GROWTH");
    item->Click();
    // In batch mode this opens the decompose popup for the entry just ticked. The end of this test
    // shows the other path of the same call.
    item->OnClickBatchInteraction();
    auto* popup = ZuUIPopupManager::Instance().p_collectionDecompose();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->p_isBatch());
    // The popup takes over the count of the entry, which after a tap is the full 5.
    EXPECT_EQ(popup->p_decomposeDnaAmount(), 5.f);
    EXPECT_EQ(popup->p_slider()->p_label()->Text(), "5 / 5");

    // The slider runs from 0 to 1 as a share of the owned amount. 0 times 5 would be 0, and the
    // batch lifts that to 1.
    popup->p_slider()->SetValue(0.f);
    EXPECT_EQ(popup->p_decomposeDnaAmount(), 1.f) << "dragged to 0, the batch keeps 1";
    popup->OnMinusStep();
    EXPECT_EQ(popup->p_decomposeDnaAmount(), 1.f);
    // Each step adds one, from 1 to 3, and the slider's label follows with "3 / 5".
    popup->OnPlusStep();
    popup->OnPlusStep();
    EXPECT_EQ(popup->p_decomposeDnaAmount(), 3.f);
    EXPECT_EQ(popup->p_slider()->p_label()->Text(), "3 / 5");
    // Five more steps from 3 would reach 8, so the upper limit is what gives 5.
    for (int i = 0; i < 5; ++i) popup->OnPlusStep();
    EXPECT_EQ(popup->p_decomposeDnaAmount(), 5.f) << "never past the owned amount";
    popup->p_slider()->SetValue(0.f);
    popup->OnClickDecompose();
    EXPECT_EQ(item->p_bindItemInfo()->decomposeAmount, 1) << "the confirm writes 1 into the entry";
    EXPECT_TRUE(item->p_bindItemInfo()->isBatchCheck);
    // This entry is the only one ticked, so the view's total drops from 5 to 1 once the popup has
    // confirmed.
    EXPECT_EQ(screen->p_batchInfoView()->p_batchAmount(), 1);

    // Outside batch mode the amount area leaves for the lobby.
    screen->OnClickManage();
    // The item is looked up again because leaving batch mode brings the sample back into the list,
    // and the earlier item may now show another entry.
    Item(screen, "Zividu-A_GROWTH")->OnClickBatchInteraction();
    engine.Step(1.f / 60.f);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
}

TEST_F(GoodsCollectionTest, TheSliderFractionIsSinglePrecisionWithTheFractionDropped) {
    // A stack of 2 keeps the fractions easy to follow: a slider value of 0.5 is exactly one piece.
    Own({Dna("Zividu-B_GROWTH", 2)});
    ZuUIL_Collection* screen = Open();
    auto* popup = ZuUIPopupManager::Instance().p_collectionDecompose();
    ASSERT_NE(popup, nullptr);
    const SignatureData* row = nullptr;
    // The row is filled in by the lookup, and the fatal check ends the test before an unset row
    // could reach the popup.
    ASSERT_TRUE(GameDB::signature()->TryGetSignatureData("Zividu-B_GROWTH", row));
    // Here the popup gets its data directly instead of through an item. Info made from the goods
    // and their row is a single decompose, so the batch minimum of 1 does not apply and 0 is a
    // valid count.
    popup->SetData(std::any(std::make_shared<ZuCollectionDecomposeInfo>(
        screen->p_shownList().front()->invenGoods, row)));
    EXPECT_FALSE(popup->p_isBatch());
    EXPECT_EQ(popup->p_decomposeDnaAmount(), 0.f) << "a single decompose starts at 0";
    EXPECT_EQ(popup->p_slider()->p_label()->Text(), "0 / 2");
    struct Case {
        float value;
        float amount;
    };
    // The values are picked to tell dropping from rounding. 0.4 times 2 is 0.8 and gives 0, and
    // 0.99 times 2 is 1.98 and gives 1, where rounding would give 1 and 2. The full slider must
    // still reach 2.
    for (const Case c : {Case{0.4f, 0.f}, Case{0.5f, 1.f}, Case{0.99f, 1.f}, Case{1.f, 2.f}}) {
        popup->p_slider()->SetValue(c.value);
        EXPECT_EQ(popup->p_decomposeDnaAmount(), c.amount) << c.value;
    }
    // Sets the amount back to 0 after the last case left it at 2, so that the click is made with
    // nothing chosen.
    popup->p_slider()->SetValue(0.4f);
    popup->OnClickDecompose();
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "0 sends nothing and stays open";
}

} // namespace
