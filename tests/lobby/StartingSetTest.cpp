// The starting-set popup from its templates in the lobby scene, without a
// server: which rows it lists for a kind and a character and in what order,
// the ticks of a pick, the preview of the epic and legend items a pick leads
// to with its dots and cursors, and what "select" stores per character class.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/ZuStartingSetPopupInfo.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Items.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Popup.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/lobby/ResearchFixture.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/StartingSetCharacters.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/UiSound.h"
#include "ui/widgets/ZuUITable.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::ZuE_CharacterClass;
using W = Duskwarden::Model::ZuE_WEAPON_TYPE;
using StartingSetPopup = ZuUIL_GameReadySetting_StartingSet_Popup;
using Row = ZuUIL_GameReadySetting_StartingSetTableItem;
using Cell = ZuUIL_GameReadySetting_StartingItem;
using Codes = std::vector<std::int32_t>;

// Weapons: two blades, the second also offered in the stab row; one each of
// bow, gun, throw, stab, punch and blade-stab. Armour: a chest piece, a head
// piece and a trinket. A food row fits neither kind.
enum : std::int32_t {
    kBlade = 101101,
    kBlade2 = 101201,
    kBow = 201101,
    kGun = 501101,
    kThrow = 801101,
    kStab = 601101,
    kPunch = 701101,
    kBladeStab = 301101,
    kChest = 22001,
    kHead = 23001,
    kTrinket = 51001,
    kFood = 61001,
    // Crafted: a rare blade, an epic blade (two properties), a legend blade
    // (a skill, made with the head piece, which no area holds), an epic bow,
    // an epic chest piece, a chain of five epic head pieces and one of six
    // epic trinkets.
    kRareBlade = 101301,
    kEpicBlade = 101401,
    kLegendBlade = 101501,
    kEpicBow = 201401,
    kEpicChest = 22401,
    kEpicHead = 23401,
    kEpicTrinket = 51401,
};
// The preview has five dots, so the two chain lengths sit at that limit and one past it: the head
// chain makes codes 23401 to 23405, the trinket chain 51401 to 51406.
constexpr int kHeadFinals = 5;
constexpr int kTrinketFinals = 6;
// Must equal the "rid" of the one skill record that SetUp loads and the number at the end of the
// text key "Skill_Desc_Add/1501", which the skill tip is checked against.
constexpr std::int32_t kBladeSkill = 1501;

// Puts the item on both maps, so a map without starting rows comes from Slot, whose rows name a
// single map, and not from the item. Fields not set here keep their defaults; Items adds
// properties and a skill to two of the records afterwards.
ItemData StartingSetItem(std::int32_t code, ItemType type, W weapon, ItemGrade grade) {
    ItemData item;
    item.code = code;
    item.mapTypeList = {MapType::TARSEL, MapType::SEOUL};
    item.itemTypeCode = static_cast<std::int32_t>(type);
    item.weaponType = weapon;
    item.itemGrade = grade;
    return item;
}

// Either material can lead to the result: the chest piece is the addend of recipe 3, and a pick of
// it still reaches the epic blade.
ItemCombinationData Recipe(std::int32_t code, std::int32_t a, std::int32_t b, std::int32_t result) {
    ItemCombinationData recipe;
    recipe.code = code;
    recipe.augend = a;
    recipe.addend = b;
    recipe.result = result;
    recipe.mapType = {MapType::TARSEL, MapType::SEOUL};
    return recipe;
}

// Builds one starting row. The first choice becomes the row's default, so choices must not be
// empty: front() on an empty vector is undefined. With {{101101, 1}, {101201, 1}} the default is
// 101101. The row belongs to TARSEL alone, which leaves the other map without rows.
StartingItemData Slot(ItemType type, W weapon, std::vector<std::pair<std::int32_t, std::int32_t>> choices) {
    StartingItemData row;
    row.mapType = MapType::TARSEL;
    row.itemType = type;
    row.weaponType = weapon;
    for (const auto& [code, count] : choices) row.changedItemSetList.push_back({code, count});
    row.defaultId = choices.front().first;
    return row;
}

std::shared_ptr<ItemDB> Items() {
    using enum ItemType;
    ItemDB::Model m;
    // Positions matter here: the lines after the list address the epic blade as element 13 and the
    // legend blade as element 14, counted from 0. An item put in front of them would move both
    // indexes.
    m.items = {StartingSetItem(kBlade, WEAPON, W::BLADE, ItemGrade::COMMON),  StartingSetItem(kBlade2, WEAPON, W::BLADE, ItemGrade::COMMON),
               StartingSetItem(kBow, WEAPON, W::BOW, ItemGrade::COMMON),      StartingSetItem(kGun, WEAPON, W::GUN, ItemGrade::COMMON),
               StartingSetItem(kThrow, WEAPON, W::THROW, ItemGrade::COMMON),  StartingSetItem(kStab, WEAPON, W::STAB, ItemGrade::COMMON),
               StartingSetItem(kPunch, WEAPON, W::PUNCH, ItemGrade::COMMON),
               StartingSetItem(kBladeStab, WEAPON, W::BLADE_STAB, ItemGrade::COMMON),
               StartingSetItem(kChest, CHEST_PROTECTOR, W::NONE, ItemGrade::COMMON),
               StartingSetItem(kHead, HEAD_PROTECTOR, W::NONE, ItemGrade::COMMON),
               StartingSetItem(kTrinket, TRINKET, W::NONE, ItemGrade::COMMON), StartingSetItem(kFood, HEALTH_FOOD, W::NONE, ItemGrade::COMMON),
               StartingSetItem(kRareBlade, WEAPON, W::BLADE, ItemGrade::RARE), StartingSetItem(kEpicBlade, WEAPON, W::BLADE, ItemGrade::EPIC),
               StartingSetItem(kLegendBlade, WEAPON, W::BLADE, ItemGrade::LEGEND), StartingSetItem(kEpicBow, WEAPON, W::BOW, ItemGrade::EPIC),
               StartingSetItem(kEpicChest, CHEST_PROTECTOR, W::NONE, ItemGrade::EPIC)};
    m.items[13].properties = {{static_cast<ItemBaseAbility>(101), 12.f}, {static_cast<ItemBaseAbility>(103), 5.f}};
    m.items[14].skillId = kBladeSkill;
    // From either blade the walk makes the rare blade (recipe 1 or 2), from that the epic blade
    // and the epic bow (3 and 4), then the legend blade (5). The chest piece leads to the epic
    // blade and to its own epic piece. The punch weapon stands in no recipe, which gives the tests
    // a pick without finals.
    m.itemCombination = {Recipe(1, kBlade, kStab, kRareBlade),      Recipe(2, kBlade2, kFood, kRareBlade),
                         Recipe(3, kRareBlade, kChest, kEpicBlade), Recipe(4, kRareBlade, kFood, kEpicBow),
                         Recipe(5, kEpicBlade, kHead, kLegendBlade), Recipe(6, kChest, kFood, kEpicChest)};
    // Makes a line of epic items in which each is a material of the next, so a pick of the first
    // leads to all of them. For the head piece, 23001 makes 23401, which makes 23402, and so on up
    // to 23405. Recipe codes are 100 + base + i, here 23501 to 23505, clear of the codes 1 to 6
    // above.
    const auto chain = [&m](std::int32_t first, std::int32_t base, ItemType type, int length) {
        std::int32_t from = first;
        for (int i = 0; i < length; ++i) {
            m.items.push_back(StartingSetItem(base + i, type, W::NONE, ItemGrade::EPIC));
            m.itemCombination.push_back(Recipe(100 + base + i, from, kFood, base + i));
            from = base + i;
        }
    };
    chain(kHead, kEpicHead, HEAD_PROTECTOR, kHeadFinals);
    chain(kTrinket, kEpicTrinket, TRINKET, kTrinketFinals);
    // Parsed from JSON for this one member; the rest of the temporary model is dropped, so the
    // items and recipes built above stay. The two ids are those of the epic blade's properties.
    m.itemOptionColor = pf::FromJson<ItemDB::Model>(R"({"itemOptionColor":[{"iba":101,"ioc":2},{"iba":103,"ioc":2}]})")
                            .itemOptionColor;
    // The order of these rows is the tableOrder that the familiarity test falls back to, and the
    // armour order it expects. Blade 101201 stands in two rows, so one pick can tick two cells,
    // and the counts 1, 2 and 3 feed the amount labels.
    m.startingItems = {Slot(WEAPON, W::BLADE, {{kBlade, 1}, {kBlade2, 1}}),
                       Slot(WEAPON, W::BOW, {{kBow, 1}}),
                       Slot(WEAPON, W::GUN, {{kGun, 1}}),
                       Slot(WEAPON, W::THROW, {{kThrow, 1}}),
                       Slot(WEAPON, W::STAB, {{kStab, 1}, {kBlade2, 1}}),
                       Slot(WEAPON, W::PUNCH, {{kPunch, 1}}),
                       Slot(WEAPON, W::BLADE_STAB, {{kBladeStab, 1}}),
                       Slot(CHEST_PROTECTOR, W::NONE, {{kChest, 1}}),
                       Slot(HEAD_PROTECTOR, W::NONE, {{kHead, 2}}),
                       Slot(TRINKET, W::NONE, {{kTrinket, 3}}),
                       Slot(HEALTH_FOOD, W::NONE, {{kFood, 3}})};
    return std::make_shared<ItemDB>(std::move(m));
}

class StartingSetPopupTest : public ::testing::Test {
protected:
    // Order counts: the registrations come before the templates are loaded from the registry, the
    // scene before the global UI, and the tables and the entering character before a test opens
    // the popup. A failed ASSERT here makes GoogleTest skip the test body, so the tests use popup
    // without a null check.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::PlayerPrefs::Reset();
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        LocalizationDB::localData.clear();
        RegisterUi();
        RegisterData();
        RegisterLobbyStartingSets();
        dwtest::LoadTemplatesFromRegistry();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        ZuUIManager::Instance().CreateGlobalUI();
        // Captures this and appends to lines, so TearDown takes the view away first, before the
        // fixture and its vector are gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });

        GameDB::set_item(Items());
        // Zividu and Eva know the gun best and the blade least; Rurad has no class row.
        GameDB::set_character(dwtest::StartingSetCharacters({ZuE_CharacterClass::Zividu, ZuE_CharacterClass::Eva}));
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(R"({"skillData":[
            {"rid":1501,"sid":1501}]})")));
        // Every base material but the head piece lies in some area of the island.
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(R"({"fields":[
            {"cod":101,"mtp":1,"fit":{"101101":1,"101201":1,"601101":1,"22001":1,"61001":1,"51001":1},"nfd":[]}]})")));

        Duskwarden::Model::User user;
        user.userNum = 88001;
        ZuPlayerInfo::Create().UpdateUserData(user);
        // NORMAL finds the TARSEL rows that Slot makes; with TEAM, as a later test sets it, there
        // are none and the popup closes.
        ZuPlayerInfo::Get().p_PlayMode = PlayMode::NORMAL;
        Enter(ZuE_CharacterClass::Zividu);
        popup = ZuUIPopupManager::Instance().p_gameReadySettingStarting();
        ASSERT_NE(popup, nullptr) << "the template UIL_GameReadySetting_StartingSet_Popup builds the popup";
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        ZuUIPopupManager::Instance().Clear();
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
        pf::PlayerPrefs::Reset();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // Replaces the whole entering character, so nothing of the class or grade set before is left.
    // The tests call Open afterwards to see the rows for the new one.
    static void Enter(ZuE_CharacterClass characterClass, CharacterGrade grade = CharacterGrade::ONE_STAR) {
        Character character;
        character.characterClass = static_cast<std::int32_t>(characterClass);
        character.characterGrade = grade;
        ZuPlayerInfo::Get().p_enterCharacter = character;
    }
    // Returns the address of the table's own record, and the tests compare addresses; the pointer
    // holds until GameDB is cleared or the item table is replaced.
    static const ItemData* Find(std::int32_t code) { return &GameDB::item()->FindFast(code); }

    // A null shown opens the popup without a pick. The callback captures this and counts its calls
    // in refreshed. The same popup object is used on each call, so a test can see whether anything
    // is left of the last opening.
    void Open(ZuE_StartingSetType type, const ItemData* shown = nullptr) {
        popup->SetData(std::any(ZuStartingSetPopupInfo{type, shown, [this] { ++refreshed; }}));
        engine.Step(0.016f);
    }

    // The table can hold more rows than the current kind needs and hides the surplus, so inactive
    // rows are skipped: after seven weapon rows, armour leaves three.
    std::vector<Row*> ShownRows() const {
        std::vector<Row*> rows;
        for (IZuItem* item : popup->p_uiTable()->Items())
            if (auto* row = dynamic_cast<Row*>(item); row && row->gameObject()->ActiveSelf()) rows.push_back(row);
        return rows;
    }
    std::vector<Cell*> ShownCells() const {
        std::vector<Cell*> cells;
        for (Row* row : ShownRows())
            for (IZuItem* item : row->p_table()->Items())
                if (auto* cell = dynamic_cast<Cell*>(item); cell && cell->gameObject()->ActiveSelf())
                    cells.push_back(cell);
        return cells;
    }
    // Skips cells that have lost their item and returns the first match in shown order, so for
    // 101201, offered in two rows, it gives the cell of the upper one. The result is null when no
    // cell shows the code, and the tests use it unchecked.
    Cell* CellOf(std::int32_t code) const {
        for (Cell* cell : ShownCells())
            if (cell->p_bindItemData() && cell->p_bindItemData()->code == code) return cell;
        return nullptr;
    }
    std::vector<W> RowTypes() const {
        std::vector<W> types;
        for (const StartingItemData* row : popup->p_bindStartingItemDataList()) types.push_back(row->weaponType);
        return types;
    }
    std::vector<ItemType> RowKinds() const {
        std::vector<ItemType> kinds;
        for (const StartingItemData* row : popup->p_bindStartingItemDataList()) kinds.push_back(row->itemType);
        return kinds;
    }
    Codes TickedCodes() const {
        Codes ticked;
        for (Cell* cell : ShownCells())
            if (cell->p_isSelected()) ticked.push_back(cell->p_bindItemData()->code);
        return ticked;
    }
    Codes Finals() const {
        Codes codes;
        for (const ItemData* item : popup->p_bindUltimateItemList()) codes.push_back(item->code);
        return codes;
    }
    std::int32_t Previewed() const {
        return popup->p_selectUltimateItemData() ? popup->p_selectUltimateItemData()->code : 0;
    }
    // "shown" or "hidden" per dot, and which one is marked ("*").
    std::string Dots() const {
        // One character for each dot, in order: '-' is hidden, 'o' shown, '*' shown and marked.
        // "*oo--" stands for three finals with the first one previewed. A hidden dot gives '-'
        // whatever its marker says.
        std::string out;
        for (const pf::Ref<ZuUI_Dot>& dot : popup->p_dotList()) {
            pf::SceneObject* marker = ZuObjectFinder::FindChild(dot->gameObject(), "Sprite_Selected");
            out += !dot->gameObject()->ActiveSelf() ? '-' : (marker && marker->ActiveSelf() ? '*' : 'o');
        }
        return out;
    }
    std::string PreviewText(const char* name) const {
        pf::SceneObject* view = ZuObjectFinder::FindChild(popup->gameObject(), "UltimateInfoView");
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(view, name, false);
        return label ? label->Text() : "<none>";
    }
    pf::SceneObject* PreviewPart(const char* name) const {
        return ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(popup->gameObject(), "UltimateInfoView"), name);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.016f);
    }
    // A closing popup can still be active, so the closing flag counts as not showing; a test can
    // then check right after the tap without waiting.
    bool Showing() const { return popup->gameObject()->ActiveSelf() && !popup->p_isClosing(); }
    ZuUserConfig& config() { return ZuUserConfig::Instance(); }

    pf::Engine engine;
    StartingSetPopup* popup = nullptr;
    int refreshed = 0;
    std::vector<std::string> lines;
};

TEST_F(StartingSetPopupTest, WeaponRowsFollowTheCharactersFamiliarityAndEvaHasNoRangedRows) {
    const std::vector<W> tableOrder{W::BLADE, W::BOW, W::GUN, W::THROW, W::STAB, W::PUNCH, W::BLADE_STAB};
    const struct {
        ZuE_CharacterClass characterClass;
        CharacterGrade grade;
        std::vector<W> rows;
        const char* why;
    } cases[] = {
        {ZuE_CharacterClass::Zividu, CharacterGrade::ONE_STAR,
         {W::BLADE_STAB, W::GUN, W::STAB, W::BOW, W::BLADE, W::THROW, W::PUNCH},
         "most familiar first; a type outside the familiarities before all"},
        {ZuE_CharacterClass::Zividu, CharacterGrade::TWO_STAR,
         {W::BLADE_STAB, W::PUNCH, W::BLADE, W::STAB, W::GUN, W::BOW, W::THROW},
         "no stat block at the grade: the fixed order"},
        {ZuE_CharacterClass::Rurad, CharacterGrade::ONE_STAR, tableOrder, "no class row: the table's order"},
        {ZuE_CharacterClass::Eva, CharacterGrade::ONE_STAR, {W::BLADE_STAB, W::STAB, W::BLADE, W::PUNCH},
         "Eva takes no bow, gun or throw"},
    };
    // One popup is opened again for all the cases, so going from seven rows to Eva's four also
    // tests that left-over rows are hidden.
    for (const auto& c : cases) {
        Enter(c.characterClass, c.grade);
        Open(ZuE_StartingSetType::WEAPON);
        EXPECT_EQ(RowTypes(), c.rows) << c.why;
        EXPECT_EQ(ShownRows().size(), c.rows.size()) << c.why;
    }
    ZuPlayerInfo::Get().p_enterCharacter.reset();
    Open(ZuE_StartingSetType::WEAPON);
    EXPECT_EQ(RowTypes(), tableOrder) << "no entering character: every weapon row, in the table's order";

    Enter(ZuE_CharacterClass::Eva);
    Open(ZuE_StartingSetType::ARMOR);
    EXPECT_EQ(RowKinds(), (std::vector<ItemType>{ItemType::CHEST_PROTECTOR, ItemType::HEAD_PROTECTOR, ItemType::TRINKET}))
        << "armour in the table's order, the food row in neither kind";
    // The opening without a character showed nine cells: two each in the blade and stab rows and
    // one in each of the other five. Three armour rows with one choice each must leave three.
    EXPECT_EQ(ShownCells().size(), 3u) << "the surplus rows of the weapon list are hidden";
}

TEST_F(StartingSetPopupTest, OpeningTitlesTheKindAndTicksTheShownItemInEveryRowThatOffersIt) {
    LocalizationDB::localData["YV_RENEWAL_START_ITEM_WEAPON_TITLE"] = "Weapon";
    LocalizationDB::localData["YV_RENEWAL_START_ITEM_FINAL_WEAPON_TITLE"] = "Final weapon";
    LocalizationDB::localData["YV_RENEWAL_START_ITEM_SELECT_BTN_01"] = "Select";
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade2));
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), "TitleLabel", false)->Text(), "Weapon");
    EXPECT_EQ(PreviewText("Label"), "Final weapon");
    EXPECT_EQ(TickedCodes(), (Codes{kBlade2, kBlade2})) << "the blade row and the stab row";
    EXPECT_EQ(popup->p_selectItemData(), Find(kBlade2));
    // Blade 101201 and food make the rare blade, which is neither epic nor legend and so is not
    // listed; its two results come next, and the legend blade, one recipe further on, comes last.
    EXPECT_EQ(Finals(), (Codes{kEpicBlade, kEpicBow, kLegendBlade})) << "in the order the crafting walk reaches them";
    EXPECT_EQ(Dots(), "*oo--");
    EXPECT_EQ(Previewed(), kEpicBlade);
    EXPECT_EQ(PreviewText("NameLabel"), Find(kEpicBlade)->GetItemName());

    // A tap moves the ticks to the code tapped.
    CellOf(kStab)->OnClickItem();
    EXPECT_EQ(TickedCodes(), (Codes{kStab}));
    EXPECT_EQ(popup->p_selectItemData(), Find(kStab));
}

TEST_F(StartingSetPopupTest, OnlyFinalsOfTheShownWeaponTypesArePreviewed) {
    Enter(ZuE_CharacterClass::Eva);
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade));
    // The recipes lead to the epic bow from this blade too; it is the check against the shown
    // weapon types that drops it.
    EXPECT_EQ(Finals(), (Codes{kEpicBlade, kLegendBlade})) << "no bow row for Eva, so no epic bow";
    // Recipe 3 takes the chest piece to the epic blade and on to the legend blade, recipe 6 to the
    // epic chest piece; the armour kind keeps the last alone.
    Open(ZuE_StartingSetType::ARMOR, Find(kChest));
    EXPECT_EQ(Finals(), (Codes{kEpicChest})) << "the epic and legend blades the chest piece leads to are no armour";
}

TEST_F(StartingSetPopupTest, CursorsStopAtTheEndsAndDotsFollowWhileThereAreEnough) {
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade));
    // Right to the last final and once more, then left to the first and once more: a press at an
    // end must leave the preview and the dots as they are, with no wrap-around.
    const struct {
        bool right;
        std::int32_t previewed;
        const char* dots;
    } steps[] = {
        {true, kEpicBow, "o*o--"},     {true, kLegendBlade, "oo*--"}, {true, kLegendBlade, "oo*--"},
        {false, kEpicBow, "o*o--"},    {false, kEpicBlade, "*oo--"},  {false, kEpicBlade, "*oo--"},
    };
    for (const auto& s : steps) {
        s.right ? popup->OnClickRightCursor() : popup->OnClickLeftCursor();
        EXPECT_EQ(Previewed(), s.previewed);
        EXPECT_EQ(Dots(), s.dots);
    }

    // Five finals on five dots: the dots follow to the last.
    Open(ZuE_StartingSetType::ARMOR, Find(kHead));
    ASSERT_EQ(Finals().size(), static_cast<std::size_t>(kHeadFinals));
    for (int i = 0; i < kHeadFinals; ++i) popup->OnClickRightCursor();
    EXPECT_EQ(Previewed(), kEpicHead + kHeadFinals - 1);
    EXPECT_EQ(Dots(), "oooo*");

    // Six finals: every dot shows, the cursors reach the sixth, no dot moves.
    Open(ZuE_StartingSetType::ARMOR, Find(kTrinket));
    ASSERT_EQ(Finals().size(), static_cast<std::size_t>(kTrinketFinals));
    EXPECT_EQ(Dots(), "*oooo");
    // The fifth press reaches 51401 + 6 - 1 = 51406 and the sixth is held there. With more finals
    // than dots, the mark stays on the first dot while the preview moves on.
    for (int i = 0; i < kTrinketFinals; ++i) popup->OnClickRightCursor();
    EXPECT_EQ(Previewed(), kEpicTrinket + kTrinketFinals - 1);
    EXPECT_EQ(Dots(), "*oooo");
}

TEST_F(StartingSetPopupTest, APickWithoutFinalsHidesTheDotsAndLeavesThePreview) {
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade));
    // Moves off the first final, so that a preview reset to the first would differ from one that
    // stayed.
    popup->OnClickRightCursor();
    CellOf(kPunch)->OnClickItem();
    EXPECT_EQ(popup->p_selectItemData(), Find(kPunch));
    EXPECT_EQ(Dots(), "-----");
    EXPECT_EQ(Previewed(), kEpicBow) << "the last preview stays on screen";
    EXPECT_EQ(PreviewText("NameLabel"), Find(kEpicBow)->GetItemName());
    popup->OnClickRightCursor();
    popup->OnClickLeftCursor();
    EXPECT_EQ(Previewed(), kEpicBow) << "without finals the cursors do nothing";
}

TEST_F(StartingSetPopupTest, EveryOpeningStartsWithAnEmptyPreview) {
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade));
    popup->Close();
    Frames(30);
    Open(ZuE_StartingSetType::WEAPON);
    EXPECT_EQ(popup->p_selectItemData(), nullptr) << "closing forgot the pick";
    EXPECT_TRUE(TickedCodes().empty());
    EXPECT_EQ(PreviewText("NameLabel"), "");
    EXPECT_EQ(Dots(), "-----");
    // Hidden dots alone would not prove that the list is empty; with old finals still in it, this
    // press would bring one back into the preview.
    popup->OnClickRightCursor();
    EXPECT_EQ(Previewed(), 0) << "the finals of the last opening are gone";
    EXPECT_EQ(PreviewText("NameLabel"), "");
}

TEST_F(StartingSetPopupTest, ThePreviewShowsPropertiesTheRandomDropMarkAndTheSkill) {
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade));
    // An empty part reads the line's own label, which holds the property's name; "Label_value" is
    // a child with the value. Lines are numbered from 1. A missing part is not checked for and
    // would crash the test.
    const auto property = [this](int i, const char* part) {
        pf::SceneObject* line = PreviewPart(("Label_Property_" + std::to_string(i)).c_str());
        pf::SceneObject* target = std::string(part).empty() ? line : ZuObjectFinder::FindChild(line, part);
        return target->GetComponent<pf::ui::Label>()->Text();
    };
    const auto first = Find(kEpicBlade)->properties[0].GetItemOptionLable();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(property(1, ""), first->first);
    EXPECT_EQ(property(1, "Label_value"), first->second);
    EXPECT_NE(property(2, "Label_value"), "");
    EXPECT_EQ(property(3, ""), "") << "a third line without a third property is empty";
    // The epic blade comes down to the two blades, the stab weapon, food and the chest piece,
    // whose codes are all in the field's "fit" map. The head piece 23001 is not, and the legend
    // blade needs it.
    EXPECT_FALSE(PreviewPart("RandomDropMake")->ActiveSelf()) << "all its materials lie in areas";
    EXPECT_FALSE(PreviewPart("Skill")->ActiveSelf());

    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    ASSERT_NE(tooltip, nullptr);
    popup->OnClickRandomDrop();
    EXPECT_FALSE(tooltip->gameObject()->ActiveSelf()) << "a hidden mark shows no tip";

    popup->OnClickRightCursor();
    popup->OnClickRightCursor();
    ASSERT_EQ(Previewed(), kLegendBlade);
    EXPECT_TRUE(PreviewPart("RandomDropMake")->ActiveSelf()) << "no area holds the head piece";
    EXPECT_TRUE(PreviewPart("Skill")->ActiveSelf());
    EXPECT_EQ(PreviewPart("Skill")->GetComponent<pf::ui::Sprite>()->SpriteName(), Find(kLegendBlade)->GetItemSkillIcon(false));
    EXPECT_EQ(property(1, ""), "") << "no properties: every line empties";

    // The frame lets the tip appear, and the close with its wait puts it away again, so the tip
    // read next is a new one and not what was left.
    const auto tip = [&] {
        engine.Step(0.016f);
        auto* message = ZuObjectFinder::FindComponent<pf::ui::Label>(tooltip->gameObject(), "Label_Message", false);
        const std::string text = tooltip->gameObject()->ActiveSelf() && message ? message->Text() : "<hidden>";
        tooltip->Close();
        Frames(30);
        return text;
    };
    LocalizationDB::localData["Skill_Desc_Add/1501"] = "Cuts twice";
    popup->OnClickSkill();
    EXPECT_EQ(tip(), "Cuts twice");
    LocalizationDB::localData["YV_RENEWAL_START_ITEM_RANDOM_ITEM_TOOLTIP_01"] = "Found only at random";
    popup->OnClickRandomDrop();
    EXPECT_EQ(tip(), "Found only at random");
}

TEST_F(StartingSetPopupTest, CellsShowAnAmountFromTwoAndForgetAnItemTheTableLacks) {
    Open(ZuE_StartingSetType::ARMOR);
    const auto amount = [](Cell* cell) {
        return ZuObjectFinder::FindComponent<pf::ui::Label>(cell->gameObject(), "Label_Number", false)->Text();
    };
    EXPECT_EQ(amount(CellOf(kChest)), "") << "count 1";
    EXPECT_EQ(amount(CellOf(kHead)), "x2");
    EXPECT_EQ(amount(CellOf(kTrinket)), "x3");

    // Kept as a pointer, because the SetData below takes the cell's item away and CellOf could no
    // longer find it.
    Cell* cell = CellOf(kHead);
    cell->OnClickItem();
    cell->SetData(std::any(ChangedItemSet{999999, 4}));
    EXPECT_EQ(cell->p_bindItemData(), nullptr);
    EXPECT_EQ(amount(cell), "");
    // The log is compared whole, so earlier lines are dropped here. Three refusals follow: a tap
    // on the cell without an item, a pick that lacks its cell and a pick that lacks its item data.
    lines.clear();
    cell->OnClickItem();
    popup->Select(nullptr, Find(kChest));
    popup->Select(CellOf(kChest), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"_bindItemData is Null", "item or itemData is Null",
                                               "item or itemData is Null"}));
    EXPECT_EQ(popup->p_selectItemData(), Find(kHead)) << "refused taps keep the pick";
}

TEST_F(StartingSetPopupTest, SelectStoresThePickForTheClassAndKindThenRefreshesAndCloses) {
    const struct {
        ZuE_StartingSetType type;
        std::int32_t code;
        std::pair<std::int32_t, std::int32_t> stored;
    } cases[] = {
        {ZuE_StartingSetType::WEAPON, kBlade2, {kBlade2, 0}},
        {ZuE_StartingSetType::ARMOR, kHead, {kBlade2, kHead}},
    };
    // The cases build on each other: the armour case expects the weapon stored by the first one,
    // so storing one kind must leave the other as it was.
    for (const auto& c : cases) {
        Open(c.type);
        CellOf(c.code)->OnClickItem();
        const int before = refreshed;
        popup->OnClickSelectButton();
        EXPECT_EQ(config().GetStartingSet(ZuE_CharacterClass::Zividu), c.stored);
        EXPECT_EQ(refreshed, before + 1);
        EXPECT_FALSE(Showing());
        Frames(30);
    }
    EXPECT_EQ(config().GetStartingSet(ZuE_CharacterClass::Eva), (std::pair<std::int32_t, std::int32_t>{0, 0}))
        << "per character class";
}

TEST_F(StartingSetPopupTest, SelectWithoutAPickOrAClassStoresNothing) {
    Open(ZuE_StartingSetType::WEAPON);
    lines.clear();
    popup->OnClickSelectButton();
    EXPECT_EQ(lines, std::vector<std::string>{"_selectItemData is Null"});
    EXPECT_TRUE(Showing()) << "the popup stays open";
    EXPECT_EQ(refreshed, 0);

    // With class None the tap on the cell is still a real pick, so select gets past its null check
    // and yet stores nothing.
    Enter(ZuE_CharacterClass::None);
    Open(ZuE_StartingSetType::WEAPON);
    CellOf(kBlade)->OnClickItem();
    popup->OnClickSelectButton();
    EXPECT_EQ(refreshed, 1) << "the callback still runs";
    EXPECT_FALSE(Showing());
    EXPECT_EQ(config().GetStartingSet(ZuE_CharacterClass::None), (std::pair<std::int32_t, std::int32_t>{0, 0}));
}

TEST_F(StartingSetPopupTest, OpeningIgnoresOtherDataAndClosesOnAMapWithoutRows) {
    // Calls SetData directly, as Open always wraps a ZuStartingSetPopupInfo. The string is the
    // wrong type in the any; the second call has the right type but the kind NONE. Neither may
    // bind rows.
    popup->SetData(std::any(std::string("weapon")));
    popup->SetData(std::any(ZuStartingSetPopupInfo{ZuE_StartingSetType::NONE, nullptr, {}}));
    EXPECT_TRUE(popup->p_bindStartingItemDataList().empty());
    EXPECT_EQ(popup->p_bindSetType(), ZuE_StartingSetType::NONE);

    ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;  // the city: no starting rows there
    lines.clear();
    Open(ZuE_StartingSetType::WEAPON, Find(kBlade));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dataList is Null or Empty"), lines.end());
    EXPECT_FALSE(Showing());
    EXPECT_EQ(popup->p_selectItemData(), nullptr) << "nothing picked in a popup that closed";
}

// The loadout panel's weapon slot opens the popup with what it shows, and a
// stored pick shows in the slot at once.
TEST_F(StartingSetPopupTest, TheLoadoutSlotOpensThePopupAndShowsTheStoredPick) {
    pf::SceneObject* object = pf::SceneObject::Create("UIL_GameReadySetting");
    BuildGameReadySettingTemplate(*object, ZuE_UI_SCENE::L_GameReady);
    auto* panel = object->AddComponent<ZuUIL_GameReadySetting>();
    panel->Init(ZuE_UI_SCENE::L_GameReady);
    panel->UpdateData();
    // In the popup the blade-stab row stands before the gun, yet the slot's default is the gun: a
    // type outside the familiarities leads the list but is not taken as the most familiar.
    ASSERT_EQ(panel->p_weaponSet()->p_bindItemData(), Find(kGun)) << "the default of the most familiar weapon's row";

    panel->p_weaponSet()->OnClickButton();
    engine.Step(0.016f);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(TickedCodes(), (Codes{kGun}));
    CellOf(kBlade2)->OnClickItem();
    popup->OnClickSelectButton();
    // The test does not call UpdateData again, so the slot must have been brought up to date by
    // the select itself.
    EXPECT_EQ(panel->p_weaponSet()->p_bindItemData(), Find(kBlade2));
    EXPECT_EQ(config().GetStartingWeapon(ZuE_CharacterClass::Zividu), kBlade2);
}

} // namespace
