// The solo receiver's fight, skill and area handlers reached by name with
// their params as the battle server sends them, the session's player, skill
// contexts and hub listened to, the fight player and the effect layer
// real: what each notice changes, what it leaves alone, and that a notice
// naming an unknown skill, status effect or area changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/notifications/NotificationDelivery.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/presentation/skills/SkillEffectManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/text/SupportLanguage.h"
#include "data/model/BattleNotifications.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/WorldRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/lib/Json.h"
#include "tests/battle/BannerPanel.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/battle/FightOnScreen.h"
#include "tests/battle/IngameClientFixture.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::HealthStatus;

using Duskwarden::Model::DeadReasonResult;
using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::FieldStatusNoti;

// Texts of the keys the handlers format; a key missing here shows itself.
const std::vector<std::pair<std::string, std::string>> Texts = {
    {"Concept/Map_Name/HARBOR", "Harbor"},
    {"Item/Name/401101", "Wire Trap"},
    {"{0}에서 {1}가 폭발했다! [FF4500]{2}[-]의 피해를 입었다.", "{1} went off in {0}: {2} damage"},
    {"actionlog/notice/fuss", "Noise from {0}"},
    {"공격력", "ATK"},
    {"방어력", "DEF"},
    {"체력", "HP"},
    {"스테미너", "SP"},
    {"두엔테발동", "Duente"},
    {"나타폰1등급획득", "Grade {0}"},
    {"나타폰2등급획득", "Grade {0}"},
    {"나타폰3등급획득", "Grade {0}"},
    {"나타폰4등급획득", "Grade {0}"},
    {"veteran/A_PLUS", "{0} mastery {1}"},
};

// Skills the handlers single out, and a plain one of each kind.
constexpr const char* Skills = R"({"skillData":[
    {"rid":2013,"sid":2013,"stp":2,"shd":1},
    {"rid":2014,"sid":2014,"stp":1,"shd":1},
    {"rid":5068,"sid":5068,"stp":2,"shd":1,"slnt":1},
    {"rid":5070,"sid":5070,"stp":2,"shd":1,"slnt":1},
    {"rid":3001,"sid":3001,"stp":4,"shd":1},
    {"rid":1510,"sid":1510,"stp":1,"shd":1,"sant":1},
    {"rid":11003,"sid":11003,"stp":2,"shd":2},
    {"rid":13503,"sid":13503,"stp":4,"shd":1}]})";

// Notices go in through Push and their outcome is read back from what the fixture recorded:
// `calls` for changes told by the hub, `actionLog` for player-facing lines, and the banner panel
// and effect layer for what is on screen.
class SoloCombatNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // The Ingame scene is registered with an empty builder, so loading it makes it the current
        // scene without adding objects. The frame after it lets the load go through before
        // anything is built.
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(0.016f);
        // Some handlers ask whether play is still on. After PLAYEND the noise notice, for one,
        // leaves no line.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);

        std::vector<LocalizationDataRawData> records;
        // Each text is repeated for 16 language columns, so the result does not depend on which
        // column a lookup reads.
        for (const auto& [key, text] : Texts) records.push_back({key, std::vector<std::string>(16, text)});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        // Must come before Record, which looks up skill 1510 in this table to give the player a
        // context for it.
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(Skills)));
        // The harbour (1) and the underground area (23); 77 is no area.
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(
            pf::FromJson<FieldTypeDB::Model>(R"({"fields":[{"cod":1,"mtp":1},{"cod":23,"mtp":1}]})"), nullptr));

        auto& ingame = dwtest::BattleSession();
        ingame = {};
        ingame.sessionExists = [] { return true; };
        ingame.myNickname = [] { return std::string("Wren"); };
        // Reads `area` each time it is asked, so a test can move the player between two notices by
        // changing that field.
        ingame.currentFieldType = [this] { return area; };
        Record();
        // The main HUD, whose cut-in plays the skills' names.
        pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*hudRoot);
        cutIn = hudRoot->transform()->Find("SkillEffect/SkillEffect")->gameObject()->GetComponent<SkillEffectManager>();
        // Built after the session and the HUD, so the first notice already finds the player, the
        // hub and the cut-in.
        receiver = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket_Notification>();
        banners = dwtest::BuildBannerPanel(true);
        effects = fxtest::BuildEffectLayer();
    }
    // Everything set up here is global: the session and its hub with subscribers that hold this
    // fixture, the session double with its lambdas, the hooks, the game tables and the texts. All
    // of it has to go before the fixture does. Destroy is called only while a session exists.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::BattleSession() = {};
        dw::IngameActionHooks::Get() = {};
        dw::IngameRequestFailedHooks::Get() = {};
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }

    // Every slot the handlers reach, and every change of the player and of
    // the hub they make, writes what it was given to `calls`.
    void Record() {
        // Copied into each subscriber below. The strings it stores are compared as a whole, so
        // changing the wording of one entry means changing the expectations with it.
        auto note = [this](std::string what) { calls.push_back(std::move(what)); };
        // The session, whose player has a context of skill 1510, and what its
        // hub tells of the player, the skill contexts and the enemy book.
        Ingame* session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        player = session->player.get();
        // The full 100 is the base for the health sums: the trap's 12.2 must leave 87.8.
        player->ability->health = player->ability->maxHealth = 100;
        // The player's one character skill the skill notices find.
        player->characterSkillContextList.push_back(
            CharacterSkillContextFactory::Create(*GameDB::skill()->Find(1510), *player));
        IngameEventManager& hub = *session->eventManager;
        // Only lines of type LOG are kept. Other kinds of log line and the third argument pass
        // unrecorded.
        hub.OnActionLog.Subscribe(this, [this](AllLogType type, const std::string& text, const std::string&) {
            if (type == AllLogType::LOG) actionLog.push_back(text);
        });
        hub.OnUpdateHealthStatus.Subscribe(
            this, [note](HealthStatus status) { note("healthStatus " + std::to_string(int(status))); });
        hub.OnUpdateCharacterLevelAndExp.Subscribe(
            this, [note](int level, float, bool) { note("level " + std::to_string(level)); });
        // Set operations report no change; add operations the amount added.
        hub.OnUpdateCharacterHealth.Subscribe(this, [note](float change, float health, float max) {
            // A change of 0 is taken for a set, so "health 640/700" means the values were replaced
            // and "addHealth -12.2" that damage was taken off.
            note(change == 0 ? pf::Format("health {0}/{1}", health, max) : pf::Format("addHealth {0}", change));
        });
        hub.OnAddWound.Subscribe(
            this, [note](Duskwarden::Model::WoundType wound) { note("wound " + std::to_string(int(wound))); });
        // Activation and update leave the same entry. A single "itemSkill" in an expected list
        // therefore says that just one of the two was raised, not which one.
        hub.OnItemSkillActivated.Subscribe(
            this, [note](ItemSkillContext& c) { note("itemSkill " + std::to_string(c.skillId)); });
        hub.OnItemSkillUpdated.Subscribe(
            this, [note](ItemSkillContext& c) { note("itemSkill " + std::to_string(c.skillId)); });
        hub.OnItemSkillDeactivated.Subscribe(
            this, [note](ItemSkillContext& c) { note("itemSkillGone " + std::to_string(c.skillId)); });
        hub.OnStatusEffectActivated.Subscribe(
            this, [note](StatusEffectContext& c) { note("effect " + std::to_string(c.skillId)); });
        hub.OnDamaged.Subscribe(this, [note](int id) { note("damaged " + std::to_string(id)); });
        hub.OnUpdateBattle.Subscribe(this, [note] { note("updateBattle"); });
        hub.OnSpecialtyLogEffect.Subscribe(this, [note](int id, float, Duskwarden::Model::SkillLogNotiType) {
            note("logEffect " + std::to_string(id));
        });
        hub.OnFieldStatusActivated.Subscribe(
            this, [note](const FieldStatusNoti& n) { note("fieldStatus " + std::to_string(n.fieldType)); });
        hub.OnStatusEffectDeactivated.Subscribe(this, [note](int id) { note("effectGone " + std::to_string(id)); });
        hub.OnAnimationUpdate.Subscribe(
            this, [note](const std::string& clip) { note("animation " + clip); });
        hub.OnEquipmentsUpdated.Subscribe(this, [note](const Duskwarden::Model::Equipments&) { note("equipments"); });
        hub.OnUpdateBattleAbility.Subscribe(
            this, [note](float o, float d) { note("battleAbility " + pf::Format("{0}/{1}", o, d)); });
        // A context that takes a status sets its stack from it.
        hub.OnUpdateSkillStack.Subscribe(
            this, [note](const SkillData& skill, int, int) { note("activate " + std::to_string(skill.skillId)); });
        // Writes an entry for every enemy in the book at each update, not only for the one that
        // changed.
        hub.OnEnemyUpdated.Subscribe(this, [note, session] {
            for (const auto& [name, record] : session->game->allEnemyInfos.enemyInfos()) note("enemy " + name);
        });
    }

    // The pump's delivery of one notice: its param decoded by the receiver,
    // then the handler by name.
    void Push(const std::string& method, const std::string& param) {
        // `param` is pasted into the message as it is, so it must be valid JSON. The receiver
        // decodes it for the method, and the handler is then found by the name derived from the
        // same method, the route a real notice takes.
        WebSocketMessage message;
        message.method = method;
        message.json = R"({"mtd":")" + method + R"(","tme":0,"prm":)" + param + "}";
        DeliverNotification(*receiver->gameObject(), NotificationHandlerName(method),
                            receiver->DeserializeParam(message));
    }
    // Matches a whole entry: "damaged 507" would not find "damaged 5070".
    bool Called(const std::string& what) const { return std::find(calls.begin(), calls.end(), what) != calls.end(); }
    // The fight player strikes back on screen.
    static bool Countered() {
        // Live can be null when no fight was ever put on screen; that counts as not striking back.
        const BattleManager* fight = BattleManager::Live();
        return fight && fight->IsBattle() && fight->battleMode == BattleMode::CounterAttack;
    }
    // The effect layer shows the flash of a hit taken.
    bool Flashed() const {
        // Both conditions are needed: the object may be on for another sprite, and the sprite's
        // name can remain after the flash is switched off.
        return effects->HitObj->ActiveSelf() && effects->HitSprite->SpriteName() == EffectManager::AttackedSprite;
    }
    // How often the banner panel took the banner ("banner TYPE").
    int Banners(const std::string& banner) const {
        // Counts over everything the panel has taken since the test began. Nothing resets it, so a
        // second check in one test sees the earlier banners too.
        const std::vector<std::string> taken = dwtest::BannersTaken(banners);
        return static_cast<int>(std::count(taken.begin(), taken.end(), banner));
    }
    // A log line holding the text, among those from the index on.
    bool Logged(const std::string& text, std::size_t from = 0) const {
        // A test that sends several notices passes the number of lines so far as `from`, so that
        // an older line cannot satisfy a later check. An index at or past the end finds nothing.
        const auto& texts = lines.Texts();
        for (std::size_t i = from; i < texts.size(); ++i)
            if (texts[i].find(text) != std::string::npos) return true;
        return false;
    }

    pf::Engine engine;
    dwtest::Lines lines;
    Ingame_Socket_Notification* receiver = nullptr;
    SkillEffectManager* cutIn = nullptr;
    EventEffect* banners = nullptr;
    EffectManager* effects = nullptr;
    PlayerContext* player = nullptr;
    std::vector<std::string> calls, actionLog;
    int area = 1;
};

// One exchange of Moss's attack on Wren.
std::string EnemyBlow(const std::string& attackerExtra, const std::string& resultType, const std::string& wrenExtra) {
    // The extras are pasted inside the JSON objects, so a filled one must start with a comma, as
    // in `,"fae":[7,2]`. `resultType` is the bare number: in the tests below 2 goes with a hit
    // survived and 1 with a death.
    return R"({"aif":{"nn":"Moss","wpt":4)" + attackerExtra + R"(},"dif":{"nn":"Wren")" + wrenExtra +
           R"(},"fat":1,"frt":)" + resultType + R"(,"tdm":60,"hs":true})";
}

// `fights` is one exchange or several joined by commas, without the brackets; `extra` needs a
// leading comma. The fixed numbers come back in the expectations: 31/11 as battle ability, 640/700
// as health and 2 as level.
std::string Attack(const std::string& fights, const std::string& extra = "") {
    return R"({"enemyNickname":"Moss","enemyInformation":{"unn":"Moss"},"characterOffence":31,"characterDefence":11,)"
           R"("characterAbility":{"tmh":700,"hea":640,"lvl":2},"equipments":{"itc":1},"fightInfoList":[)" +
           fights + "]" + extra + "}";
}

TEST_F(SoloCombatNoticeTest, AFightThatHurtsThePlayerUpdatesTheEnemyWoundsAndHealthAndShowsTheHit) {
    // The `fae` list has two entries with separate results, a wound and the weapon's banner. The
    // counter-attack test sends 2 alone and gets the banner, so 7 is the one behind the wound.
    Push("fight", Attack(EnemyBlow("", "2", R"(,"fae":[7,2])")));
    EXPECT_TRUE(Called("enemy Moss"));
    EXPECT_TRUE(Called("wound 2")) << "the arm";
    EXPECT_EQ(Banners("banner 12"), 1) << "the weapon almost broke";
    EXPECT_TRUE(Called("level 2"));
    EXPECT_TRUE(Called("battleAbility 31/11"));
    EXPECT_TRUE(Called("health 640/700"));
    EXPECT_TRUE(Called("equipments"));
    EXPECT_TRUE(Called("animation damage"));
    // The session was left Idle by Record, so there is no fight for the notice to refresh.
    EXPECT_FALSE(Called("updateBattle")) << "no fight on screen";
    EXPECT_FALSE(Countered()) << "the player did not strike back";
    ASSERT_EQ(actionLog.size(), 1u);
    // `rfind` with position 0 looks only at the start of the string, so this reads as "begins
    // with".
    EXPECT_EQ(actionLog[0].rfind("[C9C9C9]", 0), 0u) << actionLog[0];
}

// The player struck back and the weapon almost broke: the fight player shows
// the banner as it applies the result, so the notice queues none of its own.
TEST_F(SoloCombatNoticeTest, ACounterAttacksWeaponBannerComesOnceFromTheFightPlayer) {
    // Two exchanges: in the first Wren attacks Moss, which makes this a counter-attack, and in the
    // second Moss hits Wren. The weapon's mark is on Wren as attacker here, not on Wren as
    // defender.
    const std::string fights = R"({"aif":{"nn":"Wren","wpt":4,"fae":[2]},"dif":{"nn":"Moss"},"fat":1,"frt":2,"tdm":30,"hs":true},)" +
                               EnemyBlow("", "2", "");
    Push("fight", Attack(fights));
    EXPECT_TRUE(Countered());
    EXPECT_EQ(Banners("banner 12"), 0) << "the fight player's to show";
    // Ending the fight early still applies its result. The count going from 0 to 1 shows that the
    // banner was neither lost nor shown twice.
    BattleManager::Live()->ForceEndBattle();
    EXPECT_EQ(Banners("banner 12"), 1) << ::testing::PrintToString(dwtest::BannersTaken(banners));
}

TEST_F(SoloCombatNoticeTest, AFightThatKillsThePlayerEndsThePlayAndSkipsTheRest) {
    dwtest::BuildDefeatScreen();
    // Without a fight running there would be nothing for the death to end, so the state and the
    // fight player are both put in place before the notice. The defeat screen has to exist by then
    // too.
    Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Battle; // a fight on screen
    BattleManager* fight = dwtest::FightOnScreen();
    // The death reason travels with the defender as type 3 and the killer's name, which the defeat
    // screen must show as "defeat 3 Moss". The message still carries equipments and ability, so
    // the missing "equipments" entry below shows that the handler stopped before them.
    Push("fight", Attack(EnemyBlow("", "1", R"(,"drr":{"drt":3,"knn":"Moss"})")));
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_FALSE(fight->IsBattle()) << "the fight on screen ends";
    EXPECT_TRUE(Flashed());
    EXPECT_EQ(dwtest::DefeatShown(), "defeat 3 Moss");
    EXPECT_FALSE(Called("equipments"));
    EXPECT_FALSE(Called("updateBattle"));
    EXPECT_FALSE(Called("animation damage"));
}

// Skill 2013 on the attacker is what keeps Moss out of the enemy book. Skills 5068 and 5070 have
// the same fields in the table above apart from their ids, so only the id can make the difference
// in the damage report.
TEST_F(SoloCombatNoticeTest, AnUnmannedRobotIsNoKnownEnemyAndCastSkill5068RaisesNoDamage) {
    const std::string cast = R"({"aif":{"nn":"Moss","hsl":[5068]},"dif":{"nn":"Wren"},"fat":3,"frt":2})";
    Push("fight", Attack(EnemyBlow(R"(,"hsl":[2013])", "2", "") + "," + cast));
    EXPECT_FALSE(Called("enemy Moss"));
    EXPECT_FALSE(Called("damaged 5068"));

    // `calls` is not cleared between the two notices; the entries differ by id, so they cannot be
    // mixed up.
    const std::string otherCast = R"({"aif":{"nn":"Moss","hsl":[5070]},"dif":{"nn":"Wren"},"fat":3,"frt":2})";
    Push("fight", Attack(otherCast));
    EXPECT_TRUE(Called("damaged 5070"));
}

TEST_F(SoloCombatNoticeTest, ATrapShowsItsDamageRoundedUpAndTakesTheExactDamage) {
    // The same 12.2 is used in two ways: rounded up to 13 in the line, but taken off unrounded, so
    // 100 becomes 87.8 and not 87.
    Push("trapBomb", R"({"fieldType":1,"damage":12.2,"trap":401101,"healthStatus":2})");
    EXPECT_EQ(actionLog, std::vector<std::string>{"Wire Trap went off in Harbor: 13 damage"});
    EXPECT_TRUE(Called("addHealth -12.2"));
    // 87.8 has no exact float form, so the comparison allows the last few bits to differ.
    EXPECT_FLOAT_EQ(player->GetHealth(), 87.8f);
    EXPECT_TRUE(Called("healthStatus 2"));
    EXPECT_TRUE(Flashed());
}

TEST_F(SoloCombatNoticeTest, ANoiseIsLoggedFromAnAreaButNotFromNoneOrAfterThePlayEnded) {
    Push("noisySound", R"({"fieldType":0})");
    EXPECT_TRUE(actionLog.empty());
    Push("noisySound", R"({"fieldType":1})");
    EXPECT_EQ(actionLog, std::vector<std::string>{"Noise from Harbor"});
    EXPECT_EQ(Banners("banner 8"), 1);
    // The same notice that was logged a moment ago must now add nothing, so the count stays at 1.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    Push("noisySound", R"({"fieldType":1})");
    EXPECT_EQ(actionLog.size(), 1u);
}

TEST_F(SoloCombatNoticeTest, AStatBuffLineListsOnlyTheStatsAboveZero) {
    // The last case has every kind of value: 5 and 30 are listed, -1 and 0 are left out together
    // with their separators. The stats keep a fixed order, attack before health, whatever is
    // missing between them.
    const struct {
        const char* param;
        const char* line;
    } cases[] = {
        {R"({"maxStamina":20})", "Duente\n(SP +20)"},
        {R"({"totalAttackPoint":5})", "Duente\n(ATK +5)"},
        {R"({"totalAttackPoint":5,"totalDefencePoint":-1,"maxHealth":30,"maxStamina":0})", "Duente\n(ATK +5, HP +30)"},
    };
    for (const auto& c : cases) {
        // Each push adds a line, so the log is emptied to compare one case at a time.
        actionLog.clear();
        Push("statUpdated", c.param);
        EXPECT_EQ(actionLog, std::vector<std::string>{c.line}) << c.param;
    }
}

TEST_F(SoloCombatNoticeTest, FilmingExperienceIsCutToAWholeNumber) {
    // The fraction is dropped, not rounded: 37.9 shows as 37, where the trap's damage would have
    // gone up.
    Push("timeTrailExp", R"({"exp":37.9})");
    EXPECT_EQ(actionLog, std::vector<std::string>{"Grade 37"});
}

TEST_F(SoloCombatNoticeTest, AMasteryGradeLineNamesTheWeaponAndTheGrade) {
    // Grade 11 selects the text under "veteran/A_PLUS". The weapon's name has no entry in Texts,
    // so only the part after it is checked, along with the colour at the start.
    Push("veteranUpdated", R"({"weaponType":5,"veteranGrade":11})");
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_EQ(actionLog[0].rfind("[C9C9C9]", 0), 0u);
    EXPECT_NE(actionLog[0].find(" mastery A+"), std::string::npos) << actionLog[0];
}

TEST_F(SoloCombatNoticeTest, AreaStatusesReachTheSessionOnlyOutsideTheUndergroundAndNowhere) {
    const std::string status = R"({"fieldType":1,"fieldStatusSet":{"ftp":2,"ski":3001,"tml":10}})";
    // The notice itself names area 1 every time; what varies is where the player is. Underground
    // (23) and nowhere (0) drop it, and the same text goes through once the player stands in area
    // 1.
    for (int where : {23, 0}) {
        area = where;
        Push("fieldControlActivated", status);
    }
    EXPECT_FALSE(Called("fieldStatus 1"));
    area = 1;
    Push("fieldControlActivated", status);
    EXPECT_TRUE(Called("fieldStatus 1"));
}

TEST_F(SoloCombatNoticeTest, SkillsAndStatusEffectsReachTheirContexts) {
    CharacterSkillContext& skill = *player->FindSkillContext(1510);
    // Switched on by hand first, so that finding it off at the end proves the deactivation notice
    // did it.
    skill.isActivate = true;
    Push("specialtyActivated", R"({"skillStatus":{"ski":11003,"isa":true}})");
    Push("specialtyActivated", R"({"skillStatus":{"ski":1510,"isa":true,"stc":1}})");
    Push("specialtyDeactivated", R"({"skillId":11003})");
    Push("specialtyDeactivated", R"({"skillId":1510})");
    Push("statusEffectActivated", R"({"statusEffect":{"ski":3001,"stk":1}})");
    Push("statusEffectDeactivated", R"({"skillId":3001})");
    // Comparing the whole list also checks order and absence: ending skill 1510 adds no entry, as
    // it shows only in the context's flag.
    EXPECT_EQ(calls, (std::vector<std::string>{"itemSkill 11003", "activate 1510", "itemSkillGone 11003", "effect 3001",
                                               "effectGone 3001"}));
    // Texts has no name for this skill, so its key stands in the label, and finding the key is
    // proof enough that the cut-in was played.
    EXPECT_NE(cutIn->skillLabel()->Text().find("Skill_Name/1510"), std::string::npos) << "the HUD's cut-in plays it";
    EXPECT_FALSE(skill.isActivate) << "the notice ended the skill";
    EXPECT_EQ(player->FindItemSkillContext(11003), nullptr);
    // The end of a status effect is announced but its context can still be found, unlike the item
    // skill's context above, which is gone.
    EXPECT_NE(player->FindStatusEffect(3001), nullptr);
}

TEST_F(SoloCombatNoticeTest, TheStatusEffectWithoutAnIconNeverChangesThePlayersEffects) {
    // 5999 is not in the skill table either, yet it is not handled like an unknown effect: it has
    // log lines of its own, and neither starting, updating nor ending it may touch the player's
    // list.
    for (const char* method : {"statusEffectActivated", "statusEffectUpdated"})
        Push(method, R"({"statusEffect":{"ski":5999,"stk":1}})");
    Push("statusEffectDeactivated", R"({"skillId":5999})");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(player->effectContextList.empty());
    EXPECT_TRUE(Logged("[StatusEffectActivated] can't show icon"));
    EXPECT_TRUE(Logged("[StatusEffectDeactivated] can't show icon"));
}

// The two fieldControlActivated cases split the checks: one has an unknown area with a known
// skill, the other a known area with an unknown skill. Either one alone must be enough to drop the
// notice.
TEST_F(SoloCombatNoticeTest, NoticesNamingAnUnknownSkillEffectOrAreaAreLoggedAndDropped) {
    const struct {
        const char* method;
        const char* param;
        const char* line;
    } cases[] = {
        {"specialtyActivated", R"({"skillStatus":{"ski":4242}})", "SpecialtyActivated] unknown skill 4242"},
        {"specialtyUpdated", R"({"skillStatus":{"ski":4242}})", "SpecialtyUpdated] skillStatus.skillData is null"},
        {"specialtyDeactivated", R"({"skillId":4242})", "SpecialtyDeactivated : 4242 unknown skill"},
        {"specialtyLogActivated", R"({"skillId":4242,"enableEffect":true})", "unknown skill 4242"},
        {"statusEffectActivated", R"({"statusEffect":{"ski":4242}})", "unknown status effect 4242"},
        {"statusEffectUpdated", R"({"statusEffect":{"ski":4242}})", "unknown status effect 4242"},
        {"statusEffectDeactivated", R"({"skillId":4242})", "unknown status effect 4242"},
        {"noisySound", R"({"fieldType":77})", "[Notification.NoisySound] unknown area 77"},
        {"gunSound", R"({"fieldType":77})", "[Notification.GunSound] unknown area 77"},
        {"fieldControlActivated", R"({"fieldType":77,"fieldStatusSet":{"ski":3001}})", "unknown area 77"},
        {"fieldControlActivated", R"({"fieldType":1,"fieldStatusSet":{"ski":4242}})", "unknown skill 4242"},
    };
    for (const auto& c : cases) {
        // Several cases expect the same text, such as "unknown status effect 4242", so each one
        // searches only the lines written after this point.
        const std::size_t from = lines.Texts().size();
        Push(c.method, c.param);
        // The message is built only when the check fails, and then `calls` has at least one entry,
        // so front() is never asked of an empty list.
        EXPECT_TRUE(calls.empty()) << c.method << " " << c.param << ": " << calls.front();
        EXPECT_TRUE(actionLog.empty()) << c.method << " " << c.param;
        EXPECT_TRUE(dwtest::BannersTaken(banners).empty()) << c.method << " " << c.param;
        EXPECT_TRUE(Logged(c.line, from)) << c.method << " " << c.param;
        // Emptied so that one failing case does not drag the next ones along. Banners are not
        // reset, so a banner wrongly taken would also fail the cases after it.
        calls.clear();
        actionLog.clear();
    }
}

} // namespace

TEST_F(SoloCombatNoticeTest, ALeavingPlayersNicknameShowsAsWrittenNotAsMarkup) {
    // The line's key is missing from Texts, so it is added here with itself as the text. TearDown
    // resets the table, and no other test sees it.
    LocalizationDB::localData.Set("{0}님이 방에서 나갔습니다.", "{0}님이 방에서 나갔습니다.");
    Push("userLeft", R"({"character":{"unn":"[C9C9C9]Ash"}})");
    // Only the opening bracket is escaped, from "[" to "[[]". That is enough to stop "[C9C9C9]"
    // from being read as a colour, and the rest of the name stays as it was sent.
    EXPECT_EQ(actionLog, std::vector<std::string>{"[[]C9C9C9]Ash님이 방에서 나갔습니다."});
}
