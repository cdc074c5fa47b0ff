// The navigator's target list in the navigator panel built on its own, on the
// navigator's tables with the picker's rows (NavigatorTargetListFixture.h),
// frame by frame on the manual clock: the dictionary's filters and pages,
// swipes, the marks, choosing a target, and the preset tab.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/battle/ConnectionRoleDoubles.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "core/app/BackKeyStatus.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "tests/battle/NavigatorTargetListFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/FadeControl.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace navtest;
using Duskwarden::Model::MapType;
using ItemType = NavigatorTargetList::ItemType;
using WeaponType = NavigatorTargetList::WeaponType;

// Plays the target list without a server: the fixture puts the sample groups into the player's
// state and builds the panel, and the tests call the list's handlers or move a finger, then read
// its public fields. Frames advance only through engine.Step, so a test must step wherever the
// list needs a frame, as when newly shown toggles start. Build replaces both the panel and the
// list pointer, and is called again after changes to the map, mode or groups. Small helpers turn
// slots, dots and marks into plain numbers to compare.
constexpr float kNavigatorTargetListFrame = 0.1f;

// A missing part counts as not shown, so a check for a hidden mark also passes for entries that
// have no such mark.
bool Shown(const pf::Ref<pf::SceneObject>& part) { return part && part->ActiveSelf(); }

class NavigatorTargetListTest : public NavigatorSession {
protected:
    // The order matters: the base creates the session, the picker's tables replace the
    // navigator's, and the panel is built last, when tables, mode and groups are in place.
    void SetUp() override {
        NavigatorSession::SetUp();
        LoadTargetListTables();
        session->game->mode = 20;
        ZuPlayerInfo::Create().p_presetGroups = SampleGroups();
        Build();
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        NavigatorSession::TearDown();
    }

    // Can be called repeatedly within a test. The old panel is destroyed and gets a frame before
    // the new one is built, and list is fetched anew, so pointers taken from the earlier panel
    // must not be used afterwards.
    void Build() {
        if (navigator) pf::Destroy(navigator->gameObject());
        engine.Step(kNavigatorTargetListFrame);
        navigator = BuildNavigator();
        ASSERT_NE(navigator, nullptr);
        list = navigator->targetSelectList.Get();
        ASSERT_NE(list, nullptr);
    }
    // Shows the list; its toggles start in the next frame.
    void Open() {
        navigator->OnOpenSelectPanel();
        engine.Step(kNavigatorTargetListFrame);
    }
    // The dictionary tab, whose filters start (and apply the one that is on)
    // once shown.
    void OpenDictionary() {
        Open();
        list->SetTypeButton("dictionary");
        engine.Step(kNavigatorTargetListFrame);
    }
    void Hide() {
        list->OnClckClose();
        engine.Step(kNavigatorTargetListFrame);
    }
    // An empty slot becomes 0 and keeps its place, so the result can be compared slot by slot.
    static std::vector<std::int32_t> Codes(const std::vector<NaviTargetItem>& entries) {
        std::vector<std::int32_t> codes;
        for (const NaviTargetItem& entry : entries) codes.push_back(entry.GetItem() ? entry.GetItem()->code : 0);
        return codes;
    }
    std::vector<std::int32_t> Page() const { return Codes(list->items); }
    int Filled() const {
        int count = 0;
        for (std::int32_t code : Page()) count += code != 0;
        return count;
    }
    int DotsShown() const {
        int count = 0;
        for (const auto& dot : list->pageIcon) count += Shown(dot);
        return count;
    }
    // The number is whatever the handler called expects: a slot or group tab counted from 0, or a
    // category counted from 1. The text matters to the tab buttons, which are chosen by name.
    static ButtonProperty Option(int number, std::string text = {}) {
        ButtonProperty button;
        button.optionNumber = number;
        button.optionText = std::move(text);
        return button;
    }
    // Searches the page on show only. Callers use the result as an index, so the item has to be on
    // that page; otherwise it is -1.
    int SlotOf(std::int32_t code) const {
        const std::vector<std::int32_t> page = Page();
        for (std::size_t i = 0; i < page.size(); ++i)
            if (page[i] == code) return static_cast<int>(i);
        return -1;
    }
    void CloseForGood(std::vector<std::int32_t> areas) {
        // Clears what an earlier case closed. The null third argument means no counts are given,
        // and that is what makes the closing final; the case where an area opens again passes a
        // map there.
        session->game->ResetFieldInformation();
        session->game->SetFieldInfo(&areas, nullptr, nullptr, 1);
    }
    // A finger moving `dx` pixels sideways over 18 frames of 1/60 s.
    void Swipe(float dx) {
        pf::Input::Driver().TouchBegin(0, pf::Vector2(400.f, 200.f));
        engine.Step(1.f / 60.f);
        // The finger moves in equal steps and ends exactly at 400 + dx. With dx = -300 it is at
        // 350 after three steps and at 100 after the last, 0.3 s after the first move.
        for (int i = 1; i <= 18; ++i) {
            pf::Input::Driver().TouchMove(0, pf::Vector2(400.f + dx * static_cast<float>(i) / 18.f, 200.f));
            engine.Step(1.f / 60.f);
        }
        pf::Input::Driver().TouchEnd(0);
        // Two more frames let the list notice the lifted finger and turn the page before the test
        // reads it.
        engine.Step(1.f / 60.f);
        engine.Step(1.f / 60.f);
    }

    // The scene owns both objects; these pointers only refer to the latest panel that Build made.
    Ingame_TreeNavigator* navigator = nullptr;
    NavigatorTargetList* list = nullptr;
};

// ---- where a finger finds the list's controls ----

// Each tab of the list shows its tabs, kinds, filters and entries (and
// whatever else it shows) where a finger at each one's place reaches that one.
TEST_F(NavigatorTargetListTest, AFingerReachesEachControlOfEitherTabAtItsPlace) {
    const pf::Camera* camera = dwtest::MakeTouchCamera();
    // Checks in two directions: the named controls must be reached at their places, and then no
    // control in the whole list may be covered, including those not named.
    const auto reached = [&](const std::vector<const char*>& paths) {
        for (const char* path : paths) {
            pf::SceneObject* control = list->transform()->Find(path)->gameObject();
            EXPECT_EQ(dwtest::FingerReaches(control, camera), control) << path;
        }
        EXPECT_EQ(dwtest::ControlsNoFingerReaches(list->gameObject(), camera), std::vector<std::string>{});
    };
    OpenDictionary();
    reached({"Tab_Dictionary", "Tab_Preset", "Dictionary/items/BigType_01", "Dictionary/items/BigType_04",
             "Dictionary/items/check_itemSubType/check_weapon/Check_Weapon_1/Collider",
             "Dictionary/items/check_itemSubType/check_weapon/Check_Weapon_12/Collider",
             "Dictionary/items/list/grid/SearchItem_01", "Dictionary/items/list/grid/SearchItem_08"});
    // The second tab gets the same check, since its controls lie in the same panel and could be
    // covered by parts left over from the dictionary.
    list->SetTypeButton("preset");
    engine.Step(kNavigatorTargetListFrame);
    reached({"Tab_Dictionary", "Tab_Preset", "Preset/tabs/Tab_0", "Preset/list/grid/SearchItem_01"});
}

// ---- the dictionary ----

TEST_F(NavigatorTargetListTest, PagesHoldEightItemsAndTheLastPageClearsTheRest) {
    Open();
    list->SetTypeButton("dictionary");
    // Pages are the items divided by eight, rounded up: 8 give one page, 9 give two and 17 give
    // three. A first code of 0 means the first entry is not compared.
    const struct {
        const char* filter;
        std::size_t items;
        int pages;
        std::int32_t first; // bullets and arrows come before the weapons
    } cases[] = {{"Check_Weapon_8", 8, 1, 0},
                 {"Check_Weapon_4", 9, 2, 0},
                 {"Check_Weapon_5", 17, 3, kPistolRounds},
                 {"Check_Weapon_2", 2, 1, kArrowBundle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // The case before ended on its last page, so the check for page 0 below also proves that a
        // new filter starts over.
        list->ToggleCheckBox(c.filter);
        ASSERT_EQ(list->targetItemList.size(), c.items);
        EXPECT_EQ(list->maxPage, c.pages);
        EXPECT_EQ(DotsShown(), c.pages);
        EXPECT_EQ(list->currentPage, 0);
        EXPECT_EQ(Filled(), std::min<int>(8, static_cast<int>(c.items)));
        if (c.first != 0) {
            EXPECT_EQ(Page()[0], c.first);
        }
        EXPECT_FALSE(Shown(list->pageLeft));
        EXPECT_EQ(Shown(list->pageRight), c.pages > 1);
        // The dot of the current page has its own sprite and is 18 wide; the others are 16 wide.
        // The later checks see this look move on to the last dot.
        EXPECT_EQ(list->pageIconSpite[0]->SpriteName(), "Ingame_Create_Search_Icon_Page_02");
        EXPECT_EQ(list->pageIconSpite[0]->Width(), 18);

        // Turning beyond the end must change nothing. With three pages the call is made four
        // times, though two already reach the last page.
        for (int turn = 0; turn <= c.pages; ++turn) list->SearchNextPage(); // one turn past the last
        EXPECT_EQ(list->currentPage, c.pages - 1);
        // What remains after the full pages: 17 - 8 * 2 = 1 item, 9 - 8 = 1, and 8 when there is a
        // single page. The slots behind them must be empty, not still filled from the page before.
        EXPECT_EQ(Filled(), static_cast<int>(c.items) - 8 * (c.pages - 1));
        EXPECT_EQ(Shown(list->pageLeft), c.pages > 1);
        EXPECT_FALSE(Shown(list->pageRight));
        const auto& last = list->pageIconSpite[static_cast<std::size_t>(c.pages - 1)];
        EXPECT_EQ(last->SpriteName(), "Ingame_Create_Search_Icon_Page_02");
        if (c.pages > 1) {
            EXPECT_EQ(list->pageIconSpite[0]->SpriteName(), "Ingame_Create_Search_Box");
            EXPECT_EQ(list->pageIconSpite[0]->Width(), 16);
        }
    }
    // Read after the loop, so these numbers belong to the last case with its single dot;
    // reordering the cases could change them.
    EXPECT_FLOAT_EQ(list->pageIconParent->transform()->LocalPosition().x, 554.f);
    EXPECT_FLOAT_EQ(list->pageIconParent->transform()->LocalPosition().y, -270.6f);
}

TEST_F(NavigatorTargetListTest, SwipesTurnThePagesAndStopAtTheEnds) {
    OpenDictionary();
    // Seventeen items make pages 0 to 2, enough to tell a turned page from one that is held at an
    // end.
    list->ToggleCheckBox("Check_Weapon_5");
    Swipe(-300.f);
    EXPECT_EQ(list->currentPage, 1) << "a left swipe shows the next page";
    Swipe(-300.f);
    Swipe(-300.f);
    EXPECT_EQ(list->currentPage, 2) << "the last page holds";
    EXPECT_EQ(Filled(), 1);
    Swipe(300.f);
    EXPECT_EQ(list->currentPage, 1);
    // One call goes from page 1 to page 0 and the second has nowhere to go.
    list->SearchBeforePage();
    list->SearchBeforePage();
    EXPECT_EQ(list->currentPage, 0) << "the first page holds";

    Hide();
    Open();
    // The list was hidden on page 0, so page 1 can only come from this swipe.
    Swipe(-300.f);
    EXPECT_EQ(list->currentPage, 1) << "showing the list again watches swipes again";
}

TEST_F(NavigatorTargetListTest, AFilterNameSetsTheTypeOrTheSubTypeAndStartsAtTheFirstPage) {
    Open();
    const ItemDB& table = *GameDB::item();
    const struct {
        const char* filter;
        ItemType type;
        WeaponType subType;
    } cases[] = {
        {"Check_Weapon_12", ItemType::TRAP, WeaponType::NONE}, // the trap toggle is an item type
        {"Check_Weapon_1", ItemType::NONE, WeaponType::BLADE},
        {"Check_Miscellany_13", ItemType::MATERIAL, WeaponType::NONE},
        {"Check_Food_6", static_cast<ItemType>(6), WeaponType::NONE},
        {"Check_Weapon_x", ItemType::NONE, WeaponType::NONE}, // no number: 0
        {"Check_Armor", ItemType::NONE, WeaponType::NONE},
        {"Somewhere_Else_3", ItemType::NONE, WeaponType::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Starts every case from a different filter and from its second page, so a type, subtype
        // or page left unreset shows up as a failure.
        list->ToggleCheckBox("Check_Weapon_5");
        list->SearchNextPage();
        list->ToggleCheckBox(c.filter);
        EXPECT_EQ(list->selectedItemType, c.type);
        EXPECT_EQ(list->selectedSubItemType, c.subType);
        EXPECT_EQ(list->currentPage, 0);
        // Compares the item pointers and their order with the table's own search, so the list may
        // neither sort nor drop anything by itself.
        EXPECT_EQ(list->targetItemList, table.FindItemsByTypes(MapType::TARSEL, c.type, c.subType));
        EXPECT_EQ(Filled(), std::min<int>(8, static_cast<int>(list->targetItemList.size())));
    }
    list->ToggleCheckBox("Check_Weapon_12");
    EXPECT_EQ(Page()[0], kFireBomb);
}

TEST_F(NavigatorTargetListTest, ShowingTheListFollowsTheWornWeaponAndOwnsTheBackKey) {
    Wear(kPocketKnife);
    OpenDictionary();
    EXPECT_EQ(list->selectedSubItemType, WeaponType::BLADE);
    // Exactly one weapon toggle may be on; a second one would leave the highlighted filter and the
    // listed items at odds.
    for (const auto& [key, toggle] : list->weaponToggles) {
        EXPECT_EQ(toggle->Value(), key == WeaponType::BLADE) << static_cast<int>(key);
    }
    EXPECT_EQ(list->targetItemList,
              GameDB::item()->FindItemsByTypes(MapType::TARSEL, ItemType::NONE, WeaponType::BLADE));
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::CLOSE);
    Hide();
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);

    // Code 900213, one of the nine clubs. Showing the list again has to pick the filter anew from
    // the worn weapon and not keep the blades.
    Wear(kFirstClub + 2);
    OpenDictionary();
    EXPECT_EQ(list->selectedSubItemType, WeaponType::BLUNT);
    EXPECT_EQ(list->targetItemList.size(), 9u);
    // A filter tapped by hand wins over the worn weapon. Index 4 is a position in the list of
    // toggles, not a filter number.
    list->weaponToggles[4].second->Set(true, true); // the player taps the gun filter
    EXPECT_EQ(list->selectedSubItemType, WeaponType::GUN);
    EXPECT_EQ(Page()[0], kPistolRounds);
}

TEST_F(NavigatorTargetListTest, TheCategoryButtonShowsItsFiltersAndAppliesTheOneThatIsOn) {
    OpenDictionary();
    // Categories count from 1 while itemTypes counts from 0, so option 4 shows itemTypes[3].
    list->OnClickItemType(Option(4));
    // The filters of this category are shown for the first time, and their toggles need a frame to
    // start and apply the one that is on. The weapon filters below started with the dictionary, so
    // no frame is stepped there.
    engine.Step(kNavigatorTargetListFrame);
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(Shown(list->itemTypes[c]), c == 3) << c;
    EXPECT_EQ(list->selectedItemType, ItemType::MATERIAL) << "the category's first filter starts on";
    list->OnClickItemType(Option(1));
    EXPECT_TRUE(Shown(list->itemTypes[0]));
    EXPECT_EQ(list->selectedSubItemType, WeaponType::PUNCH) << "bare hands: the fists' filter is on";
    // The MATERIAL type chosen before must be gone, or it would narrow the fists' filter as well.
    EXPECT_EQ(list->selectedItemType, ItemType::NONE);
}

// ---- the marks and the choice ----

TEST_F(NavigatorTargetListTest, MakeableUnlessALeafLiesOnlyInAreasClosedForGood) {
    // The rows with a held item, a leaf that lies nowhere and an area that opens again are the
    // exceptions to the rule; the others show the rule itself, for crafted items as well as found
    // ones.
    const struct {
        const char* name;
        std::int32_t item;
        std::vector<std::int32_t> closed;
        bool forGood;
        std::vector<std::int32_t> held;
        bool makeable;
        bool random;
    } cases[] = {
        {"all open", kStormCleaver, {}, true, {}, true, false},
        {"the haft's only area closed for good", kStormCleaver, {3}, true, {}, false, false},
        {"closed, but it opens again", kStormCleaver, {3}, false, {}, true, false},
        {"held: its leaves do not matter", kStormCleaver, {3}, true, {kStormCleaver}, true, false},
        {"a leaf lying nowhere is passed over", kCharmBracelet, {}, true, {}, true, true},
        {"a found item in a closed area", kWoodHaft, {3}, true, {}, false, false},
        {"a found item in one open area of two", kPocketKnife, {1}, true, {}, true, false},
        {"not used on this map", kSeoulCoat, {}, true, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The closed areas live in the session, so each case starts by clearing them; otherwise a
        // closed area 3 would carry over into the cases that expect it open.
        session->game->ResetFieldInformation();
        if (!c.forGood) {
            // Giving area 3 a count is the only difference from the case above it, and it turns
            // the answer from not makeable to makeable.
            const std::map<std::int32_t, std::int32_t> counts{{3, 1}};
            std::vector<std::int32_t> areas = c.closed;
            session->game->SetFieldInfo(&areas, nullptr, &counts, 1);
        } else if (!c.closed.empty()) {
            CloseForGood(c.closed);
        }
        std::vector<Duskwarden::Model::FieldItem> held;
        for (std::int32_t code : c.held) held.push_back(Stack(code));
        const ItemData& row = Row(c.item);
        const auto tree = row.GetTotalMaterials(0, MapType::TARSEL);
        // Both functions are static and judge the material tree they are given, so the panel plays
        // no part here. The charm bracelet is makeable and random at once: the two marks do not
        // exclude each other.
        EXPECT_EQ(NavigatorTargetList::IsMakeable(row, tree, held), c.makeable);
        EXPECT_EQ(NavigatorTargetList::IsRandomDrop(tree), c.random);
    }
}

TEST_F(NavigatorTargetListTest, DictionaryEntriesShowTheItemAndItsMarks) {
    // Closed before the list is drawn, since the marks are set when the entries are filled. It is
    // area 3 that makes the cleaver not makeable.
    CloseForGood({3});
    Open();
    list->ToggleCheckBox("Check_Weapon_1");
    const NaviTargetItem& cleaver = list->items[static_cast<std::size_t>(SlotOf(kStormCleaver))];
    EXPECT_EQ(cleaver.Name->Text(),
              "[" + Row(kStormCleaver).GetGradeColor(false) + "]" + Row(kStormCleaver).GetItemName());
    EXPECT_EQ(cleaver.Point->Text(), Row(kStormCleaver).GetCompletePoint());
    EXPECT_FLOAT_EQ(cleaver.ParentWidget->Alpha(), 1.f);
    EXPECT_TRUE(Shown(cleaver.nonMakeableIcon));
    EXPECT_FALSE(Shown(cleaver.selectedItemIcon));
    EXPECT_FALSE(Shown(cleaver.randomIcon));
    EXPECT_FALSE(cleaver.unableToUseIcon) << "dictionary entries have no not-used mark";

    // Every slot has to let go of its item, texture and name, including the slots that were filled
    // a moment ago.
    list->OnClearTextureRf();
    for (const NaviTargetItem& entry : list->items) {
        EXPECT_EQ(entry.GetItem(), nullptr);
        EXPECT_EQ(entry.Icon->MainTexture(), nullptr);
        EXPECT_TRUE(entry.Name->Text().empty());
    }
}

TEST_F(NavigatorTargetListTest, ChoosingADictionaryEntryMakesItTheTargetAndMarksIt) {
    Open();
    list->ToggleCheckBox("Check_Weapon_1");
    LogLines errors(dw::LogLevel::Error);
    // The slots are 0 to 7, so these are the nearest numbers outside on either side. Each must log
    // an error and leave the target unset.
    for (int outside : {-1, 8}) list->OnClickSearchItem(Option(outside));
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"[NavigatorTargetList] over index  = -1",
                                                      "[NavigatorTargetList] over index  = 8"}));
    EXPECT_FALSE(navigator->IsExistTarget());

    const int slot = SlotOf(kStormCleaver);
    list->OnClickSearchItem(Option(slot));
    EXPECT_TRUE(navigator->IsTarget(kStormCleaver));
    EXPECT_EQ(list->selectedItemCode, kStormCleaver);
    // Only the chosen slot may carry the mark; this also catches a mark that is set without
    // clearing the others.
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        EXPECT_EQ(Shown(list->items[i].selectedItemIcon), static_cast<int>(i) == slot) << i;
    }

    list->ToggleCheckBox("Check_Weapon_12"); // one trap: slot 1 is empty
    // The error lines were compared above, before this second view is set. An index in range
    // without an item is a warning, unlike an index out of range, and the earlier target stays.
    LogLines warnings(dw::LogLevel::Warning);
    list->OnClickSearchItem(Option(1));
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"[NavigatorTargetList] GetItem() is null"});
    EXPECT_TRUE(navigator->IsTarget(kStormCleaver));
}

TEST_F(NavigatorTargetListTest, PointingAtAnItemShowsItsFilterAndPage) {
    Open();
    // The result is the page that holds the item, counted from 0, and the list switches its filter
    // to get there.
    EXPECT_EQ(list->SetItemPage(kFireBomb), 0);
    EXPECT_EQ(list->selectedItemType, ItemType::TRAP);
    EXPECT_TRUE(Shown(list->itemTypes[0]));
    // The trap filter sits among the weapon toggles under key 12 though it selects an item type,
    // so it is compared by number.
    for (const auto& [key, toggle] : list->weaponToggles) {
        EXPECT_EQ(toggle->Value(), static_cast<int>(key) == 12) << static_cast<int>(key);
    }
    // Setting toggles from code would otherwise fire their events and run the filter again, so the
    // list ignores them for a while. The three steps below make 0.3 s, past the end of that time.
    EXPECT_TRUE(list->isBlockingToggleEvent);
    engine.Step(0.1f);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_FALSE(list->isBlockingToggleEvent) << "the toggles listen again after 0.2 s";

    list->ToggleCheckBox("Check_Weapon_5");
    // Index 9 lies on page 9 / 8 = 1 in slot 9 % 8 = 1, which the checks below expect. The pointer
    // is copied out of the list, so changing the filter does not affect it.
    const ItemData* tenth = list->targetItemList[9];
    // Moves to another filter first, so that SetItemPage has to find the gun filter on its own.
    list->ToggleCheckBox("Check_Weapon_1");
    EXPECT_EQ(list->SetItemPage(tenth->code), 1);
    EXPECT_EQ(list->currentPage, 1);
    EXPECT_EQ(list->selectedSubItemType, WeaponType::GUN);
    EXPECT_EQ(Page()[1], tenth->code);
    // An item that no filter lists has no page, and -1 says so.
    EXPECT_EQ(list->SetItemPage(kUnknown), -1);
}

TEST_F(NavigatorTargetListTest, ClosingFadesOutWhenTheListHasAFade) {
    Open();
    Hide();
    EXPECT_FALSE(list->gameObject()->ActiveSelf()) << "without a fade: at once";

    RegisterUi(); // the fade's finish runs by method name
    list->gameObject()->AddComponent<FadeControl>();
    Open();
    // Five frames of 0.1 s let the fade-in finish, so that closing starts from a fully shown list.
    for (int i = 0; i < 5; ++i) engine.Step(kNavigatorTargetListFrame); // the fade-in ends
    list->OnClckClose();
    // With a fade the object must stay active at first, or nothing would be left to fade; it goes
    // inactive only once the fade has ended.
    EXPECT_TRUE(list->gameObject()->ActiveSelf());
    for (int i = 0; i < 5; ++i) engine.Step(kNavigatorTargetListFrame);
    EXPECT_FALSE(list->gameObject()->ActiveSelf());
}

// ---- the presets ----

TEST_F(NavigatorTargetListTest, ThePresetTabShowsTheFirstGroupsSlots) {
    Open();
    EXPECT_TRUE(Shown(list->presetPage));
    EXPECT_FALSE(Shown(list->dictionaryPage));
    EXPECT_FALSE(list->presetButton->IsGrayScale());
    EXPECT_TRUE(list->dictionaryButton->IsGrayScale());
    EXPECT_EQ(list->presetSprite->Depth(), NavigatorTargetList::frontDepth);
    EXPECT_EQ(list->dictionarySprite->Depth(), NavigatorTargetList::backDepth);
    EXPECT_FLOAT_EQ(list->dictionaryButton->transform()->LocalScale().y, 0.9f);

    // Slots 2 (item 0), 3 (unknown) and 4 (no record) are empty frames.
    EXPECT_EQ(Codes(list->presetItems),
              (std::vector<std::int32_t>{kStormCleaver, kSeoulCoat, 0, 0, 0, kFireBomb, 0, 0}));
    // An empty slot in a group that has items keeps its frame at full alpha, unlike a group with
    // no items, where the frames are hidden.
    for (std::size_t slot : {2u, 3u, 4u}) {
        EXPECT_FLOAT_EQ(list->presetItems[slot].ParentWidget->Alpha(), 1.f) << slot;
        EXPECT_TRUE(Shown(list->presetItems[slot].Parent)) << slot;
    }
    // The not-used mark stands alone: an item that does not belong to this map shows neither the
    // not-makeable nor the random mark.
    const NaviTargetItem& coat = list->presetItems[1];
    EXPECT_TRUE(Shown(coat.unableToUseIcon)) << "a SEOUL item on TARSEL";
    EXPECT_FALSE(Shown(coat.nonMakeableIcon));
    EXPECT_FALSE(Shown(coat.randomIcon));
    EXPECT_FALSE(Shown(list->presetItems[0].unableToUseIcon));
    EXPECT_FALSE(list->emptyPreset->gameObject()->ActiveSelf());

    // The sample's first group has no name and gets the default label. Tabs without a group stay
    // hidden.
    const std::vector<std::string> names = {"즐겨찾기", "Traps", "Empty"};
    for (std::size_t tab = 0; tab < NavigatorTargetList::groupTabCount; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(Shown(list->groupTabs[tab]), tab < names.size());
        if (tab < names.size()) {
            EXPECT_EQ(list->groupNames[tab]->Text(), names[tab]);
            EXPECT_EQ(list->groupTabs[tab]->GetComponent<ZuUIButton>()->IsGrayScale(), tab != 0);
        }
    }
}

TEST_F(NavigatorTargetListTest, APresetChoiceTakesOnlyItemsOfThisMap) {
    Open();
    // Neither the item from the other map nor the empty slot may set a target; the check comes
    // before the valid choice, which would hide a wrong one.
    list->OnClickPresetItem(Option(1)); // the SEOUL coat
    list->OnClickPresetItem(Option(4)); // no record
    EXPECT_FALSE(navigator->IsExistTarget());
    list->OnClickPresetItem(Option(0));
    EXPECT_TRUE(navigator->IsTarget(kStormCleaver));
    EXPECT_TRUE(Shown(list->presetItems[0].selectedItemIcon));
    EXPECT_FALSE(Shown(list->presetItems[5].selectedItemIcon));
}

TEST_F(NavigatorTargetListTest, GroupTabsRedrawTheSlotsWithoutKeepingTheGroupBefore) {
    Open();
    list->OnClickGroupTab(Option(1));
    EXPECT_EQ(list->selectedGroupIndex, 1);
    EXPECT_EQ(Codes(list->presetItems), (std::vector<std::int32_t>{kFireBomb, 0, kStormCleaver, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(list->groupTabs[1]->GetComponent<ZuUIButton>()->IsGrayScale());
    EXPECT_TRUE(list->groupTabs[0]->GetComponent<ZuUIButton>()->IsGrayScale());

    // Slot 2 held the Storm Cleaver in the group before and holds item 0 here, so a redraw that
    // skips empty slots would leave the cleaver standing.
    list->OnClickGroupTab(Option(0));
    EXPECT_EQ(list->presetItems[2].GetItem(), nullptr) << "slot 2 holds item 0 in this group";
    EXPECT_FALSE(Shown(list->presetItems[1].randomIcon));

    list->OnClickGroupTab(Option(2));
    EXPECT_TRUE(list->emptyPreset->gameObject()->ActiveSelf());
    for (const NaviTargetItem& entry : list->presetItems) EXPECT_FALSE(Shown(entry.Parent));

    // The sample has groups 0 to 2, so 7 is ignored and the selection stays where it was.
    list->OnClickGroupTab(Option(7)); // no such group
    EXPECT_EQ(list->selectedGroupIndex, 2);

    list->OnClickTypeButton(Option(0, "dictionary"));
    EXPECT_TRUE(Shown(list->dictionaryPage));
    EXPECT_FALSE(Shown(list->presetPage));
    EXPECT_TRUE(list->presetButton->IsGrayScale());
    EXPECT_EQ(list->dictionarySprite->Depth(), NavigatorTargetList::frontDepth);
}

TEST_F(NavigatorTargetListTest, TheDictionaryAloneServesTutorialsAndPlayersWithoutAFirstGroup) {
    Wear(kPocketKnife);
    // Takes the group by value, so renumbering it does not touch the sample, and returns it as the
    // player's only group.
    auto numbered = [](Duskwarden::Model::NavPresetGroup group, int groupNum) {
        group.groupNum = groupNum;
        return std::vector<Duskwarden::Model::NavPresetGroup>{group};
    };
    // Tutorials hide the preset button altogether; players who merely lack a usable first group
    // keep it. What counts is the number 0 and having entries, not the position in the vector.
    const struct {
        const char* name;
        bool tutorial;
        int mode;
        std::vector<Duskwarden::Model::NavPresetGroup> groups;
        bool presetButton;
    } cases[] = {
        {"a tutorial", true, 20, SampleGroups(), false},
        {"the tutorial mode", false, 60, SampleGroups(), false},
        {"no groups", false, 20, {}, true},
        {"no group numbered 0", false, 20, numbered(SampleGroups()[0], 1), true},
        {"an empty first group", false, 20, numbered(SampleGroups()[2], 0), true},
    };
    dwtest::TutorialState tutorial;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tutorial state, mode and groups are all set before Build, so the new panel sees them
        // from the start. An empty vector is still a value, which differs from a player whose
        // groups are not there yet.
        tutorial.Play(c.tutorial);
        session->game->mode = c.mode;
        ZuPlayerInfo::Get().p_presetGroups = c.groups;
        Build();
        Open();
        EXPECT_TRUE(Shown(list->dictionaryPage));
        EXPECT_FALSE(Shown(list->presetPage));
        EXPECT_EQ(list->presetButton->gameObject()->ActiveSelf(), c.presetButton);
        EXPECT_FALSE(list->dictionaryButton->IsGrayScale());
        // The worn knife selects the blades, so the grid has entries even though no filter was
        // tapped.
        EXPECT_GT(Filled(), 0) << "the grid lists the filter's items";
    }
}

TEST_F(NavigatorTargetListTest, TheNotUsedNoteShowsOnTheTeamMapOnly) {
    for (MapType map : {MapType::TARSEL, MapType::SEOUL}) {
        SCOPED_TRACE(static_cast<int>(map));
        OnMap(map);
        // The panel is built again for each map, so the note cannot be left over from the map
        // before.
        Build();
        Open();
        EXPECT_EQ(Shown(list->unableToUseDesc), map == MapType::SEOUL);
    }
}

} // namespace
