// The default spectator view's live log as the hub's released actions write
// it: each narrated kind's line (text and pictures), the kinds and gaps that
// write nothing, the minimap's death and sound marks and the area effects it
// forwards.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/model/MapFieldObject.h"
#include "features/spectator/model/MapFieldStatusEffect.h"
#include "features/spectator/views/PlayerDeadEffect.h"
#include "features/spectator/views/Spectator_Minimap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/SampleTables.h"
#include "ui/studio/OvikSprite.h"

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::UnitInfo;

// These tests push hand-built battle actions through the spectator hub and compare what the
// default panel's log then holds with plain expected lines. Data runs from a BattleActionSet into
// the hub's ReceiveLog, on to the open panel's list of logs, and back through Release, which turns
// each entry into a Line of text and picture names. The same actions also drive the minimap zones
// and the detail view's effect layer, which later tests read directly. The hub, the panel and the
// tables are shared state that SetUp builds in a fixed order. The last tests swap the resource
// loaders to count how often missing pictures are asked for.
constexpr std::int32_t kLinesTrap = 71001;      // a trap of the sample items
constexpr std::int32_t kLinesWeapon = 101101;   // not a trap
constexpr std::int32_t kLinesSkill = 2001;      // a sample skill
constexpr std::int32_t kLinesStatusSkill = 5001; // a sample skill with one status effect
constexpr std::int32_t kLinesStatusEffect = 11001;
constexpr std::int32_t kLinesWolf = 1;          // a wild animal of the island
constexpr std::int32_t kLinesOtherMapMob = 3;   // a wild animal of another map only
constexpr std::int32_t kLinesNoArea = 99;       // no area row

// A unit is a player when its user number is set and its monster class is 0; a wild animal is the
// other way round.
UnitInfo Person(std::int64_t userNum) { return UnitInfo{userNum, 0}; }
UnitInfo Mob(std::int32_t monsterClass) { return UnitInfo{0, monsterClass}; }

// Victims, parameter and area default to none, empty and area 1, so a case spells out only what
// matters to it. The skill and the map of appearing animals have no argument here, and callers set
// them on the returned action.
BattleActionSet Action(BattleActionType type, std::optional<UnitInfo> actor, std::vector<UnitInfo> victims = {},
                       std::string po = {}, std::int32_t field = 1) {
    BattleActionSet a;
    a.battleActionType = type;
    // Every action has the same time, so an effect's expected end, 20000 for a parameter of "20",
    // comes from the parameter and not from here.
    a.time = 65432;
    a.fieldType = field;
    a.myInfo = actor;
    a.enemyInfoList = std::move(victims);
    a.subParam1 = std::move(po);
    return a;
}

// A picture as the test reads it: "-" for an empty cell, "S:<sprite>" for a
// sprite reference, "T:<name>" for a texture.
std::string Describe(const SpectateLogPicture& picture) {
    if (!picture.has_value()) return "-";
    if (const auto* sprite = std::any_cast<OvikSprite>(&picture)) return "S:" + sprite->spriteName;
    if (const auto* texture = std::any_cast<pf::Texture*>(&picture)) return *texture ? "T:" + (*texture)->Name() : "-";
    if (const auto* held = std::any_cast<pf::Ref<pf::Texture>>(&picture)) return *held ? "T:" + (*held)->Name() : "-";
    return "?";
}

struct Line {
    std::string text;
    std::vector<std::string> pictures;
    // Equality covers the text and the pictures in their order, so a swapped killer and victim
    // picture fails a case.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this through the type's namespace and prints a failed comparison as readable
// lines instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Line& line) {
    os << '"' << line.text << "\" [";
    for (const std::string& p : line.pictures) os << p << ' ';
    return os << ']';
}

class SpectatorLogLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene comes first because everything below creates objects or fills state in it. The
        // hub must also know its players before the panels are built and opened on it.
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
        // The tables are decoded before any test body runs, because the tests follow the result of
        // Find without a null check for rows they expect to exist.
        DecodeSampleTables({"field", "monster", "item", "skill"});
        // Short English texts replace the real ones so that expected lines can be written out by
        // hand. The trap text uses {2} before {1}: argument 1 is the area and 2 the item, so
        // arguments must be placed by number and not by position in the text.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"observer_log_002", "{0} burnt out"},
                 {"observer_log_005", "{0} killed {1}"},
                 {"observer_log_006", "{0} cast {1}"},
                 {"observer_log_007", "{0} set {2} in {1}"},
                 {"observer_log_008", "{0} hacked {1}"},
                 {"observer_log_009", "{0} unlocked the map"},
                 {"observer_log_010", "noise in {0}"},
                 {"observer_log_012", "gunfire in {0}"},
                 {"observer_log_013", "the match starts"},
                 {"observer_log_014", "{0} appeared"},
                 {"observer_log_015", "{0} stepped on a trap"},
                 {"Concept/Map_Name/HARBOR", "Harbor"},
                 {"Concept/Map_Name/FACTORY", "Factory"},
                 {"Concept/Map_Name/VILLAGE_HALL", "Hall"},
                 {"Concept/Monster_Name/CROW", "Crow"},
             })
            LocalizationDB::localData.Set(key, text);

        Duskwarden::Model::MyInfoData record;
        record.mode = static_cast<std::int32_t>(Duskwarden::Model::PlayMode::RANK);
        // These four are the only players the hub knows. User 77, used in a case below, is left
        // out here, so it resolves to no name and no picture.
        for (auto [num, nick] : {std::pair{11, "Ann"}, {12, "Bob"}, {13, "Cid"}, {14, "Dee"}}) {
            Duskwarden::Model::PlayerInformation p;
            p.userNum = num;
            p.userNickname = nick;
            p.skinType = 1000 + num; // Ann's event picture is "..._01011"
            record.observerPlayers.push_back(p);
        }
        // The hub takes in the record here, so GetPlayerInfo finds the four players from now on.
        Spectator::Update(record, false);

        pf::SceneObject* root = pf::SceneObject::Create("SpectatorDefaultPanel");
        SpectatorDefaultPanel::BuildTemplate(*root);
        panel = root->GetComponent<SpectatorDefaultPanel>();
        panel->open();
        // The detail view is a separate root next to the default panel. The area effect tests
        // reach it through its static instance, and one of them removes it.
        pf::SceneObject* detailRoot = pf::SceneObject::Create("SpectatorDetailPanel");
        SpectatorDetailPanel::BuildTemplate(*detailRoot);
        detailRoot->GetComponent<SpectatorDetailPanel>()->open();
        Frame();
    }
    void TearDown() override {
        // The hub goes first, then one more frame runs so that the engine steps once without it
        // before the fixture's members are destroyed.
        Spectator::Destroy();
        Frame();
    }
    // One frame is 0.1 s of game time, so tests that wait count their frames in tenths of a
    // second.
    void Frame() { pf::Engine::Current()->Step(0.1f); }

    // The lines the action wrote, oldest first.
    std::vector<Line> Release(const BattleActionSet& action) {
        // Clearing first means the result holds this action's lines alone, so the cases of a table
        // don't depend on their order.
        panel->logPanel->logs.clear();
        // The log is read right after this call with no frame between, so the lines have to be
        // written during the call itself.
        Spectator::inst()->eventManager().ReceiveLog(action);
        std::vector<Line> lines;
        // The panel keeps its newest entry at the front, so walking backwards gives the order of
        // writing. With two trap victims, Bob's line is returned before Cid's.
        for (auto it = panel->logPanel->logs.rbegin(); it != panel->logPanel->logs.rend(); ++it) {
            Line line{it->Message(), {}};
            for (const SpectateLogPicture& p : it->Images()) line.pictures.push_back(Describe(p));
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Area(std::int32_t code) { return GameDB::fieldType()->Find(code)->Name(); }
    // The tile's name is built from the area row's map code, so this works only for areas that
    // have a row. Cases with area 99 expect no tile and don't call it.
    static std::string MapTile(std::int32_t code) { return "S:MapOpen_" + GameDB::fieldType()->Find(code)->MapCode(); }
    static std::string MobName(std::int32_t monsterClass) {
        return GameDB::monster()->Find(monsterClass, Duskwarden::Model::PlayMode::RANK)->GetName();
    }

    // Members are destroyed in reverse order of declaration, so this one has to stay first to
    // outlive the pictures and the rest of the fixture.
    dw::test::CapturedLog log; // holds the engine
    dwtest::NamedPictures pictures;
    // Not owned: the component belongs to its scene object, and SetUp fills the pointer again for
    // each test.
    SpectatorDefaultPanel* panel = nullptr;
};

// The event pictures of the players by user number, the kill picture, the
// crow's, the trap's icon.
std::string Face(int userNum) { return "T:Fx_Event_Attack_Char_0" + std::to_string(1000 + userNum); }
const std::string kKill = "T:Ingame_Kill_Icon";
const std::string kCrow = "T:Fx_Event_Attack_MobProfile_001";
// The number is the code in kLinesTrap, so the two have to change together.
const std::string kTrapIcon = "T:ItemIcon_71001";

TEST_F(SpectatorLogLinesTest, EachNarratedKindWritesItsLine) {
    ASSERT_NE(panel->logPanel.Get(), nullptr);
    // The item's and the skill's coloured names are read from the rows rather than written out, so
    // the expected lines follow the sample data.
    const ItemData& trap = GameDB::item()->Find(kLinesTrap);
    const SkillData* skill = GameDB::skill()->Find(kLinesSkill);
    ASSERT_NE(skill, nullptr);
    BattleActionSet appear = Action(BattleActionType::MONSTER_APPEAR, std::nullopt);
    // The map goes from animal class to area. Class 3 has no place on this island and drops out of
    // the line, leaving "Crow appeared".
    appear.monsterFieldTypeMap = {{kLinesWolf, 1}, {kLinesOtherMapMob, 2}};
    BattleActionSet strangers = Action(BattleActionType::MONSTER_APPEAR, std::nullopt);
    // With only the foreign class in it the map isn't empty, so a line is still written, but its
    // list of names is: the text becomes " appeared". A map with no entries at all writes nothing.
    strangers.monsterFieldTypeMap = {{kLinesOtherMapMob, 2}};
    BattleActionSet effect = Action(BattleActionType::FIELD_EFFECT, Person(12), {}, "12.5", 2);
    effect.skillId = kLinesSkill;
    // Neither the skill nor the area has a row here. The line still appears, with an empty name
    // and no pictures, because the actor is known.
    BattleActionSet unknownSkill = Action(BattleActionType::FIELD_EFFECT, Person(12), {}, "3", kLinesNoArea);
    unknownSkill.skillId = 424242;

    struct Case {
        // Printed by SCOPED_TRACE when a case fails, since all cases share one comparison.
        const char* what;
        BattleActionSet action;
        std::vector<Line> lines;
    };
    // For a player's death without a killer the parameter is the reason: "1" gives the burnt-out
    // line, "2" the trap line, and "3" or unreadable text no line. With a killer the reason isn't
    // needed and all victims share one line. For a sound, "1" is a noise and "3" gunfire, while
    // "0" still writes an entry with an empty text. Trap victims get a line each, and the second
    // line keeps the first victim's picture: Bob has {Face(12)}, Cid {Face(12), Face(13)}.
    const Case cases[] = {
        {"game start: the key's text as it is", Action(BattleActionType::GAME_START, std::nullopt),
         {{"the match starts", {}}}},
        {"hacking: actor and area", Action(BattleActionType::HACKING, Person(11)),
         {{"Ann hacked Harbor", {Face(11), MapTile(1)}}}},
        {"hacking of an area without a row: no name, no tile",
         Action(BattleActionType::HACKING, Person(11), {}, {}, kLinesNoArea), {{"Ann hacked ", {Face(11)}}}},
        {"map unlock", Action(BattleActionType::UNLOCK_MAP, Person(12)), {{"Bob unlocked the map", {Face(12)}}}},
        {"a kill with a killer and three victims is one line",
         Action(BattleActionType::KILL_CHARACTER, Person(11), {Person(12), Person(13), Person(14)}),
         {{"Ann killed Bob, Cid, Dee", {Face(11), kKill, Face(12), Face(13), Face(14)}}}},
        {"a wild animal's kill names the animal; unknown units give no name",
         Action(BattleActionType::KILL_MONSTER, Person(11), {Mob(kLinesWolf), Person(77)}),
         {{"Ann killed Crow", {Face(11), kKill, kCrow}}}},
        {"a death without a killer: the actor died",
         Action(BattleActionType::KILL_CHARACTER, Person(13), {}, "1"), {{"Cid burnt out", {Face(13)}}}},
        {"two trap victims without a killer: one line each, pictures grow",
         Action(BattleActionType::KILL_CHARACTER, std::nullopt, {Person(12), Person(13)}, "2"),
         {{"Bob stepped on a trap", {Face(12)}}, {"Cid stepped on a trap", {Face(12), Face(13)}}}},
        {"a death by damage writes nothing",
         Action(BattleActionType::KILL_CHARACTER, std::nullopt, {Person(12)}, "3"), {}},
        {"a death of an unparsable reason writes nothing",
         Action(BattleActionType::KILL_CHARACTER, Person(12), {}, "no-such-reason"), {}},
        {"a wild animal's kill without a killer carries no reason",
         Action(BattleActionType::KILL_MONSTER, std::nullopt, {Mob(kLinesWolf)}, "1"), {}},
        {"a kill with neither side writes nothing", Action(BattleActionType::KILL_CHARACTER, std::nullopt), {}},
        {"wild animals appear: only classes of the island are named", appear,
         {{"Crow appeared", {kCrow}}}},
        {"wild animals without rows: an empty list, no pictures", strangers, {{" appeared", {}}}},
        {"an empty appearance writes nothing", Action(BattleActionType::MONSTER_APPEAR, std::nullopt), {}},
        {"a trap set", Action(BattleActionType::ITEM_USE, Person(14), {}, std::to_string(kLinesTrap)),
         {{"Dee set " + trap.GetItemColorName() + " in Harbor", {Face(14), MapTile(1), kTrapIcon}}}},
        {"a trap set in an area without a row still names it (empty)",
         Action(BattleActionType::ITEM_USE, Person(14), {}, std::to_string(kLinesTrap), kLinesNoArea),
         {{"Dee set " + trap.GetItemColorName() + " in ", {Face(14), kTrapIcon}}}},
        {"a non-trap item writes nothing",
         Action(BattleActionType::ITEM_USE, Person(14), {}, std::to_string(kLinesWeapon)), {}},
        {"an unknown item writes nothing", Action(BattleActionType::ITEM_USE, Person(14), {}, "5"), {}},
        {"an item use without an actor writes nothing",
         Action(BattleActionType::ITEM_USE, std::nullopt, {}, std::to_string(kLinesTrap)), {}},
        {"a noise", Action(BattleActionType::FIELD_SOUND, std::nullopt, {}, "1", 4),
         {{"noise in Hall", {MapTile(4)}}}},
        {"gunfire in an area without a row", Action(BattleActionType::FIELD_SOUND, std::nullopt, {}, "3", kLinesNoArea),
         {{"gunfire in ", {}}}},
        {"a sound of no kind: a line with an empty text",
         Action(BattleActionType::FIELD_SOUND, std::nullopt, {}, "0", 4), {{"", {MapTile(4)}}}},
        {"an area effect: skill name and icon", effect,
         {{"Bob cast " + skill->GetColorName(), {MapTile(2), "S:" + skill->GetFieldEffectIcon()}}}},
        {"an area effect of an unknown skill and area: no name, no pictures", unknownSkill, {{"Bob cast ", {}}}},
        {"an area effect without an actor writes nothing",
         Action(BattleActionType::FIELD_EFFECT, std::nullopt, {}, "3"), {}},
        {"an unnarrated kind writes nothing", Action(BattleActionType::SEARCH, Person(11)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole list is compared, so a surplus line fails just as a missing one does, and an
        // empty list states that nothing may be written.
        EXPECT_EQ(Release(c.action), c.lines);
    }
}

TEST_F(SpectatorLogLinesTest, MapActionsReachTheMinimapAndTheDetailViewsAreaEffects) {
    Spectator_Minimap* minimap = panel->minimap.Get();
    ASSERT_NE(minimap, nullptr);
    // The later lookups need the minimap's zones to exist, so an empty map stops the test here.
    ASSERT_FALSE(minimap->tarselMaps.empty());
    // This follows the zone pointer unchecked, so it may be asked only for areas the minimap has.
    const auto zone = [minimap](std::int32_t area) -> SpectateMapZone& { return *minimap->Zone(area); };

    // Player kills mark every victim with a user number, line or not, in
    // the area the victim stands in.
    for (const std::int64_t victim : {12, 13, 14})
        Spectator::inst()->context().GetPlayerInfo(victim)->currentFieldType = static_cast<std::int32_t>(victim) - 8;
    // The loop above put users 12, 13 and 14 in areas 4, 5 and 6 (12 - 8 = 4). Reason "3" writes
    // no log line, yet the marks must appear, and the animal between the two players has no user
    // number and is skipped.
    Release(Action(BattleActionType::KILL_CHARACTER, std::nullopt, {Person(12), Mob(kLinesWolf), Person(13)}, "3"));
    // The killer's own position gets no mark; the mark goes to area 6, where victim 14 stands.
    Release(Action(BattleActionType::KILL_CHARACTER, Person(11), {Person(14)}));
    Release(Action(BattleActionType::KILL_MONSTER, Person(11), {Person(12)}));
    for (const std::int32_t area : {4, 5, 6}) {
        SCOPED_TRACE(area);
        EXPECT_TRUE(zone(area).playerIcon->deadEffect->gameObject()->ActiveSelf());
        EXPECT_TRUE(zone(area).playerIcon->player_frame->gameObject()->ActiveSelf());
    }
    // Nobody was killed in area 7, so it shows that the marks are set per zone and not on the
    // whole map.
    EXPECT_FALSE(zone(7).playerIcon->deadEffect->gameObject()->ActiveSelf());

    // An area the map has no zone for takes no mark.
    Release(Action(BattleActionType::FIELD_SOUND, std::nullopt, {}, "2", kLinesNoArea));

    BattleActionSet effect = Action(BattleActionType::FIELD_EFFECT, Person(12), {}, "12.5", 2);
    effect.skillId = kLinesSkill;
    Release(effect);
    // Skill and area stay the same and only the duration changes, which makes this a renewal and
    // not a second effect.
    effect.subParam1 = "20";
    Release(effect);
    EXPECT_TRUE(zone(2).mapFieldObject->startTween) << "the area pulses";
    EXPECT_EQ(zone(2).mapIconZone->fieldStatusIcon->icons.size(), 1u) << "the second call renews the icon";
    SpectatorFieldEffect* layer = SpectatorDetailPanel::inst()->center->effect->fieldEffect.Get();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->effectList().empty()) << "a skill without status effects records nothing";
    // From here the skill has one status effect, so the detail view's layer must record something
    // where the skill before it left the list empty.
    effect.skillId = kLinesStatusSkill;
    effect.subParam1 = "12.5";
    Release(effect);
    effect.subParam1 = "20";
    Release(effect);
    ASSERT_EQ(layer->effectList().size(), 1u) << "the second call renews the effect";
    EXPECT_EQ(layer->effectList()[0]->p_id(), kLinesStatusEffect);
    // The parameter is in seconds and the end in milliseconds: "20" gives 20000. The first release
    // alone would have left 12500, so this value shows that the later one replaced it.
    EXPECT_DOUBLE_EQ(layer->effectList()[0]->endTime(), 20000.0);

    // The flag is set straight on the model for user 12, who stands in area 4, so the corpse check
    // below looks at that zone.
    Spectator::inst()->context().GetPlayerInfo(12)->isDead = true;
    panel->OnClickCorpseButton();
    EXPECT_TRUE(minimap->IsShowCorpse);
    EXPECT_EQ(zone(4).playerIcon->corpse->Alpha(), 1.f) << "the corpse button reveals the dead";
}

// Without a detail view the area effects of a frame have nowhere to go and
// do not search the scene for one each; a view that comes later gets the
// next ones, also within the frame it came in.
TEST_F(SpectatorLogLinesTest, AreaEffectsWithoutADetailViewAreLeftOutAndOneThatComesLaterGetsThem) {
    SpectatorDetailPanel::inst()->close();
    pf::Destroy(SpectatorDetailPanel::inst()->gameObject());
    // The frame lets the destruction take effect before the instance is checked for null.
    Frame();
    ASSERT_EQ(SpectatorDetailPanel::inst(), nullptr);
    BattleActionSet effect = Action(BattleActionType::FIELD_EFFECT, Person(12), {}, "12.5", 2);
    effect.skillId = kLinesStatusSkill;
    // No frame runs between the three releases, so they fall into the same frame without a view.
    // The log line doesn't depend on the detail view and must come each time.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Release(effect).size(), 1u) << "the line is still written";

    pf::SceneObject* detailRoot = pf::SceneObject::Create("SpectatorDetailPanel");
    SpectatorDetailPanel::BuildTemplate(*detailRoot);
    detailRoot->GetComponent<SpectatorDetailPanel>()->open();
    // A different duration tells this effect from the three before it. One entry ending at 20000
    // shows that the earlier ones, which would end at 12500, weren't kept for the new view.
    effect.subParam1 = "20";
    Release(effect);
    SpectatorFieldEffect* layer = SpectatorDetailPanel::inst()->center->effect->fieldEffect.Get();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->effectList().size(), 1u);
    EXPECT_DOUBLE_EQ(layer->effectList()[0]->endTime(), 20000.0);
}

TEST_F(SpectatorLogLinesTest, TheLogGrowsWhileClosedAndTheSubscriptionsEndWithThePanel) {
    panel->close();
    // Five frames of 0.1 s give the panel half a second to finish closing before it must be
    // inactive.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_FALSE(panel->gameObject()->ActiveSelf());
    // The model is changed by hand, and UpdateAll then passes the change on to the listeners, the
    // closed panel's minimap among them.
    Spectator::inst()->context().GetPlayerInfo(12)->currentFieldType = 3;
    Spectator::inst()->eventManager().UpdateAll();
    EXPECT_EQ(panel->minimap->Zone(3)->cachePlayers, (std::vector<std::int64_t>{12}))
        << "the minimap follows the model while closed";
    EXPECT_EQ(Release(Action(BattleActionType::UNLOCK_MAP, Person(12))).size(), 1u);

    // The first item is the widget that shows the newest line. It is held across the reopening so
    // that its text can be compared before and after.
    SpectateLiveLogItem* top = panel->logPanel->logItems[0].Get();
    EXPECT_NE(top->messageTable->message->Text(), "Bob unlocked the map") << "no redraw while closed";
    // Set to the other view on purpose, so that the check after opening proves that open() itself
    // puts the minimap view back.
    Spectator::inst()->sceneType = SpectatorSceneType::DetailView;
    panel->open();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Spectator::inst()->sceneType, SpectatorSceneType::MinimapView);
    EXPECT_EQ(top->messageTable->message->Text(), "Bob unlocked the map") << "opening redraws from the newest line";
    // The panel and the item pointer above mustn't be used after this; the calls that follow go
    // through the hub alone.
    pf::Destroy(panel->gameObject());
    Frame();
    Spectator::inst()->eventManager().ReceiveLog(Action(BattleActionType::GAME_START, std::nullopt));
    Spectator::inst()->eventManager().UpdateAll();
    // Getting this far is the check: a subscription left behind would call into the destroyed
    // panel.
    SUCCEED() << "raises after the panel is gone reach nothing";
}

} // namespace

namespace {

// A picture the content lacks costs one lookup (and the resource manager's
// one line) for the panel's life, not one per released action.
TEST_F(SpectatorLogLinesTest, AMissingPictureIsLookedUpOncePerPlayerAndAnimal) {
    std::vector<std::string> asked;
    // Both texture loaders are replaced so that a lookup through either is counted, and both
    // return null so that nothing is ever found. A cache that remembered only found pictures would
    // ask again on every action.
    dwtest::CoreRoles().Resources().loadTexture = [&asked](const std::string& name, bool) -> pf::Texture* {
        asked.push_back(name);
        return nullptr;
    };
    dwtest::CoreRoles().Resources().loadTexture2D = [&asked](const std::string& name, bool) -> pf::Texture2D* {
        asked.push_back(name);
        return nullptr;
    };
    const auto pictureAsks = [&asked] {
        std::size_t n = 0;
        // rfind with position 0 tests for a prefix. Only the event pictures of players and animals
        // count, so the kill icon's lookups don't disturb the number.
        for (const std::string& name : asked) n += name.rfind("Fx_Event_Attack_", 0) == 0 ? 1 : 0;
        return n;
    };
    struct Case {
        const char* what;
        BattleActionSet action;
    };
    // The second case uses user 12, whose picture the first case hasn't asked for, so its first
    // release has a player and an animal still to look up.
    const Case cases[] = {
        {"a player", Action(BattleActionType::HACKING, Person(11))},
        {"a player and a wild animal", Action(BattleActionType::KILL_MONSTER, Person(12), {Mob(1)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Names from the previous case are dropped, so the first count belongs to this case alone.
        asked.clear();
        std::size_t lines = Release(c.action).size();
        const std::size_t first = pictureAsks();
        EXPECT_GT(first, 0u) << "the first release looks its pictures up";
        // The loop starts at 1 because the first release is already counted: 1 + 49 = 50 lines.
        for (int i = 1; i < 50; ++i) lines += Release(c.action).size();
        EXPECT_EQ(lines, 50u) << "each action still writes its line";
        EXPECT_EQ(pictureAsks(), first) << "the later releases ask for nothing more";
    }
}


// The minimap's atlas, which the content may lack, is looked up once for the
// panel's life, not once (with the resource manager's lines) per action.
TEST_F(SpectatorLogLinesTest, TheMinimapAtlasIsLookedUpOncePerPanel) {
    std::size_t asked = 0;
    // The loader is replaced after SetUp has opened the panel, so the single expected lookup comes
    // with the first action that needs the atlas. Null is returned to show that a failed lookup is
    // remembered too.
    dwtest::CoreRoles().Resources().loadAtlas = [&asked](const std::string& name) -> pf::ui::Atlas* {
        asked += name == "MiniMap" ? 1 : 0;
        return nullptr;
    };
    std::size_t lines = 0;
    for (int i = 0; i < 50; ++i) lines += Release(Action(BattleActionType::FIELD_SOUND, std::nullopt, {}, "1", 4)).size();
    EXPECT_EQ(lines, 50u) << "each action still writes its line";
    EXPECT_EQ(asked, 1u);
}

} // namespace
