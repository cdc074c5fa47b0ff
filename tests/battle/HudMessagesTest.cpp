// The main HUD's message line and top-bar timers, frame by frame on the
// manual clock: the countdown's text, bands, announcement and siren, the
// faked countdown, the start-item warnings, the debuff and warning texts and
// which of them may replace which, the survivor count, the slayer tag and the
// area name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_WarningMessage.h"
#include "battle/presentation/EventEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/panels/Ingame_GameStartMonologue.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/ZuWarningMessageInfo.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleNotifications.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"

namespace {

using Basic = Ingame_Basic;
using Duskwarden::Model::FieldStatusNoti;
using Duskwarden::Model::FieldStatusSet;
using dw::hud::ComponentAt;
using dw::hud::ObjectAt;

// The tests compare these texts with the label in full, so they must match what the HUD writes to
// the last character: the first two end in a full stop, kArson does not.
constexpr const char* kBleeding = "출혈에 걸려 행동 당 피해를 입습니다.";
constexpr const char* kSlow = "둔화에 걸려 탐색 속도가 느려졌습니다.";
constexpr const char* kArson = "방화로 인해 행동 당 피해를 받습니다";
// Compared with whole action-log lines in Announcements(); the message line never takes part in
// that check.
constexpr const char* kAnnouncement = "금지구역이 지정될 예정입니다.";

// Each test has its own engine, scene and skill rows. SetUp only prepares tables, registrations
// and template loading; session and HUD come with Hud() or scene.Build(), so a test that needs
// state in place before the HUD's first frame can call Build(), add it, and step the frame itself.
class HudMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        // The key serves as its own text, so the survivor count formats it directly: 7 gives "7명".
        LocalizationDB::localData["{0}명"] = "{0}명";
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), nullptr));
        RegisterBattleSession();
        RegisterBattlePanels();
        // The battle UI service makes its widgets from their templates.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            // A name without a template gives null, so BuildTemplate never gets a null source.
            const auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        dwtest::LoadTemplateAssetsFromRegistry();
    }
    void TearDown() override {
        // The scene goes first, while the field table, the texts and the loaders are still set.
        // Those are shared state outside the fixture, so they are put back here or the next test
        // would start with them.
        scene.Clear();
        GameDB::set_fieldType(nullptr);
        LocalizationDB::localData.clear();
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
    }
    // The session and the HUD through its first frame (its handlers subscribed).
    Basic& Hud() {
        scene.Build();
        // A character already on the player is kept; only a missing one is created, because the
        // nickname is written through this pointer next.
        if (!scene.session->player->fieldCharacter)
            scene.session->player->fieldCharacter = std::make_shared<Duskwarden::Model::FieldCharacter>();
        scene.session->player->fieldCharacter->userNickname = "Wren";
        // What the countdown and the start-item warnings reach beside the HUD:
        // the island map, the banners and the battle UI service's notice.
        scene.BuildMap()->openPopup();
        // Banner panel and battle UI service are built before the step below, so they exist by the
        // time the HUD runs its first frame.
        pf::SceneObject* bannerRoot = pf::SceneObject::Create("EventEffect");
        EventEffect::BuildTemplate(*bannerRoot);
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/ZuBattleUIService"));
        engine.Step(0.016f);
        return *scene.hud;
    }
    // The banners the panel took: those on show, then those queued.
    static std::vector<int> Banners() {
        // Reads the panel without changing it. A form that is no longer active is left out, and
        // without a panel the result is empty as well.
        std::vector<int> taken;
        const EventEffect* panel = EventEffect::inst();
        if (!panel) return taken;
        for (const auto& slot : panel->arrEventEffectForm)
            if (slot->GetRoot()->ActiveSelf()) taken.push_back(static_cast<int>(slot->eventEffectType));
        for (const auto& queued : panel->queEventEffect) taken.push_back(static_cast<int>(queued.GetEventType()));
        return taken;
    }
    // Whether the island map's areas flash their safety mark; each area alike.
    bool MapFlashesSafety() const {
        // Both flags are needed to spot a mixed map: with one of two areas flashing, any is true
        // and all is false, and the expectation fails. An empty map fails too, as any stays false
        // and all stays true.
        bool any = false, all = true;
        for (const auto& [code, area] : scene.map->p_CurrentFieldStatus()) {
            // An area without a safety mark counts as not flashing.
            const bool on = area.SafetyEffect && area.SafetyEffect->Enabled();
            any = any || on;
            all = all && on;
        }
        EXPECT_EQ(any, all) << "every area flashes, or none";
        return any;
    }
    // The battle UI service's notice: its text and life time.
    static std::pair<std::string, float> Warning() {
        ZuBattleUIService* service = ZuBattleUIService::inst();
        ZuUIB_WarningMessage* notice = service ? service->GetUI<ZuUIB_WarningMessage>() : nullptr;
        // The marker text tells a missing service or notice apart from a notice whose text is
        // empty.
        if (!notice) return {"<none>", 0.f};
        return {notice->label()->Text(), notice->messageLifeTime()};
    }
    IngameEventManager& Hub() { return *scene.session->eventManager; }
    void Seconds(float seconds) {
        // Runs whole frames of 0.01 s. Adding 0.5 before the cut rounds to the nearest frame, so
        // 1.05 s gives 105 frames even if the float product lands just below 105.
        for (int i = 0, n = static_cast<int>(seconds * 100.f + 0.5f); i < n; ++i) engine.Step(0.01f);
    }
    std::string Text(const char* path) const {
        auto* label = ComponentAt<pf::ui::Label>(scene.root, path);
        return label ? label->Text() : "<none>";
    }
    std::string Line() const { return Text("DebuffMsg/Label"); }
    // Needs the HUD built with its DebuffMsg widget; unlike Text() it has no fallback value.
    float LineAlpha() const { return ComponentAt<pf::ui::Widget>(scene.root, "DebuffMsg")->Alpha(); }
    // The line after its fade: its text when shown, empty when hidden.
    std::string Shown() {
        // Each call moves the clock by 60 frames, which outlasts the fade. Only an alpha of
        // exactly 1 counts as shown, so a line caught part-way through a fade would read as
        // hidden.
        Seconds(0.6f);
        return LineAlpha() == 1.f ? Line() : std::string();
    }
    int Announcements() const {
        int n = 0;
        // The comparison adds 1 for a line equal to the announcement and 0 for others.
        for (const std::string& line : scene.actionLog) n += line == kAnnouncement;
        return n;
    }

    // A status effect of the player with that skill id.
    StatusEffectContext& Effect(int skillId) {
        auto row = std::make_shared<SkillData>();
        row->id = row->skillId = skillId;
        // The context below is built from a bare pointer to this row, so the fixture holds the row
        // for the whole test. TearDown clears the scene before this list is destroyed.
        rows.push_back(row);
        auto context = std::make_unique<StatusEffectContext>(row.get(), Hub());
        context->skillId = skillId;
        // Any running time will do here; an effect with duration 0 counts as spent when the HUD
        // comes up.
        context->duration = 10;
        auto& list = scene.session->player->effectContextList;
        list.push_back(std::move(context));
        // The local pointer is empty after the move, so the reference is taken from the list.
        // Adding the effect raises no event: the test passes the result to the hub itself, or lets
        // the HUD find it on its first frame.
        return *list.back();
    }
    // Only builds the notice. The test either sends it through the hub or takes the set out of it
    // for the player's own list.
    static FieldStatusNoti Area(int skillId) {
        FieldStatusSet set;
        set.skillId = skillId;
        set.duration = 30;
        return FieldStatusNoti(set);
    }

    // Declared before the scene, so it is created earlier and destroyed later than the objects
    // that run on it.
    pf::Engine engine;
    dwtest::HudScene scene;
    std::vector<std::shared_ptr<SkillData>> rows;
};

// --- the countdown ---

TEST_F(HudMessagesTest, TheCountdownShowsMinutesAndTwoDigitSeconds) {
    Basic& hud = Hud();
    struct Row {
        int seconds;
        const char* text;
        int kept;
    };
    // The island's areas on the map, none restricted yet.
    scene.session->game->mapType = Duskwarden::Model::MapType::TARSEL;
    // The order matters: the map type is chosen, the field information is reset, and only then
    // does the map update its areas. The assertion below guards MapFlashesSafety(), which needs at
    // least one area.
    scene.session->game->ResetFieldInformation();
    scene.session->game->restrictionFieldStep = 1;
    scene.map->UpdateFields();
    ASSERT_FALSE(scene.map->p_CurrentFieldStatus().empty());
    // The third column is what GetTimer() returns afterwards. A negative value is raised to zero,
    // so -4 shows "0:00" and keeps 0. The values jump up and down on purpose: 9, then 600, then 1
    // makes the flashing start, stop and start again.
    for (const Row& row : {Row{75, "1:15", 75}, Row{9, "0:09", 9}, Row{600, "10:00", 600}, Row{1, "0:01", 1},
                           Row{0, "0:00", 0}, Row{-4, "0:00", 0}}) {
        hud.ShowTime(row.seconds);
        EXPECT_EQ(Text("InfoCommand/LeftTime/Label_Time"), row.text) << row.seconds;
        EXPECT_EQ(hud.GetTimer(), row.kept) << row.seconds;
        // The limit is below eleven: 9, 1, 0 and -4 flash, 75 and 600 do not.
        EXPECT_EQ(MapFlashesSafety(), row.seconds < 11) << "the island map follows every value: " << row.seconds;
    }
}

TEST_F(HudMessagesTest, CountingDownGivesOneAnnouncementAtFifteenAndOneSirenAtTen) {
    Basic& hud = Hud();
    scene.session->game->restrictionFieldStep = 1; // 180 s, then 150 s: a further reduction follows
    using State = Basic::MINIMAP_STATE;
    // The state is Danger before any value is shown, so the first ShowTime(17) already has to
    // change it to Safe.
    EXPECT_EQ(hud.p_minimapState(), State::Danger) << "as created";
    std::vector<State> states;
    // Ten values, one state each: 17 and 16 are Safe, 15 to 11 Warning, 10 to 8 Danger.
    for (int s = 17; s >= 8; --s) {
        hud.ShowTime(s);
        states.push_back(hud.p_minimapState());
    }
    EXPECT_EQ(states,
              (std::vector<State>{State::Safe, State::Safe, State::Warning, State::Warning, State::Warning,
                                  State::Warning, State::Warning, State::Danger, State::Danger, State::Danger}));
    // Five values fall in the Warning band and three in Danger, yet each band brings its message
    // once, not once per value.
    EXPECT_EQ(Announcements(), 1);
    EXPECT_EQ(Banners(), std::vector<int>{11});
}

TEST_F(HudMessagesTest, JumpingFromSixteenToNineAnnouncesButSoundsNoSiren) {
    Basic& hud = Hud();
    scene.session->game->restrictionFieldStep = 1;
    hud.ShowTime(16);
    // Sixteen is Safe and nine is Danger, so the Warning band is jumped over. The announcement is
    // still made up for; the siren is not.
    hud.ShowTime(9);
    EXPECT_EQ(Announcements(), 1);
    EXPECT_TRUE(Banners().empty());
    EXPECT_EQ(hud.p_minimapState(), Basic::MINIMAP_STATE::Danger);
}

TEST_F(HudMessagesTest, TheLastStepHasNoAnnouncementButStillItsSiren) {
    Basic& hud = Hud();
    scene.session->game->restrictionFieldStep = 3; // no step 4 in the table
    // Passes through Safe, Warning twice, then Danger. The announcement depends on a following
    // step in the table, the siren does not.
    for (int s : {20, 15, 11, 10}) hud.ShowTime(s);
    EXPECT_EQ(Announcements(), 0);
    EXPECT_EQ(Banners(), std::vector<int>{11});
}

TEST_F(HudMessagesTest, AFakedCountdownOfThreeShowsThreeTwoOneThenHidesTheBox) {
    Basic& hud = Hud();
    pf::SceneObject* box = ObjectAt(scene.root, "InfoCommand/LeftTime");
    // Hidden beforehand, so the next check proves that ShowFakeTime() itself shows the box.
    box->SetActive(false);
    hud.ShowFakeTime(3);
    EXPECT_TRUE(box->ActiveSelf()) << "shown when it starts";
    // Read before any frame runs: the first value is written at once by the call.
    std::vector<std::string> shown{Text("InfoCommand/LeftTime/Label_Time")};
    // Forty frames of 0.1 s outlast the three seconds. Only changes are recorded, so a "0:00" at
    // the end would turn up as a fourth entry; the box is hidden instead.
    for (int i = 0; i < 40; ++i) {
        engine.Step(0.1f);
        if (Text("InfoCommand/LeftTime/Label_Time") != shown.back())
            shown.push_back(Text("InfoCommand/LeftTime/Label_Time"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0:03", "0:02", "0:01"}));
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(HudMessagesTest, AFakedCountdownStopsWhenTheTopBarFadesOrWhenStopped) {
    Basic& hud = Hud();
    hud.ShowFakeTime(5);
    // Lowered right after the start, so the first value is already on the label and nothing may
    // follow it during the next three seconds.
    hud.SetAlphaInfoCommandPanel(0.5f);
    Seconds(3.f);
    EXPECT_EQ(Text("InfoCommand/LeftTime/Label_Time"), "0:05") << "one step, then a fading bar ends it";

    // The bar has to be opaque again, or the second countdown would end the same way as the first.
    hud.SetAlphaInfoCommandPanel(1.f);
    hud.ShowFakeTime(5);
    // Just past one second: one value further, from 5 to 4.
    Seconds(1.05f);
    EXPECT_EQ(Text("InfoCommand/LeftTime/Label_Time"), "0:04");
    hud.StopFakeTimer();
    Seconds(3.f);
    EXPECT_EQ(Text("InfoCommand/LeftTime/Label_Time"), "0:04");
}

TEST_F(HudMessagesTest, TwelveSecondsBeforeTheStartTheWarningsLastSevenThenFiveSeconds) {
    Basic& hud = Hud();
    // The match-start monologue the last warning shows.
    pf::SceneObject* monologue = pf::SceneObject::Create("Ingame_GameStartMonologue");
    Ingame_GameStartMonologue::BuildTemplate(*monologue);
    ASSERT_FALSE(monologue->ActiveSelf());
    // Created before the start time is computed, so the twelve seconds are counted on a clock that
    // moves only when the test advances it.
    pf::ManualWallClock clock(pf::DateTime::Now());
    const pf::DateTime start = pf::DateTime::Now() + pf::TimeSpan::FromSeconds(12);
    hud.StartRoutine(hud.SetWaitingTime(start));
    // No frame has run yet: starting the routine already shows the first warning. It lasts until
    // five seconds before the start, 12 - 5 = 7.
    EXPECT_EQ(Warning().first, "INGAME_START_ITEM_LABEL_01");
    EXPECT_FLOAT_EQ(Warning().second, 7.f);
    // Wall clock and engine advance together, 70 times 0.1 s, because the second warning's life
    // time is worked out from the time left: 12 - 7 = 5.
    for (int i = 0; i < 70; ++i) {
        clock.Advance(pf::TimeSpan::FromSeconds(0.1));
        engine.Step(0.1f);
    }
    // One more short frame, so that rounding in the sum of seventy steps cannot leave the wait
    // just short of its end.
    engine.Step(0.01f);
    EXPECT_EQ(Warning().first, "INGAME_START_ITEM_LABEL_02");
    EXPECT_NEAR(Warning().second, 5.f, 0.05f);
    EXPECT_FALSE(monologue->ActiveSelf());
    // Only the engine moves now, for 5.1 s, and the last warning still comes: this wait runs on
    // frames.
    for (int i = 0; i < 51; ++i) engine.Step(0.1f);
    EXPECT_EQ(Warning().first, "INGAME_START_ITEM_LABEL_03");
    EXPECT_TRUE(monologue->ActiveSelf());
}

// --- the message line ---

TEST_F(HudMessagesTest, EachStatusSkillIdMapsToItsDebuff) {
    using T = Basic::DebuffType;
    // Several ids may share one debuff, as 11503 and 11508 do. An id without a debuff of its own,
    // 0 included, gives None.
    const std::vector<std::pair<int, T>> rows = {{11503, T::Slow},         {11508, T::Slow},   {11502, T::Bleeding},
                                                 {13503, T::FieldBurn},    {13003, T::Groggy}, {12306, T::Memory},
                                                 {11507, T::DeadlyPoison}, {11504, T::None},   {0, T::None}};
    for (const auto& [id, type] : rows) EXPECT_EQ(Basic::GetDebuffType(id), type) << id;
}

TEST_F(HudMessagesTest, ABleedingTextGoesOnlyWithItsOwnEnd) {
    Basic& hud = Hud();
    Hub().StatusEffectActivated(Effect(11502));
    EXPECT_EQ(Shown(), kBleeding);
    // 11503 is Slow, not the effect on show, so its end must not clear the bleeding text.
    Hub().StatusEffectDeactivated(11503);
    EXPECT_EQ(Shown(), kBleeding) << "another effect's end leaves it";
    Hub().StatusEffectDeactivated(11502);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Line(), kBleeding) << "the hidden line keeps its old text";
    EXPECT_EQ(hud.p_lastEffect(), Basic::DebuffType::None);

    Hub().StatusEffectActivated(Effect(11503));
    // 11504 maps to None. Activating it clears the slow text and also resets the status, so it
    // acts as a replacement rather than being ignored.
    Hub().StatusEffectActivated(Effect(11504)); // no text: the line goes
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(hud.p_debuffStatus(), Basic::DebuffStatus::None);
}

TEST_F(HudMessagesTest, AnArsonAreaTextIsNotReplacedByAPersonalDebuffEvenAfterItEnds) {
    Basic& hud = Hud();
    Hub().FieldStatusActivated(Area(13503));
    EXPECT_EQ(Shown(), kArson);
    // An area text outranks a personal debuff, so bleeding does not take the line.
    Hub().StatusEffectActivated(Effect(11502));
    EXPECT_EQ(Shown(), kArson);

    Hub().FieldStatusDeactivated(Area(13503));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(hud.p_debuffStatus(), Basic::DebuffStatus::FieldDebuff) << "an ending changes no status";
    Hub().StatusEffectActivated(Effect(11503));
    EXPECT_EQ(Shown(), "") << "a personal debuff in between is not shown";

    // This is what frees the line: the area status maps to no text and resets the status to None,
    // after which the same slow effect that was held back above is shown.
    Hub().FieldStatusActivated(Area(13541)); // an area status without a text
    EXPECT_EQ(hud.p_debuffStatus(), Basic::DebuffStatus::None);
    Hub().StatusEffectActivated(Effect(11503));
    EXPECT_EQ(Shown(), kSlow);
}

TEST_F(HudMessagesTest, TheForcedAreaEndRemovesOnlyTheArsonTextAndAResetRemovesAny) {
    Basic& hud = Hud();
    Hub().StatusEffectActivated(Effect(11502));
    // Checks what is on show before removing it: bleeding is a personal debuff, so it stays.
    hud.RemoveForceFieldDebufMsg();
    EXPECT_EQ(Shown(), kBleeding);
    // Empty lists mean that nothing is running any more, so whatever text is shown goes.
    Hub().ResetStatus({}, {});
    EXPECT_EQ(Shown(), "");

    Hub().FieldStatusActivated(Area(13503));
    // Reaches the same forced removal through the hub's event instead of a direct call.
    Hub().FieldEffectForceDeactivated();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(hud.p_lastEffect(), Basic::DebuffType::None);
}

TEST_F(HudMessagesTest, RunningEffectsAndAreaStatusesShowWhenTheHudComesUp) {
    // Build() is used instead of Hud() because Hud() also steps the first frame, and the effects
    // have to be on the player before it.
    scene.Build();
    Effect(11502);
    StatusEffectContext& spent = Effect(11503);
    // The spent slow effect stands after bleeding in the list, so a HUD that did not skip it would
    // handle it last.
    spent.duration = 0;
    engine.Step(0.016f);
    EXPECT_EQ(Shown(), kBleeding) << "a spent effect is skipped";
}

TEST_F(HudMessagesTest, ARunningAreaStatusShowsWhenTheHudComesUp) {
    scene.Build();
    // The player's list holds the status sets themselves, so the set is taken out of the notice.
    // No event is raised; the HUD reads the list on its first frame.
    scene.session->player->fieldStatusSet.push_back(Area(13503).fieldStatusSet.value());
    engine.Step(0.016f);
    EXPECT_EQ(Shown(), kArson);
}

TEST_F(HudMessagesTest, AWarningGoesWhenAMoveStartsUnlessADebuffReplacedIt) {
    Basic& hud = Hud();
    hud.SetWarnningMsg("당장 지하통로에서 벗어나세요!");
    EXPECT_EQ(Shown(), "당장 지하통로에서 벗어나세요!");
    hud.RemoveWarnningMsg();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(hud.p_isWarnningMsg());

    hud.SetWarnningMsg("당장 지하통로에서 벗어나세요!");
    Hub().StatusEffectActivated(Effect(11502));
    // The debuff has taken the line, so the removal does nothing: the text stays, and so does the
    // warning flag checked below.
    hud.RemoveWarnningMsg();
    EXPECT_EQ(Shown(), kBleeding);
    EXPECT_TRUE(hud.p_isWarnningMsg());
}

// --- survivors, slayer and area ---

TEST_F(HudMessagesTest, TheSurvivorCountAndItsTutorialBlank) {
    Basic& hud = Hud();
    hud.SetAliveCount(7);
    EXPECT_EQ(Text("InfoCommand/Buttons/Btn_Alive/label"), "7명");
    // Passing false blanks the label. Passing true later does not bring the number back, nor does
    // the count of 3 set in between show.
    hud.SetGrayScaleAliveBtn(false);
    EXPECT_EQ(Text("InfoCommand/Buttons/Btn_Alive/label"), "");
    hud.SetAliveCount(3);
    hud.SetGrayScaleAliveBtn(true);
    EXPECT_EQ(Text("InfoCommand/Buttons/Btn_Alive/label"), "");
}

TEST_F(HudMessagesTest, TheSlayerTagFollowsThePlayersOwnEntryInTeamModesOnly) {
    Basic& hud = Hud();
    pf::SceneObject* tag = ObjectAt(scene.root, "TeamTagSlayer");
    Duskwarden::Model::EnemyInfomation mine;
    mine.userNickname = "Wren";
    mine.isSlayer = true;
    scene.session->game->allEnemyInfos.SetEnemyInfomation(mine);
    hud.SetSlayer();
    EXPECT_FALSE(tag->ActiveSelf()) << "a solo match has no slayer tag";

    // Mode 40 is a team mode. The entry is the same as before, so only the mode makes the tag
    // appear.
    scene.session->game->mode = 40;
    hud.SetSlayer();
    EXPECT_TRUE(tag->ActiveSelf());
    mine.isSlayer = false;
    scene.session->game->allEnemyInfos.SetEnemyInfomation(mine);
    hud.SetSlayer();
    EXPECT_FALSE(tag->ActiveSelf());

    // Switched on by hand, so that a tag left alone can be told from one that SetSlayer() hid.
    tag->SetActive(true);
    // No entry has this nickname, so the lookup of the player's own entry finds nothing.
    scene.session->player->fieldCharacter->userNickname = "Unknown";
    hud.SetSlayer();
    EXPECT_TRUE(tag->ActiveSelf()) << "without an entry the tag stays as it is";
}

TEST_F(HudMessagesTest, TheAreaLabelShowsTheAreasName) {
    Basic& hud = Hud();
    // The key under which area 1's name is looked up; without this entry there would be no
    // "Harbour" to show.
    LocalizationDB::localData["Concept/Map_Name/HARBOR"] = "Harbour";
    hud.SetCurMapPlace(1);
    EXPECT_EQ(Text("InfoCommand/LeftTime/Label_Place"), "Harbour");
    // Comes after a known area on purpose: the old name must be cleared, not kept.
    hud.SetCurMapPlace(9999);
    EXPECT_EQ(Text("InfoCommand/LeftTime/Label_Place"), "") << "an unknown area shows no name";
}

} // namespace
