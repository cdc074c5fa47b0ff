// The start weapon exchange and the start equipment offer: the weapons
// offered and their strict order, the greyed and highlighted slots, what a
// tap sends to the battle peer, the recommendations by familiarity and the
// one answer each opening of the offer sends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_StartEquip.h"
#include "battle/session/panels/PanelStartWeapon.h"
#include "core/text/LocalizationDB.h"
#include "data/model/CharacterAbility.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "tests/battle/RestPanelFixture.h"

namespace {

using nlohmann::json;
using namespace dwtest;
using W = Duskwarden::Model::ZuE_WEAPON_TYPE;
using StartWeapon = PanelStartWeapon::StartWeapon;

// Keeps the rows in the order it is given, so one vector comparison checks both which types are
// offered and how they are ranked.
std::vector<W> TypesOf(const std::vector<StartWeapon>& weapons) {
    std::vector<W> types;
    for (const StartWeapon& weapon : weapons) types.push_back(weapon.weaponType);
    return types;
}

// The held type is filtered out and the other rows are sorted. The last two expectations depend on
// the sequence spelled out in the first one.
TEST(StartWeaponOrder, TheTableWithoutTheHeldTypeComesHighestOrderFirst) {
    EXPECT_EQ(TypesOf(PanelStartWeapon::OfferedWeapons(W::GUN)),
              (std::vector<W>{W::BOW, W::THROW, W::STAB, W::BLADE, W::BLUNT, W::PUNCH}));
    // NONE matches no row, so nothing is filtered out: the six types above plus GUN make 7.
    EXPECT_EQ(TypesOf(PanelStartWeapon::OfferedWeapons(W::NONE)).size(), 7u);
    // PUNCH ends the list above. With it held, BLUNT, the next one up, becomes the last entry.
    EXPECT_EQ(TypesOf(PanelStartWeapon::OfferedWeapons(W::PUNCH)).back(), W::BLUNT);
}

// Equal orders compare equal, so the comparison std::sort sees is a strict
// weak order: an entry is never before itself, and many equal entries sort.
TEST(StartWeaponOrder, EqualOrdersCompareEqualAndSortWithStdSort) {
    // The middle number is the sorting order. An order of 5 against 2 gives -1, so the higher
    // order goes first, and a matching 5 gives 0 although the other two values differ.
    const StartWeapon low{1, 2, W::BLADE}, high{2, 5, W::BOW}, sameAsHigh{3, 5, W::GUN};
    EXPECT_EQ(high.CompareTo(low), -1);
    EXPECT_EQ(low.CompareTo(high), 1);
    EXPECT_EQ(high.CompareTo(sameAsHigh), 0);
    EXPECT_EQ(high.CompareTo(high), 0);

    std::vector<StartWeapon> many;
    // Orders cycle through 0, 1 and 2, giving 67, 67 and 66 entries. Long runs of equal elements
    // matter here: a comparison that put an equal entry before another would break std::sort's
    // requirements and make the sort undefined behaviour.
    for (int i = 0; i < 200; ++i) many.push_back({i, i % 3, W::BLADE});
    const auto before = [](const StartWeapon& a, const StartWeapon& b) { return a.CompareTo(b) < 0; };
    std::sort(many.begin(), many.end(), before);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), before));
    // is_sorted uses the same comparison as the sort, so it can't tell which way round the result
    // is. The two ends settle that: order 2 in front, order 0 at the back.
    EXPECT_EQ(many.front().sortingOrder, 2);
    EXPECT_EQ(many.back().sortingOrder, 0);

    // The views compare by position in the same direction as the rows: 3 against 4 gives 1, so the
    // view with the higher position goes first.
    StartWeaponView a, b;
    a.position = b.position = 3;
    EXPECT_EQ(a.CompareTo(b), 0);
    b.position = 4;
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), -1);
}

// The panels beside the peer, with the sample item table plus the start
// equipment's items and a battle table whose mastery rank n has grade n.
class StartWeaponPanels : public BattlePopupSuite {
protected:
    // The base suite goes first, then the item and battle tables are replaced, and only then are
    // the templates built and the panels started, so the panels start with these tables already in
    // place.
    void SetUp() override {
        BattlePopupSuite::SetUp();
        json items = json::parse(SessionSampleTable("item"));
        // Each pair is an item code and the weapon type number written to "wpt". The 20.5 in "bof"
        // is the figure the single recommendation's item label is later expected to show.
        for (const auto& [code, type] : std::vector<std::pair<int, int>>{{8326, 1}, {8324, 5}, {8323, 2}, {8321, 7}})
            items["items"].push_back({{"cod", code}, {"itp", 8}, {"wpt", type}, {"nam", "Kit" + std::to_string(code)},
                                      {"bof", 20.5}});
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(items.dump())));
        // Rank and grade are the same number from 1 to 6, so the rank a test passes to
        // Familiarities can be read directly as the grade the panel works with.
        json ranks = json::array();
        for (int grade = 1; grade <= 6; ++grade) ranks.push_back({{"mid", grade}, {"grd", grade}});
        GameDB::set_battle(
            std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(json{{"battleData", {{"mts", ranks}}}}.dump())));
        weaponRoot = pf::SceneObject::Create("PanelStartWeapon");
        PanelStartWeapon::BuildTemplate(*weaponRoot);
        equipRoot = pf::SceneObject::Create("Ingame_StartEquip");
        Ingame_StartEquip::BuildTemplate(*equipRoot);
        scene.BuildTooltip();
        StartPanels();
    }
    // The battle table is global and was installed by this class, so it is taken out here before
    // the base suite tears down the rest.
    void TearDown() override {
        GameDB::set_battle(nullptr);
        BattlePopupSuite::TearDown();
    }
    // The character's familiarity and mastery rank per weapon type.
    void Familiarities(const std::map<W, std::pair<float, int>>& values) const {
        // The whole list is replaced, not merged: a type missing from the map has no entry
        // afterwards. The map is walked in enum order, whatever order the test wrote, and that
        // fixes which of two equally familiar types stands earlier in the list.
        std::vector<Duskwarden::Model::FamiliarityStatus> list;
        for (const auto& [type, value] : values) list.push_back({type, value.first, 0.f, value.second});
        scene.session->player->fieldCharacter->weaponVeteranGrades = list;
    }
    PanelStartWeapon& Weapon() const { return *PanelStartWeapon::inst(); }
    Ingame_StartEquip& Equip() const { return *Ingame_StartEquip::inst(); }
    // The slots from the highest position down.
    std::vector<StartWeaponView*> Slots() const {
        std::vector<StartWeaponView*> slots;
        for (const auto& view : Weapon().weaponItemViews) slots.push_back(view.Get());
        return slots;
    }
    // Slots that are not dirty are skipped even if their item code matches. The result is null
    // when no filled slot shows the code, so a test that reads the view asserts on it first.
    StartWeaponView* SlotOf(int itemCode) const {
        for (StartWeaponView* view : Slots())
            if (view->isDirty && view->itemCode == itemCode) return view;
        return nullptr;
    }
    // Looks up one of the choices under SelectUI: Select_1 and Select_2 are the recommendations,
    // Select_Non is the refusal.
    pf::Transform* Choice(const char* name) const { return equipRoot->transform()->Find(std::string("SelectUI/") + name); }

    pf::SceneObject* weaponRoot = nullptr;
    pf::SceneObject* equipRoot = nullptr;
};

// The pairs are familiarity and rank. Familiarity up to 49 greys a slot, and grade 4 or more
// highlights it. BLUNT at 0 is therefore grey and PUNCH at grade 5 is marked, while the gun's 100
// and grade 6 show nowhere because it is the held weapon.
TEST_F(StartWeaponPanels, GunInHandOffersTheSixOthersBowFirstGreyingPoorTypesAndMarkingVeterans) {
    Familiarities({{W::BOW, {49.f, 1}}, {W::THROW, {49.5f, 1}}, {W::STAB, {80.f, 4}}, {W::BLADE, {90.f, 3}},
                   {W::GUN, {100.f, 6}}, {W::BLUNT, {0.f, 1}}, {W::PUNCH, {60.f, 5}}});
    Weapon().SortWeapons(W::GUN);
    const std::vector<StartWeaponView*> slots = Slots();
    std::vector<int> shown;
    for (StartWeaponView* view : slots) shown.push_back(view->itemCode);
    EXPECT_EQ(shown, (std::vector<int>{17000, 16000, 14000, 13000, 12000, 11000}));
    // Positions count down from the number of weapons offered, so with six on offer the first slot
    // holds 6.
    EXPECT_EQ(slots.front()->position, 6);

    struct Case {
        int item;
        bool grey;
        bool highlight;
    };
    for (const Case& c : std::vector<Case>{{17000, true, false},  // familiarity 49: at the limit
                                           {16000, false, false}, // 49.5: just past it
                                           {14000, false, true},  // grade 4: a veteran
                                           {13000, false, false}, // grade 3
                                           {12000, true, false},
                                           {11000, false, true}}) {
        SCOPED_TRACE(c.item);
        StartWeaponView* view = SlotOf(c.item);
        // Leaves the whole test at a missing slot, since the checks below dereference the view.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsGrayScale(), c.grey);
        EXPECT_EQ(view->IsHighlighted(), c.highlight);
    }
    // A second sort starts from clean slots.
    Familiarities({{W::GUN, {100.f, 1}}});
    // With the bow held, the gun (18000) takes the top slot. The STAB and PUNCH slots were
    // highlighted by the first sort, so a flag that was not cleared would show up in the loop
    // below.
    Weapon().SortWeapons(W::BOW);
    EXPECT_EQ(Slots().front()->itemCode, 18000);
    for (StartWeaponView* view : Slots()) EXPECT_FALSE(view->IsHighlighted());
}

TEST_F(StartWeaponPanels, ATapAsksForTheTypeAndAWeaponAlreadyHeldOnlyWritesTheLine) {
    ConnectSample("rest-and-start-weapon");
    Familiarities({{W::BOW, {60.f, 1}}});
    // Plants a tooltip so that the opening has something to hide. Without the assertion after it,
    // the later check for no tooltip could pass for the wrong reason.
    IngameUIManager::Instance()->ShowTooltip("an earlier reminder", 0.f, 0.f, 60.f, 5, {});
    ASSERT_TRUE(scene.Tooltip());
    Weapon().openPopup();
    Frames(0.3f);
    ASSERT_TRUE(Weapon().IsOpened());
    ASSERT_NE(SlotOf(17000), nullptr);
    EXPECT_FALSE(scene.Tooltip()) << "opening hides the last reminder";

    // The inventory now holds the very item the tapped slot shows, so the panel answers by itself:
    // a log line and a close, with no request to the peer.
    scene.session->player->inventory->FieldItems = {Item(17000, "bow-1")};
    EXPECT_TRUE(SentBy([&] { Weapon().OnClickStartWeapon(SlotOf(17000)); }).empty());
    EXPECT_TRUE(scene.Logged("이미 시작 아이템을 지급 받았어"));
    Frames(0.3f);
    EXPECT_FALSE(Weapon().IsOpened()) << "the popups close";

    // Emptied again so that the next tap starts without a weapon in the inventory and goes out to
    // the peer.
    scene.session->player->inventory->FieldItems.clear();
    Weapon().openPopup();
    Frames(0.3f);
    const auto sent = SentBy([&] { Weapon().OnClickStartWeapon(SlotOf(16000)); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["mtd"], "changeStartWeapon");
    // The request carries the weapon type, not the item code: the tap on 16000 is sent as THROW.
    EXPECT_EQ(sent[0]["prm"]["weaponType"], static_cast<int>(W::THROW));
    Frames(0.3f);
    EXPECT_FALSE(Weapon().IsOpened()) << "closed after the server's yes";
    // The planted tooltip also ran for 60 seconds, but the first opening hid it, so the one found
    // here was made by a closing.
    const auto reminder = scene.Tooltip();
    ASSERT_TRUE(reminder) << "closing leaves the reminder";
    EXPECT_FALSE(reminder->text.empty());
    EXPECT_FLOAT_EQ(reminder->seconds, 60.f);
    EXPECT_TRUE(reminder->bottomLeftArrow);

    // No view, or one showing no table weapon: logged, nothing sent.
    StartWeaponView stray;
    stray.itemCode = 99;
    EXPECT_TRUE(SentBy([&] {
                    Weapon().OnClickStartWeapon(nullptr);
                    Weapon().OnClickStartWeapon(&stray);
                }).empty());
}

TEST_F(StartWeaponPanels, ARefusedExchangeLeavesThePopupOpen) {
    Connect({{"methods", {{"changeStartWeapon", {{"cod", 4000 + 99}, {"msg", "no"}}}}}});
    Weapon().openPopup();
    Frames(0.3f);
    // The request has to go out first. Otherwise the popup would stay open simply because nothing
    // was asked, and the refusal would not be tested.
    ASSERT_EQ(SentBy([&] { Weapon().OnClickStartWeapon(SlotOf(17000)); }).size(), 1u);
    Frames(0.3f);
    EXPECT_TRUE(Weapon().IsOpened());
}

TEST_F(StartWeaponPanels, TheReminderNamesTheWeaponAndRecommendsTheTopTypeOnlyWhenItDiffers) {
    Duskwarden::Model::FieldItem bow = Item(17000, "bow-1");
    const std::string given = LocalizationDB::StringFormat("시작아이템 지급", GameDB::item()->GetItemName(17000));
    const std::string bowText = LocalizationDB::StringFormat(
        "시작아이템 추천", Duskwarden::Model::WeaponTypeExtension::GetName(W::BOW));
    const std::string gunText = LocalizationDB::StringFormat(
        "시작아이템 추천", Duskwarden::Model::WeaponTypeExtension::GetName(W::GUN));
    // Holding the recommended type gives only the line about the item received. Holding another
    // type adds the recommendation on a second line, and without an item the recommendation stands
    // alone.
    EXPECT_EQ(PanelStartWeapon::ToolTipText(&bow, W::BOW), given);
    EXPECT_EQ(PanelStartWeapon::ToolTipText(&bow, W::GUN), given + "\n" + gunText);
    EXPECT_EQ(PanelStartWeapon::ToolTipText(nullptr, W::BOW), bowText);
}

// NONE as the second type means that only one recommendation is expected.
struct RankingCase {
    const char* name;
    std::map<W, float> familiarity;
    W first;
    W second;
};

TEST_F(StartWeaponPanels, TheOfferRanksTwoTypesByFamiliarity) {
    // The second place needs a familiarity above 80. The first has no such limit, as BLUNT leads
    // with 40 once THROW is passed over despite its 300.
    const std::vector<RankingCase> cases = {
        {"two strong types", {{W::GUN, 120.f}, {W::BOW, 95.f}, {W::BLADE, 30.f}}, W::GUN, W::BOW},
        {"a tie keeps the earlier type first", {{W::BOW, 90.f}, {W::BLADE, 90.f}}, W::BLADE, W::BOW},
        {"second at 81 counts", {{W::STAB, 100.f}, {W::PUNCH, 81.f}}, W::STAB, W::PUNCH},
        {"second at 80 is dropped", {{W::STAB, 100.f}, {W::PUNCH, 80.f}}, W::STAB, W::NONE},
        {"a thrown-weapon specialist is never offered THROW", {{W::THROW, 300.f}, {W::BLUNT, 40.f}}, W::BLUNT, W::NONE},
    };
    for (const RankingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<W, std::pair<float, int>> values;
        for (const auto& [type, f] : c.familiarity) values[type] = {f, 1};
        Familiarities(values);
        // Cleared before each opening so that the types ranked for the previous case can't satisfy
        // this one.
        Equip().firstWeapon = Equip().secondWeapon = W::NONE;
        Equip().openPopup();
        Frames(0.1f); // the first opening reaches OnOpen when the panel starts
        EXPECT_EQ(Equip().firstWeapon, c.first);
        EXPECT_EQ(Equip().secondWeapon, c.second);
        EXPECT_EQ(Choice("Select_2")->gameObject()->ActiveSelf(), c.second != W::NONE);
        // Calls the end-of-fade handler directly instead of running the fade, so the next case can
        // open the panel again.
        Equip().onfinishedFadeOut();
    }
}

TEST_F(StartWeaponPanels, ASingleRecommendationMovesOnceWithTheRefusalBesideIt) {
    // Read before any opening, because the panel moves this choice when it has only one
    // recommendation.
    const pf::Vector3 first = Choice("Select_1")->LocalPosition();
    Familiarities({{W::GUN, {100.f, 1}}, {W::BOW, {80.f, 1}}});
    // The second opening shows that the shift is not added up: moving from the current place each
    // time would put the choice at first.x + 210 instead of first.x + 105.
    for (int opening = 0; opening < 2; ++opening) {
        Equip().openPopup();
        Frames(0.1f);
        EXPECT_FLOAT_EQ(Choice("Select_1")->LocalPosition().x, first.x + 105.f);
        // The refusal stands 210 to the right of the moved choice, which is 315 from where the
        // choice began.
        EXPECT_FLOAT_EQ(Choice("Select_Non")->LocalPosition().x, first.x + 105.f + 210.f);
        EXPECT_FLOAT_EQ(Choice("Select_Non")->LocalPosition().y, first.y);
        Equip().onfinishedFadeOut();
    }
    auto* recommend = Choice("Select_1")->Find("Spr_Recommend/Label_Recommend")->gameObject()->GetComponent<pf::ui::Label>();
    EXPECT_EQ(recommend->Text(), LocalizationDB::StringFormat("{0} 숙련도 [dd5817]{1} 최선의 선택![-]",
                                                              Duskwarden::Model::WeaponTypeExtension::GetName(W::GUN), 100.f));
    auto* item = Choice("Select_1")->Find("Label_ItemText")->gameObject()->GetComponent<pf::ui::Label>();
    EXPECT_EQ(item->Text(), pf::Format("{0}\n{1} 20.5", GameDB::item()->GetItemName(8324), Duskwarden::Model::WeaponTypeExtension::GetName(W::GUN)));
}

TEST_F(StartWeaponPanels, EachOpeningSendsOneAnswerTheChoiceOrTheRefusal) {
    ConnectSample("rest-and-start-weapon");
    // BOW at 90 is above the limit of 80, so there is a second choice to tap.
    Familiarities({{W::GUN, {100.f, 1}}, {W::BOW, {90.f, 1}}});
    std::vector<json> sent = SentBy([&] {
        Equip().openPopup();
        Frames(0.1f);
        // After this answer, the tap on the first choice and the explicit close are both further
        // chances to send. Either would add a GUN choice or a refusal to the list.
        Equip().OnClickSecond();
        Frames(0.3f);
        Equip().OnClickFirst();
        Equip().close();
    });
    ASSERT_EQ(sent.size(), 1u) << "a choice, and nothing more when it closes";
    EXPECT_EQ(sent[0]["mtd"], "takeStartEquip");
    EXPECT_EQ(sent[0]["prm"]["startFlag"], static_cast<int>(W::BOW));

    // A new opening may answer again: the answer given in the previous one does not silence it.
    sent = SentBy([&] {
        Equip().openPopup();
        Frames(0.3f);
        collider->Close(); // a tap outside
        Frames(0.3f);
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["prm"]["startFlag"], 0) << "closed without a choice: the refusal";
}

} // namespace
