// The expedition ranking screen against the development server: the rank
// texts and reward bands, the pinned own line, the details of a player asked
// once and then reused, the reward popup's own line, the empty category and
// replies with fields left out or unknown.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuTimer.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/GameDB.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/ranking/ExpeditionDifficultyButtons.h"
#include "expedition/screens/ranking/ZuUIL_PvE_Ranking.h"
#include "expedition/screens/ranking/ZuUIL_PvE_RankingPopups.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/ExpeditionLoopback.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace dwtest {
namespace {

using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// The lobby's difficulty toggles as the ranking sees them: names, taps and
// choices kept by button object name.
class RankingButtonsDouble : public dw::ExpeditionDifficultyButtons {
public:
    // Names are appended in call order, while a later callback for the same button replaces the
    // earlier one. Tests tap a toggle by calling clicks under the button's object name.
    void SetData(pf::SceneObject& button, const std::string& name, std::function<void()> onClick) override {
        names.push_back(name);
        clicks[button.Name()] = std::move(onClick);
    }
    void SetSelect(pf::SceneObject& button, bool isSelect) override { selected[button.Name()] = isSelect; }

    std::vector<std::string> names;
    std::map<std::string, std::function<void()>> clicks;
    std::map<std::string, bool> selected;
};

// The one field of a noted detail request that the tests read: the nickname asked for. NotedDetail
// parses request bodies into it.
struct RankNotedBody {
    std::string nn;
};
PF_JSON_FIELDS(RankNotedBody, nn);

// A missing label gives a text of its own, so a comparison fails with a readable message instead
// of a null dereference.
std::string Text(const pf::ui::Label* label) { return label ? label->Text() : "<no label>"; }
// Null counts as not shown. EXPECT_FALSE(Shown(x)) therefore also passes when the object is
// missing altogether.
bool Shown(const pf::SceneObject* object) { return object && object->ActiveSelf(); }

TEST(PvERankingTexts, RankIconsAndLabels) {
    // Ranks 1 to 3 have their own icon and no number, and 4 to 1000 share an icon and show the
    // number. Everything outside, such as 0, -5 or 1001, takes the shared icon with "-".
    const struct {
        std::int32_t rank;
        const char* icon;
        const char* label;
    } cases[] = {
        {0, "PvE_Rank_04", "-"},       {1, "PvE_Rank_01", ""},     {2, "PvE_Rank_02", ""},
        {3, "PvE_Rank_03", ""},        {4, "PvE_Rank_04", "4"},    {30, "PvE_Rank_04", "30"},
        {1000, "PvE_Rank_04", "1000"}, {1001, "PvE_Rank_04", "-"}, {-5, "PvE_Rank_04", "-"},
    };
    for (const auto& c : cases) {
        const ZuPvERankText text = ZuPvERankText::Of(c.rank);
        EXPECT_EQ(text.icon, c.icon) << c.rank;
        EXPECT_EQ(text.label, c.label) << c.rank;
    }
    // Scores below 1 read as "-"; from 1 up they are grouped by thousands.
    EXPECT_EQ(ZuPvERankText::Score(0), "-");
    EXPECT_EQ(ZuPvERankText::Score(-3), "-");
    EXPECT_EQ(ZuPvERankText::Score(1), "1");
    EXPECT_EQ(ZuPvERankText::Score(1234567), "1,234,567");
}

TEST(PvERankingTexts, RankToRewardPoints) {
    // Both ends of each band are listed, so a limit moved by one fails: 30 still earns 5000 and 31
    // drops to 2000, 1000 earns 300 and 1001 nothing.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0},      {1, 10000},  {2, 9000},  {3, 8000},  {4, 5000},  {30, 5000},  {31, 2000}, {100, 2000},
        {101, 1000}, {200, 1000}, {201, 500}, {500, 500}, {501, 300}, {1000, 300}, {1001, 0},  {-1, 0},
    };
    for (const auto& [rank, points] : cases) EXPECT_EQ(ZuUIL_PvE_RankingRewardPopup::RewardPoint(rank), points) << rank;
}

// Runs the real ranking screen in an empty scene against the development server, with small tables
// of its own and a double for the difficulty toggles. A test normally calls UseBands, then Enter,
// then waits for the list and the detail, since the replies arrive only while the scene is
// stepped.
class PvERankingScreenTest : public RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        StartInEmptyScene();
        // Both registrations come before the two template calls below, which work from what has
        // been registered.
        RegisterUi();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Set before any test enters the screen, so that the toggles are set up on the double and
        // their callbacks are caught.
        dw::SetRole<dw::ExpeditionDifficultyButtons>(&buttons);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        InstallTables();
        SignInFreshUser();
        // AllNoted leaves out the first notedBefore entries, so the value has to be 0 while the
        // total is taken.
        notedBefore = 0;
        notedBefore = AllNoted().size();
    }
    // The line view captures this fixture and the role points at its member, so both are removed
    // before the fixture is destroyed.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        dw::SetRole<dw::ExpeditionDifficultyButtons>(nullptr);
        RestSessionTest::TearDown();
    }

    static void InstallTables() {
        ItemDB::Model items;
        // Tests rely on which codes are here and which are not: a code outside these four stands
        // for an item the table lacks.
        for (std::int32_t code : {1101, 1301, 1701, 2201}) {
            ItemData row;
            row.code = code;
            // Codes below 2000 become weapons, so 1701 is a WEAPON and 2201 an ARM_PROTECTOR.
            row.itemTypeCode = static_cast<std::int32_t>(code < 2000 ? ItemType::WEAPON : ItemType::ARM_PROTECTOR);
            items.items.push_back(row);
        }
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        ExpeditionMasteryDB::Model masteries;
        // Only mastery code 4 exists, as a BLADE of grade C. Any other code leads to the punch
        // icon and rank F.
        ExpeditionMasteryData blade;
        blade.code = 4;
        blade.weaponType = ZuE_WEAPON_TYPE::BLADE;
        blade.masteryGrade = Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::C;
        masteries.expeditionMastery = {blade};
        GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(std::move(masteries)));
    }

    // Puts the "bands" sample in place for the signed-in user. Call it before Enter, because
    // entering the screen asks for the list.
    void UseBands() {
        DevControl(*server, "/_dev/labyrinth/rankingSample",
                   R"({"userNum":)" + std::to_string(userNum) + R"(,"sample":"bands"})");
    }
    // The screen made from its template and entered as the lobby enters it.
    ZuUIL_PvE_Ranking* Enter() {
        // The screen is made once per test. A second Enter reuses the same object and only runs
        // ChangeScene again, which the test of remembered details depends on.
        if (!screen) {
            // Either step can come up empty, a missing object or a missing component; the test
            // then gets null and stops at its ASSERT_TRUE(Enter()).
            pf::SceneObject* object = dwtest::CoreRoles().Resources().loadInstantiate(ZuUIL_PvE_Ranking::TEMPLATE_NAME);
            screen = object ? object->GetComponent<ZuUIL_PvE_Ranking>() : nullptr;
            if (!screen) return nullptr;
            screen->SetData(ZuE_UI_SCENE::L_PvE_Ranking);
        }
        screen->ChangeScene(ZuE_UI_PART::None, ZuE_UI_PART::None);
        return screen;
    }
    // The list requests and detail requests the server noted for this user.
    // The server's notes are of every user of the suite: this test's are
    // those after the sign-in.
    std::vector<dwtest::Noted> AllNoted() {
        auto all = LabyrinthNoted(*server);
        // The min keeps the erase inside the list if the server returns fewer notes than were
        // counted at sign-in. With 12 counted and 15 noted, the last 3 remain.
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(notedBefore, all.size())));
        return all;
    }
    // Counts this test's requests to exactly this path, whoever they asked about.
    std::size_t Noted(const std::string& path) {
        std::size_t n = 0;
        for (const dwtest::Noted& entry : AllNoted())
            if (entry.path == path) ++n;
        return n;
    }
    // Like Noted, but only for requests that name this player. A note without a body is passed
    // over before it would be parsed.
    std::size_t NotedDetail(const std::string& path, const std::string& nickName) {
        std::size_t n = 0;
        for (const dwtest::Noted& entry : AllNoted())
            if (entry.path == path && entry.body && pf::FromJson<RankNotedBody>(*entry.body).nn == nickName) ++n;
        return n;
    }
    // The rows in use, in display order. Rows of the scroll view that hold no line are left out,
    // and sorting by data index makes Rows()[0] the top line whatever order the view returns. Ask
    // again after the list has changed, since rows may be bound to other lines by then.
    std::vector<ZuUIL_PvE_RankingItem*> Rows() {
        std::vector<ZuUIL_PvE_RankingItem*> rows;
        // If the view gives no list, the result is simply empty.
        if (auto items = screen->p_scrollView()->GetItemList<ZuUIL_PvE_RankingItem>(true))
            for (ZuUIL_PvE_RankingItem* row : *items)
                if (row->IsBound()) rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return rows;
    }
    // Steps the scene until the detail panel carries this name and returns false if it never does.
    // Callers assert it before reading the panel, because a detail may have to come from the
    // server first.
    bool DetailShows(const std::string& nickName) {
        return StepUntil([&] { return Text(screen->p_rankingDetail()->p_nickNameLabel()) == nickName; });
    }
    // Returns nothing because gtest's ASSERT macros need a void function.
    void WaitForList(std::size_t expected) {
        ASSERT_TRUE(StepUntil([&] {
            // An empty list looks the same before the reply as after it, so for 0 lines the wait
            // also needs the empty label to be showing.
            return screen->p_itemInfoList().size() == expected && (expected > 0 || Shown(screen->p_emptyObject()));
        }));
    }

    // Null until Enter or the test itself sets it. Rows, DetailShows and WaitForList dereference
    // it without a check, so they come after that.
    ZuUIL_PvE_Ranking* screen = nullptr;
    // How many notes the server already held after this test's sign-in; AllNoted skips that many.
    std::size_t notedBefore = 0;
    RankingButtonsDouble buttons;
    // These three are short names for the double's own containers, not copies. They are declared
    // after buttons because members are initialised in that order.
    std::vector<std::string>& buttonNames = buttons.names;
    std::map<std::string, std::function<void()>>& buttonClicks = buttons.clicks;
    std::map<std::string, bool>& buttonSelected = buttons.selected;
    std::vector<std::string> lines;
};

TEST_F(PvERankingScreenTest, TotalRankingShowsBandsPinsOwnLineAndOpensTheTopDetail) {
    UseBands();
    ASSERT_TRUE(Enter());
    // The order matters here: it is the order in which the screen set up its toggles.
    EXPECT_EQ(buttonNames, (std::vector<std::string>{"All", "Easy", "Normal", "Hard"}));
    EXPECT_EQ(buttonSelected,
              (std::map<std::string, bool>{{"All", true}, {"Easy", false}, {"Normal", false}, {"Hard", false}}));
    WaitForList(5);
    EXPECT_TRUE(Shown(screen->p_rankingRewardObject()));
    EXPECT_FALSE(Shown(screen->p_emptyObject()));

    // The row pointers are kept for the whole test, which is possible because the list is not
    // asked for again.
    const std::vector<ZuUIL_PvE_RankingItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    const struct {
        const char* icon;
        const char* rank;
        const char* nickName;
        const char* score;
    } expected[] = {
        {"PvE_Rank_01", "", "top-one", "120,000"},  {"PvE_Rank_04", "30", "band-30", "50,000"},
        {"PvE_Rank_04", "31", "band-31", "49,000"}, {"PvE_Rank_04", "1000", "band-1000", "900"},
        {"PvE_Rank_04", "-", "dev", "850"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->p_rankIconSprite()->SpriteName(), expected[i].icon);
        EXPECT_EQ(Text(rows[i]->p_rankLabel()), expected[i].rank);
        EXPECT_EQ(Text(rows[i]->p_nickNameLabel()), expected[i].nickName);
        EXPECT_EQ(Text(rows[i]->p_scoreLabel()), expected[i].score);
    }
    // Unit boxes: a class below 1 and a missing place are empty; a line without a team shows three empty boxes.
    const auto& boxes31 = rows[2]->p_simpleCharacterBoxList();
    // Asserted, since the boxes are indexed right after.
    ASSERT_EQ(boxes31.size(), 3u);
    EXPECT_TRUE(Shown(boxes31[0].p_emptyObject()));
    EXPECT_TRUE(Shown(boxes31[1].p_fullObject()));
    EXPECT_TRUE(Shown(boxes31[2].p_emptyObject()));
    for (const auto& box : rows[3]->p_simpleCharacterBoxList()) EXPECT_TRUE(Shown(box.p_emptyObject()));

    // The pinned row is the player's own line.
    ZuUIL_PvE_RankingItem* mine = screen->p_myRanking();
    EXPECT_EQ(Text(mine->p_nickNameLabel()), "dev");
    EXPECT_EQ(Text(mine->p_rankLabel()), "-");
    EXPECT_EQ(Text(mine->p_scoreLabel()), "850");

    // The first row is chosen: the top player's team and the first unit's equipment.
    ASSERT_TRUE(DetailShows("top-one"));
    ZuUIL_PvE_RankingDetail* detail = screen->p_rankingDetail();
    EXPECT_EQ(Text(detail->p_scoreLabel()), "120,000");
    EXPECT_TRUE(Shown(rows[0]->p_selectObject()));
    // The player's line appears twice, as the fifth row and as the pinned one, and neither is
    // chosen on opening.
    EXPECT_FALSE(Shown(mine->p_selectObject()));
    const auto& units = detail->p_characterItemList();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(Text(units[0]->p_levelLabel()), "Lv.12");
    EXPECT_TRUE(Shown(units[0]->p_selectObject()));
    EXPECT_FALSE(Shown(units[1]->p_selectObject()));
    // The first unit's mastery code is in the table, so icon and rank come from its row: BLADE and
    // C.
    EXPECT_EQ(units[0]->p_masteryIconSprite()->SpriteName(),
              Duskwarden::Model::WeaponTypeExtension::GetIconName(ZuE_WEAPON_TYPE::BLADE));
    EXPECT_EQ(
        units[0]->p_masteryRankSprite()->SpriteName(),
        Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetMainRankSprName(Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::C));
    // A mastery code the table lacks: the punch icon and rank F.
    EXPECT_EQ(units[1]->p_masteryIconSprite()->SpriteName(),
              Duskwarden::Model::WeaponTypeExtension::GetIconName(ZuE_WEAPON_TYPE::PUNCH));
    EXPECT_EQ(
        units[1]->p_masteryRankSprite()->SpriteName(),
        Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetMainRankSprName(Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::F));
    // Units have been given no click yet, so these are the slots of the first unit, which the
    // panel chose by itself.
    EXPECT_EQ(detail->EquipmentSlot(ItemType::WEAPON)->p_bindItemCode(), 1101);
    EXPECT_TRUE(Shown(detail->EquipmentSlot(ItemType::WEAPON)->p_fullObject()));
    EXPECT_EQ(detail->EquipmentSlot(ItemType::ARM_PROTECTOR)->p_bindItemCode(), 2201);
    EXPECT_TRUE(Shown(detail->EquipmentSlot(ItemType::HEAD_PROTECTOR)->p_emptyObject()));

    // Another unit: its own slots; the first unit is deselected.
    units[1]->OnClick();
    EXPECT_TRUE(Shown(units[1]->p_selectObject()));
    EXPECT_FALSE(Shown(units[0]->p_selectObject()));
    EXPECT_EQ(detail->EquipmentSlot(ItemType::WEAPON)->p_bindItemCode(), 1701);
    // The first unit wore 2201 here. A 0 shows that the slot was cleared and not carried over to a
    // unit that wears nothing there.
    EXPECT_EQ(detail->EquipmentSlot(ItemType::ARM_PROTECTOR)->p_bindItemCode(), 0);
}

TEST_F(PvERankingScreenTest, TheLobbyOpensItThroughTheScreenSwitchAndBackLeadsToTheExpeditionTab) {
    UseBands();
    // From the game-ready screen's expedition tab (its template is not made here).
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_PvE);
    // This switch replaces Enter: the manager makes and enters the screen, and remembers where it
    // came from.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_PvE_Ranking, ZuE_UI_PART::None);
    // Stored in the fixture's field, because the wait helpers below work on it.
    screen = ZuUIManager::Instance().p_pveRanking();
    ASSERT_NE(screen, nullptr);
    WaitForList(5);
    // The scene and part that were left are kept as the place to go back to, so the player returns
    // to the expedition tab and not just to the game-ready screen.
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_GameReady);
    EXPECT_EQ(ZuUIManager::Instance().p_reservationPart(), ZuE_UI_PART::L_GameReady_PvE);
    EXPECT_EQ(screen->p_selectCategory(), ZuE_RANK_CATEGORY::ALL);
    ASSERT_TRUE(DetailShows("top-one"));
}

TEST_F(PvERankingScreenTest, APlayersDetailIsAskedOnceAndReusedUntilTheScreenIsEnteredAgain) {
    UseBands();
    ASSERT_TRUE(Enter());
    WaitForList(5);
    ASSERT_TRUE(DetailShows("top-one"));
    EXPECT_EQ(NotedDetail("/labyrinth/totalRankDetail", "top-one"), 1u);

    // The same line again: nothing at all.
    Rows()[0]->OnClick_Btn();
    // Another line, then back: the first one comes from memory.
    Rows()[1]->OnClick_Btn();
    // Waits until the second player is really shown; otherwise the click back would not prove that
    // the first detail was kept.
    ASSERT_TRUE(DetailShows("band-30"));
    Rows()[0]->OnClick_Btn();
    ASSERT_TRUE(DetailShows("top-one"));
    EXPECT_EQ(NotedDetail("/labyrinth/totalRankDetail", "top-one"), 1u);
    EXPECT_EQ(NotedDetail("/labyrinth/totalRankDetail", "band-30"), 1u);

    // Another category and back asks the lists again, not the details.
    buttonClicks.at("Easy")();
    WaitForList(2);
    // The reward button belongs to the total ranking; a single difficulty hides it.
    EXPECT_FALSE(Shown(screen->p_rankingRewardObject()));
    EXPECT_EQ(buttonSelected.at("Easy"), true);
    EXPECT_EQ(buttonSelected.at("All"), false);
    ASSERT_TRUE(DetailShows("easy-top"));
    buttonClicks.at("All")();
    WaitForList(5);
    ASSERT_TRUE(DetailShows("top-one"));
    // One request on entering and one on coming back to All. The Easy list is not counted under
    // this path.
    EXPECT_EQ(Noted("/labyrinth/totalRanking"), 2u);
    EXPECT_EQ(NotedDetail("/labyrinth/totalRankDetail", "top-one"), 1u);

    // Entering the screen again forgets the details.
    screen->CloseScene();
    // Closing drops the chosen line, so the next entry chooses afresh.
    EXPECT_FALSE(screen->p_selectInfo().has_value());
    ASSERT_TRUE(Enter());
    // It is still the same screen object, so the second request shows that entering clears the
    // remembered details. The count is waited for, because the label may show "top-one" before the
    // request is noted.
    ASSERT_TRUE(StepUntil([&] { return NotedDetail("/labyrinth/totalRankDetail", "top-one") == 2u; }));
}

TEST_F(PvERankingScreenTest, OwnPinnedLineSelectsItselfAndDeselectsTheList) {
    UseBands();
    ASSERT_TRUE(Enter());
    WaitForList(5);
    ASSERT_TRUE(DetailShows("top-one"));
    screen->p_myRanking()->OnClick_Btn();
    ASSERT_TRUE(DetailShows("dev"));
    EXPECT_TRUE(Shown(screen->p_myRanking()->p_selectObject()));
    // The player's own line is also the fifth row, and it must stay unselected too: the selection
    // goes by the row clicked, not by the player's name.
    for (ZuUIL_PvE_RankingItem* row : Rows()) EXPECT_FALSE(Shown(row->p_selectObject()));
    EXPECT_EQ(Text(screen->p_rankingDetail()->p_scoreLabel()), "850");
    // A unit the server sent without any worn items: every slot empty.
    screen->p_rankingDetail()->p_characterItemList()[1]->OnClick();
    // Walks the panel's own slot list, so a slot added there is covered without a change here.
    for (const auto& [type, name] : ZuUIL_PvE_RankingDetail::EquipmentSlots())
        EXPECT_TRUE(Shown(screen->p_rankingDetail()->EquipmentSlot(type)->p_emptyObject())) << name;
}

TEST_F(PvERankingScreenTest, UnknownSlotsAndItemsAndMissingFieldsShowWhatTheyCan) {
    UseBands();
    ASSERT_TRUE(Enter());
    WaitForList(5);
    // Row 1 is the "band-30" line, whose team holds the odd data checked below.
    Rows()[1]->OnClick_Btn();
    ASSERT_TRUE(DetailShows("band-30"));
    ZuUIL_PvE_RankingDetail* detail = screen->p_rankingDetail();
    const auto& units = detail->p_characterItemList();
    EXPECT_EQ(Text(units[0]->p_levelLabel()), "Lv.7");
    EXPECT_TRUE(Shown(units[1]->p_emptyObject()));
    EXPECT_TRUE(Shown(units[2]->p_emptyObject()));
    // An item code the table lacks is an empty slot; the unknown "CAPE" slot is passed over.
    EXPECT_TRUE(Shown(detail->EquipmentSlot(ItemType::WEAPON)->p_emptyObject()));
    EXPECT_EQ(detail->EquipmentSlot(ItemType::WEAPON)->p_bindItemCode(), 0);
    // The table has 2201 as an ARM_PROTECTOR, yet it shows under HEAD_PROTECTOR: the slot named in
    // the reply decides, not the item's own type.
    EXPECT_EQ(detail->EquipmentSlot(ItemType::HEAD_PROTECTOR)->p_bindItemCode(), 2201);

    // A line without details on the server (no units in the sample): the line's own name, no units.
    Rows()[3]->OnClick_Btn();
    ASSERT_TRUE(DetailShows("band-1000"));
    for (const auto& unit : detail->p_characterItemList()) EXPECT_TRUE(Shown(unit->p_emptyObject()));
}

TEST_F(PvERankingScreenTest, AnEmptyCategoryShowsTheEmptyLabelAndThePlayersOwnEmptyDetail) {
    UseBands();
    ASSERT_TRUE(Enter());
    WaitForList(5);
    ASSERT_TRUE(DetailShows("top-one"));
    // The sample has no lines for Hard. Coming from a filled category also shows that the old rows
    // and the old detail go away.
    buttonClicks.at("Hard")();
    WaitForList(0);
    EXPECT_FALSE(Shown(screen->p_scrollView()->gameObject()));
    EXPECT_FALSE(Shown(screen->p_rankingRewardObject()));
    ZuUIL_PvE_RankingItem* mine = screen->p_myRanking();
    EXPECT_EQ(Text(mine->p_rankLabel()), "-");
    EXPECT_EQ(Text(mine->p_scoreLabel()), "-");
    // With no rows to choose from, the pinned line takes the selection, although it holds neither
    // rank nor score.
    EXPECT_TRUE(Shown(mine->p_selectObject()));
    // Nobody's detail: the player's name, score "-", no units, no items, and no request.
    ZuUIL_PvE_RankingDetail* detail = screen->p_rankingDetail();
    EXPECT_EQ(Text(detail->p_nickNameLabel()), "dev");
    EXPECT_EQ(Text(detail->p_scoreLabel()), "-");
    for (const auto& unit : detail->p_characterItemList()) EXPECT_TRUE(Shown(unit->p_emptyObject()));
    for (const auto& [type, name] : ZuUIL_PvE_RankingDetail::EquipmentSlots())
        EXPECT_TRUE(Shown(detail->EquipmentSlot(type)->p_emptyObject())) << name;
    // The wait for the empty list is over and the panel is filled at this point, so a request for
    // a detail would have been made by now.
    EXPECT_EQ(Noted("/labyrinth/rankDetail"), 0u);
}

TEST_F(PvERankingScreenTest, RewardPopupShowsOwnRankRewardAndTheWeeksEnd) {
    UseBands();
    ASSERT_TRUE(Enter());
    WaitForList(5);
    screen->OnClickRankingReward();
    auto* popup = ZuUIPopupManager::Instance().p_pveRankingReward();
    ASSERT_NE(popup, nullptr);
    // The bands: single ranks and ranges, each with its points.
    pf::SceneObject* root = popup->gameObject();
    // One row for each kind: a single rank, a range near the top (4 to 30) and the last paid range
    // (501 to 1000).
    const std::pair<const char*, const char*> bands[] = {
        {"Reward_01", "10000"}, {"Reward_04", "5000"}, {"Reward_08", "300"}};
    for (const auto& [name, points] : bands) {
        pf::Transform* row = root->transform()->Find(name);
        // Asserted, because the label is looked up through this row.
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(Text(row->Find("Label_PvEPoint")->gameObject()->GetComponent<pf::ui::Label>()), points) << name;
    }
    // A range is written with " ~ " between its ends, while the single rank of Reward_01 must not
    // have it.
    EXPECT_NE(
        Text(root->transform()->Find("Reward_04")->Find("Label_Rank")->gameObject()->GetComponent<pf::ui::Label>())
            .find(" ~ "),
        std::string::npos);
    EXPECT_EQ(
        Text(root->transform()->Find("Reward_01")->Find("Label_Rank")->gameObject()->GetComponent<pf::ui::Label>())
            .find(" ~ "),
        std::string::npos);
    // Rank 1001: out of the ranking, no points.
    EXPECT_EQ(ZuUIL_PvE_RankingRewardPopup::RankText(1001), LocalizationDB::Dynamic("순위 외"));
    // Two different cases: 0 means there is no rank and reads "-", while 1001 is a rank past the
    // last band.
    EXPECT_EQ(ZuUIL_PvE_RankingRewardPopup::RankText(0), "-");
    // Only the end of the text is compared, so the words before the colon may change. The 850 is
    // the score of the player's own line.
    EXPECT_NE(Text(popup->p_myRankingLabel()).find(" : " + LocalizationDB::Dynamic("순위 외") + " (850)"),
              std::string::npos);
    // Rank 1001 earns 0 points, and then the decoration and the label are hidden instead of
    // showing a zero.
    EXPECT_FALSE(Shown(popup->p_myPointDecoObject()));
    EXPECT_FALSE(Shown(popup->p_myRankingRewardPointLabel()->gameObject()));

    // Rank 30 in the popup earns 5000; anything but a ranking line is ignored.
    LabyrinthRankInfoSimple thirty;
    thirty.rank = 30;
    thirty.score = 5000;
    // The popup takes its data as std::any and looks at the type inside, so the same call serves
    // both the valid line here and the ignored number below.
    popup->SetData(std::any(thirty));
    EXPECT_TRUE(Shown(popup->p_myPointDecoObject()));
    EXPECT_EQ(Text(popup->p_myRankingRewardPointLabel()), "5000");
    popup->SetData(std::any(7));
    // Still the value for rank 30: an any holding an int changes nothing and clears nothing.
    EXPECT_EQ(Text(popup->p_myRankingRewardPointLabel()), "5000");
    // The week's end lies ahead: the countdown shows.
    EXPECT_GT(ZuPvEStatisticsManager::Instance().GetWeekExpiredTime().ToUniversalTime(), ZuTimer::GetUTC());
    EXPECT_TRUE(Shown(popup->p_timeLabel()->gameObject()));
}

TEST_F(PvERankingScreenTest, EquipmentSlotOpensTheItemDetail) {
    UseBands();
    ASSERT_TRUE(Enter());
    WaitForList(5);
    ASSERT_TRUE(DetailShows("top-one"));
    screen->p_rankingDetail()->EquipmentSlot(ItemType::WEAPON)->OnClick();
    auto* popup = ZuUIPopupManager::Instance().p_pveItemDetail();
    ASSERT_NE(popup, nullptr);
    // Asserted before the item is read; the field is empty when no item is set, as the end of this
    // test shows.
    ASSERT_TRUE(popup->p_fieldItem().has_value());
    EXPECT_EQ(popup->p_fieldItem()->item, 1101);
    // A code the table lacks leaves it as it was; anything but a number is ignored; below 1 clears.
    popup->SetData(std::any(std::int32_t{999999}));
    EXPECT_EQ(popup->p_fieldItem()->item, 1101);
    // 1301 is in the table, so the popup can only be ignoring this for being a string and not for
    // its code.
    popup->SetData(std::any(std::string("1301")));
    EXPECT_EQ(popup->p_fieldItem()->item, 1101);
    popup->SetData(std::any(std::int32_t{0}));
    // A 0 is not treated as an unknown code: it empties the popup, whereas 999999 above left the
    // item in place.
    EXPECT_FALSE(popup->p_fieldItem().has_value());
}

TEST_F(PvERankingScreenTest, AClosedRankingLeavesAnEmptyListAndKeepsTheWeeksEnd) {
    // Closes the ranking for this user before the screen is entered, so the first list reply is
    // already the closed one.
    DevControl(*server, "/_dev/labyrinth/ranking", R"({"userNum":)" + std::to_string(userNum) + R"(,"closed":true})");
    ASSERT_TRUE(Enter());
    // Waits for the empty label as well, so the reply has been handled before the week's end is
    // read.
    WaitForList(0);
    EXPECT_TRUE(Shown(screen->p_emptyObject()));
    EXPECT_GT(ZuPvEStatisticsManager::Instance().GetWeekExpiredTime().ToUniversalTime(), ZuTimer::GetUTC());
}

} // namespace
} // namespace dwtest
