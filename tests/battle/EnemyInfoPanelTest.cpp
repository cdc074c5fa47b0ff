// The enemy panel on the manual clock: the health bar and its damage
// animation, the wild animals' danger values, the item boxes, the wounds and
// the slide in and out.
#include <gtest/gtest.h>

#include "data/model/ItemTypeExtension.h"

#include "data/records/VeteranGrade.h"

#include "data/tables/BattleDB.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "data/tables/PerkDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using namespace Duskwarden::Model;

constexpr float kEnemyInfoPanelStep = 0.01f;
constexpr int kSword = 101101; // a weapon of the sample table
constexpr int kHelmet = 23001; // HEAD_PROTECTOR
constexpr int kBread = 31007;
// Holds a row for each of the three codes above, so an item that a test hands to the panel can be
// looked up.
constexpr const char* kEnemyItemTable = R"({"items":[{"cod":101101,"itp":8,"wpt":1,"igd":1},
    {"cod":23001,"itp":3,"igd":2},{"cod":31007,"itp":6,"igd":1}]})";

// Builds the real panel from its own template over small sample tables. Tests call the panel
// directly, step the engine with Run and read the widgets back through the short helpers below.
class EnemyInfoPanel : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        // The stored display-cutout setting moves the panel's rest; another
        // suite of this process may have left it on.
        ZuUserConfig::Instance().SetDisplayCutout(false);
        RegisterBattlePanels();
        pf::Texture2D* icon = pf::Texture2D::Create(1, 1);
        // Any path gives the same one-pixel texture. A test can therefore tell that a slot has a
        // picture, but not which one.
        dwtest::CoreRoles().Resources().loadTexture2D = [icon](const std::string&, bool) { return icon; };
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(kEnemyItemTable)));
        GameDB::set_perk(std::make_shared<PerkDB>(
            pf::FromJson<PerkDB::Model>(R"({"perkData":[{"rid":10001,"pcg":10000,"plv":1,"ski":5001}]})")));
        MonsterDB::Model monsters;
        // Classes 55 and 60 are for the danger test and 4 for the item tests. Class 77, used
        // later, has to stay out of this list, since a test relies on its having no row.
        for (int monsterClass : {4, 55, 60}) {
            MonsterData row;
            row.code = monsterClass;
            row.mapType = MapType::TARSEL;
            row.monsterClass = monsterClass;
            monsters.monsters.push_back(row);
        }
        GameDB::set_monster(std::make_shared<MonsterDB>(std::move(monsters), nullptr, nullptr));
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_EnemyInfo");
        Ingame_EnemyInfo::BuildTemplate(*root);
        panel = root->GetComponent<Ingame_EnemyInfo>();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a
        // null panel.
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        ZuUserConfig::Instance().SetDisplayCutout(false);
        // The tables are shared by the process; clearing them keeps these samples out of later
        // suites.
        GameDB::Clear();
        pf::SetLogEcho(true);
    }
    void Run(float seconds) {
        // Rounds to the nearest step, as a plain cast could lose one when the float quotient lands
        // just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kEnemyInfoPanelStep + 0.5f); ++i) engine.Step(kEnemyInfoPanelStep);
    }
    float Green() const { return panel->sprHealthGreenBar->FillAmount(); }
    float Red() const { return panel->sprHealthRedBar->FillAmount(); }
    float RedAlpha() const { return panel->sprHealthRedBar->Alpha(); }
    std::string Text(const pf::Ref<pf::ui::Label>& label) const { return label->Text(); }
    // The item box keeps parallel lists with one entry for each slot: the empty-slot picture, the
    // mark for an unknown item and the item's texture. The same index in each list means the same
    // slot.
    float EmptyAlpha(int slot) const { return panel->itemBox.itemSpriteList[slot]->Alpha(); }
    float UnknownAlpha(int slot) const { return panel->itemBox.randomSpriteList[slot]->Alpha(); }
    bool Pictured(int slot) const { return panel->itemBox.itemTextureList[slot]->MainTexture() != nullptr; }
    // Health is fixed at 40 of 80, which the danger test relies on. Drops are known item codes,
    // while randomDrops is only a number of items whose codes are not told.
    static MonsterInfomation Animal(int monsterClass, std::vector<int> drops = {}, int randomDrops = 0) {
        MonsterInfomation monster;
        monster.monsterClass = monsterClass;
        monster.health = 40;
        monster.maxHealth = 80;
        std::vector<FieldItem> items;
        for (int code : drops) {
            FieldItem item;
            item.item = code;
            items.push_back(item);
        }
        monster.dropItemInfo = DropItemInfo(items, randomDrops);
        return monster;
    }

    pf::Engine engine;
    Ingame_EnemyInfo* panel = nullptr;
};

TEST_F(EnemyInfoPanel, TheGreenBarShowsAtLeastATenthForALivingOpponent) {
    struct Case {
        float health, max, fill;
    };
    // The fill does not follow the plain ratio: 1 of 100 gives 0.109, which is 0.1 + 0.9 * 0.01,
    // and full health still gives 1. Zero and negative health give an empty bar, and so does a
    // maximum of 0, where a ratio could not be formed.
    for (const Case& c : std::vector<Case>{{1, 100, 0.109f}, {0, 100, 0}, {-5, 100, 0}, {100, 100, 1}, {50, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.health << " of " << c.max);
        panel->SetupEnemyHealthProgress(c.health, c.max);
        EXPECT_NEAR(Green(), c.fill, 1e-4f);
        EXPECT_FLOAT_EQ(panel->sprHealthGreenBar->Alpha(), 1.f);
        EXPECT_FLOAT_EQ(RedAlpha(), 0.f);
    }
}

TEST_F(EnemyInfoPanel, TheFamiliarityShowsTheWeaponKindAndTheGradeItReaches) {
    // Grade 1 starts at 0 and grade 2 at 100. The values 99 and 100 show that the limit itself
    // already counts as reached.
    GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(R"({"battleData":{"mts":[
        {"mid":1,"wpt":1,"grd":1,"fex":0},{"mid":2,"wpt":1,"grd":2,"fex":100}]}})")));
    struct Case {
        float familiarity;
        VeteranGrade grade;
    } cases[] = {{99.f, static_cast<VeteranGrade>(1)}, {100.f, static_cast<VeteranGrade>(2)}};
    for (const Case& c : cases) {
        panel->SetupEnemyFamiliarity(ZuE_WEAPON_TYPE::BLADE, c.familiarity);
        EXPECT_EQ(Text(panel->lbEnemyFamiliarity), WeaponTypeExtension::GetName(ZuE_WEAPON_TYPE::BLADE));
        EXPECT_EQ(Text(panel->lbEnemyMasteryRank), VeteranGradeExtension::GetName(c.grade)) << c.familiarity;
    }
}

TEST_F(EnemyInfoPanel, TheLostHealthShrinksOverASecondAfterTheDelay) {
    // The first argument is the health left after the strike and the third is the damage, so the
    // bar starts at 20 + 30 = 50 of 100 and holds there for the delay of 1 s.
    panel->PlayDamageEffect(20, 100, 30, 1.f);
    EXPECT_FLOAT_EQ(Green(), Ingame_EnemyInfo::HealthFill(50, 100)) << "the health before the strike";
    Run(0.95f);
    EXPECT_FLOAT_EQ(Green(), Ingame_EnemyInfo::HealthFill(50, 100));
    EXPECT_FLOAT_EQ(RedAlpha(), 0.f);
    // This passes the 1 s mark. The green bar jumps to the remaining health at once, while the red
    // bar appears at the old 0.5 and starts to shrink.
    Run(0.1f);
    EXPECT_FLOAT_EQ(Green(), Ingame_EnemyInfo::HealthFill(20, 100));
    EXPECT_FLOAT_EQ(RedAlpha(), 1.f);
    EXPECT_NEAR(Red(), 0.5f, 0.02f);
    Run(0.5f);
    // About half of the shrinking is done: halfway from 0.5 to 0.2 is 0.35. The red bar uses the
    // plain ratio, unlike the green one, and the tolerance covers the few steps run past the
    // delay.
    EXPECT_NEAR(Red(), 0.35f, 0.02f);
    Run(0.6f);
    EXPECT_NEAR(Red(), 0.2f, 0.01f);

    // A strike that leaves more than the maximum shows the maximum first; a new
    // animation replaces the running one.
    panel->PlayDamageEffect(90, 100, 30, 0.f);
    EXPECT_FLOAT_EQ(Green(), 1.f);
    // Started without a step after the call above. If the earlier animation still ran, the bars
    // would end at 90 of 100 and not at 0.
    panel->PlayDamageEffect(0, 100, 10, 0.f);
    Run(1.2f);
    EXPECT_FLOAT_EQ(Green(), 0.f);
    EXPECT_NEAR(Red(), 0.f, 0.01f);
}

TEST_F(EnemyInfoPanel, AWildAnimalShowsItsDangerAndAClassOutsideTheTableKeepsThePrevious) {
    panel->SetupMonster(Animal(55));
    EXPECT_EQ(Text(panel->lbEnemyLevel), "4");
    EXPECT_EQ(Text(panel->lbEnemyFamiliarity), "이빨");
    EXPECT_EQ(Text(panel->lbEnemyMasteryRank), "C");
    EXPECT_NEAR(Green(), Ingame_EnemyInfo::HealthFill(40, 80), 1e-5f);
    EXPECT_FALSE(panel->tagSlayer->ActiveSelf());
    EXPECT_FALSE(panel->sprResearchIcon->gameObject()->ActiveSelf());

    // Class 60 has a monster row but no danger entry, so the level and rank of class 55 stay on
    // the panel.
    panel->SetupMonster(Animal(60));
    EXPECT_EQ(Text(panel->lbEnemyLevel), "4");
    EXPECT_EQ(Text(panel->lbEnemyMasteryRank), "C");

    const std::string name = Text(panel->lbEnemyName);
    // Class 77 has no monster row at all, so even the name stays. The items do not depend on that
    // row, and the bread still fills slot 0.
    panel->SetupMonster(Animal(77, {kBread}));
    EXPECT_EQ(Text(panel->lbEnemyName), name) << "an animal without a row changes no value";
    EXPECT_TRUE(Pictured(0)) << "its items are still shown";
}

TEST_F(EnemyInfoPanel, DangerRowsCoverEveryClassOfTheTable) {
    struct Row {
        int monsterClass;
        int level;
        const char* rank;
    };
    // Class numbers in the fifties have entries of their own and may differ from the low ones: 5
    // gives level 4 and C, 56 gives level 6 and B. Class 10 lies past the last low class and gives
    // no value.
    for (const Row& r : std::vector<Row>{{1, 2, "E"}, {52, 2, "E"}, {3, 2, "D"}, {5, 4, "C"}, {56, 6, "B"},
                                         {7, 10, "A"}, {8, 15, "A+"}, {9, 18, "S"}}) {
        const auto danger = Ingame_EnemyInfo::DangerOf(r.monsterClass);
        // Fatal, because the lines below dereference the result.
        ASSERT_TRUE(danger) << r.monsterClass;
        EXPECT_EQ(danger->level, r.level) << r.monsterClass;
        EXPECT_STREQ(danger->rank, r.rank) << r.monsterClass;
    }
    EXPECT_FALSE(Ingame_EnemyInfo::DangerOf(10));
}

TEST_F(EnemyInfoPanel, DropsFillTheSlotsInOrderThenTheUnknownMarks) {
    // Two known drops take slots 0 and 1, and three unknown ones take 2 to 4, which makes a count
    // of 5. Slot 5 stays blank, without even the half-visible picture that a survivor's empty slot
    // shows.
    panel->SetupMonster(Animal(4, {kSword, kBread}, 3));
    EXPECT_EQ(panel->itemBox.count, 5);
    EXPECT_TRUE(Pictured(0));
    EXPECT_TRUE(Pictured(1));
    EXPECT_FALSE(Text(panel->itemBox.itemNameList[0]).empty());
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_FALSE(Pictured(slot)) << slot;
        EXPECT_FLOAT_EQ(UnknownAlpha(slot), 1.f) << slot;
    }
    EXPECT_FLOAT_EQ(UnknownAlpha(5), 0.f);
    EXPECT_FLOAT_EQ(EmptyAlpha(5), 0.f) << "a wild animal's box has no empty-slot pictures";

    // Nine unknown items against six slots: the count stops at 6, so no index runs past the slot
    // lists.
    panel->SetupMonster(Animal(4, {}, 9));
    EXPECT_EQ(panel->itemBox.count, 6) << "a seventh item is ignored";
}

TEST_F(EnemyInfoPanel, ASurvivorsEquipmentTakesTheSlotOfItsType) {
    EnemyInfomation enemy;
    // The nickname contains what the label's markup would read as a colour tag. The panel has to
    // escape it, so that a player's name is shown as text and cannot recolour the label.
    enemy.userNickname = "[ff0000]Moss";
    enemy.health = 30;
    enemy.maxHealth = 60;
    enemy.level = 7;
    enemy.isSlayer = true;
    enemy.perkIdList = {10001};
    panel->SetupEnemy(enemy);
    // With nothing worn, all six slots show their empty picture at half alpha.
    for (int slot = 0; slot < 6; ++slot) EXPECT_FLOAT_EQ(EmptyAlpha(slot), 0.5f) << slot;
    EXPECT_EQ(Text(panel->lbEnemyName), pf::ui::Markup::EscapeSymbols("[ff0000]Moss"));
    EXPECT_EQ(Text(panel->lbEnemyLevel), "7");
    EXPECT_TRUE(panel->tagSlayer->ActiveSelf());
    EXPECT_TRUE(panel->sprResearchIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->sprResearchIcon->SpriteName(), "PerkIcon_01");

    Equipments worn;
    FieldItem sword;
    sword.item = kSword;
    FieldItem helmet;
    helmet.item = kHelmet;
    // Equipment is indexed by item type, not by box slot. The panel maps the weapon to slot 0 and
    // the head to slot 1, which leaves slot 2 with its empty picture.
    worn.equips[static_cast<int>(ItemType::WEAPON)] = sword;
    worn.equips[static_cast<int>(ItemType::HEAD_PROTECTOR)] = helmet;
    enemy.equipments = worn;
    // The same panel is set up again without a perk, so the icon shown by the first call has to be
    // hidden and not merely left alone.
    enemy.perkIdList.clear();
    panel->SetupEnemy(enemy);
    EXPECT_TRUE(Pictured(0));
    EXPECT_TRUE(Pictured(1));
    EXPECT_FLOAT_EQ(EmptyAlpha(0), 0.f);
    EXPECT_FLOAT_EQ(EmptyAlpha(2), 0.5f);
    EXPECT_FALSE(panel->sprResearchIcon->gameObject()->ActiveSelf());
}

TEST_F(EnemyInfoPanel, WoundIconsGrowOnDemandAndHideBeyondTheList) {
    // HEAD appears twice on purpose: each entry gets an icon of its own, and equal wounds are not
    // merged.
    const std::vector<WoundType> five{WoundType::HEAD, WoundType::ARM, WoundType::CHEST, WoundType::LEG,
                                      WoundType::HEAD};
    panel->SetupEnemyWounds(&five);
    EXPECT_FLOAT_EQ(panel->statusGridBg->Alpha(), 0.625f);
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(panel->statusGrid->icons.size(), 5u);
    EXPECT_EQ(panel->statusGrid->icons[1]->sprite->SpriteName(), "S300050");
    EXPECT_EQ(panel->statusGrid->icons[1]->sprite->Width(), 58);

    const std::vector<WoundType> three(five.begin(), five.begin() + 3);
    panel->SetupEnemyWounds(&three);
    // The list keeps its five icons when only three wounds remain. The surplus ones are switched
    // off and stay available for a longer list.
    ASSERT_EQ(panel->statusGrid->icons.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->statusGrid->icons[i]->gameObject()->ActiveSelf(), i < 3) << i;

    // Null means no wounds: the background turns transparent and the icons are hidden.
    panel->SetupEnemyWounds(nullptr);
    EXPECT_FLOAT_EQ(panel->statusGridBg->Alpha(), 0.f);
    EXPECT_FALSE(panel->statusGrid->icons[0]->gameObject()->ActiveSelf());
}

TEST_F(EnemyInfoPanel, ThePanelSlidesInOnceAndClearsItsPicturesAfterSlidingOut) {
    pf::Transform* bg = panel->transEnemyInfoBG.Get();
    panel->AppearUI();
    EXPECT_TRUE(panel->isAppearedUI_EnemyInfo);
    // AppearUI puts the background at 370 at once and then slides it to 0, which takes no more
    // than 0.15 s.
    EXPECT_FLOAT_EQ(bg->LocalPosition().x, 370.f);
    Run(0.05f);
    const float halfway = bg->LocalPosition().x;
    EXPECT_LT(halfway, 370.f);
    // Called in the middle of the slide. A restart would put the background back at 370, so the
    // unchanged position shows that the call is ignored while the panel counts as shown.
    panel->AppearUI();
    EXPECT_FLOAT_EQ(bg->LocalPosition().x, halfway) << "a second call moves nothing";
    Run(0.1f);
    EXPECT_FLOAT_EQ(bg->LocalPosition().x, 0.f);

    panel->SetupMonster(Animal(4, {kSword}));
    // The flag drops at once, but the slot pictures are cleared only when the slide ends, between
    // 0.2 s and 0.35 s. Sliding out moves InfoUI to 810, a different transform from the background
    // that slides in.
    panel->DisappearUI();
    EXPECT_FALSE(panel->isAppearedUI_EnemyInfo);
    Run(0.2f);
    EXPECT_TRUE(Pictured(0)) << "the pictures stay while the panel slides";
    Run(0.15f);
    EXPECT_FLOAT_EQ(panel->InfoUI->LocalPosition().x, 810.f);
    EXPECT_FALSE(Pictured(0));
    EXPECT_FLOAT_EQ(UnknownAlpha(0), 1.f);
}

// With the display-cutout setting on, the panel comes to rest 50 units to
// the left, clear of the notch.
TEST_F(EnemyInfoPanel, TheDisplayCutoutSettingMovesThePanelsRestLeft) {
    for (const bool cutout : {false, true}) {
        ZuUserConfig::Instance().SetDisplayCutout(cutout);
        // AppearUI does nothing while the panel is shown, so the second pass has to hide it first.
        // The setting is changed before AppearUI, which then slides to the matching rest.
        panel->DisappearUI();
        panel->AppearUI();
        Run(0.2f);
        EXPECT_FLOAT_EQ(panel->transEnemyInfoBG->LocalPosition().x, cutout ? -50.f : 0.f) << cutout;
    }
}

TEST_F(EnemyInfoPanel, SlidingInAgainStopsASlideOutThatWouldClearTheNewItems) {
    panel->AppearUI();
    panel->DisappearUI();
    // Stops inside the slide out, before the moment at which it clears the pictures.
    Run(0.1f);
    panel->SetupMonster(Animal(4, {kSword}));
    panel->AppearUI();
    // Runs well past the time when the old slide would have ended. The picture survives and InfoUI
    // is back at 0, so AppearUI has cancelled both the movement and the clearing.
    Run(0.5f);
    EXPECT_FLOAT_EQ(panel->InfoUI->LocalPosition().x, 0.f);
    EXPECT_TRUE(Pictured(0));
}

} // namespace
