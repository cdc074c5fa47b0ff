// The starting-set panel on the battle UI service without a server: which
// rows each class is offered and in what order, the marks that follow what
// the player wears, the cells' amounts, the lists kept for the match, the
// veteran label, the two selection forms and every way the panel closes.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/facade/IngameFailureEffects.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "platform/engine/SceneObject.h"
#include "core/Hooks.h"
#include "data/model/ItemTypeExtension.h"
#include "platform/engine/Transform.h"
#include "tests/battle/StartingSetScene.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace dwtest::startingset;
using Duskwarden::Model::FamiliarityStatus;
using Duskwarden::Model::WeaponTypeExtension;
using Kind = ZuE_StartingSetType;
using Codes = std::vector<std::int32_t>;
using Names = std::vector<std::string>;

// Names come from the same lookup the game offers, so the expectations follow the localized text
// instead of repeating it.
Names WeaponNames(std::vector<W> types) {
    Names names;
    for (W type : types) names.push_back(WeaponTypeExtension::GetName(type));
    return names;
}

// Reads the panel's data rows in their stored order. Comparing this with the names on screen tells
// a wrong list apart from a list that is drawn wrongly.
std::vector<W> WeaponTypes(const std::vector<StartingItemData>& rows) {
    std::vector<W> types;
    for (const StartingItemData& row : rows) types.push_back(row.weaponType);
    return types;
}

class StartingSetPanelTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Build(engine); }
    void TearDown() override { scene.TearDown(); }

    // The path must name an existing child, since the result of Find is used at once.
    bool Shown(pf::Component* under, const char* path) {
        return under->transform()->Find(path)->gameObject()->ActiveSelf();
    }
    void Tap(pf::Component* under, const char* path) { dwtest::TapWidget(under, path); }

    // The engine is declared before the scene that is built on it. Members are destroyed in
    // reverse order, so the engine outlives the scene.
    pf::Engine engine;
    Scene scene;
};

// An empty weapons list switches the test to its other branch, where the label must be visible and
// carry the explanation. With weapons listed, the explanation is not read.
struct ClassRows {
    const char* what;
    ZuE_CharacterClass characterClass;
    CharacterGrade grade;
    std::vector<W> weapons;
    std::string explanation; // shown on an empty weapon tab
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClassRows. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const ClassRows& rows, std::ostream* out) { *out << rows.what; }

// Adds the parameter to the plain fixture, so the parameterized test shares its SetUp, TearDown
// and helpers.
class StartingSetPanelRowsTest : public StartingSetPanelTest, public ::testing::WithParamInterface<ClassRows> {};

TEST_P(StartingSetPanelRowsTest, EachClassIsOfferedItsWeaponRowsInItsOrderAndEveryArmourRow) {
    const ClassRows& c = GetParam();
    // Class and grade are set before the panel opens, because the first open builds the lists and
    // later ones reuse them.
    scene.Enter(c.characterClass, c.grade);
    Scene::Panel& panel = scene.Open();
    ASSERT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.p_shownKind(), Kind::WEAPON) << "an open shows the weapon tab";
    // The data list and the visible rows are checked separately: the first covers filtering and
    // order, the second that the table was filled from it.
    EXPECT_EQ(WeaponTypes(panel.p_weaponDataList()), c.weapons);
    EXPECT_EQ(scene.RowNames(), WeaponNames(c.weapons));
    EXPECT_EQ(panel.p_emptyLabel()->gameObject()->ActiveSelf(), c.weapons.empty());
    if (c.weapons.empty()) {
        EXPECT_EQ(panel.p_emptyLabel()->Text(), c.explanation);
    }
    EXPECT_TRUE(Shown(&panel, "Tab_Weapon/Selected"));
    EXPECT_FALSE(Shown(&panel, "Tab_Armor/Selected"));

    // The armour half runs for every class with the same expectation, including the one that has
    // no weapon rows, so the empty weapon tab must not leave its label behind.
    Tap(&panel, "Tab_Armor");
    EXPECT_EQ(panel.p_shownKind(), Kind::ARMOR);
    EXPECT_EQ(panel.p_armorDataList().size(), 2u) << "chest and head; the food row fits neither kind";
    EXPECT_EQ(scene.Rows().size(), 2u);
    EXPECT_FALSE(panel.p_emptyLabel()->gameObject()->ActiveSelf()) << "armour never shows the explanation";
    EXPECT_TRUE(Shown(&panel, "Tab_Armor/Selected"));
    EXPECT_FALSE(Shown(&panel, "Tab_Weapon/Selected"));
}

// The cases share one table. Eva's list is the first case's order with GUN and BOW removed, which
// leaves STAB before BLADE. The next two cover the fallbacks when no familiarity order can be
// read, and the last has no rows at all. Tests are named by index because the descriptions contain
// spaces and punctuation, which GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Classes, StartingSetPanelRowsTest,
                         ::testing::Values(ClassRows{"familiarity order at the entered grade",
                                                     ZuE_CharacterClass::Zividu,
                                                     CharacterGrade::ONE_STAR,
                                                     {W::GUN, W::STAB, W::BOW, W::BLADE},
                                                     ""},
                                           ClassRows{"no ranged weapons for Eva",
                                                     ZuE_CharacterClass::Eva,
                                                     CharacterGrade::ONE_STAR,
                                                     {W::STAB, W::BLADE},
                                                     ""},
                                           ClassRows{"no stat block at the grade: the fixed order",
                                                     ZuE_CharacterClass::Zividu,
                                                     CharacterGrade::TWO_STAR,
                                                     {W::BLADE, W::STAB, W::GUN, W::BOW},
                                                     ""},
                                           ClassRows{"no class row: the table's order",
                                                     ZuE_CharacterClass::Rurad,
                                                     CharacterGrade::ONE_STAR,
                                                     {W::BLADE, W::BOW, W::GUN, W::STAB},
                                                     ""},
                                           ClassRows{"no weapon set for Vivodu in a match",
                                                     ZuE_CharacterClass::Vivodu,
                                                     CharacterGrade::ONE_STAR,
                                                     {},
                                                     "YV_RENEWAL_START_ITEM_EXCEPTION_VIVODU"}),
                         [](const ::testing::TestParamInfo<ClassRows>& info) { return std::to_string(info.index); });

TEST_F(StartingSetPanelTest, TheMarksShowWhatThePlayerWearsWhereTheTableOffersIt) {
    // Worn before the panel opens, since the marks are set when a tab is filled and not when the
    // equipment changes.
    scene.Wear(ItemType::WEAPON, kBlade2);
    scene.Wear(ItemType::CHEST_PROTECTOR, kChest2);
    Scene::Panel& panel = scene.Open();
    EXPECT_EQ(scene.Marked(), (Codes{kBlade2, kBlade2})) << "the stab row offers the second blade too";
    panel.OnClickArmorTab();
    EXPECT_EQ(scene.Marked(), Codes{kChest2});

    // What the player wears is not on offer: nothing is marked.
    scene.Wear(ItemType::WEAPON, kFood);
    scene.Wear(ItemType::CHEST_PROTECTOR, kFood);
    // The armour tab is already showing. Tapping it again fills it anew, and that refill is what
    // takes the old chest mark away.
    panel.OnClickArmorTab();
    EXPECT_TRUE(scene.Marked().empty());
    panel.OnClickWeaponTab();
    EXPECT_EQ(scene.Marked(), Codes{}) << "the marks of the earlier fill are gone";
}

TEST_F(StartingSetPanelTest, ACellShowsItsAmountFromTwoOnAndKeepsItsItemForAnUnknownCode) {
    Scene::Panel& panel = scene.Open();
    panel.OnClickArmorTab();
    // Row 0 is the chest row with two cells and row 1 the other armour row, whose first cell has a
    // count of 3 and so reads "x3".
    const std::vector<Scene::TableRow*> rows = scene.Rows();
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<Scene::Cell*> chest = Scene::Cells(rows[0]);
    ASSERT_EQ(chest.size(), 2u);
    EXPECT_EQ(chest[0]->p_amountLabel()->Text(), "") << "count 1";
    EXPECT_EQ(Scene::Cells(rows[1]).at(0)->p_amountLabel()->Text(), "x3");

    // The item table was loaded without the item a row names.
    chest[0]->SetSelect(true);
    chest[0]->SetData(std::any(ChangedItemSet{kUnknown, 4}));
    EXPECT_EQ(chest[0]->p_bindItemData()->code, kChest) << "the cell stays as it was";
    EXPECT_EQ(chest[0]->p_amountLabel()->Text(), "");
    EXPECT_TRUE(chest[0]->p_isSelected());

    // A cell that never had an item sends nothing.
    Scene::Cell& fresh = *pf::SceneObject::CreateUI("cell")->AddComponent<Scene::Cell>();
    fresh.OnClickItem();
    EXPECT_TRUE(scene.battle.LoggedError("_bindItemData is Null"));
}

TEST_F(StartingSetPanelTest, TheListsOfTheFirstOpenAreKeptForTheMatch) {
    Scene::Panel& panel = scene.Open();
    // A copy of the types, not a reference to the panel's list, so it still holds the first state
    // after the reopening.
    const std::vector<W> first = WeaponTypes(panel.p_weaponDataList());
    // Leaves the panel on armour before closing, so that finding the weapon tab after the next
    // open proves a reset.
    panel.OnClickArmorTab();
    panel.Close();

    // Vivodu is offered no weapons when the lists are built for her, so a rebuilt list would be
    // empty and could not be mistaken for the kept one.
    scene.Enter(ZuE_CharacterClass::Vivodu);
    scene.Open();
    EXPECT_EQ(WeaponTypes(panel.p_weaponDataList()), first) << "the character changed in between";
    EXPECT_EQ(panel.p_shownKind(), Kind::WEAPON) << "each open starts on the weapon tab";
    EXPECT_EQ(scene.Rows().size(), first.size());
}

TEST_F(StartingSetPanelTest, TheVeteranLabelNamesTheMostFamiliarWeaponTheHeldOneOnATie) {
    // Splits each value into a base and an added part of 5: GUN at 70 becomes 65 + 5. The values
    // in the cases are therefore totals.
    const auto grades = [](std::vector<std::pair<W, float>> values) {
        std::vector<FamiliarityStatus> list;
        for (const auto& [type, value] : values) {
            FamiliarityStatus entry;
            entry.weaponType = type;
            entry.baseFamiliarity = value - 5.f;
            entry.addFamiliarity = 5.f;
            list.push_back(entry);
        }
        return list;
    };
    const struct {
        const char* what;
        std::vector<FamiliarityStatus> familiarities;
        std::int32_t held;
        // A list, because a tie that does not involve the held weapon has no fixed winner and
        // either name is accepted.
        std::vector<W> named; // one of these
    } cases[] = {
        {"one highest", grades({{W::BLADE, 30}, {W::GUN, 70}, {W::STAB, 50}}), kBlade, {W::GUN}},
        {"a tie with the held weapon", grades({{W::STAB, 40}, {W::BLADE, 40}, {W::GUN, 10}}), kBlade, {W::BLADE}},
        {"a tie without it", grades({{W::STAB, 40}, {W::BOW, 40}, {W::BLADE, 10}}), kBlade, {W::STAB, W::BOW}},
    };
    Scene::Panel& panel = scene.Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Familiarity and held weapon are both set before the tab is tapped, as that tap is what
        // brings the label up to date.
        scene.Player().fieldCharacter->weaponVeteranGrades = c.familiarities;
        scene.Wear(ItemType::WEAPON, c.held);
        panel.OnClickWeaponTab();
        // The label is the type's name followed by " NONE"; the entries above are given no
        // mastery. One match among the accepted names is enough.
        bool named = false;
        for (W type : c.named)
            named = named || panel.p_veteranLabel()->Text() == WeaponTypeExtension::GetName(type) + " NONE";
        EXPECT_TRUE(named) << panel.p_veteranLabel()->Text();
    }
    // The last case left a name on the label, so this also shows that the text is cleared and not
    // merely left alone.
    scene.Player().fieldCharacter->weaponVeteranGrades.reset();
    panel.OnClickWeaponTab();
    EXPECT_EQ(panel.p_veteranLabel()->Text(), "") << "no familiarities: no name";
}

TEST_F(StartingSetPanelTest, BothSelectionFormsMarkTheCodeOnlyTheCellFormRemembersIt) {
    Scene::Panel& panel = scene.Open();
    // Addresses of entries in the item table. The panel hands back the same pointer, which is why
    // the check on the remembered item can compare addresses.
    const ItemData* stab = &GameDB::item()->FindFast(kStab);
    const ItemData* blade2 = &GameDB::item()->FindFast(kBlade2);

    // The form without a cell moves the mark but leaves the remembered item null, so a later
    // RequestClose would have nothing to send.
    panel.SelectItem(stab);
    EXPECT_EQ(scene.Marked(), Codes{kStab});
    EXPECT_EQ(panel.p_selectItemData(), nullptr);
    // Only one cell is passed, yet both cells showing this code are marked: marking goes by item
    // code, not by cell.
    panel.SelectItem(scene.CellOf(kBlade2), blade2);
    EXPECT_EQ(scene.Marked(), (Codes{kBlade2, kBlade2}));
    EXPECT_EQ(panel.p_selectItemData(), blade2);

    panel.SelectItem(nullptr);
    EXPECT_TRUE(scene.battle.LoggedError("selectItemData is Null"));
    // A valid item is not enough; without its cell the call is refused, and the stab must not take
    // over the marks.
    panel.SelectItem(nullptr, stab);
    EXPECT_TRUE(scene.battle.LoggedError("item or selectItemData is Null"));
    EXPECT_EQ(scene.Marked(), (Codes{kBlade2, kBlade2})) << "a refused selection changes nothing";
    panel.Clear();
    EXPECT_EQ(panel.p_selectItemData(), nullptr);
}

TEST_F(StartingSetPanelTest, TheHudButtonOpensItAndEachCloserClosesIt) {
    // The HUD's start-item button.
    pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
    Ingame_Basic::BuildTemplate(*hudRoot);
    Ingame_Basic* hud = hudRoot->GetComponent<Ingame_Basic>();
    const auto open = [hud] { hud->OnClickStartItemChange(); };
    const auto failed = [](IngameFailureEffects::Widget widget) { DefaultEffects().CloseWidget(widget); };
    // Has to run before the first open, while no panel has been made. Closing must not create one
    // as a side effect.
    failed(IngameFailureEffects::Widget::StartingSet);
    EXPECT_EQ(scene.Made(), nullptr) << "a panel never opened is not made to be closed";

    // Each entry closes the panel by another route. Those that go through the battle UI service or
    // the failure effects ignore the panel argument, as they find the panel themselves.
    const struct {
        const char* what;
        std::function<void(Scene::Panel&)> close;
    } closers[] = {
        {"close button", [this](Scene::Panel& p) { Tap(&p, "CloseBtn"); }},
        {"shade", [this](Scene::Panel& p) { Tap(&p, "Spr_Shade"); }},
        {"back key",
         [this](Scene::Panel&) {
             // A failed assertion leaves only this lambda. The back key is then never sent, and
             // the check in the loop reports the panel as still open.
             ASSERT_TRUE(scene.battle.service->IsBackKeyActive(dw::BackKeyTarget::StartingSetPanel));
             scene.battle.service->OnBackKey(dw::BackKeyTarget::StartingSetPanel);
         }},
        {"refused change", [&](Scene::Panel&) { failed(IngameFailureEffects::Widget::StartingSet); }},
        {"end of the match",
         [this](Scene::Panel&) { scene.battle.service->CloseUI(ZuE_BattleUIGroupType::BATTLE_END_CLOSE); }},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.what);
        // Opened anew through the HUD button for each closer, so every round also shows that the
        // previous way of closing allows a reopening.
        open();
        Scene::Panel* panel = scene.Made();
        ASSERT_NE(panel, nullptr);
        c.close(*panel);
        EXPECT_FALSE(panel->IsActive());
    }
    open();
    // Closing by failure is specific to a widget: the same call with another widget must not touch
    // this panel.
    failed(IngameFailureEffects::Widget::SupplyDrone);
    EXPECT_TRUE(scene.Made()->IsActive()) << "the drone's code leaves the panel";
}

} // namespace
