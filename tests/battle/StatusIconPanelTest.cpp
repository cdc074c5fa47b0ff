// The status icon strip: which icons the session gives, in which order; the
// timers, stacks and charges of the icons frame by frame on the manual
// clock; the events of the hub that add, update and remove icons; the
// rounds and worn-weapon icons from the equipment; the reset after a team
// revive; bad input (unknown effects and skills) logged and dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/EventEffect.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/StatusIcon.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/log/ZuFirebase.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"

namespace {

using namespace Duskwarden::Model;
using Group = PanelStatusIcon::IconGroup;

// Ids of the rows that SetUp puts in the skill table. The enum is unscoped, so the values pass
// straight in as int. Some are repeated as plain numbers in JSON text, 5001 for ItemSkill and 1001
// for Passive, and those literals must change along with the enum.
enum Id : int {
    Passive = 1001,
    Field = 2001,
    Combat = 3001,  // shows its stack while cooling down
    Potential = 4001,
    ItemSkill = 5001, // 10 s duration, 20 s cooldown
    Buff = 11001,
    Debuff = 12501,
    Stuffed = 10008, // a recovery debuff
    Peace = 13501,   // an area effect
    VitalCrash = 13517, // a transformation
    Provoke = 14005,    // re-reads the character's skills at its start and end
};

// Codes of the weapon rows in SetUp. The magazine gun and the quiver bow have a loadable type and
// a capacity; the dart and the knife have neither, which is what the rounds icon is tested
// against.
enum IconCode : int { IconMagazineGun = 101001, IconQuiverBow = 101003, IconDart = 101005, IconKnife = 101004 };

// id and skillId get the same number, so a lookup by either finds the row. Colour and holder are
// what tell the EFFECT and FIELD rows apart here: Buff is green, Debuff red, and the ITEM and
// POTENTIAL holders mark two FIELD rows that the strip treats differently from the character's
// own.
SkillData SkillRow(int id, SkillType type, SkillHolder holder = SkillHolder::CHARACTER,
                   SkillColor color = SkillColor::NONE) {
    SkillData row;
    row.id = row.skillId = id;
    row.skillType = type;
    row.holder = holder;
    row.skillColor = color;
    return row;
}

// The defaults describe a weapon that loads nothing, so the dart and knife rows leave out the last
// two arguments.
ItemData ItemRow(int code, ZuE_WEAPON_TYPE weapon, LoadableType loads = LoadableType::NONE, int capacity = 0) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(ItemType::WEAPON);
    row.weaponType = weapon;
    row.loadableType = loads;
    row.loadingCapacity = capacity;
    return row;
}

// quantity and loaded are separate counts, and the rounds icon reads one or the other by weapon: a
// gun with quantity 1 and loaded 4 shows "4", while a dart with quantity 3 and loaded 0 shows "3".
FieldItem Weapon(int code, int quantity, int loaded, bool almostBroken = false) {
    FieldItem item;
    item.item = code;
    item.quantity = quantity;
    item.loadingQuantity = loaded;
    item.weaponAlmostBroken = almostBroken;
    return item;
}

// Builds a status through the JSON reader, so a test names just the keys it cares about. In these
// tests rdu and idr give the remaining and full duration, rco and ict the same for the cooldown,
// stc the stack and stm its limit.
SkillStatus Status(const std::string& json) { return pf::FromJson<SkillStatus>(json); }

// The set asks for an icon through isShowSkillIcon. Tests pass 0 seconds for an effect that has to
// stay until something removes it, and 0.5 for one that must end on the frames.
FieldStatusSet AreaEffect(int skillId, float seconds) {
    FieldStatusSet set;
    set.skillId = skillId;
    set.duration = seconds;
    set.isShowSkillIcon = true;
    return set;
}

// A status effect the strip keeps a place for but does not show.
class HiddenEffect : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;
    // With false the strip still creates the icon, but at alpha 0, and leaves its stack alone on
    // later updates.
    bool isShowStatusIcon() const override { return false; }
};

// Gives each test a fresh session with small skill and item tables. State reaches the strip in two
// ways: what the player already holds when Strip() runs is read at the build, and what changes
// later arrives through events of the hub. Tests therefore choose between filling the player first
// and raising events afterwards. Time moves only when a test steps the engine.
class StatusIconPanelTest : public ::testing::Test {
public:
    // The tables are filled before the scenario starts, and the banner layer exists before a test
    // builds a strip, since a wound that is already there raises its banner during the build. The
    // ASSERT matters too: a fatal failure in SetUp makes gtest skip the test body, which would
    // otherwise run with null player and hub pointers.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        // The view captures this and writes into lines, so TearDown has to take it off before the
        // fixture is destroyed.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // Whoever asks for the socket latency gets a present value of zero, so the expected
        // seconds do not depend on a connection.
        dwtest::BattleSession().battleSocketLatency = []() -> std::optional<float> { return 0.0f; };
        SkillDB::Model skills;
        skills.skillData = {SkillRow(Passive, SkillType::PASSIVE),
                            SkillRow(Field, SkillType::FIELD),
                            SkillRow(Combat, SkillType::COMBAT),
                            SkillRow(Potential, SkillType::FIELD, SkillHolder::POTENTIAL),
                            SkillRow(ItemSkill, SkillType::FIELD, SkillHolder::ITEM),
                            SkillRow(Buff, SkillType::EFFECT, SkillHolder::NONE, SkillColor::GREEN),
                            SkillRow(Debuff, SkillType::EFFECT, SkillHolder::NONE, SkillColor::RED),
                            SkillRow(Stuffed, SkillType::EFFECT),
                            SkillRow(Peace, SkillType::EFFECT),
                            SkillRow(VitalCrash, SkillType::EFFECT),
                            SkillRow(Provoke, SkillType::EFFECT)};
        // These lines address rows by position in the list above: 2 is Combat, 4 is ItemSkill, 5
        // is Buff. Inserting or reordering rows moves the settings to other skills without a
        // compile error.
        skills.skillData[2].skillLogNotiType = SkillLogNotiType::StackAndCooltime;
        skills.skillData[4].duration = 10;
        skills.skillData[4].coolTime = 20;
        // The length against which Buff's timer is drawn: an effect carried with 12 s left is
        // expected to report a run length of 30.
        skills.skillData[5].duration = 30;
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        ItemDB::Model items;
        // A gun with room for 6, a bow with room for 10, then a thrown weapon and a blade that
        // load nothing.
        items.items = {ItemRow(IconMagazineGun, ZuE_WEAPON_TYPE::GUN, LoadableType::BULLET, 6),
                       ItemRow(IconQuiverBow, ZuE_WEAPON_TYPE::BOW, LoadableType::ARROW, 10),
                       ItemRow(IconDart, ZuE_WEAPON_TYPE::THROW), ItemRow(IconKnife, ZuE_WEAPON_TYPE::BLADE)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

        session = Ingame::InitScenario();
        // The banner layer the strip raises the injury banner on.
        EventEffect::BuildTemplate(*pf::SceneObject::Create("EventEffect"));
        // A step of zero seconds runs one frame for the new layer without moving the clock, so
        // countdowns in the tests still start from zero elapsed time.
        engine.Step(0.f);
        ASSERT_NE(EventEffect::inst(), nullptr);
        player = session->player.get();
        hub = session->eventManager.get();
        // Points the character at the Potential row, so that the first test can own this skill and
        // check that it gets no icon.
        player->fieldCharacter->potentialSkillId = Potential;
    }
    // Undoes the global state of SetUp, which would otherwise leak into the next test: the log
    // view, the session double and the shared tables.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        dwtest::BattleSession() = {};
        GameDB::Clear();
    }

    // Puts the skill's context straight into the player's list, so tests that want an icon for it
    // call this before Strip(). The id must have a row in the skill table, because the result of
    // Find is dereferenced. The returned pointer is owned by the list.
    CharacterSkillContext* Own(int id) {
        const SkillData* row = GameDB::skill()->Find(id);
        player->characterSkillContextList.push_back(CharacterSkillContextFactory::Create(*row, *player));
        CharacterSkillContext* context = player->characterSkillContextList.back().get();
        context->UpdateStatus();
        return context;
    }
    // Sends the effect the way the player receives it. 0 seconds also clears the flag for a timed
    // effect, so it carries no countdown. An id that is already carried is updated in its existing
    // context; the result is null when the player holds no such effect afterwards.
    StatusEffectContext* Carry(int id, int stack, int maxStack, float seconds) {
        player->UpdateEffectContext(StatusEffect(id, stack, maxStack, seconds, seconds > 0));
        return player->FindStatusEffect(id);
    }
    // Builds the strip from its registered template, which also makes the icons for what the
    // player holds at that moment. Anything set directly on the player after this call needs a hub
    // event to show.
    PanelStatusIcon* Strip() {
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/PanelStatusIcon"));
        return object->GetComponent<PanelStatusIcon>();
    }
    // Advances in n separate frames, not in one long step, so timers end on a frame boundary: with
    // the default 0.1 s, a timer of 0.25 s is still running after two frames and gone after the
    // third.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // The banners on screen and waiting, oldest first.
    static std::vector<EventEffectType> Banners() {
        // Banners on screen come before the queued ones, so a test sees one list whether or not a
        // banner is still waiting. Without a layer the list is empty.
        std::vector<EventEffectType> out;
        const EventEffect* layer = EventEffect::inst();
        if (!layer) return out;
        for (const EventEffectUI* slot : layer->curEffectList) out.push_back(slot->eventEffectType);
        for (const EventEffectData& waiting : layer->queEventEffect) out.push_back(waiting.GetEventType());
        return out;
    }
    // Follows the order of Icons(), so a comparison checks the sorting as well as the set of
    // groups.
    static std::vector<int> Groups(PanelStatusIcon& strip) {
        std::vector<int> out;
        for (StatusIcon* icon : strip.Icons()) out.push_back(icon->sortingGroup);
        return out;
    }
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test. It searches every line collected so far, so tests clear lines before the action they
    // want to check.
    bool Logged(const std::string& start) const {
        for (const auto& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    // Declared first and therefore destroyed last, after lines is gone. That is another reason for
    // the log view to be off by the end of TearDown.
    pf::Engine engine;
    std::vector<std::string> lines;
    // session, player and hub are borrowed pointers: the player and the event manager belong to
    // the session, and the fixture frees none of them.
    Ingame* session = nullptr;
    PlayerContext* player = nullptr;
    IngameEventManager* hub = nullptr;
};

// ---- what the session gives ----

TEST_F(StatusIconPanelTest, TheSessionGivesOneIconOfEachKindInTheStripsOrder) {
    // The player is filled in an order unlike the expected one, with the debuff first and the
    // passive skill after the other skills. The ascending groups below can then come only from the
    // strip's sorting, not from the order of arrival.
    Carry(Debuff, 1, 3, 0);
    Own(Combat);
    Own(Potential);
    Own(Field);
    Own(Passive);
    player->AddItemSkillContext(Status(R"({"ski":5001})"));
    Carry(Stuffed, 0, 0, 0);
    Carry(Buff, 0, 0, 0);
    player->woundTypes = {WoundType::ARM};
    // This one weapon accounts for two icons: the loaded gun gives the rounds icon, and the worn
    // flag gives the warning.
    player->equipments->equips[static_cast<int>(ItemType::WEAPON)] = Weapon(IconMagazineGun, 1, 3, true);
    player->fieldStatusSet = {AreaEffect(Peace, 0)};
    PanelStatusIcon* strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(PanelStatusIcon::inst(), strip);
    EXPECT_EQ(strip->SkillIcon(Potential), nullptr) << "the potential skill has no icon";
    // Eleven icons: three character skills, the item skill, three status effects, the wound, the
    // rounds, the worn weapon and the area effect. Two of them share group 9, and the potential
    // skill adds none.
    EXPECT_EQ(Groups(*strip), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 9, 10}));
    EXPECT_EQ(strip->WoundIcon(WoundType::ARM)->SpriteName(), "S300050");
    EXPECT_EQ(strip->ProjectileIcon()->SpriteName(), "S100010");
    EXPECT_EQ(strip->EdibleIcon(PanelStatusIcon::banpa)->SpriteName(), "S300080");
    // The wound was on the player before the build, and it raises its banner all the same, once.
    EXPECT_EQ(Banners(), (std::vector<EventEffectType>{EventEffectType::INJURY}));

    // A second build adds nothing; a second skill icon is refused with a warning.
    const std::size_t before = strip->Icons().size();
    lines.clear();
    strip->InitSkillContext();
    EXPECT_EQ(strip->Icons().size(), before);
    EXPECT_TRUE(Logged("[PanelStatusIcon] tried to create duplicated icon"));
}

// ---- timers, stacks and charges, frame by frame ----

TEST_F(StatusIconPanelTest, ASkillsCooldownCountsDownOnTheFramesAndEndsAtItsLength) {
    CharacterSkillContext* skill = Own(Passive);
    PanelStatusIcon* strip = Strip();
    StatusIcon* icon = strip->SkillIcon(Passive);
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.f) << "an enabled skill starts uncovered";
    EXPECT_EQ(icon->HighlightCount(), 0) << "made before the strip is shown: no flash";

    // 1 s is left of a 2 s cooldown, and the last two arguments are the stack and its limit. After
    // three frames of 0.25 s, 0.25 of 2 s remains, so the mask stands at 0.125 while the label
    // still reads "1". The fourth frame reaches zero. A step of 0.25 has an exact binary value, so
    // the sums carry no rounding error.
    hub->StartSkillCoolTime(skill->skillData, 1.0f, 2.0f, 0, 0);
    EXPECT_TRUE(icon->CoolTimeRunning());
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.f) << "a run started part-way moves the mask from the next frame";
    EXPECT_EQ(icon->TimeText(), "1");
    Frames(3, 0.25f);
    EXPECT_EQ(icon->TimeText(), "1") << "0.25 s left rounds up";
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.125f);
    Frames(1, 0.25f);
    EXPECT_FALSE(icon->CoolTimeRunning()) << "reaching its length ends the run";
    EXPECT_EQ(icon->MaskFill(), 0.f);
    EXPECT_EQ(icon->TimeText(), "");

    // Starts a new run so that Disable has a timer to stop. The mask must end fully covered, not
    // at the point the countdown had reached.
    hub->StartSkillCoolTime(skill->skillData, 5, 5, 0, 0);
    skill->skillStatus = ZuE_SkillStatus::Disable;
    hub->UpdateSkillStatus(*skill);
    EXPECT_FALSE(icon->TimerRunning()) << "disabled stops the timer";
    EXPECT_EQ(icon->MaskFill(), 1.f);
    skill->skillStatus = ZuE_SkillStatus::Cooldown;
    hub->UpdateSkillStatus(*skill);
    EXPECT_EQ(icon->MaskFill(), 1.f) << "other statuses change nothing";
}

TEST_F(StatusIconPanelTest, StacksShowAsCountOverLimitAndWhileATimerRunsOnlyWhenAsked) {
    CharacterSkillContext* passive = Own(Passive);
    CharacterSkillContext* combat = Own(Combat);
    PanelStatusIcon* strip = Strip();
    StatusIcon* icon = strip->SkillIcon(Passive);

    // The limit decides the form of the text. A limit of 0 hides the number whatever the count,
    // 99999 stands for no limit and shows the count alone, and 99998 is still an ordinary limit
    // that is written out.
    const std::vector<std::pair<std::pair<int, int>, std::string>> stacks = {
        {{2, 3}, "2/3"}, {{0, 3}, "0/3"}, {{5, 0}, ""}, {{7, 99998}, "7/99998"}, {{7, 99999}, "7"}};
    for (const auto& [counts, text] : stacks) {
        hub->UpdateSkillStack(passive->skillData, counts.first, counts.second);
        EXPECT_EQ(icon->StackText(), text) << counts.first << "/" << counts.second;
    }
    hub->UpdateSkillStack(passive->skillData, 1, 3);
    // Here the stack comes before the two times, unlike StartSkillCoolTime, where the stack and
    // its limit come last. With stack 0 the label belongs to the 4 s countdown; with stack 1 in
    // the second call the stack takes it over and the time text is empty.
    hub->StartSkillDuration(passive->skillData, 0, 4, 4);
    EXPECT_FALSE(icon->StackShown()) << "no stack and no stack kind: the duration's number";
    EXPECT_EQ(icon->TimeText(), "4");
    hub->StartSkillDuration(passive->skillData, 1, 4, 4);
    EXPECT_TRUE(icon->StackShown());
    EXPECT_EQ(icon->TimeText(), "");

    StatusIcon* charges = strip->SkillIcon(Combat);
    hub->UpdateSkillStack(combat->skillData, 1, 2);
    hub->StartSkillCoolTime(combat->skillData, 3, 3, 1, 2);
    EXPECT_TRUE(charges->StackShown()) << "a stack-and-cooldown skill shows its charges while recharging";
    // One frame more than the thirty that make up 3 s, because adding 0.1 in floating point can
    // fall just short of the full length.
    Frames(31);
    EXPECT_FALSE(charges->TimerRunning());

    // The stack the hot-blood combination asks about.
    EXPECT_TRUE(strip->IsAvailableStackDefaultSkills(Passive));
    hub->UpdateSkillStack(passive->skillData, 0, 3);
    EXPECT_FALSE(strip->IsAvailableStackDefaultSkills(Passive));
    lines.clear();
    // 2023 has no icon in this strip, so the answer is false like that for an empty stack, but
    // with a log line that tells the two apart.
    EXPECT_FALSE(strip->IsAvailableStackDefaultSkills(2023));
    EXPECT_TRUE(Logged("[PanelStatusIcon.IsAvailableStackDefaultSkills] "));
}

// CheckEnable is false for two different reasons before it turns true: first there is no strip at
// all, then the strip holds the icon of skill 2023 without stacks. Both rows are built here, since
// neither id is in the skill table of SetUp.
TEST_F(StatusIconPanelTest, TheHotBloodCombinationNeedsStacksOfItsSkillInTheStrip) {
    SkillData hotBlood;
    hotBlood.id = hotBlood.skillId = 3022;
    auto combination = CharacterSkillContextFactory::Create(hotBlood, *player);
    EXPECT_FALSE(combination->CheckEnable(nullptr)) << "no strip";
    SkillData fever;
    fever.id = fever.skillId = 2023;
    // Added before the strip is built, so that 2023 has an icon which the later stack update can
    // reach.
    player->characterSkillContextList.push_back(CharacterSkillContextFactory::Create(fever, *player));
    Strip();
    EXPECT_FALSE(combination->CheckEnable(nullptr)) << "no stacks";
    hub->UpdateSkillStack(fever, 1, 3);
    EXPECT_TRUE(combination->CheckEnable(nullptr));
}

// ---- item skills ----

TEST_F(StatusIconPanelTest, AnItemSkillRunsItsDurationAndCooldownAndItsStackRuleDiffersOnUpdate) {
    PanelStatusIcon* strip = Strip();
    // The strip is already up, so the icon comes from the activation event and not from the build.
    // 5 s remain of 10.
    player->AddItemSkillContext(Status(R"({"ski":5001,"rdu":5,"idr":10,"stc":0})"));
    StatusIcon* icon = strip->ItemSkillIcon(ItemSkill);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sortingGroup, static_cast<int>(Group::ItemSkill));
    EXPECT_TRUE(icon->DurationRunning());
    EXPECT_FLOAT_EQ(icon->RemainingTime(), 5.f);
    EXPECT_FLOAT_EQ(icon->RunLength(), 10.f) << "5 s of the row's 10";
    EXPECT_FALSE(icon->data().coolTimeText.empty()) << "the row's cooldown is in the tooltip";
    EXPECT_FALSE(icon->StackShown()) << "an activation with 0 leaves the number alone";

    ItemSkillContext* context = player->FindItemSkillContext(ItemSkill);
    // The same stack of 0 acts differently here than on activation: an update switches the label
    // to the stack and leaves it empty, even though a 20 s cooldown is running.
    player->UpdateItemSkillContext(Status(R"({"ski":5001,"rco":20,"ict":20,"stc":0})"));
    EXPECT_TRUE(icon->CoolTimeRunning());
    EXPECT_TRUE(icon->StackShown()) << "an update to 0 empties the number";
    EXPECT_EQ(icon->StackText(), "");
    // Carries a stack and no times, and the label changes from empty to "2/5".
    player->UpdateItemSkillContext(Status(R"({"ski":5001,"stc":2,"stm":5})"));
    EXPECT_EQ(icon->StackText(), "2/5");
    ASSERT_NE(context, nullptr);

    player->RemoveItemSkillContext(ItemSkill);
    EXPECT_EQ(strip->ItemSkillIcon(ItemSkill), nullptr);
    EXPECT_TRUE(strip->Icons().empty());
}

// ---- status effects ----

TEST_F(StatusIconPanelTest, StatusEffectsComeGoAndAHiddenOneKeepsItsPlaceWithoutUpdates) {
    PanelStatusIcon* strip = Strip();
    StatusEffectContext* buff = Carry(Buff, 2, 3, 12);
    StatusIcon* icon = strip->StatusEffectIcon(Buff);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sortingGroup, static_cast<int>(Group::StatusBuff));
    EXPECT_EQ(icon->StackText(), "2/3");
    EXPECT_FLOAT_EQ(icon->RemainingTime(), 12.f);
    EXPECT_FLOAT_EQ(icon->RunLength(), 30.f) << "out of the row's duration";
    // A second status for a carried effect goes to the existing context and icon: the stack rises
    // to 3/3, the time left becomes 20 s, and the player still holds the same context object.
    player->UpdateEffectContext(StatusEffect(Buff, 3, 3, 20, true));
    EXPECT_EQ(icon->StackText(), "3/3");
    EXPECT_FLOAT_EQ(icon->RemainingTime(), 20);
    ASSERT_EQ(player->FindStatusEffect(Buff), buff);

    // Removing the effect through the hub takes the player's context along with the icon, so buff
    // and icon must not be used below this line.
    hub->StatusEffectDeactivated(Buff);
    EXPECT_EQ(strip->StatusEffectIcon(Buff), nullptr);
    EXPECT_EQ(player->FindStatusEffect(Buff), nullptr) << "the player's context goes with the icon";
    // Neither call has anything to remove: 0 is no effect of the player, and Buff has just gone.
    // The icon count of 1 further down shows that they left nothing behind.
    hub->StatusEffectDeactivated(0);
    hub->StatusEffectDeactivated(Buff);

    const SkillData* row = GameDB::skill()->Find(Debuff);
    // This context is not in the player's list. It reaches the strip through the hub it was given,
    // which is enough to get an icon.
    HiddenEffect hidden(row, *hub);
    hidden.Activate(StatusEffect(Debuff, 1, 1, 0, false));
    StatusIcon* shadow = strip->StatusEffectIcon(Debuff);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Alpha(), 0.f);
    EXPECT_EQ(strip->Icons().size(), 1u) << "it keeps its place in the grid";
    hidden.Update(StatusEffect(Debuff, 4, 5, 0, false));
    EXPECT_EQ(shadow->StackText(), "1/1") << "its updates are ignored";
}

// The strip takes the player's context out while the context is still ending
// itself; each kind must be done with itself by then.
TEST_F(StatusIconPanelTest, ATimedStatusEffectThatRunsOutOnTheFramesTakesItsIconAndContext) {
    PanelStatusIcon* strip = Strip();
    Own(Combat); // what the ending of Provoke has re-read
    // Three kinds with different endings: a plain buff, one that re-reads the character's skills,
    // and a transformation. Each must remove its icon and context and raise the event exactly
    // once.
    for (int id : {Buff, Provoke, VitalCrash}) {
        SCOPED_TRACE(id);
        std::vector<int> ended;
        // The handler holds a reference to ended, which lives for one pass of the loop, so it is
        // unsubscribed before the pass closes.
        const auto end = hub->OnStatusEffectDeactivated.Subscribe([&ended](int skillId) { ended.push_back(skillId); });
        ASSERT_NE(Carry(id, 1, 1, 0.25f), nullptr);
        ASSERT_NE(strip->StatusEffectIcon(id), nullptr);
        Frames(2);
        EXPECT_NE(strip->StatusEffectIcon(id), nullptr) << "0.2 s of 0.25";
        Frames(1);
        EXPECT_EQ(strip->StatusEffectIcon(id), nullptr);
        EXPECT_EQ(player->FindStatusEffect(id), nullptr);
        EXPECT_EQ(ended, std::vector<int>{id});
        // Two further frames would show a timer that fires again after its effect is gone.
        Frames(2);
        EXPECT_EQ(ended.size(), 1u);
        hub->OnStatusEffectDeactivated.Unsubscribe(end);
    }
    EXPECT_TRUE(player->effectContextList.empty());
}

TEST_F(StatusIconPanelTest, AnUnknownStatusEffectOrSkillIsLoggedAndDropped) {
    PanelStatusIcon* strip = Strip();
    // A context without a skill row, raised directly on the hub. This bypasses the player, who
    // drops such effects before they reach the strip, as the last check of the test shows.
    StatusEffectContext unknown(nullptr, *hub);
    lines.clear();
    unknown.Activate(StatusEffect(99999, 1, 1, 5, true));
    EXPECT_TRUE(strip->Icons().empty());
    EXPECT_TRUE(Logged("[PanelStatusIcon.StatusEffectActivated] unknown status effect"));
    unknown.Update(StatusEffect(99999, 1, 1, 5, true));
    EXPECT_TRUE(strip->Icons().empty());

    // The same for item skills, through the whole cycle of activation, update and removal, with no
    // icon at any point.
    ItemSkillContext noRow(nullptr, *hub);
    noRow.Activate(Status(R"({"ski":77777})"));
    noRow.Update(Status(R"({"ski":77777})"));
    noRow.Deactivate();
    EXPECT_TRUE(strip->Icons().empty());

    SkillData stranger;
    stranger.id = stranger.skillId = 88888;
    // Belongs to neither the table nor the player's list; it exists to be passed to the two hub
    // events that take a context.
    auto context = CharacterSkillContextFactory::Create(stranger, *player);
    hub->UpdateSkillStack(stranger, 1, 2);
    hub->StartSkillCoolTime(stranger, 1, 1, 1, 2);
    hub->UpdateSkillStatus(*context);
    lines.clear();
    hub->UpdateSkillAppearance(*context);
    EXPECT_TRUE(strip->Icons().empty()) << "an event for a skill without an icon changes nothing";

    player->UpdateEffectContext(StatusEffect(99999, 1, 1, 5, true));
    EXPECT_TRUE(strip->Icons().empty()) << "the player drops an effect without a row";
}

// ---- area effects ----

TEST_F(StatusIconPanelTest, AnAreaEffectWithADurationEndsByItselfAndRaisesBothEvents) {
    PanelStatusIcon* strip = Strip();
    std::vector<std::string> raised;
    // Both handlers write to one list, so the test sees the order between the two events as well
    // as their number.
    hub->OnFieldStatusDeactivated.Subscribe([&raised](const FieldStatusNoti&) { raised.push_back("status"); });
    hub->OnFieldEffectDeactivated.Subscribe([&raised](const FieldStatusNoti&) { raised.push_back("effect"); });
    hub->FieldStatusActivated(FieldStatusNoti(AreaEffect(Peace, 0.5f)));
    StatusIcon* icon = strip->FieldStatusIcon(Peace);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sortingGroup, static_cast<int>(Group::FieldEffect));
    // A repeated activation of the same area effect adds no second icon and, as the list of raised
    // events shows, no second ending.
    hub->FieldStatusActivated(FieldStatusNoti(AreaEffect(Peace, 0.5f)));
    EXPECT_EQ(strip->Icons().size(), 1u);
    // Four frames make 0.4 s of the 0.5, and the fifth completes it. No call from the test ends
    // the effect; the icon's own timer does, raising "status" before "effect".
    Frames(4);
    EXPECT_NE(strip->FieldStatusIcon(Peace), nullptr) << "0.4 s of 0.5";
    Frames(1);
    EXPECT_EQ(strip->FieldStatusIcon(Peace), nullptr);
    EXPECT_EQ(raised, (std::vector<std::string>{"status", "effect"}));
    Frames(3);
    EXPECT_TRUE(strip->Icons().empty());

    // A notice without a status set gets its own log line, different from the one for a null
    // notice. The null case calls the strip directly.
    FieldStatusNoti bare;
    lines.clear();
    hub->FieldStatusDeactivated(bare);
    EXPECT_TRUE(Logged("[PanelStatusIcon.FieldControlDeactivated] fieldStatusNoti.fieldStatusSet is Null"));
    strip->FieldControlDeactivated(nullptr);
    EXPECT_TRUE(Logged("[PanelStatusIcon.FieldControlDeactivated] fielsStatusNoti is Null"));
}

// ---- wounds and equipment ----

TEST_F(StatusIconPanelTest, AWoundShowsOnceWithItsInjuryBannerAndGoes) {
    PanelStatusIcon* strip = Strip();
    hub->AddWound(WoundType::LEG);
    // The same wound again adds neither an icon nor a banner, so a repeated notice from the
    // session does not stack up warnings.
    hub->AddWound(WoundType::LEG);
    EXPECT_EQ(strip->Icons().size(), 1u);
    EXPECT_EQ(Banners(), (std::vector<EventEffectType>{EventEffectType::INJURY}));
    EXPECT_EQ(strip->WoundIcon(WoundType::LEG)->SpriteName(), "S300060");
    EXPECT_TRUE(strip->WoundIcon(WoundType::LEG)->data().coolTimeText.empty());
    hub->RemoveWound(WoundType::LEG);
    EXPECT_EQ(strip->WoundIcon(WoundType::LEG), nullptr);
}

TEST_F(StatusIconPanelTest, TheRoundsIconFollowsTheWeaponAndTheWornWarningShowsOnce) {
    PanelStatusIcon* strip = Strip();
    Equipments gear;
    // Overwrites the weapon slot and sends the whole equipment, so each call stands for a full
    // refresh and not for a single change.
    const auto equip = [&](FieldItem weapon) {
        gear.equips[static_cast<int>(ItemType::WEAPON)] = weapon;
        hub->EquipmentsUpdated(gear);
    };
    equip(Weapon(IconMagazineGun, 1, 4));
    StatusIcon* gun = strip->ProjectileIcon();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(strip->ProjectileIconId(), 100010);
    EXPECT_EQ(gun->StackText(), "4");
    // The weapon code is unchanged, so the strip keeps the icon object and rewrites the count from
    // 4 to 2. A change of weapon type, as with the bow below, replaces the icon, and gun is not
    // used after that.
    equip(Weapon(IconMagazineGun, 1, 2));
    EXPECT_EQ(strip->ProjectileIcon(), gun) << "reloading the same weapon only changes the count";
    EXPECT_EQ(gun->StackText(), "2");

    equip(Weapon(IconQuiverBow, 1, 7));
    EXPECT_EQ(strip->ProjectileIconId(), 100030) << "a bow replaces the gun's icon";
    EXPECT_EQ(strip->Icons().size(), 1u);
    // With nothing loaded the bow loses its icon altogether instead of showing 0, and the id falls
    // back to 0.
    equip(Weapon(IconQuiverBow, 1, 0));
    EXPECT_EQ(strip->ProjectileIconId(), 0) << "an empty bow counts as blunt";
    EXPECT_EQ(strip->ProjectileIcon(), nullptr);
    // Thrown weapons load nothing, so their number is the quantity carried.
    equip(Weapon(IconDart, 3, 0));
    EXPECT_EQ(strip->ProjectileIconId(), 100050);
    EXPECT_EQ(strip->ProjectileIcon()->StackText(), "3");
    equip(Weapon(IconKnife, 1, 0));
    EXPECT_EQ(strip->ProjectileIcon(), nullptr);

    // Sent twice because equipment updates repeat the flag each time. The warning must appear once
    // and leave as soon as an update comes without the flag.
    equip(Weapon(IconKnife, 1, 0, true));
    equip(Weapon(IconKnife, 1, 0, true));
    EXPECT_NE(strip->EdibleIcon(PanelStatusIcon::banpa), nullptr);
    EXPECT_EQ(strip->Icons().size(), 1u) << "shown once however often the equipment comes";
    EXPECT_EQ(strip->EdibleIcon(PanelStatusIcon::banpa)->sortingGroup, static_cast<int>(Group::EdibleStatus));
    equip(Weapon(IconKnife, 1, 0, false));
    EXPECT_EQ(strip->EdibleIcon(PanelStatusIcon::banpa), nullptr);
}

// ---- a team revive ----

TEST_F(StatusIconPanelTest, AfterATeamReviveOnlyTheServersEffectsStay) {
    // Sets up one item of each sort that a revive treats differently: a skill that stays, an
    // effect the server still lists, one it does not, two wounds and an area effect.
    CharacterSkillContext* passive = Own(Passive);
    Carry(Buff, 1, 3, 0);
    Carry(Debuff, 1, 3, 0);
    player->woundTypes = {WoundType::HEAD, WoundType::CHEST};
    player->fieldStatusSet = {AreaEffect(Peace, 0)};
    PanelStatusIcon* strip = Strip();
    int forced = 0;
    hub->OnFieldEffectForceDeactivated.Subscribe([&forced] { ++forced; });

    // The first list holds skill statuses, the second the effects that remain. Passive takes 2/3
    // from its status and Buff rises to 3/3, while Debuff is missing from the list and goes.
    // Wounds and area effects are cleared without being listed, and the forced event fires once.
    // Two icons are left.
    hub->ResetStatus({Status(R"({"ski":1001,"stc":2,"stm":3})")}, {StatusEffect(Buff, 3, 3, 0, false)});
    EXPECT_EQ(passive->stack, 2);
    EXPECT_EQ(strip->StatusEffectIcon(Buff)->StackText(), "3/3");
    EXPECT_EQ(strip->StatusEffectIcon(Debuff), nullptr);
    EXPECT_EQ(player->FindStatusEffect(Debuff), nullptr);
    EXPECT_EQ(strip->FieldStatusIcon(Peace), nullptr);
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(strip->WoundIcon(WoundType::HEAD), nullptr);
    EXPECT_EQ(strip->WoundIcon(WoundType::CHEST), nullptr);
    EXPECT_EQ(Groups(*strip), (std::vector<int>{0, 6}));
}

// ---- layout, tooltip and removal ----

TEST_F(StatusIconPanelTest, TheGridReLaysOutTwoFixedTicksAfterARemovalAndTheTooltipSitsOnTop) {
    PanelStatusIcon* strip = Strip();
    StatusIconGrid* grid = strip->Grid();
    // Three wounds at two per line need two lines. The top lies half a cell above the start of the
    // last line: 40 for one full line plus 20, so 60 with the grid at height 0.
    grid->maxPerLine = 2;
    grid->cellHeight = 40;
    hub->AddWound(WoundType::HEAD);
    hub->AddWound(WoundType::ARM);
    hub->AddWound(WoundType::LEG);
    EXPECT_FLOAT_EQ(grid->GetTopPosition(), 40 + grid->transform()->LocalPosition().y + 20);
    EXPECT_FLOAT_EQ(strip->Tooltip()->transform()->LocalPosition().y, grid->GetTopPosition());

    hub->RemoveWound(WoundType::LEG);
    EXPECT_FLOAT_EQ(strip->Tooltip()->transform()->LocalPosition().y, 60) << "not yet: the layout waits";
    // The removal leaves one line, so the tooltip drops from 60 to 20, but only after the delayed
    // layout. Three frames of 0.05 s give the fixed ticks time to run.
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(strip->Tooltip()->transform()->LocalPosition().y, 20);

    // A limit of 0 turns wrapping off, so the number of icons no longer adds height and half a
    // cell remains.
    grid->maxPerLine = 0;
    EXPECT_FLOAT_EQ(grid->GetTopPosition(), 20) << "one endless line";

    StatusIcon* head = strip->WoundIcon(WoundType::HEAD);
    head->OnClick();
    EXPECT_TRUE(strip->Tooltip()->IsShown());
    const pf::Transform* name = strip->Tooltip()->transform()->Find("table/name_condition");
    ASSERT_NE(name, nullptr);
    // Searches inside the text because the name is wrapped in colour codes and followed by the
    // note.
    EXPECT_NE(name->gameObject()->GetComponent<pf::ui::Label>()->Text().find(head->data().name), std::string::npos);
}

TEST_F(StatusIconPanelTest, ARemovedStripHearsNoMoreEvents) {
    PanelStatusIcon* strip = Strip();
    pf::SceneObject* object = strip->gameObject();
    // Destroys at once instead of at the end of a frame, so the checks below need no step. The hub
    // outlives the strip, and handlers left on it would call into a destroyed object.
    pf::DestroyImmediate(object);
    EXPECT_EQ(PanelStatusIcon::inst(), nullptr);
    EXPECT_FALSE(hub->OnAddWound.HasHandlers());
    EXPECT_FALSE(hub->OnEquipmentsUpdated.HasHandlers());
    hub->AddWound(WoundType::HEAD);
    // Wound banners are raised by the strip, so without one the event passes with no banner.
    EXPECT_TRUE(Banners().empty());
}

// ---- in the battle scene ----

TEST_F(StatusIconPanelTest, TheBattleSceneHoldsTheStripOnTheSessionsHub) {
    // The scene is built from templates, so the interface parts and the template assets are
    // registered before it is loaded.
    RegisterUi();
    dwtest::LoadTemplateAssetsFromRegistry();
    Own(Field);
    const int scene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
    pf::SceneManager::RegisterScene(scene, "Ingame", BuildBattleScene);
    pf::SceneManager::LoadScene(scene);
    // The load is carried out on the following frames; the strip is looked up after them, through
    // inst(), because the scene builds it and not the test. Its Field icon shows that it reads
    // this fixture's session.
    Frames(2);
    PanelStatusIcon* strip = PanelStatusIcon::inst();
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->SkillIcon(Field), nullptr);
    hub->AddWound(WoundType::HEAD);
    EXPECT_NE(strip->WoundIcon(WoundType::HEAD), nullptr);
    // TearDown does not touch the core doubles, so the template loader is taken off here.
    dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
}

} // namespace
