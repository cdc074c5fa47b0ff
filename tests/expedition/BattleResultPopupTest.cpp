// The battle's result popup on the seeded battle's scene: what a won battle
// grants (win experience plus each survivor's kill experience), the rows'
// slide-in and experience count with their level-ups on the manual clock,
// and the confirm that ends the battle and sets it up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_ResultUI.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/expedition/BattleScreenFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/WidgetTaps.h"

namespace dwtest::bscreen {

namespace {

using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuUIP_BattleUI_ResultUI;
using Duskwarden::PvE::ZuUIP_BattleUI_ResultUI_Item;
using ResultSlot = ZuPvETeam::CharacterID;
using ResultUnits = ZuUIP_BattleUI_ResultUI::Units;

// ZIVIDU (1) for the player; CROW (10001) worth 10 kill experience and
// OSPREY (10002) worth 70, each felled by one hit.
constexpr const char* kResultUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":500,"st":100,"cdl":[11]},
    {"uc":10001,"ug":201,"ht":30,"st":40,"kxp":10,"cdl":[11]},
    {"uc":10002,"ug":201,"ht":30,"st":40,"kxp":70,"cdl":[11]}]})";
// Levels 1 from 0, 2 from 20, 3 from 40 (the last).
constexpr const char* kResultLevelRows = R"({"tableList":[
    {"lv":1,"mtp":3,"sxp":0,"usl":19,"hnx":true},
    {"lv":2,"mtp":3,"sxp":20,"usl":39,"hnx":true},
    {"lv":3,"mtp":3,"sxp":40,"usl":99,"hnx":false}]})";
// These two must match the "uc" values in kResultUnitRows, as units are looked up by them.
constexpr std::int32_t kResultCrow = 10001;
constexpr std::int32_t kResultOsprey = 10002;
// Kept as text because it is pasted into the constants' XML. It is negative and gets added, so a
// run of 100 drops to 93.
constexpr const char* kResultDeadUnitExp = "-7";

class BattleResultPopupTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        // The base builds the scene, the screen and the controller and installs its own level and
        // unit tables. It has to run first, or it would overwrite the tables set below.
        BattleScreenFixture::SetUp();
        // The config is a singleton that outlives the test, so the setting found here is put back
        // in TearDown.
        wasRigs = ZuUserConfig::Instance().p_isPVELive2D();
        ZuUserConfig::Instance().SetPVELive2DOption(false);
        // The base table has a single level, with which no level-up could happen.
        GameDB::set_levelExpTable(
            std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(kResultLevelRows)));
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kResultUnitRows)));
        for (const char* key : {"PVE_BATTLE_WIN_LABEL_01", "PVE_RESULT_NEXT_BTN_01"})
            LocalizationDB::localData[key] = key;
        LoadConstants(std::string("<DEAD_CHARACTER_EXP VALUE=\"") + kResultDeadUnitExp + "\"/>");
        // A fatal failure here keeps the test body from running, and the bodies use the popup
        // without testing it again.
        ASSERT_NE(popup(), nullptr);
        // A run that has gathered some experience, to lose some of it.
        ZuPvEScene::p_sGameManager()->globalExp = 100;
    }
    void TearDown() override {
        // The constants live in a singleton too: loading an empty set keeps the -7 from reaching
        // later tests. This comes before the asset hook is dropped, because loading goes through
        // the hook, and the hook must be dropped because it captures this fixture.
        LoadConstants("");
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuUserConfig::Instance().SetPVELive2DOption(wasRigs);
        BattleScreenFixture::TearDown();
    }
    // Serves the constants from memory in place of the asset file. The text is kept in a member
    // because the hook reads it whenever it is called, after this function has returned; other
    // asset names get nothing.
    void LoadConstants(const std::string& constants) {
        xml = "<PvEGlobalData><PvEConstantData>" + constants + "</PvEConstantData><PvEGlobalLvData/></PvEGlobalData>";
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvEGlobalConstantData.xml") return std::nullopt;
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        };
        ZuPvEGlobalConstantDB::Instance().Load();
    }

    ZuUIP_BattleUI_ResultUI* popup() const { return screen->p_resultUI(); }
    bool Open() const { return popup()->gameObject()->ActiveSelf(); }
    ZuUIP_BattleUI_ResultUI_Item* Row(std::size_t slot) const { return popup()->p_itemList().at(slot).Get(); }
    pf::SceneObject* Confirm() const { return popup()->p_confirmBtnObj(); }
    static std::string Text(ZuUIP_BattleUI_ResultUI_Item* row, const char* label) {
        return row->transform()->Find(label)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    static float RowY(ZuUIP_BattleUI_ResultUI_Item* row) { return row->transform()->LocalPosition().y; }

    // The result of Find is dereferenced, so the class must be one of kResultUnitRows, where every
    // row has 201 as its second key.
    static Unit MakeUnit(std::int32_t unitClass, float exp = 0.f) {
        return std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(unitClass, 201), exp);
    }
    // Fells the enemy by a hit of that unit.
    static void Fell(const Unit& enemy, const Unit& by) {
        // 1000 damage exceeds the highest HP in the table, 500, so one hit is enough. It goes
        // through DamagedHP and not SetHP because the kill experience needs to know who struck the
        // blow.
        enemy->DamagedHP(ZuPvEDamageData(ExpeditionSkillStep::NONE, by, enemy, 1000.f, 0, true, false,
                                         Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK));
    }
    // Sends what the battle screen sends when a battle is won. The bus delivers on a fixed step
    // and not at once, so callers have to run frames before looking at the popup.
    static void Send(const ResultUnits& units, const ResultUnits& enemies) {
        ZuPvEScene::RegistEvent(Id::BATTLE_BATTLE_UI_OPEN_RESULT_UI, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_RESULT_UI,
                                {pf::Box(units), pf::Box(enemies)});
    }
    // The popup's messages to the battle logic, in order.
    std::vector<std::int32_t> ToBattle() {
        // The controller's inbox also holds messages from others, such as the cards played by
        // PlayToTheResult. The popup sends under the BATTLE_STATE_END id, which is what the filter
        // goes by.
        std::vector<std::int32_t> out;
        for (const ZuEventMessage& m : received[Obj::BATTLE_CONTROLLER])
            if (m.senderId == static_cast<std::int32_t>(Obj::BATTLE_STATE_END)) out.push_back(m.eventId);
        return out;
    }

    // The seeded battle played to its result: the first unit's cards on the
    // crows, the second's on the osprey, the turn ended when neither is held.
    void PlayToTheResult() {
        user = Side(TeamID::BLUE, {1, 1}, false);
        enemy = Side(TeamID::RED, {kResultCrow, kResultCrow, kResultOsprey}, true);
        controller->SetBattleTeam(user, enemy, false);
        // Each pass plays one card or ends one turn; the cap of 60 stops a battle that never
        // reaches its result.
        for (int turn = 0; turn < 60 && !Open(); ++turn) {
            // A failed assert leaves this helper but not the test that called it, which is why the
            // test asserts Open() again afterwards.
            ASSERT_TRUE(StepUntil([this] { return UserChoosing() || Open(); }));
            if (Open()) return;
            std::shared_ptr<ZuPvESimpleCardInfo> card;
            Unit target;
            for (const auto& held : controller->p_battleData()->p_listCard()) {
                if (!held || !held->p_ch()) continue;
                // True for the first unit's cards. A foe fits when being a crow equals this flag,
                // so the first unit gets the crows and the second the osprey, and the kill
                // experience of each is known beforehand. Dead foes are passed over.
                const bool onCrows = held->p_ch()->p_characterID == ResultSlot::FIRST;
                for (const Unit& foe : enemy->GetCharacters())
                    if (foe->p_isAlive() && (static_cast<std::int32_t>(foe->p_Class) == kResultCrow) == onCrows) {
                        card = held;
                        target = foe;
                        break;
                    }
                if (card) break;
            }
            // Happens when the cards held belong to a unit whose targets are all dead, or none are
            // held. Waiting until the choice is over keeps the next pass from acting on the turn
            // just ended.
            if (!card) {
                TapWidget(screen, kScreenTurnEnd.c_str());
                ASSERT_TRUE(StepUntil([this] { return !UserChoosing(); }));
                continue;
            }
            // The message is delivered on a later step, so the player still seems to be choosing
            // right after it is sent. Waiting for the play counter to rise first makes sure this
            // card was really played.
            const int before = skills->played;
            ZuPvEScene::RegistEvent(Id::BATTLE_CONTROLLER_USE_CARD, Obj::BATTLE_CARD_UI, Obj::BATTLE_CONTROLLER,
                                    {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, target))});
            ASSERT_TRUE(StepUntil([&] { return skills->played > before && (UserChoosing() || Open()); }));
        }
    }

    std::string xml;
    bool wasRigs = false;
};

// ---- the won battle ----

TEST_F(BattleResultPopupTest, AWinGivesFiftyForTwoKillsCountsTwoLevelUpsThenConfirmEndsAndResetsTheBattle) {
    PlayToTheResult();
    ASSERT_TRUE(Open());
    const Unit first = user->GetCharacter(ResultSlot::FIRST);
    const Unit second = user->GetCharacter(ResultSlot::SECOND);

    // Win experience (10 + 10 + 70) / 3 = 30; the first unit felled both
    // crows, the second the osprey.
    EXPECT_EQ(Row(0)->p_character(), first);
    // The win share of 30 plus two crows at 10. The 90 is divided by 3 although two units receive
    // it, so the divisor is not the number of the player's units.
    EXPECT_FLOAT_EQ(Row(0)->p_addExp(), 50.f);
    EXPECT_EQ(Row(1)->p_character(), second);
    EXPECT_FLOAT_EQ(Row(1)->p_addExp(), 100.f);
    EXPECT_FALSE(Row(2)->gameObject()->ActiveSelf()) << "no third unit";
    EXPECT_FLOAT_EQ(first->p_Exp, 50.f) << "granted as the popup opens";
    // The unit is already at level 3, since 50 is past the 40 that level needs, while the label
    // still starts from the level it had before.
    EXPECT_EQ(first->p_Level, 3);
    EXPECT_FALSE(Confirm()->ActiveSelf());
    EXPECT_EQ(Text(Row(0), "Label_Level"), "Lv. 1");

    // The count runs 1 s; its two level-ups show on the way.
    std::vector<std::string> levels;
    // The condition also samples the label before every frame and notes each change, starting with
    // the text shown at opening. The limit of 100 frames is 2 s, twice the length of the count.
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::string now = Text(Row(0), "Label_Level");
            if (levels.empty() || levels.back() != now) levels.push_back(now);
            return Confirm()->ActiveSelf();
        },
        100));
    EXPECT_EQ(levels, (std::vector<std::string>{"Lv. 1", "Lv. 2", "Lv. 3"}));
    EXPECT_EQ(Row(0)->p_levelUpCount(), 2);
    EXPECT_EQ(Text(Row(0), "Label_EXP"), "50 EXP");
    EXPECT_EQ(Text(Row(1), "Label_EXP"), "100 EXP");
    EXPECT_FLOAT_EQ(first->p_Exp, 50.f) << "the count grants nothing more";

    // Drops the battle's own traffic, so the comparison below sees nothing but what the confirm
    // sends.
    ClearReceived();
    TapWidget(popup(), ZuUIP_BattleUI_ResultUI::BUTTON_CONFIRM);
    // A second tap before any frame has run: it must not end the battle twice.
    TapWidget(popup(), ZuUIP_BattleUI_ResultUI::BUTTON_CONFIRM);
    Frames(2);
    EXPECT_EQ(ToBattle(), (std::vector<std::int32_t>{static_cast<std::int32_t>(Id::BATTLE_CONTROLLER_FINISH_BATTLE),
                                                     static_cast<std::int32_t>(Id::BATTLE_CONTROLLER_INITIALIZE)}))
        << "once, ended before it is set up again";
    EXPECT_FALSE(Open());
    // Closing lets go of the unit and resets the row's texts, but must not touch the experience
    // already granted.
    EXPECT_EQ(Row(0)->p_character(), nullptr);
    EXPECT_EQ(Text(Row(0), "Label_EXP"), "0 EXP");
    EXPECT_FLOAT_EQ(first->p_Exp, 50.f);
}

// ---- what the popup grants ----

TEST_F(BattleResultPopupTest, KillExperienceGoesToItsKillerOfThePlayersSideAndAFallenUnitCostsTheRunOnce) {
    // These units belong to no team, so their slots are set by hand.
    const Unit first = MakeUnit(1), second = MakeUnit(1), third = MakeUnit(1);
    first->SetCharacterID(ResultSlot::FIRST);
    second->SetCharacterID(ResultSlot::SECOND);
    third->SetCharacterID(ResultSlot::THIRD);
    third->SetHP(0.5f); // below 1: fallen
    // A crow felled by the first unit, one by a unit of another side that
    // holds the second slot number there, an osprey nobody felled.
    const Unit stranger = MakeUnit(1);
    stranger->SetCharacterID(ResultSlot::SECOND);
    const Unit crowA = MakeUnit(kResultCrow), crowB = MakeUnit(kResultCrow), osprey = MakeUnit(kResultOsprey);
    Fell(crowA, first);
    Fell(crowB, stranger);
    // Errors logged while the scene was built must not be mixed up with the one the osprey causes.
    errors.clear();
    // The units out of slot order: the rows go by slot number.
    Send({second, third, first}, {crowA, crowB, osprey});
    Frames(2);
    ASSERT_TRUE(Open());

    EXPECT_EQ(Row(0)->p_character(), first);
    EXPECT_FLOAT_EQ(Row(0)->p_addExp(), 40.f) << "win 30 and its crow";
    EXPECT_EQ(Row(1)->p_character(), second);
    // Matching killers by slot number alone would give this unit the stranger's crow as well, for
    // 40.
    EXPECT_FLOAT_EQ(Row(1)->p_addExp(), 30.f) << "the stranger's kill is nobody's";
    EXPECT_FALSE(Row(2)->gameObject()->ActiveSelf()) << "the fallen unit has no row";
    EXPECT_FLOAT_EQ(third->p_Exp, 0.f);
    // 100 + (-7) = 93. The fallen unit itself gets neither the win share nor a loss of its own.
    EXPECT_FLOAT_EQ(ZuPvEScene::p_sGameManager()->globalExp, 93.f) << "DEAD_CHARACTER_EXP once";
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "enemy kill data is null."), 1) << "the osprey";
}

// The level-ups are those shown while the count runs, from the level at startExp to the one at
// startExp + gain: 10 + 30 = 40 passes 20 and reaches 40, so two.
struct ResultGainCase {
    const char* name;
    float startExp;
    float gain;
    int levelUps;
    const char* lastLevel;
};

TEST_F(BattleResultPopupTest, TheCountLevelsUpAtEachLevelsEndAndNeverBeyondTheLevelReached) {
    const ResultGainCase cases[] = {
        {"OneShortOfLevelTwo", 0.f, 19.f, 0, "Lv. 1"},
        {"AtLevelTwo", 0.f, 20.f, 1, "Lv. 2"},
        {"IntoLevelThree", 10.f, 30.f, 2, "Lv. 3"},
        {"PastTheLastLevel", 0.f, 5000.f, 2, "Lv. 3"},
        {"AFullBarOnTheLastLevel", 40.f, 60.f, 0, "Lv. 3"},
        {"Nothing", 25.f, 0.f, 0, "Lv. 2"},
    };
    // No result message is sent here; the popup and one row are switched on by hand so that the
    // row can be driven alone.
    popup()->SetActive(true);
    ZuUIP_BattleUI_ResultUI_Item* row = Row(0);
    row->gameObject()->SetActive(true);
    for (const ResultGainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new unit for every case, as the gain stays with the unit.
        const Unit unit = MakeUnit(1, c.startExp);
        row->SetData(unit, c.gain);
        // Holds for a gain of 0 too: the count then runs its full second without changing
        // anything.
        EXPECT_TRUE(row->IsProgressEffect());
        int frames = 0;
        // The cap turns a count that never ends into a failed check below instead of a hanging
        // test.
        while (row->IsProgressEffect() && frames < 200) {
            Frame();
            ++frames;
        }
        // 1 / 0.02 = 50 frames, with one frame either way for rounding in the summed time.
        EXPECT_GE(frames, 49) << "1 s of 0.02 s frames";
        EXPECT_LE(frames, 51);
        EXPECT_EQ(row->p_levelUpCount(), c.levelUps);
        EXPECT_EQ(Text(row, "Label_Level"), c.lastLevel);
        // Compared with the unit's own level as well, so SetData must have given the gain to the
        // unit and not just shown it.
        EXPECT_EQ(Text(row, "Label_Level"), "Lv. " + std::to_string(unit->p_Level));
    }
    // Digit grouping in the count.
    row->SetData(MakeUnit(1), 5000.f);
    // 60 frames are 1.2 s, enough for the count of 1 s to finish.
    Frames(60);
    EXPECT_EQ(Text(row, "Label_EXP"), "5,000 EXP");
    // Its two flashes played together; every flash went back to its pool
    // 0.3 s after it began.
    auto* pool = Duskwarden::PvE::ZuPvEEffectManager::Instance();
    ASSERT_NE(pool, nullptr);
    // Two flashes at the same time need two pooled objects, so at least two must be idle once both
    // are back. None may stay behind under the slider.
    EXPECT_GE(pool->p_idle(Duskwarden::PvE::ZuE_EFFECT_TYPE::BattleUI_ResultUI_LevelUp), 2u);
    EXPECT_EQ(row->transform()->Find("Slider_EXP")->ChildCount(), 0);
}

// ---- timing ----

TEST_F(BattleResultPopupTest, ThreeRowsSlideInAfterTenthsAndConfirmShowsWhenTheCountEnds) {
    ResultUnits units;
    for (ResultSlot slot : {ResultSlot::FIRST, ResultSlot::SECOND, ResultSlot::THIRD}) {
        units.push_back(MakeUnit(1));
        units.back()->SetCharacterID(slot);
    }
    const Unit crow = MakeUnit(kResultCrow);
    Fell(crow, units[0]);
    Send(units, {crow});
    // The popup is seen open before the loop below starts, so the times measured there run from
    // its opening.
    ASSERT_TRUE(StepUntil([this] { return Open(); }, 5));

    // Per row, the time it left -30 and the time it reached 0.
    float started[3] = {-1.f, -1.f, -1.f}, ended[3] = {-1.f, -1.f, -1.f};
    float confirmAt = -1.f;
    // 80 frames are 1.6 s, longer than the last slide and the count. A time still at -1 means the
    // event never came, which fails the checks below.
    for (int frame = 1; frame <= 80; ++frame) {
        Frame();
        const float now = static_cast<float>(frame) * kStep;
        for (std::size_t k = 0; k < 3; ++k) {
            if (started[k] < 0 && RowY(Row(k)) > ZuUIP_BattleUI_ResultUI_Item::SHOW_FROM_Y) started[k] = now;
            if (ended[k] < 0 && RowY(Row(k)) == 0.f) ended[k] = now;
        }
        if (confirmAt < 0 && Confirm()->ActiveSelf()) confirmAt = now;
    }
    const float step = ZuUIP_BattleUI_ResultUI::SHOW_DELAY_STEP;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const float delay = step * static_cast<float>(k + 1);
        // Rows wait one, two and three steps. The first frame that shows a row moved comes just
        // after its wait, hence the extra frame.
        EXPECT_NEAR(started[k], delay + kStep, kStep * 1.5f);
        // The slide takes as long as the wait before it: the third row waits three steps and
        // arrives after six.
        EXPECT_NEAR(ended[k], 2 * delay, kStep * 2.5f);
    }
    EXPECT_NEAR(confirmAt, 1.f, kStep * 1.5f) << "the count of 1 s is the last animation";
}

// ---- messages ----

TEST_F(BattleResultPopupTest, AResultWithoutItsListsOpensNothingAndAnotherEventIsWarnedOf) {
    // The first message has a number where the units belong and no second entry; the next has
    // proper units but a text for the enemies. Either one must be dropped without opening the
    // popup.
    ZuPvEScene::RegistEvent(Id::BATTLE_BATTLE_UI_OPEN_RESULT_UI, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_RESULT_UI,
                            {pf::Box(std::int32_t{1})});
    ZuPvEScene::RegistEvent(Id::BATTLE_BATTLE_UI_OPEN_RESULT_UI, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_RESULT_UI,
                            {pf::Box(ResultUnits{}), pf::Box(std::string("enemies"))});
    Frames(2);
    EXPECT_FALSE(Open());
    warnings.clear();
    // A known event that this popup does not handle.
    ZuPvEScene::RegistEvent(Id::BATTLE_UI_DAMAGE, Obj::BATTLE_BATTLE_UI, Obj::BATTLE_RESULT_UI);
    Frames(2);
    ASSERT_EQ(warnings.size(), 1u);
    // Finding the text at position 0 is a test for how the warning starts; the details of the
    // message follow it.
    EXPECT_EQ(warnings[0].rfind("Not defined event.\n[EventMessage]\n", 0), 0u) << warnings[0];
    // A confirm with no result open ends nothing.
    ClearReceived();
    // Called directly, since the button belongs to a popup that is not shown.
    popup()->OnClick_Btn_Confirm();
    Frames(2);
    EXPECT_TRUE(ToBattle().empty());
}

TEST_F(BattleResultPopupTest, WithAnimatedPortraitsTheRowsAskForVictoryAndConfirmForIdleFirst) {
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    // The test proves nothing about portraits unless the option really took hold.
    ASSERT_TRUE(ZuUserConfig::Instance().p_isPVELive2D());
    std::vector<ZuEventMessage> toCamera;
    // A second inbox for the camera beside the fixture's own, writing to a list this test can
    // clear by itself.
    ScreenInbox camera(Obj::SKIN_CAMERA_UI, toCamera);
    ZuPvEScene::AddReceiver(&camera);
    const Unit first = MakeUnit(1);
    // An empty enemy list is still a list, so the popup opens, unlike with the wrong types above.
    Send({first}, {});
    ASSERT_TRUE(StepUntil([this] { return Open() && Confirm()->ActiveSelf(); }, 100));
    ASSERT_EQ(toCamera.size(), 1u);
    EXPECT_EQ(toCamera[0].eventId, static_cast<std::int32_t>(Id::SKIN_CAMERA_UI_MOTION_SKIN));
    // The request goes out under the team panel's id, not the popup's.
    EXPECT_EQ(toCamera[0].senderId, static_cast<std::int32_t>(Obj::BATTLE_TEAM_INFO_UI));
    ASSERT_EQ(toCamera[0].param.size(), 3u);
    EXPECT_EQ(toCamera[0].param[0].Unbox<std::int32_t>(), 0);
    EXPECT_EQ(toCamera[0].param[1].Unbox<std::string>(), "victory");
    EXPECT_FALSE(toCamera[0].param[2].Unbox<bool>());

    toCamera.clear();
    TapWidget(popup(), ZuUIP_BattleUI_ResultUI::BUTTON_CONFIRM);
    Frames(2);
    // The bus was given a pointer to this local inbox, so it is taken off before the inbox goes
    // out of scope.
    ZuPvEScene::RemoveReceiver(&camera);
    ASSERT_EQ(toCamera.size(), 1u);
    EXPECT_EQ(toCamera[0].eventId, static_cast<std::int32_t>(Id::SKIN_CAMERA_UI_MOTION_ALL_SKIN));
    EXPECT_EQ(toCamera[0].param.at(0).Unbox<std::string>(), "Idle");
    // The portrait request comes on top of the finish and initialize messages and replaces
    // neither.
    EXPECT_EQ(ToBattle().size(), 2u);
}

} // namespace

} // namespace dwtest::bscreen
