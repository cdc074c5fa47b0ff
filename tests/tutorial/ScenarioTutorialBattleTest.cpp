// The scripted first battle's state control on the real battle HUD, on the
// manual clock: the battle state ingameLoad builds, the changes of
// ingameContextControl, the waits of contextWait (reached, not reached, past
// the deadline, failed), the faked countdown and the touch block.
#include "tests/tutorial/ScenarioTutorialBattleFixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/hud/InventoryRotate.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/CharacterDB.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tutorial/scenario/tutorial/ContextMethods.h"

using namespace Duskwarden::Model;
using Scenario::ScenarioMethods::Tutorial::ClickBlock;

namespace {

// The tests play short elements on the real HUD and compare three views of the result: the player
// and game contexts, what the HUD shows, and the switches a wait writes. PlayOut serves jobs that
// should end by themselves, while Play with Frames serves waits and timers whose exact frame
// matters. Load is called by each test instead of a SetUp, because one test has to change the
// character table before the battle state is built.
class ScenarioTutorialBattleTest : public dwtest::ScenarioTutorialBattleFixture {
protected:
    void Load() { ASSERT_TRUE(PlayOut("<ingameLoad/>")) << "ingameLoad ends at once"; }
    static FieldItem Stack(std::int32_t code, std::int32_t quantity = 1) {
        FieldItem item;
        item.item = code;
        item.quantity = quantity;
        return item;
    }
};

// --- ingameLoad ---

TEST_F(ScenarioTutorialBattleTest, TheLoadBuildsTheLevelOneCharacterInAreaTwentyThreeAndStartsTheScreen) {
    // Nothing has been changed since the tables were filled, so the values below are what
    // ingameLoad makes from the sample data and the signed-in user.
    Load();
    ScenarioPlayerContext& player = Player();
    ASSERT_NE(player.fieldCharacter, nullptr);
    const FieldCharacter& character = *player.fieldCharacter;
    EXPECT_EQ(character.characterClass, 4);
    EXPECT_EQ(character.userNickname, "Wren");
    EXPECT_EQ(player.GetMyNickname(), "Wren");
    EXPECT_EQ(character.potentialSkillId, 0);
    EXPECT_EQ(character.perkIdList, (std::vector<std::int32_t>{10001, 10101, 10201}));
    EXPECT_EQ(character.characterStance, CharacterStance::BATTLE);

    // Level 1 of the class's first stat block, at full inherent health.
    const CharacterStat& stat = GameDB::character()->Find(4)->ability.front();
    EXPECT_EQ(player.ability->level, 1);
    // Nothing is equipped yet, so the maximum has no part beyond the character's inherent health,
    // and the offence and defence below equal the plain values of the stat block.
    EXPECT_FLOAT_EQ(player.GetMaxHealth(), player.ability->inherentMaxHealth);
    EXPECT_FLOAT_EQ(player.currentOffence, stat.offence);
    EXPECT_FLOAT_EQ(player.currentDefence, stat.defence);
    EXPECT_FLOAT_EQ(player.addOffence, 0);

    // The bag has six empty slots; nothing is equipped.
    EXPECT_EQ(player.inventory->capacity, 6);
    EXPECT_TRUE(player.inventory->FieldItems.empty());
    EXPECT_TRUE(player.equipments->equips.empty());
    ASSERT_TRUE(character.weaponVeteranGrades.has_value());
    std::vector<ZuE_WEAPON_TYPE> order;
    for (const FamiliarityStatus& entry : *character.weaponVeteranGrades) order.push_back(entry.weaponType);
    EXPECT_EQ(order, (std::vector<ZuE_WEAPON_TYPE>{ZuE_WEAPON_TYPE::GUN, ZuE_WEAPON_TYPE::BLADE, ZuE_WEAPON_TYPE::THROW,
                                                    ZuE_WEAPON_TYPE::PUNCH, ZuE_WEAPON_TYPE::BOW, ZuE_WEAPON_TYPE::BLUNT,
                                                    ZuE_WEAPON_TYPE::STAB}));
    // Index 3 is PUNCH in the order just checked, so this ties the entry to the matching column of
    // the stat block; another order would pair it with the wrong familiarity.
    EXPECT_FLOAT_EQ(character.weaponVeteranGrades->at(3).baseFamiliarity, stat.punchFamiliarity);

    // The player stands in area 23, which is about to be restricted; the
    // search may start.
    EXPECT_EQ(player.currentFieldType, 23);
    EXPECT_TRUE(Game().IsWarningField(23));
    EXPECT_FALSE(Game().IsRestrictedField(23));
    EXPECT_EQ(Game().gameStatus, GameContext::IngameStatus::Idle);
    EXPECT_TRUE(Ingame_Basic::inst()->p_wasStartGame());
    EXPECT_EQ(Ingame_Basic::inst()->p_characterLevel(), 1);
}

TEST_F(ScenarioTutorialBattleTest, ALoadWithoutTheCharacterClassKeepsTheAreaListAndStartsNothing) {
    // The table is taken away after the fixture has filled it and before the load looks up class
    // 4, so the battle itself is in place and just the character is missing.
    GameDB::set_character(nullptr);
    ASSERT_TRUE(PlayOut("<ingameLoad/>")) << "the job ends after the failed start";
    EXPECT_TRUE(Logged("character class 4 is not in the character table"));
    // The warning for area 23 is there although the character failed, so the areas are set before
    // the character is looked up. The status stays None because the screen start comes after that
    // lookup.
    EXPECT_TRUE(Game().IsWarningField(23));
    EXPECT_EQ(Game().gameStatus, GameContext::IngameStatus::None);
    EXPECT_FALSE(Ingame_Basic::inst()->p_wasStartGame());
}

// --- ingameContextControl ---

TEST_F(ScenarioTutorialBattleTest, AbilityChangesShowTotalsOrBonusesOverTheCharactersOwn) {
    Load();
    Ingame_Basic* hud = Ingame_Basic::inst();
    // characterUpdate gives finished totals: 30 and 41 show as they are, not added to the
    // character's own values. The defence is read from the attribute spelled deffence.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='characterUpdate' offence='30' deffence='41'/>"));
    EXPECT_EQ(hud->p_CharTotalAttack(), 30);
    EXPECT_EQ(hud->p_CharTotalDefense(), 41);

    // The character's own values are read before any bonus is given, so the sums below have a
    // fixed base.
    const float offence = Player().currentOffence;
    const float defence = Player().currentDefence;
    ASSERT_TRUE(PlayOut("<ingameContextControl type='characterUpdateOffence' value='7'/>"
                        "<ingameContextControl type='characterUpdateDefence' value='3'/>"));
    EXPECT_FLOAT_EQ(Player().addOffence, 7);
    EXPECT_FLOAT_EQ(Player().addDefence, 3);
    // The HUD shows whole numbers, so the expected sum is cut down to an int in the same way
    // before it is compared.
    EXPECT_EQ(hud->p_CharTotalAttack(), static_cast<int>(offence + 7));
    EXPECT_EQ(hud->p_CharTotalDefense(), static_cast<int>(defence + 3));

    // A second bonus replaces the first.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='characterUpdateOffence' value='2'/>"));
    // The total is the base plus 2, not plus 9: the bonus of 7 is overwritten and does not add up.
    EXPECT_EQ(hud->p_CharTotalAttack(), static_cast<int>(offence + 2));

    // An unknown type changes nothing and says nothing.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='teleport'/>"));
    EXPECT_FALSE(Logged("[IngameContextControl]"));
    EXPECT_EQ(hud->p_CharTotalAttack(), static_cast<int>(offence + 2));
}

TEST_F(ScenarioTutorialBattleTest, TakenItemsFillTheBagToSixAndTheRingTurnsToTheirSlot) {
    Load();
    // Two pieces of one code make one stack, so they use one of the six slots.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='takeItem' itemCode='32004' quantity='2'/>"));
    ASSERT_EQ(Player().inventory->FieldItems.size(), 1u);
    EXPECT_EQ(Player().inventory->FieldItems[0].item, 32004);
    EXPECT_EQ(Player().inventory->FieldItems[0].quantity, 2);

    // Five further codes, all different from each other and from 32004, bring the bag to exactly
    // its capacity of six stacks.
    for (const std::int32_t code : {31007, 11001, 21008, 11004, 14000})
        ASSERT_TRUE(PlayOut("<ingameContextControl type='takeItem' itemCode='" + std::to_string(code) +
                            "' quantity='1'/>"));
    ASSERT_EQ(Player().inventory->FieldItems.size(), 6u);
    InventoryRotate* ring = InventoryRotate::Instance();
    ASSERT_NE(ring, nullptr);

    // A seventh stack is refused; the ring then turns to the stack of that
    // code the bag shows.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='takeItem' itemCode='16000' quantity='1'/>"));
    EXPECT_EQ(Player().inventory->FieldItems.size(), 6u);
    EXPECT_FALSE(Player().inventory->HaveItem(16000));
    // The bag is still full, but this code is already in it. The number of stacks stays at six,
    // and the ring has a slot to turn to, unlike for 16000.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='takeItem' itemCode='32004' quantity='1'/>"));
    EXPECT_EQ(Player().inventory->FieldItems.size(), 6u);
    // The ring turns over time, so it gets 8 frames, 1 s of game time, before its slot is compared
    // with the one the HUD names for the item.
    Frames(8);
    EXPECT_EQ(ring->p_slotInView(), Ingame_Basic::inst()->GetSelectItemNumber(32004));
}

TEST_F(ScenarioTutorialBattleTest, TheCurrentAreaIsRestrictedOrAboutToBeAndTheAlertFollowsTheWarning) {
    Load();
    EffectManager* effects = EffectManager::inst();
    ASSERT_NE(effects, nullptr);
    Player().currentFieldType = 12;
    // 'cur' stands for the area the player is in when the job runs, so the area has to be set
    // before the element is played.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='fieldWill' num='cur'/>"));
    EXPECT_TRUE(Game().IsWarningField(12));
    EXPECT_TRUE(Game().IsWarningField(23)) << "the earlier list is kept";
    // The siren is checked where the scene has one; the area states above hold without it.
    if (effects->sirenObject) {
        EXPECT_TRUE(effects->sirenObject->ActiveSelf());
    }

    // A warning elsewhere puts the alert away while the player is safe.
    Player().currentFieldType = 3;
    ASSERT_TRUE(PlayOut("<ingameContextControl type='fieldWill' num='7'/>"));
    EXPECT_TRUE(Game().IsWarningField(7));
    if (effects->sirenObject) {
        EXPECT_FALSE(effects->sirenObject->ActiveSelf());
    }

    // 'cur' now means area 3, where the player was moved above, and the plain number restricts
    // area 5 although the player is not there. Both elements together leave the restriction step
    // at 1.
    ASSERT_TRUE(PlayOut("<ingameContextControl type='fieldRestricted' num='cur'/>"
                        "<ingameContextControl type='fieldRestricted' num='5'/>"));
    EXPECT_TRUE(Game().IsRestrictedField(3));
    EXPECT_TRUE(Game().IsRestrictedField(5));
    EXPECT_EQ(Game().restrictionFieldStep, 1);
    const MiniMapData* area = Game().fieldInfo().GetFieldData(3);
    // The map data of area 3 may be absent; where it exists, its status has to follow the
    // restriction.
    if (area) {
        EXPECT_EQ(area->status, FieldStatus::Ban);
    }
}

TEST_F(ScenarioTutorialBattleTest, TheNavigatorPageOfAnItemIsOpenedAndItsSlotKeptInTheSwitchIndex) {
    Load();
    ASSERT_TRUE(PlayOut("<ingameContextControl type='navigator' itemCode='11007'/>"));
    // The slot number depends on the navigator's page, so the test asks that something was written
    // and not for a certain number.
    ASSERT_TRUE(Switch("index").has_value());
    EXPECT_FALSE(Switch("index")->empty());
    // Without an item code nothing is opened and the switch stays.
    manager->SetSwitch("index", "kept");
    ASSERT_TRUE(PlayOut("<ingameContextControl type='navigator'/>"));
    EXPECT_EQ(Switch("index"), "kept");
}

// --- contextWait ---

struct WaitCase {
    const char* name;
    // Holds just the attributes that describe the state; the loop adds the element name and the
    // switch that takes the outcome.
    std::string element;
    // Runs after the character has been reset and before the element is bound, so the state is
    // already in place when the wait first looks at it.
    std::function<void(ScenarioPlayerContext&)> before;
    std::optional<std::string> outcome; // none: still waiting after the frames
    // Part of a message the case must log; null means that the log is not checked for this case.
    const char* logged = nullptr;
};

TEST_F(ScenarioTutorialBattleTest, AWaitEndsAtOnceWhenItsStateHoldsAndWaitsOtherwise) {
    const auto none = [](ScenarioPlayerContext&) {};
    // The pairs of neighbouring values fix the limits: health is low below 30 (29 is, 30 is not)
    // and stamina below 20 (19 is, 20 is not). For the kinds that ignore the value, 'not' turns
    // the question round, so health 50 with 'not' ends the wait even though the value says
    // 'false'.
    const std::vector<WaitCase> cases{
        // The state kinds compare the wanted value with what the battle shows.
        {"equal area", "type='curField' condition='equal' value='23'", none, "true"},
        {"other area", "type='curField' condition='equal' value='12'", none, std::nullopt},
        {"not other area", "type='curField' condition='not' value='12'", none, "true"},
        {"idle", "type='gameStatus' condition='equal' value='idle'", none, "true"},
        {"searching", "type='gameStatus' condition='equal' value='searching'", none, std::nullopt},
        {"area 23 is unsafe", "type='isSafeField' condition='equal' value='false'", none, "true"},
        {"item not held", "type='item' condition='equal' value='32004'", none, std::nullopt},
        {"item held", "type='item' condition='equal' value='32004'",
         [](ScenarioPlayerContext& p) { p.AddItem(Stack(32004)); }, "true"},
        {"equipped", "type='equip' condition='equal' value='11001'",
         [](ScenarioPlayerContext& p) { p.EquipItem(Stack(11001)); }, "true"},
        {"weapon slot empty", "type='unequip' condition='equal' value='weapon'", none, "true"},
        {"weapon slot taken", "type='unequip' condition='equal' value='weapon'",
         [](ScenarioPlayerContext& p) { p.EquipItem(Stack(11001)); }, std::nullopt},
        {"full health", "type='healthMax' condition='equal' value='true'",
         [](ScenarioPlayerContext& p) { p.ability->health = p.ability->maxHealth; }, "true"},
        // These kinds wait for the state itself whatever the value says.
        {"health 50 is not low", "type='healthLow' condition='not' value='false'",
         [](ScenarioPlayerContext& p) { p.ability->health = 50; }, "true"},
        {"health 30 is not low", "type='healthLow' condition='not'",
         [](ScenarioPlayerContext& p) { p.ability->health = 30; }, "true"},
        {"health 29 is low", "type='healthLow' condition='equal' value='false'",
         [](ScenarioPlayerContext& p) { p.ability->health = 29; }, "true"},
        {"stamina 20 is not low", "type='staminaLow' condition='equal'",
         [](ScenarioPlayerContext& p) { p.ability->stamina = 20; }, std::nullopt},
        {"stamina 19 is low", "type='staminaLow' condition='equal'",
         [](ScenarioPlayerContext& p) { p.ability->stamina = 19; }, "true"},
        {"popup closed", "type='itemPopupState' condition='equal' value='close'", none, std::nullopt},
        {"popup not open", "type='itemPopupState' condition='not'", none, "true"},
        {"map closed", "type='miniMapState' condition='equal'", none, std::nullopt},
        // What cannot be observed or compared ends the wait with "false".
        {"unknown kind", "type='weather' condition='equal' value='rain'", none, "false",
         "[ContextWait] 적합하지 않은 타입 weather"},
        {"unknown comparison", "type='curField' condition='above' value='3'", none, "false",
         "[ContextWait] 적합하지 않은 비교자 above"},
        {"no wanted value", "type='curField' condition='equal'", none, "false", "no value to wait for"},
        {"no item code", "type='item' condition='equal' value='water'", none, "false"},
        {"nothing in hand", "type='handItem' condition='equal' value='32004'", none, "false", "no item in hand"},
    };
    Load();
    const Ingame_Basic* hud = Ingame_Basic::inst();
    ASSERT_NE(hud, nullptr);
    for (const WaitCase& c : cases) {
        // A fresh character each time: the cases change health, bag and slots.
        Player().inventory->FieldItems.clear();
        Player().equipments->equips.clear();
        // 60 lies above both low limits, so a case about low health or stamina has to set its own
        // number.
        Player().ability->health = 60;
        Player().ability->stamina = 60;
        c.before(Player());
        // The switch outlives a case. With "unset" written first, a wait that is still running can
        // be told from one that ended, and an old outcome cannot pass for a new one.
        manager->SetSwitch("done", "unset");
        Play("<contextWait " + c.element + " switch='done'/>");
        // One frame starts the job and the other three give a wait that should not end the chance
        // to end wrongly.
        Frames(4);
        if (c.outcome) {
            EXPECT_FALSE(Running()) << c.name;
            EXPECT_EQ(Switch("done"), c.outcome) << c.name;
        } else {
            EXPECT_TRUE(Running()) << c.name;
            EXPECT_EQ(Switch("done"), "unset") << c.name;
        }
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        // A case without an outcome leaves its job waiting, and Running() would still report it
        // during the next case, so the interpreter is emptied after each one.
        manager->ClearContext();
    }
}

TEST_F(ScenarioTutorialBattleTest, AWaitingStateIsSeenTheFrameItChanges) {
    Load();
    Play("<contextWait type='item' condition='equal' value='31007' switch='bread'/>");
    // Six frames without the item show that the wait is really open before the bag changes; a
    // single frame after the change must then be enough.
    Frames(6);
    ASSERT_TRUE(Running());
    Player().AddItem(Stack(31007));
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Switch("bread"), "true");
}

TEST_F(ScenarioTutorialBattleTest, ADeadlineEndsTheWaitWithFalseAfterItsMilliseconds) {
    Load();
    Play("<contextWait type='curField' condition='equal' value='7' ms='2000' switch='late'/>");
    Frames(16); // started on the first frame: 1.875 s of its 2 s
    EXPECT_TRUE(Running());
    // Nothing is written while the wait runs, so a line that reads the switch finds no value until
    // the outcome is known.
    EXPECT_FALSE(Switch("late").has_value());
    Frames(1); // 2 s
    EXPECT_FALSE(Running());
    EXPECT_EQ(Switch("late"), "false");

    // Reached before the deadline: "true", and the deadline writes nothing later.
    Play("<contextWait type='curField' condition='equal' value='23' ms='2000' switch='soon'/>");
    // 20 frames are 2.5 s, beyond the 2 s deadline. A deadline that was still alive after the
    // early success would have replaced "true" with "false" by now.
    Frames(20);
    EXPECT_EQ(Switch("soon"), "true");
}

TEST_F(ScenarioTutorialBattleTest, ASwitchWaitReadsItsIdAndNeverWritesItsOwnSwitch) {
    Load();
    // Two switches play a part here: id names the one that is watched, and the attribute switch
    // names the one for the outcome.
    Play("<contextWait type='switch' id='talked' condition='equal' value='true' switch='out'/>");
    Frames(4);
    ASSERT_TRUE(Running()) << "an unset switch is no value";
    manager->SetSwitch("talked", "true");
    Frames(1);
    EXPECT_FALSE(Running());
    // The wait has succeeded, yet "out" has no value: with this kind success writes nothing,
    // unlike the item and area waits above.
    EXPECT_FALSE(Switch("out").has_value());

    // Its deadline still writes "false".
    Play("<contextWait type='switch' id='never' condition='equal' value='true' ms='500' switch='out'/>");
    // The first frame starts the wait and the other five make 0.625 s, past its 500 ms. "out" was
    // unset until here, so the "false" comes from this deadline.
    Frames(6);
    EXPECT_EQ(Switch("out"), "false");
}

TEST_F(ScenarioTutorialBattleTest, AFailedWaitLetsALineWaitingOnItsSwitchGoOn) {
    Load();
    // 'many' is no item code, so the first wait fails at once and writes "false" to got. That
    // differs from 'unset', so the second wait is met; the check after 4 frames is far from its 5
    // s deadline, which therefore cannot be what ended it.
    Play("<contextWait type='item' condition='equal' value='many' switch='got'/>"
         "<contextWait type='switch' id='got' condition='not' value='unset' ms='5000' switch='seen'/>");
    Frames(4);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Switch("got"), "false");
}

// --- fieldTimer ---

TEST_F(ScenarioTutorialBattleTest, TheFakedCountdownTicksEachSecondOrStaysFrozen) {
    Load();
    Ingame_Basic* hud = Ingame_Basic::inst();
    ASSERT_TRUE(PlayOut("<fieldTimer timer='45' type='stop'/>"));
    EXPECT_EQ(hud->GetTimer(), 45);
    // 24 frames of 1/8 s are 3 s, long enough for a running countdown to have lost three seconds.
    Frames(24); // 3 s
    EXPECT_EQ(hud->GetTimer(), 45);

    ASSERT_TRUE(PlayOut("<fieldTimer timer='30'/>"));
    EXPECT_EQ(hud->GetTimer(), 30);
    // 17 frames make 2.125 s. The frame beyond the full 2 s keeps the check off the edge of a
    // tick: 30 - 2 = 28.
    Frames(17); // a little over 2 s
    EXPECT_EQ(hud->GetTimer(), 28);
    // A stop later freezes what shows.
    ASSERT_TRUE(PlayOut("<fieldTimer timer='20' type='stop'/>"));
    // The countdown from 30 was still running when the stop came. If its ticks went on beside the
    // frozen value, the timer would fall below 20 during these 3 s.
    Frames(24);
    EXPECT_EQ(hud->GetTimer(), 20);
}

// --- clickBlock ---

TEST_F(ScenarioTutorialBattleTest, TheTouchBlockCoversTheScreenAndLocksRingAndSwipesUntilFreed) {
    Load();
    InventoryRotate* ring = InventoryRotate::Instance();
    ASSERT_NE(ring, nullptr);
    // No clickBlock element has been played yet; the block comes from AddMethodGroup in the
    // fixture's SetUp.
    pf::SceneObject* block = ClickBlock::p_blockObject();
    ASSERT_NE(block, nullptr) << "the group's registration made the block";
    EXPECT_EQ(block->Name(), "ClickBlock");
    // As a child of the interpreter the block shares its place in the scene.
    EXPECT_EQ(block->transform()->parent(), manager->transform());
    ASSERT_NE(ClickBlock::p_blockPanel(), nullptr);

    ASSERT_TRUE(PlayOut("<clickBlock enable='true'/>"));
    // The panel's alpha serves as the sign of the state: 1 while touches are blocked, 0 once they
    // are free. The ring and the swipe lock have to change together with it.
    EXPECT_FLOAT_EQ(ClickBlock::p_blockPanel()->Alpha(), 1.f);
    EXPECT_FALSE(ring->isRotateOn);
    EXPECT_TRUE(TouchGesture::gestureLock);

    // Twice on, then anything but "true": everything free again.
    ASSERT_TRUE(PlayOut("<clickBlock enable='true'/><clickBlock enable='no'/>"));
    EXPECT_FLOAT_EQ(ClickBlock::p_blockPanel()->Alpha(), 0.f);
    EXPECT_TRUE(ring->isRotateOn);
    EXPECT_FALSE(TouchGesture::gestureLock);
    EXPECT_EQ(ClickBlock::p_blockObject(), block) << "one shared block";
}

TEST_F(ScenarioTutorialBattleTest, AClearedInterpreterTakesTheBlockAndTheNextBlockMakesItAgain) {
    Load();
    // Clearing the interpreter also removes the block it holds. The frame after it lets the
    // removal take effect before the pointer is checked.
    manager->ClearContext();
    Frames(1);
    EXPECT_EQ(ClickBlock::p_blockObject(), nullptr);
    // No method group is added again after the clearing, so the methods stay known and clickBlock
    // has to make its missing block itself. PlayOut also shows that the actionLog after it ends
    // without holding up the line.
    ASSERT_TRUE(PlayOut("<clickBlock enable='true'/><actionLog text='ignored'/>"));
    ASSERT_NE(ClickBlock::p_blockObject(), nullptr);
    EXPECT_FLOAT_EQ(ClickBlock::p_blockPanel()->Alpha(), 1.f);
}

} // namespace
