// The navigator's material list in the navigator panel built on its own
// (NavigatorTargetListFixture.h), frame by frame on the manual clock: the
// tree view's rows, how they nest and what they say, the summary view's
// blocks, and the list's size through folding.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTreeEntries.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/FieldTypeDB.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "tests/battle/NavigatorTargetListFixture.h"

namespace {

using namespace navtest;

// Drives the list as a player would and reads the result back from the widgets: a target is
// chosen, one frame passes, and the tests look at the rows, labels, icons and background size held
// by the list. Materials may be put in the bag before the target is chosen, or added later, in
// which case the event manager must be told before the panel can redraw. The tree tests work on
// rows that nest under one another, so positions are local to a parent row. The summary tests
// first write the view preference and set the navigator up again, and the last two call the text
// builders directly.
constexpr float kNavigatorMaterialViewsFrame = 0.1f;
// The words a makeable row puts after its item name, with one space between and no areas.
const std::string kCraftable = "제작 가능";

class NavigatorMaterialViewsTest : public NavigatorSession {
protected:
    void SetUp() override {
        // Clears the preferences before anything is built, because the tree tests count on the
        // view that an unset preference gives.
        pf::PlayerPrefs::Reset();
        NavigatorSession::SetUp();
        // Must follow the base set-up, which loads its own tables into GameDB and would otherwise
        // have the last word.
        LoadTargetListTables();
        navigator = BuildNavigator();
        // A fatal failure here ends SetUp and gtest skips the test body, so the tests can use both
        // pointers without checking them. TearDown still runs.
        ASSERT_NE(navigator, nullptr);
        entries = navigator->listPanel->materialList.Get();
        ASSERT_NE(entries, nullptr);
    }
    void TearDown() override {
        // The session goes first and the preferences last, so nothing stored while it ends can
        // reach the next test.
        NavigatorSession::TearDown();
        pf::PlayerPrefs::Reset();
    }

    // The code must be in the loaded tables: the navigator ignores an unknown code or 0, and the
    // old target would stay.
    void Target(std::int32_t code) {
        navigator->OnClickTarget(code);
        engine.Step(kNavigatorMaterialViewsFrame);
    }
    // Skips empty references and rows that are switched off. It looks at the row's own flag, not
    // its parents', so a target row whose label is hidden still counts: the Storm Cleaver gives
    // nine rows though eight can be read.
    std::vector<NavigatorTreeEntry*> Rows() const {
        std::vector<NavigatorTreeEntry*> rows;
        for (const auto& row : entries->entrties)
            if (row && row->gameObject()->ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    // Keeps the order of the list's entries, which the twin test relies on to tell the first
    // cleaver's rows from the second's.
    std::vector<NavigatorTreeEntry*> RowsOf(std::int32_t code) const {
        std::vector<NavigatorTreeEntry*> found;
        for (NavigatorTreeEntry* row : Rows())
            if (row->treeItem && row->treeItem->item && row->treeItem->item->code == code) found.push_back(row);
        return found;
    }
    // Takes the first match when an item occurs several times, as Charcoal does, and gives nullptr
    // when it is not drawn.
    NavigatorTreeEntry* RowOf(std::int32_t code) const {
        const auto found = RowsOf(code);
        return found.empty() ? nullptr : found.front();
    }
    // Returns 0 for a missing row, tree item or item, so a broken link shows up as a wrong code in
    // the comparison instead of a crash.
    static std::int32_t Code(const pf::Ref<NavigatorTreeEntry>& row) {
        return row && row->treeItem && row->treeItem->item ? row->treeItem->item->code : 0;
    }
    // Tests the part's own flag and ignores its parents, so a label inside a hidden view can still
    // count as visible. Null counts as hidden.
    static bool Visible(const pf::Component* part) { return part && part->gameObject()->ActiveSelf(); }
    pf::ui::Sprite& Background() const { return *entries->background; }
    std::string Name(std::int32_t code) const { return Row(code).GetItemName(); }
    std::string Area(std::int32_t code) const { return GameDB::fieldType()->Find(code)->Name(); }

    Ingame_TreeNavigator* navigator = nullptr;
    NavigatorTreeEntries* entries = nullptr;
};

// ---- the tree view ----

TEST_F(NavigatorMaterialViewsTest, EachMaterialRowNestsUnderTheItemItIsUsedFor) {
    Target(kStormCleaver);
    // One cleaver, its haft and plate, the knife, wood, scrap and coal below those, and the coal's
    // two charcoals: 1 + 2 + 4 + 2.
    ASSERT_EQ(Rows().size(), 9u);
    NavigatorTreeEntry* target = RowOf(kStormCleaver);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->treeItem->treeGrade, 0);
    // The items on the left occur once in this tree, so RowOf cannot pick the wrong row for them.
    const struct {
        std::int32_t item;
        std::vector<std::int32_t> materials;
    } links[] = {{kStormCleaver, {kEdgedHaft, kTemperedPlate}},
                 {kEdgedHaft, {kPocketKnife, kWoodHaft}},
                 {kTemperedPlate, {kIronScrap, kForgeCoal}},
                 {kForgeCoal, {kCharcoal, kCharcoal}}}; // the same material twice: both rows linked
    for (const auto& link : links) {
        SCOPED_TRACE(link.item);
        NavigatorTreeEntry* row = RowOf(link.item);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->IsExistMaterial());
        EXPECT_EQ((std::vector<std::int32_t>{Code(row->materialEntry1), Code(row->materialEntry2)}), link.materials);
        for (const auto* material : {&row->materialEntry1, &row->materialEntry2}) {
            // The parent has to be the row itself, since the positions checked below are local to
            // it.
            EXPECT_EQ((*material)->transform()->parent(), row->transform());
        }
        // The first material right below this row (one row down, one step
        // in), the second below the first's whole subtree.
        const float in = link.item == kStormCleaver ? 0.f : 15.f;
        // Under the Edged Haft the knife sits at (15, -20) and the wood one 20-high row lower, at
        // (15, -40). The target's own row is hidden, so its first material starts at (0, 0) and
        // the plate follows below the haft's three rows, at -60.
        const float down = link.item == kStormCleaver ? 0.f : 20.f;
        const pf::Vector3 first = row->materialEntry1->transform()->LocalPosition();
        const pf::Vector3 second = row->materialEntry2->transform()->LocalPosition();
        EXPECT_FLOAT_EQ(first.x, in);
        EXPECT_FLOAT_EQ(first.y, -down);
        EXPECT_FLOAT_EQ(second.x, in);
        EXPECT_FLOAT_EQ(second.y, -down - row->materialEntry1->GetTotalHeight());
    }
    EXPECT_FLOAT_EQ(target->GetTotalHeight(), 8 * 20.f) << "the hidden target row takes no room";
    EXPECT_FALSE(Visible(target->desc.Get())) << "a target with a recipe hides its own row";
    EXPECT_FALSE(target->iconBg->ActiveSelf());
    EXPECT_TRUE(Visible(RowOf(kEdgedHaft)->desc.Get()));
    // Nine rows of 20, less the hidden target's, plus 7: 167.
    EXPECT_EQ(Background().Height(), 20 * 9 - 20 + 7);
    // The width follows the longest row plus 14 but never falls below 277.
    EXPECT_EQ(Background().Width(), std::max(277, entries->GetLongestWidth() + 14));
}

TEST_F(NavigatorMaterialViewsTest, AnItemTwiceAtOneDepthSplitsItsFourMaterialRowsInTwo) {
    Target(kTwinCleaver);
    const std::vector<NavigatorTreeEntry*> cleavers = RowsOf(kStormCleaver);
    // Both cleavers stand at the same depth, so the next depth holds haft, plate, haft, plate.
    // Matching by item code alone would link both cleavers to the same pair.
    ASSERT_EQ(cleavers.size(), 2u);
    std::vector<NavigatorTreeEntry*> taken;
    for (NavigatorTreeEntry* cleaver : cleavers) {
        ASSERT_TRUE(cleaver->IsExistMaterial());
        EXPECT_EQ((std::vector<std::int32_t>{Code(cleaver->materialEntry1), Code(cleaver->materialEntry2)}),
                  (std::vector<std::int32_t>{kEdgedHaft, kTemperedPlate}));
        taken.push_back(cleaver->materialEntry1.Get());
        taken.push_back(cleaver->materialEntry2.Get());
    }
    EXPECT_EQ(taken[0], RowsOf(kEdgedHaft)[0]) << "the first cleaver takes the first rows";
    EXPECT_EQ(taken[2], RowsOf(kEdgedHaft)[1]);
    EXPECT_NE(taken[1], taken[3]);
}

TEST_F(NavigatorMaterialViewsTest, APickableTargetShowsOneRowWithItsAreas) {
    Target(kPocketKnife);
    ASSERT_EQ(Rows().size(), 1u);
    NavigatorTreeEntry* row = Rows()[0];
    EXPECT_TRUE(Visible(row->desc.Get()));
    EXPECT_EQ(row->desc->Text(), Name(kPocketKnife) + " : " + row->treeItem->GetFieldDesc());
    EXPECT_FALSE(Visible(row->icon.Get()));
    // Nothing is taken off here, unlike for a target with a recipe, because this target's own row
    // is the one shown: 27.
    EXPECT_EQ(Background().Height(), 20 + 7);

    Hold(kPocketKnife);
    // Hold changes just the bag. The panel learns of it through this event, and the row fetched
    // earlier is read again afterwards, so the refresh has to reuse it.
    session->eventManager->UpdateInventory(*session->player->inventory);
    engine.Step(kNavigatorMaterialViewsFrame);
    EXPECT_EQ(row->desc->Text(), Name(kPocketKnife) + " : " + row->treeItem->GetFieldDesc())
        << "held and pickable: the areas stay";
    EXPECT_TRUE(Visible(row->icon.Get()));
}

TEST_F(NavigatorMaterialViewsTest, HeldMaterialsMakeTheirItemCraftable) {
    Hold(kPocketKnife);
    Hold(kWoodHaft);
    // The bag is filled before the target is chosen, so the first drawing already sees both
    // materials and no inventory event is needed.
    Target(kStormCleaver);
    NavigatorTreeEntry* haft = RowOf(kEdgedHaft);
    ASSERT_NE(haft, nullptr);
    EXPECT_TRUE(haft->IsMakeable());
    EXPECT_EQ(haft->desc->Text(), Name(kEdgedHaft) + " " + kCraftable);
    EXPECT_TRUE(Visible(haft->icon.Get()));
    EXPECT_EQ(haft->icon->GetColor().ToColor32(), (pf::Color32{51, 255, 0, 255}));
    EXPECT_EQ(RowOf(kPocketKnife)->desc->Text(), Name(kPocketKnife)) << "held in a tree: no areas";
    NavigatorTreeEntry* plate = RowOf(kTemperedPlate);
    // Neither the scrap nor the coal is held, so the plate shows no mark even though its sibling
    // is craftable.
    EXPECT_FALSE(plate->IsMakeable());
    EXPECT_FALSE(Visible(plate->icon.Get()));
}

TEST_F(NavigatorMaterialViewsTest, RowTextsByState) {
    Target(kPocketKnife);
    // The cases run on this one row in turn, so each setter must also undo what the one before
    // left, such as an icon still on from the makeable state.
    NavigatorTreeEntry& row = *Rows()[0];
    const pf::Color32 white{255, 255, 255, 255}, green{51, 255, 0, 255};
    // With no areas, a row that is not makeable drops the separator while one that is not held
    // keeps it, "Haft" against "Haft : ". A held row treats an empty area text and an absent one
    // alike.
    const struct {
        const char* name;
        std::function<void()> set;
        std::string text;
        bool icon;
        pf::Color32 colour;
    } cases[] = {
        {"makeable", [&] { row.SetMakeable(true, "Haft", "Dock"); }, "Haft " + kCraftable, true, green},
        {"not makeable", [&] { row.SetMakeable(false, "Haft", "Dock"); }, "Haft : Dock", false, {}},
        {"not makeable, no areas", [&] { row.SetMakeable(false, "Haft", ""); }, "Haft", false, {}},
        {"held", [&] { row.SetHave("Haft", std::string("Dock")); }, "Haft : Dock", true, white},
        {"held, no areas", [&] { row.SetHave("Haft", std::string()); }, "Haft", true, white},
        {"held, areas not asked", [&] { row.SetHave("Haft", std::nullopt); }, "Haft", true, white},
        {"not held", [&] { row.SetNoneHave("Haft", "Dock"); }, "Haft : Dock", false, {}},
        {"not held, no areas", [&] { row.SetNoneHave("Haft", ""); }, "Haft : ", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(row.desc->Text(), c.text);
        EXPECT_EQ(Visible(row.icon.Get()), c.icon);
        // A hidden icon's colour does not matter, so those cases leave it empty.
        if (c.icon) {
            EXPECT_EQ(row.icon->GetColor().ToColor32(), c.colour);
        }
    }
}

TEST_F(NavigatorMaterialViewsTest, FoldingKeepsTheTreeSizeForUnfolding) {
    Target(kStormCleaver);
    const int width = Background().Width(), height = Background().Height();
    navigator->listPanel->Close();
    EXPECT_EQ(Background().Width(), 277);
    EXPECT_EQ(Background().Height(), Background().MinHeight()) << "height 0, as low as the kit lets a sprite go";
    // Folding changes the background but not the stored size, and it is this size the list has to
    // show again when it opens.
    EXPECT_EQ(entries->currentWidth, width);
    EXPECT_EQ(entries->currentHeight, height);
    navigator->listPanel->Open();
    EXPECT_EQ(Background().Width(), width);
    EXPECT_EQ(Background().Height(), height);
}

TEST_F(NavigatorMaterialViewsTest, ASecondSetUpLeavesNoRowsOfTheFirstOnScreen) {
    Target(kStormCleaver);
    pf::Transform* tree = entries->_oldNaviObj->transform();
    // Counts direct children of the tree object that carry a row and are switched on. Nested rows
    // are not seen, so a whole drawn tree counts as one.
    const auto activeRows = [tree] {
        int count = 0;
        for (int i = 0; i < tree->ChildCount(); ++i)
            count += tree->GetChild(i)->gameObject()->GetComponent<NavigatorTreeEntry>() != nullptr &&
                     tree->GetChild(i)->gameObject()->ActiveSelf();
        return count;
    };
    EXPECT_EQ(activeRows(), 1) << "the other rows nest under the target's";
    navigator->Init(); // the HUD starts again
    engine.Step(kNavigatorMaterialViewsFrame);
    EXPECT_EQ(activeRows(), 0);
    Hold(kIronScrap);
    // The target is not chosen again: the inventory event alone has to bring the rows back. Held
    // scrap keeps its row, so the count stays nine.
    session->eventManager->UpdateInventory(*session->player->inventory);
    engine.Step(kNavigatorMaterialViewsFrame);
    EXPECT_EQ(Rows().size(), 9u) << "the next refresh draws with new rows";
    EXPECT_EQ(activeRows(), 1);
}

TEST_F(NavigatorMaterialViewsTest, ARecipeWithoutMaterialsIsLoggedAndNotDrawn) {
    // Has to exist before the call, so that the message is caught.
    LogLines errors(dw::LogLevel::Error);
    NavigatorTreeRecipe empty;
    // The recipe names a target but its materials stay unset, which is the case to be refused.
    empty.targetItem = kStormCleaver;
    entries->UpdateMaterials(empty);
    EXPECT_EQ(errors.lines, std::vector<std::string>{"[NavigatorTreeEntries.UpdateMaterials] materials is null"});
    EXPECT_TRUE(Rows().empty());
}

// ---- the summary view ----

TEST_F(NavigatorMaterialViewsTest, TheSummaryViewFillsItsBlocksAndTheSwapReturnsToTheTree) {
    // The preference must be written before Init, which is where the view is picked from it.
    ZuUserConfig::Instance().SetUseNewNavi(true, true);
    navigator->Init();
    Hold(kPocketKnife);
    Hold(kWoodHaft);
    Target(kStormCleaver);
    EXPECT_TRUE(entries->_newNaviTable->gameObject()->ActiveSelf());
    EXPECT_FALSE(entries->_oldNaviObj->ActiveSelf());
    ASSERT_TRUE(Visible(entries->_newNaviMakeItemTreeItem.Get()));
    EXPECT_EQ(entries->_newNaviMakeItemTreeItem->_listLabel->Text(),
              Name(kPocketKnife) + " + " + Name(kWoodHaft) + "\n= " + Name(kEdgedHaft));
    // The expected titles are the text keys themselves.
    EXPECT_EQ(entries->_newNaviMakeItemTreeItem->_titleLabel->Text(), "NAVI_UI_COMBO_FORMULA");
    EXPECT_EQ(entries->_newNaviNeedItemsTreeItem->_titleLabel->Text(), "NAVI_UI_REQUIRED_MATERIALS");
    EXPECT_EQ(entries->currentHeight, 235);
    EXPECT_EQ(Background().Height(), 235);
    // A lower bound, since long texts may widen the block.
    EXPECT_GE(Background().Width(), 332);

    navigator->OnClick_Btn_SwapNavi();
    EXPECT_FALSE(entries->_newNaviTable->gameObject()->ActiveSelf());
    EXPECT_TRUE(entries->_oldNaviObj->ActiveSelf());
    // Back in the tree view the height follows the rows up to a cap of 300: nine rows give 167,
    // while sixteen would give 307 and be cut.
    EXPECT_EQ(Background().Height(), std::min(300, 20 * static_cast<int>(Rows().size()) - 20 + 7));

    Hold(kStormCleaver); // nothing to craft any more: the block hides
    navigator->OnClick_Btn_SwapNavi();
    // Asks for another item than the target. The bracelet needs two Lucky Charms and the bag holds
    // none, so no recipe can be completed.
    entries->UpdateNaviInfo(kCharmBracelet);
    // Reads the block's own flag, so a merely hidden table around it would not satisfy this.
    EXPECT_FALSE(Visible(entries->_newNaviMakeItemTreeItem.Get()));
}

TEST_F(NavigatorMaterialViewsTest, TheRecommendedAreasStopAtAWeightOfThree) {
    session->game->ResetFieldInformation();
    const std::vector<std::int32_t> restricted{1, 2}, soon{11, 12, 13, 14, 15, 16};
    // Areas 1 and 2 are closed and 11 to 16 close next; the others used below count as safe.
    session->game->SetFieldInfo(&restricted, &soon, nullptr, 1);
    session->player->currentFieldType = 4;
    // The areas get equal scores of 1 and keep the order given, so the text order is the order of
    // the codes.
    auto areas = [](std::vector<std::int32_t> codes) {
        pf::OrderedMap<std::int32_t, std::int32_t> map;
        for (std::int32_t code : codes) map[code] = 1;
        return map;
    };
    const std::string off = "[6E6765][s]", safe = "[35ff94]", warn = "[F08B2F]";
    // A safe area weighs 1, so the third one ends the list. Areas about to close weigh less: four
    // do not reach three, five do. Closed ones weigh nothing, so 1 and 2 are printed and three
    // safe areas still follow. The area passed as current, 4, is set in bold.
    const struct {
        const char* name;
        std::vector<std::int32_t> codes;
        std::string text;
    } cases[] = {
        {"none", {}, "없음"},
        {"three safe of five",
         {3, 4, 5, 6, 7},
         safe + Area(3) + "[-],[b]" + safe + Area(4) + "[-][/b]," + safe + Area(5) + "[-]"},
        {"five soon-restricted of six",
         {11, 12, 13, 14, 15, 16},
         warn + Area(11) + "[-]," + warn + Area(12) + "[-]," + warn + Area(13) + "[-]," + warn + Area(14) + "[-]," +
             warn + Area(15) + "[-]"},
        {"restricted ones struck through, not counted",
         {1, 3, 2, 5, 6, 7},
         off + Area(1) + "[/s][-]," + safe + Area(3) + "[-]," + off + Area(2) + "[/s][-]," + safe + Area(5) + "[-]," +
             safe + Area(6) + "[-]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NavigatorTreeEntries::NextFieldText(areas(c.codes), 4), c.text);
    }
}

TEST_F(NavigatorMaterialViewsTest, NeededAndFoundItemsByCount) {
    // The maps are keyed by the address of the table row, so needed and held counts match only
    // when both use these same pointers.
    const ItemData* scrap = &Row(kIronScrap);
    const ItemData* coal = &Row(kCharcoal);
    auto counts = [](std::vector<std::pair<const ItemData*, std::int32_t>> rows) {
        NeedItemMap map;
        for (const auto& [item, count] : rows) map[item] = count;
        return map;
    };
    // The count appears when more than one is needed, as held/needed while some are lacking. Once
    // enough are held the name is struck through and just the needed number stays.
    const struct {
        const char* name;
        std::int32_t need, have;
        std::string text;
    } cases[] = {
        {"two needed, one held", 2, 1, Name(kIronScrap) + "(1/2)"},
        {"two needed, two held", 2, 2, "[s]" + Name(kIronScrap) + "(2)[/s]"},
        {"two needed, none held", 2, 0, Name(kIronScrap) + "(0/2)"},
        {"one needed, held", 1, 1, "[s]" + Name(kIronScrap) + "[/s]"},
        {"one needed, not held", 1, 0, Name(kIronScrap)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holding none is an empty map, not an entry with count 0.
        const NeedItemMap have = c.have > 0 ? counts({{scrap, c.have}}) : NeedItemMap{};
        EXPECT_EQ(NavigatorTreeEntries::NeedItemsText(counts({{scrap, c.need}}), have), c.text);
    }
    EXPECT_EQ(NavigatorTreeEntries::NeedItemsText(counts({{scrap, 1}, {coal, 2}}), NeedItemMap{}),
              Name(kIronScrap) + "," + Name(kCharcoal) + "(0/2)");
    EXPECT_EQ(NavigatorTreeEntries::FoundItemsText(NeedItemMap{}), "없음");
    // A single found item goes without its count, three show "(3)".
    EXPECT_EQ(NavigatorTreeEntries::FoundItemsText(counts({{scrap, 1}, {coal, 3}})),
              Name(kIronScrap) + "," + Name(kCharcoal) + "(3)");
}

} // namespace
