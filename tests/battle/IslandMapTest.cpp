// The island map on the sample areas (codes 1, 2, 11, 21 and the prison camp
// 23 on the island; 101, 102 on the team map): area states, survivor counts,
// the last-seconds flash, known players' faces, the icon pass and the tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/FieldMapSkillIcon.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/MoveMapEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/config/ModelEnums.h"
#include "data/model/BattleNotifications.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "ui/base/ButtonProperty.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::MapIconType;
using Duskwarden::Model::MapType;
using Duskwarden::Model::TimeTrailStatus;

constexpr float kIslandMapStep = 0.05f;

// A file that can't be opened gives an empty string here and no error of its own.
std::string SampleFieldTable() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/field.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drives the map in a scenario session with no server: tests change the session's data, raise an
// event on the event manager and read the result back from the panel. `session` and `map` are
// plain pointers, set during SetUp and not to be used after TearDown.
class IslandMapTest : public ::testing::Test {
protected:
    // The map type, the areas' data, the step and the player's area are all in place before
    // OpenMap, so the first drawing already works on them. IslandTeamMapTest replaces this whole
    // sequence and doesn't call it.
    void SetUp() override {
        StartSession();
        Game().mapType = MapType::TARSEL;
        Game().ResetFieldInformation();
        Game().restrictionFieldStep = 1;
        session->player->currentFieldType = 2;
        OpenMap();
        // The prison camp's own row is on the island's map type: it has a tile.
        ASSERT_EQ(map->p_CurrentFieldStatus().size(), 11u);
    }
    // The battle scene, the sample areas and a scenario session.
    void StartSession() {
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(kIslandMapStep);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SampleFieldTable()), nullptr));
        RegisterBattleSession();
        RegisterBattlePanels();
        dwtest::LoadTemplateAssetsFromRegistry();
        session = Ingame::InitScenario();
        ASSERT_NE(session, nullptr);
    }
    void OpenMap() {
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_MiniMap");
        Ingame_MiniMap::BuildTemplate(*root);
        map = root->GetComponent<Ingame_MiniMap>();
        ASSERT_NE(map, nullptr);
        map->openPopup();
        engine.Step(kIslandMapStep);
    }
    void TearDown() override {
        // SetUp can stop before a session exists, hence the check. Clearing the tables keeps the
        // sample areas from reaching the next test.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
    }
    GameContext& Game() { return *session->game; }
    // `remain` matters for Ban: with 1 left the area is only greyed, with 0 it is restricted for
    // good and shows the Ban mark as well.
    void Status(std::int32_t area, FieldStatus status, int remain = 1) {
        Game().fieldInformation.SetFieldInfo(area, status, remain);
    }
    void Redraw() { session->eventManager->UpdateField(); }
    const Ingame_MiniMap::FieldObject& Area(std::int32_t code) const { return map->p_CurrentFieldStatus().at(code); }
    bool Shown(const pf::SceneObject* object) const { return object && object->ActiveSelf(); }
    // The survivor mark: hidden, or its label and sprite.
    std::string Count(std::int32_t code) const {
        const auto& area = Area(code);
        // The label may still hold an older text while the mark is off, so the mark is checked
        // before the text is read. A visible mark gives, for example, "2 Ingame_Map_Icon_Enemy".
        if (!area.PositionMark->gameObject()->ActiveSelf()) return "hidden";
        return area.UserCount->Text() + " " + area.PositionMark->SpriteName();
    }
    // An area without an entry and an entry without this kind of icon both give 0, so callers can
    // also ask about areas the map has no tile for, as with 555.
    int Icons(std::int32_t area, MapIconType kind) const {
        auto found = map->p_SkillObjects().find(area);
        if (found == map->p_SkillObjects().end()) return 0;
        return static_cast<int>(std::count_if(found->second.icons.begin(), found->second.icons.end(),
                                              [kind](const MinimapIcon& i) { return i.skilltype == kind; }));
    }
    void Tap(std::int32_t code) {
        ButtonProperty property;
        property.optionNumber = code;
        map->OnClickPlace(property);
    }

    dw::test::CapturedLog log;
    pf::Engine& engine = *pf::Engine::Current();
    Ingame* session = nullptr;
    Ingame_MiniMap* map = nullptr;
};

// Areas 11 and 21 share the status Ban and differ only in the remaining count, 1 against 0. That
// is what separates grey alone from grey with the Ban mark.
TEST_F(IslandMapTest, EachRestrictionStateDrawsItsMarksAndStepZeroDrawsAllRestricted) {
    Status(1, FieldStatus::Normal);
    Status(2, FieldStatus::PreBan);
    Status(11, FieldStatus::Ban, 1);
    Status(21, FieldStatus::Ban, 0);
    Redraw();
    struct Case {
        std::int32_t code;
        bool warning, ban, grey, safety;
        pf::Color32 name;
    };
    for (const Case c : {Case{1, false, false, false, true, {252, 255, 255, 255}},
                         Case{2, true, false, false, false, {252, 175, 42, 220}},
                         Case{11, false, false, true, false, {120, 114, 114, 255}},
                         Case{21, false, true, true, false, {120, 114, 114, 255}}}) {
        const auto& area = Area(c.code);
        EXPECT_EQ(Shown(area.Warning.Get()), c.warning) << c.code;
        EXPECT_EQ(Shown(area.Ban.Get()), c.ban) << c.code;
        EXPECT_EQ(area.MapImg->IsGray(), c.grey) << c.code;
        EXPECT_EQ(Shown(area.SafetyEffect->gameObject()), c.safety) << c.code;
        EXPECT_EQ(area.mapName->GetColor().ToColor32(), c.name) << c.code;
        EXPECT_EQ(area.mapName->Text(), area.name) << c.code;
    }
    EXPECT_EQ(Area(21).MapImg->GetColor().ToColor32(), (pf::Color32{70, 70, 70, 255})) << "restricted for good";
    EXPECT_EQ(Count(2), "1 Ingame_Map_Icon_Me");

    // Step 0: every area restricted (not for good); the counts stay as drawn.
    Game().restrictionFieldStep = 0;
    // These two changes would give area 1 a count to show if the counts were redrawn at step 0.
    // The mark staying hidden shows that they are not.
    Game().fieldInformation.GetFieldData(1)->userCount = 5;
    Game().fieldInformation.UseRadar(true);
    Redraw();
    for (const std::int32_t code : {1, 2, 11, 21}) {
        EXPECT_TRUE(Area(code).MapImg->IsGray()) << code;
        EXPECT_FALSE(Shown(Area(code).Ban.Get())) << code;
    }
    EXPECT_EQ(Count(1), "hidden");
}

// The flash covers 10 down to 0 seconds inclusive and goes off again at 11. An active SafetyEffect
// object marks a normal area; the component's Enabled flag is the flash itself.
TEST_F(IslandMapTest, TheSafeAreasFlashFromTenSecondsLeft) {
    Status(2, FieldStatus::PreBan);
    Redraw();
    map->SetSafetyEffect(11);
    EXPECT_FALSE(Area(1).SafetyEffect->Enabled());
    map->SetSafetyEffect(10);
    EXPECT_TRUE(Area(1).SafetyEffect->Enabled());
    EXPECT_TRUE(Area(1).SafetyTweenAlpha->IsPlaying());
    EXPECT_FALSE(Shown(Area(2).SafetyEffect->gameObject())) << "only normal areas show it";
    map->SetSafetyEffect(0);
    EXPECT_TRUE(Area(1).SafetyEffect->Enabled());
    map->SetSafetyEffect(11);
    EXPECT_FALSE(Area(1).SafetyEffect->Enabled());
}

// Without radar the own area's 1 is the player. With it the label is the radar's number as given,
// 3 and not 3 + 1, and a null map ends the radar and brings the 1 back.
TEST_F(IslandMapTest, TheOwnAreaCountsThePlayerWithoutRadarAndOnlyTheOthersWithIt) {
    EXPECT_EQ(Count(2), "1 Ingame_Map_Icon_Me");
    EXPECT_EQ(Count(1), "hidden");
    // Counts set by the radar: 3 others in the own area, 2 in area 11.
    const std::map<std::int32_t, std::int32_t> counts{{2, 3}, {11, 2}};
    Game().UseFieldRader(&counts);
    EXPECT_EQ(Count(2), "3 Ingame_Map_Icon_Me");
    EXPECT_EQ(Count(11), "2 Ingame_Map_Icon_Enemy");
    EXPECT_EQ(Count(1), "hidden");
    Game().UseFieldRader(nullptr);
    EXPECT_EQ(Count(11), "hidden");
    EXPECT_EQ(Count(2), "1 Ingame_Map_Icon_Me");
}

// Each known player is one entry with the area of the last encounter. Two in 11 become the count
// 2, the single one in 21 becomes a face, and the one in 2 is counted with the player, 1 + 1 = 2.
// Code 99 is no sample area and must not disturb the rest.
TEST_F(IslandMapTest, KnownPlayersShowAFaceAloneAndACountTogether) {
    auto enemy = [](std::int32_t area) {
        EnemyInfomation e;
        e.lastEncounteredFieldType = area;
        return e;
    };
    // Area codes are not contiguous: 21 has a mark of its own.
    map->SetAiPosition({enemy(11), enemy(11), enemy(21), enemy(2), enemy(99)});
    ASSERT_NE(map->AiMark(21), nullptr);
    EXPECT_FLOAT_EQ(map->AiMark(21)->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(map->AiMark(11)->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(map->AiMark(2)->Alpha(), 0.f) << "the player stands there too";
    // No known player was ever put in 23, so it has no mark at all. A mark that has been used
    // stays and is hidden by alpha 0, as 21's is after the next call.
    EXPECT_EQ(map->AiMark(23), nullptr);
    EXPECT_EQ(Count(11), "2 Ingame_Map_Icon_Enemy");
    EXPECT_EQ(Count(2), "2 Ingame_Map_Icon_Me") << "one other and the player";
    EXPECT_EQ(Count(21), "hidden") << "a face instead of a count";

    // Two in the own area: a count of 3 with the player.
    map->SetAiPosition({enemy(2), enemy(2)});
    EXPECT_FLOAT_EQ(map->AiMark(21)->Alpha(), 0.f);
    EXPECT_EQ(Count(2), "3 Ingame_Map_Icon_Me");
    // The stored count includes the player here, 2 + 1, so label and data agree. A radar count in
    // the own area leaves the player out.
    EXPECT_EQ(Game().fieldInformation.GetFieldData(2)->userCount, 3);
}

// The icons are matched to the area's data on each UpdateFieldIcons: taking 53 out of the middle
// drops one icon and keeps 3 before 7, and a change of filming state gives the area's single icon
// another sprite.
TEST_F(IslandMapTest, TheIconPassFollowsTheMonstersAndTheFilmingState) {
    auto* area = Game().fieldInformation.GetFieldData(11);
    area->mob = {3, 53, 7};
    session->eventManager->UpdateFieldIcons(0);
    EXPECT_EQ(Icons(11, MapIconType::SuperEye), 3);
    area->mob = {3, 7};
    session->eventManager->UpdateFieldIcons(0);
    ASSERT_EQ(Icons(11, MapIconType::SuperEye), 2);
    std::vector<int> classes;
    for (const MinimapIcon& icon : map->p_SkillObjects().at(11).icons) classes.push_back(icon.monsterClass);
    EXPECT_EQ(classes, (std::vector<int>{3, 7}));

    auto* filmed = Game().fieldInformation.GetFieldData(1);
    filmed->trailStatus = TimeTrailStatus::FILMING;
    session->eventManager->UpdateFieldIcons(0);
    ASSERT_EQ(Icons(1, MapIconType::TimeTrail), 1);
    const MinimapIcon& trail = map->p_SkillObjects().at(1).icons.front();
    EXPECT_EQ(trail.icon->SkillIcon->SpriteName(), "Ingame_Char_Abil_Icon_007");
    filmed->trailStatus = TimeTrailStatus::FILMING_READY;
    session->eventManager->UpdateFieldIcons(0);
    EXPECT_EQ(Icons(1, MapIconType::TimeTrail), 1) << "the icon changes, none is added";
    // Looked up again instead of reusing `trail`, because the update in between may have changed
    // the icon list it refers to.
    EXPECT_EQ(map->p_SkillObjects().at(1).icons.front().icon->SkillIcon->SpriteName(), "Ingame_Char_Abil_Icon_008");

    // The hiding places go when the map closes; the monsters stay.
    Game().fieldInformation.GetFieldData(21)->seekPlace = true;
    session->eventManager->UpdateFieldIcons(0);
    EXPECT_EQ(Icons(21, MapIconType::HieAndSeek), 1);
    map->close();
    EXPECT_EQ(Icons(21, MapIconType::HieAndSeek), 0);
    EXPECT_EQ(Icons(11, MapIconType::SuperEye), 2);
}

TEST_F(IslandMapTest, AMonsterObserveRefillsTheAreasAndGreysOnlyTheAnimalsNoLongerSeen) {
    Game().fieldInformation.GetFieldData(1)->mob = {5};
    Game().fieldInformation.GetFieldData(11)->mob = {3};
    session->eventManager->UpdateFieldIcons(0);
    // Needs an entry and at least one icon: at() throws on a missing area, and front() on an empty
    // list is undefined. The two ASSERTs below check this first, and area 1 isn't asked again once
    // its icon is gone.
    const auto eye = [this](std::int32_t area) {
        return map->p_SkillObjects().at(area).icons.front().icon->SkillIcon;
    };
    ASSERT_EQ(Icons(1, MapIconType::SuperEye), 1);
    ASSERT_EQ(Icons(11, MapIconType::SuperEye), 1);

    const std::vector<std::int32_t> onlyEleven{11};
    map->SetGrayScaleDeadMonster(&onlyEleven);
    EXPECT_TRUE(eye(1)->IsGray());
    EXPECT_FALSE(eye(11)->IsGray());
    map->SetGrayScaleDeadMonster(nullptr);
    EXPECT_TRUE(eye(1)->IsGray()) << "a missing list changes nothing";

    // The observe result reaches the map through the session: both seen again.
    Game().EnableMonsterObserve({{5, 1}, {3, 11}});
    // Each pair is an animal's class and its area, so {5, 1} is class 5 in area 1. Being seen
    // again takes the grey off.
    EXPECT_FALSE(eye(1)->IsGray());
    EXPECT_FALSE(eye(11)->IsGray());
    // An animal no longer seen leaves its area's list and its icon.
    Game().EnableMonsterObserve({{3, 11}});
    // The new result replaces the one before: {5, 1} is no longer in it, so area 1's list is empty
    // and its icon is removed, not just greyed.
    EXPECT_TRUE(Game().fieldInformation.GetFieldData(1)->mob.empty());
    EXPECT_EQ(Icons(1, MapIconType::SuperEye), 0);
    EXPECT_EQ(Icons(11, MapIconType::SuperEye), 1);
    EXPECT_FALSE(eye(11)->IsGray());
}

// Nothing here waits for a reply: the player is moved during the tap itself, so the checks follow
// with no step in between. Only the closing of the map is given engine time. PreBan is a warning
// and doesn't stop the move.
TEST_F(IslandMapTest, ATapOnARestrictedAreaKeepsTheMapOpenAndASoonRestrictedOneMoves) {
    Status(11, FieldStatus::Ban);
    Status(21, FieldStatus::PreBan);
    Redraw();
    Tap(11);
    EXPECT_TRUE(map->IsOpened());
    EXPECT_EQ(session->player->currentFieldType, 2);
    EXPECT_EQ(MoveMapEffect::Live(), nullptr);

    Tap(21);
    EXPECT_EQ(session->player->currentFieldType, 21);
    ASSERT_NE(MoveMapEffect::Live(), nullptr);
    EXPECT_TRUE(MoveMapEffect::Live()->IsRunningMoveEffect());
    EXPECT_EQ(MoveMapEffect::Live()->FieldType(), 21);
    for (int i = 0; i < 10; ++i) engine.Step(kIslandMapStep);
    EXPECT_FALSE(map->IsOpened());
}

TEST_F(IslandMapTest, AnUnknownAreaIsLoggedAndTheMapGoesOn) {
    // Drops what SetUp logged, because the next check compares the whole error list. The expected
    // text has to match letter for letter, its spelling and double space included.
    log.Clear();
    Tap(77);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[Ingame_MiniMap.OnClickPalce] fieldData is Null  / optionNumber = 77"}));
    EXPECT_TRUE(map->IsOpened());
    // An area in the data that the map has no tile for is left out.
    Game().fieldInformation.SetFieldInfo(555, FieldStatus::Normal, 1);
    Game().fieldInformation.GetFieldData(555)->mob = {3};
    Redraw();
    session->eventManager->UpdateFieldIcons(0);
    EXPECT_EQ(Icons(555, MapIconType::SuperEye), 0);
    EXPECT_EQ(map->p_CurrentFieldStatus().count(555), 0u);
}

} // namespace

namespace {

// The team map (map type 2, areas 101 and 102) with two mates.
class IslandTeamMapTest : public IslandMapTest {
protected:
    // The team context takes the place of the scenario's game context and must be in the session
    // before ResetFieldInformation and OpenMap, so that both work on the team's areas. After the
    // move `team` is empty, so everything later goes through Game().
    void SetUp() override {
        StartSession();
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = static_cast<int>(Duskwarden::Model::PlayMode::TEAM);
        team->mapType = MapType::SEOUL;
        team->restrictionFieldStep = 1;
        team->teamPlayers.Set("Ash", Mate("Ash", 101));
        session->game = std::move(team);
        Game().ResetFieldInformation();
        session->player->currentFieldType = 102;
        OpenMap();
    }
    static Duskwarden::Model::TeamPlayer Mate(const std::string& name, std::int32_t area) {
        Duskwarden::Model::TeamPlayer mate;
        mate.nickName = name;
        mate.fieldType = area;
        return mate;
    }
    // The cast is valid only because SetUp put a TeamGameContext into the session; it isn't
    // checked at run time.
    TeamGameContext& Team() { return static_cast<TeamGameContext&>(Game()); }
    const MiniMapTeamCountView& View(std::int32_t code) const { return *Area(code).teamCountView.Get(); }
};

// The view depends on who is there: a mate without the player uses teamPlayerAlone, while the
// player uses the group view even when alone. The plain "1" becomes a label with a team prefix and
// 2 once the mate arrives.
TEST_F(IslandTeamMapTest, TheTeamMapShowsAMateAloneByFaceAndWithThePlayerAsAGroup) {
    ASSERT_EQ(map->p_CurrentFieldStatus().size(), 2u) << "the tiles of the team map's root";
    EXPECT_TRUE(Area(101).teamCountView->gameObject()->ActiveSelf());
    EXPECT_TRUE(View(101).teamPlayerAlone->ActiveSelf());
    EXPECT_FALSE(View(101).teamPlayers->ActiveSelf());
    EXPECT_TRUE(View(102).teamPlayers->ActiveSelf()) << "the player alone";
    EXPECT_EQ(View(102).playersCount->Text(), "1");

    // The mate joins the player.
    Team().teamPlayers.Set("Ash", Mate("Ash", 102));
    // Setting the mate under the same name replaced the old position, and this event brings the
    // change to the map.
    session->eventManager->UpdateTamPlayerStatus();
    EXPECT_FALSE(View(101).teamPlayerAlone->ActiveSelf());
    EXPECT_FALSE(View(101).teamPlayers->ActiveSelf());
    EXPECT_TRUE(View(102).teamPlayers->ActiveSelf());
    EXPECT_EQ(View(102).playersCount->Text(), "팀2");
}

TEST_F(IslandTeamMapTest, KnownPlayersMarksAreBuiltOnTheTeamMapsOwnRoot) {
    EnemyInfomation enemy;
    enemy.lastEncounteredFieldType = 101;
    map->SetAiPosition({enemy});
    ASSERT_NE(map->AiMark(101), nullptr);
    EXPECT_FLOAT_EQ(map->AiMark(101)->Alpha(), 1.f);
    EXPECT_EQ(map->AiMark(101)->transform()->parent(), Area(101).gameObj.Get());
}

} // namespace
