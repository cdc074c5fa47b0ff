// The field skills of the battle facade against the development server's
// battle peer: the casting bar before the request, the client's refusals,
// the status while the reply is out (also when it fails or never comes),
// what the reply changes and writes, the robot, the map views, the end of a
// duration and the potential's early end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuGameManager.h"
#include "data/model/WorldRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Object.h"
#include "tests/battle/FieldSkillCastFixture.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::EverythingLocation;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::FieldType;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::SkillStatus;
using Duskwarden::Model::UseFieldSkillResult;
using Duskwarden::Model::VarietyLocation;

// The worn weapon and the one that a reply may put on in its place. SetUp gives both a row in the
// item table. The tracking test writes 101102 literally in its reply, so a change to NewWeapon has
// to be made there too.
constexpr int OldWeapon = 101101;
constexpr int NewWeapon = 101102;

// An item's name in its grade colour, as the lines show it.
std::string Named(int code) {
    // Reads the item table through GetItemData, so SetUp calls it after set_item.
    FieldItem item;
    item.item = code;
    return item.GetItemData()->GetItemColorName();
}

// The field item code is the same for either weapon and differs from the "fi-weapon-2" in the
// tracking test's reply. A case with equal item codes therefore still has two different field
// items.
FieldItem Weapon(int code) {
    FieldItem item;
    item.item = code;
    item.fieldItemCode = "fi-weapon-1";
    return item;
}

// Adds to the base fixture what the reply's lines and marks need: area and item tables, the texts,
// island map areas and a worn weapon. Tests play a scenario first, then ask through the facade,
// then wait for the answers before they look at the results.
class FieldSkillCast : public dwtest::FieldSkillCastFixture {
protected:
    void SetUp() override {
        // Has to come first: it creates the session that the subscription, the map areas and Wear
        // use below.
        FieldSkillCastFixture::SetUp();
        FieldTypeDB::Model areas;
        // The two areas that the tracking lines name, 23 as the origin and 7 as the destination.
        for (int code : {7, 23}) {
            FieldTypeData row;
            row.code = code;
            areas.fields.push_back(row);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(areas), nullptr));
        ItemDB::Model items;
        for (int code : {OldWeapon, NewWeapon}) {
            ItemData row;
            row.code = code;
            row.itemTypeCode = static_cast<int>(Duskwarden::Model::ItemType::WEAPON);
            items.items.push_back(row);
        }
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // Built after the item table is set, because Named looks both weapons up. The colour tags
        // around the line are not part of the localized text below, so the expected line has to
        // spell them out.
        promoted = "[C9C9C9]promoted " + Named(OldWeapon) + " -> " + Named(NewWeapon) + "[-]";
        // The templates set here are removed again by the base TearDown, which clears localData.
        LocalizationDB::localData.Set("추적성공", "tracked {0} -> {1}");
        LocalizationDB::localData.Set("추적실패", "tracking failed");
        LocalizationDB::localData.Set("아델라프로모션", "promoted {0} -> {1}");
        LocalizationDB::localData.Set("오트쿠튀르사용", "dressed +{1}");

        // The skill action log's line of the reply, written to the session's hub.
        LocalizationDB::localData.Set("actionlog/skill_field/2001", "used {0}");
        // The prefix "used " ties three places together: the template above, this filter, and
        // FacadeLines, which leaves such lines out. Changing the template's first word would move
        // the skill's line into the facade's lines.
        session->eventManager->OnActionLog.Subscribe(this,
                                                     [this](AllLogType, const std::string& text, const std::string&) {
                                                         // rfind with position 0 can match only at the start
                                                         // of the text, so this is a starts-with test.
                                                         if (text.rfind("used ", 0) == 0) skillLines.push_back(text);
                                                     });
        // The island map's areas, which the replies mark.
        for (int area : {3, 5, 7, 23})
            session->game->fieldInformation.SetFieldInfo(area, Duskwarden::Model::FieldStatus::Normal, 0);
        // Worn by default, so that a reply bringing NewWeapon counts as a promotion without
        // further setup.
        Wear(Weapon(OldWeapon));
    }
    // Undoes SetUp in reverse: this class's tables go first, then the base destroys the session
    // and clears the skill table and the texts.
    void TearDown() override {
        GameDB::set_fieldType(nullptr);
        GameDB::set_item(nullptr);
        FieldSkillCastFixture::TearDown();
    }
    // The island map, which a reply asking for it opens through the HUD; an
    // open map asks the server for the public marks.
    void BuildMap() {
        // Call this before the request whose reply should open the map. Until then `map` is null,
        // so a test that skips this call must not read it.
        pf::SceneObject* mapRoot = pf::SceneObject::Create("Ingame_MiniMap");
        Ingame_MiniMap::BuildTemplate(*mapRoot);
        map = mapRoot->GetComponent<Ingame_MiniMap>();
    }
    // The weapon the player wears when the skill is asked for; none: none.
    void Wear(const std::optional<FieldItem>& weapon) const {
        // Replaces the whole equipment, so nothing from an earlier case stays on. With no weapon
        // the player gets an empty Equipments object, not a null pointer.
        auto equipments = std::make_shared<Duskwarden::Model::Equipments>();
        if (weapon) equipments->equips[static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON)] = *weapon;
        session->player->equipments = std::move(equipments);
    }
    // The players the island map counts in that area.
    int Counted(int area) const {
        // An area the map does not know gives -1, which keeps a missing area apart from one that
        // counts 0 players.
        const MiniMapData* data = session->game->fieldInformation.GetFieldData(area);
        return data ? data->userCount : -1;
    }
    // The field skill without casting time, with the reply changed by `edit`.
    void UsePeaceMaker(const std::function<void(nlohmann::json& reply)>& edit = {}) {
        // Without `edit` the scenario's own reply is played. With one, even an empty one, the
        // reply starts from the minimal object below, so it carries no inventory, map marks or
        // tracking unless the edit adds them.
        PlayFieldSkills([&](nlohmann::json& scenario) {
            if (!edit) return;
            nlohmann::json reply =
                nlohmann::json::parse(R"({"me":{"unn":"Wren","ctt":1},"fieldSkillResult":true})");
            edit(reply);
            // Assigns the whole method entry, so other keys the scenario had there, such as
            // expectPrm, are gone as well.
            scenario["methods"]["useFieldSkill"] = {{"rst", reply}};
        });
        facade->RequestUseFieldSkill(Row(PeaceMaker));
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on and
        // makes its own checks.
        ASSERT_TRUE(Answered(1));
    }

    // The complete promotion line from OldWeapon to NewWeapon, colour tags included.
    std::string promoted;
    Ingame_MiniMap* map = nullptr;
    // The lines starting with "used ", which FacadeLines filters out.
    std::vector<std::string> skillLines;
};

TEST_F(FieldSkillCast, ASkillWithACastingTimeIsRequestedOnlyWhenItsBarCompletes) {
    // The peer compares the request's parameters with expectPrm and notes differences under
    // "mismatches", which the test reads at the end. This skill's id has to be set here for that
    // check to pass.
    PlayFieldSkills([](nlohmann::json& scenario) {
        scenario["methods"]["useFieldSkill"]["expectPrm"] = {{"skillId", CastField}};
    });
    facade->StartCasting(*Row(CastField), [this] { facade->RequestUseFieldSkill(Row(CastField)); }, false);
    ASSERT_TRUE(CastRunning());
    EXPECT_EQ(Bar().p_skillId(), CastField);
    EXPECT_EQ(Bar().p_duration(), 3.0f);
    EXPECT_EQ(Status(), FieldCasting);
    // The check leaves a targetingEnemy request of its own behind. That is why two answers are
    // awaited below and why targetingEnemy stands first in the list of methods.
    ASSERT_TRUE(NothingSentBefore()) << "the bar is still running";

    // With a duration of 3, the frames of 0.1 stop once the progress is within 0.2 of the end, at
    // about 2.8. The final Progress(3) then completes the cast with no engine step after it, so
    // WaitingResponse can still be seen.
    RunOutCast();
    EXPECT_EQ(Status(), WaitingResponse) << "the bar's end sets Idle, the request then waits";
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"targetingEnemy", "useFieldSkill"}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
    EXPECT_EQ(Status(), Idle);
}

TEST_F(FieldSkillCast, ASkillWithoutCastingTimeCallsBackAtOnceAndAFightKeepsItsStatus) {
    int called = 0;
    facade->StartCasting(PeaceMaker, [&] { ++called; }, false);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(CastRunning());

    // A cast during a fight leaves Battle as it is, before and after.
    SetStatus(Battle);
    // The callback waits for the bar this time, so the count reaches 2 only through RunOutCast.
    facade->StartCasting(CastField, [&] { ++called; }, false);
    EXPECT_EQ(Status(), Battle);
    ASSERT_TRUE(CastRunning());
    RunOutCast();
    EXPECT_EQ(Status(), Battle);
    EXPECT_EQ(called, 2);

    // An id the skill table does not know does nothing.
    facade->StartCasting(9999, [&] { ++called; }, false);
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(CastRunning());
}

// Without the battle UI manager there is no bar to run the cast: the cast
// is refused with its line and the player is not left casting.
TEST_F(FieldSkillCast, WithoutTheCastingBarACastIsRefusedAndLeavesTheStatus) {
    // Destroyed immediately, not at the end of a frame, so that Instance() is already null when
    // the cast is asked for.
    pf::DestroyImmediate(IngameUIManager::Instance()->gameObject());
    ASSERT_EQ(IngameUIManager::Instance(), nullptr);
    int called = 0;
    facade->StartCasting(CastField, [&] { ++called; }, false);
    EXPECT_TRUE(Logged("no callback or no casting bar"));
    EXPECT_EQ(Status(), Idle);
    EXPECT_EQ(called, 0);
}

TEST_F(FieldSkillCast, RefusedSkillsSendNothing) {
    // These two skills get a context so that their type is the reason for the refusal, not a
    // missing context.
    Context(Combat);
    Context(Passive);
    // Context finds the existing object on the second call, so both flags land on the same
    // context.
    Context(CastField).resultUsePanel = Context(CastField).blocked = true;
    // SetUp made this context; without it the potential, a field skill by type, is refused for
    // having none.
    DropContext(Potential);
    PlayFieldSkills();
    struct Case {
        const char* what;
        const SkillData* data;
        const char* log;
    } cases[] = {
        {"no skill data", nullptr, "[Ingame_Basic.RequestUseFieldSkill] Field skill data is null"},
        {"a passive skill", Row(Passive), "[Ingame_Basic.RequestUseFieldSkill] not a"},
        {"a combat skill", Row(Combat), "[Ingame_Basic.RequestUseFieldSkill] not a"},
        {"a skill without context", Row(Potential), nullptr},
        {"a blocked result panel", Row(CastField), nullptr},
    };
    for (const Case& c : cases) {
        facade->RequestUseFieldSkill(c.data);
        // A null log means that the case expects no particular line. Such cases are covered by the
        // shared checks after the loop, which show that none of the five changed the status or
        // sent a request.
        if (c.log) {
            EXPECT_TRUE(Logged(c.log)) << c.what;
        }
    }
    EXPECT_EQ(Status(), Idle);
    EXPECT_TRUE(NothingSentBefore());
}

TEST_F(FieldSkillCast, AReplyIsAppliedFromTheRequestToTheLines) {
    dwtest::BattleSession().battleSocketLatency = [] { return std::optional<float>(0.f); }; // the times as sent
    // The map's ask for the public marks stays unanswered: its reply would
    // recount the players from the marks.
    PlayFieldSkills([](nlohmann::json& scenario) { scenario["methods"]["everythingLocation"] = {{"silent", true}}; });
    BuildMap();
    facade->RequestUseFieldSkill(Row(PeaceMaker));
    EXPECT_EQ(Status(), WaitingResponse);
    // Waits for two requests with one still pending: useFieldSkill has been answered, while
    // everythingLocation stays open because the peer is silent on it. Waiting for two answers
    // would never succeed here.
    ASSERT_TRUE(StepUntil([&] { return Methods().size() == 2 && client->PendingRequests().size() == 1; }));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"useFieldSkill", "everythingLocation"}))
        << "the reply opens the map, which asks for the public marks";
    EXPECT_EQ(Status(), Idle);
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << "sent with the skill's id";

    EXPECT_EQ(skillLines.size(), 1u) << "the reply's skill action log line";
    EXPECT_TRUE(map->IsOpened());
    EXPECT_EQ(Counted(3), 2);
    EXPECT_EQ(Counted(7), 1);
    EXPECT_EQ(session->game->allEnemyInfos.enemyInfos().size(), 1u);
    EXPECT_TRUE(session->game->allEnemyInfos.enemyInfos().ContainsKey("Moss")) << "the game's enemy book takes it";
    const auto& inventory = session->player->inventory;
    ASSERT_TRUE(inventory);
    ASSERT_EQ(inventory->FieldItems.size(), 1u);
    EXPECT_EQ(inventory->FieldItems[0].fieldItemCode, "fi-bag-1");
    // Activated with the reply's status (no duration left), the skill's
    // cooldown runs; the other contexts are left alone.
    EXPECT_TRUE(Context(PeaceMaker).isCoolTimeRunning);
    EXPECT_FALSE(Context(CastField).isCoolTimeRunning);
    EXPECT_EQ(Context(PeaceMaker).activations, 1);
    ASSERT_EQ(characters.size(), 1u) << "the common reply takes the character";
    EXPECT_FALSE(InventoryLocked()) << "the reply carries an inventory";

    // The lines come in a fixed order, promotion before tracking, and the vector comparison below
    // checks that order too.
    const std::string tracked = "tracked " + LocalizationDB::FieldName(FieldType(23)) + " -> " +
                                LocalizationDB::FieldName(FieldType(7));
    EXPECT_EQ(FacadeLines(), (std::vector<std::string>{promoted, tracked}));
}

TEST_F(FieldSkillCast, TrackingAndPromotionLinesFollowTheReply) {
    struct Case {
        const char* what;
        std::optional<FieldItem> before;
        int lastMoveLocation;
        std::vector<std::string> lines;
    } cases[] = {
        {"a new weapon, tracking failed", Weapon(OldWeapon), 0, {promoted, "tracking failed"}},
        {"the same weapon", Weapon(NewWeapon), 0, {"tracking failed"}},
        {"no weapon worn before", std::nullopt, 0, {"tracking failed"}},
        {"tracked to area 7", std::nullopt, 7,
         {"tracked " + LocalizationDB::FieldName(FieldType(23)) + " -> " + LocalizationDB::FieldName(FieldType(7))}},
    };
    // A lastMoveLocation of 0 means failed tracking; 7 names the destination. The promotion line
    // needs a weapon worn before whose item code differs: 101101 to 101102 writes it, while 101102
    // to 101102 does not, although the field item codes differ.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is shared by the cases, so lines of the previous one would otherwise be counted
        // again.
        actionLog.clear();
        Wear(c.before);
        UsePeaceMaker([&](nlohmann::json& reply) {
            reply["lastMoveLocation"] = c.lastMoveLocation;
            reply["equipments"] = {{"itc", 1}, {"eqp", {{"8", {{"fin", "fi-weapon-2"}, {"itm", 101102}}}}}};
        });
        EXPECT_EQ(FacadeLines(), c.lines);
    }
}

TEST_F(FieldSkillCast, TheDressLineNeedsAddedDefenceAndTheDressSkill) {
    struct Case {
        const char* what;
        float defenceAdd;
        bool dressSkill;
        std::size_t lines;
    } cases[] = {{"added defence", 4.7f, true, 1}, {"defenceAdd 0", 0.f, true, 0}, {"no dress skill", 4.7f, false, 0}};
    // The added defence is cut to a whole number, not rounded: 4.7 gives "dressed +4". The reply
    // has no weapon and no lastMoveLocation, so neither a promotion nor a tracking line adds to
    // the count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actionLog.clear();
        // Set explicitly per case, since the context made for the first case would still be there
        // in the third.
        if (c.dressSkill)
            Context(HauteCouture);
        else
            DropContext(HauteCouture);
        UsePeaceMaker([&](nlohmann::json& reply) {
            reply["equipments"] = {{"itc", 1}, {"eqp", {{"2", {{"fin", "fi-chest"}, {"itm", 201101}, {"dfe", c.defenceAdd}}}}}};
        });
        ASSERT_EQ(FacadeLines().size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(FacadeLines()[0], "dressed +4");
        }
    }
}

TEST_F(FieldSkillCast, APublicMarkSendsItsSkillNameAsAPublicChatLine) {
    Context(PeaceMaker).varietyLocation = VarietyLocation::PublicMark;
    // Set before the request, because the chat line is expected to carry this area as its
    // chatSubType.
    area = 7;
    UsePeaceMaker([](nlohmann::json&) {});
    // The chat line is a further request, sent after the skill's reply. The wait therefore looks
    // for it as the last one received and also for its answer, so nothing is left pending.
    ASSERT_TRUE(StepUntil([&] {
        const auto received = Received();
        return !received.empty() && received.back().value("mtd", "") == "chat" && client->PendingRequests().empty();
    }));
    const nlohmann::json line = Received().back();
    EXPECT_EQ(line["prm"], (nlohmann::json{{"message", "PEACEMAKER"}, {"chatType", 8}, {"chatSubType", 7}}));
}

TEST_F(FieldSkillCast, AFailedReplyPutsTheStatusBackToIdle) {
    PlayFieldSkills([](nlohmann::json& scenario) { Refuse(scenario, "useFieldSkill"); });
    facade->UseFieldSkill(PeaceMaker);
    EXPECT_EQ(Status(), WaitingResponse);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Status(), Idle);
    EXPECT_TRUE(Logged("UseFieldSkill_refused"));
    // A refused reply does not hand over a character, unlike an accepted one.
    EXPECT_TRUE(characters.empty());
}

TEST_F(FieldSkillCast, AReplyThatNeverComesPutsTheStatusBackWhenTheSocketDrops) {
    PlayFieldSkills([](nlohmann::json& scenario) { scenario["methods"]["useFieldSkill"] = {{"silent", true}}; });
    facade->UseFieldSkill(PeaceMaker);
    // Makes sure the request has reached the peer before the connection is dropped, so that the
    // test covers a lost reply and not an unsent request.
    ASSERT_TRUE(peer.WaitForRequests(1));
    EXPECT_EQ(Status(), WaitingResponse);
    ASSERT_TRUE(peer.Drop({{"abort", true}}));
    ASSERT_TRUE(StepUntil([&] { return Status() == Idle; }));
}

TEST_F(FieldSkillCast, AStatusThatChangedWhileTheReplyWasOutIsLeftAlone) {
    PlayFieldSkills([](nlohmann::json& scenario) { Refuse(scenario, "useFieldSkill"); });
    facade->UseFieldSkill(PeaceMaker);
    // Changed before the engine steps again, so the refusal arrives when the status is no longer
    // WaitingResponse. Putting it back to Idle then would end a fight that began meanwhile.
    SetStatus(Battle);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Status(), Battle);
}

TEST_F(FieldSkillCast, AReplyForASkillTheTableDoesNotKnowIsLoggedAndDropped) {
    // The id 9999 is not the one the scenario expects, so the expectation is removed and the peer
    // answers normally.
    PlayFieldSkills([](nlohmann::json& scenario) { scenario["methods"]["useFieldSkill"].erase("expectPrm"); });
    // The map is built so that its staying closed shows the reply was dropped, not that there was
    // no map to open.
    BuildMap();
    facade->UseFieldSkill(9999);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Status(), Idle);
    EXPECT_TRUE(Logged("skill 9999 is not in the skill table"));
    EXPECT_TRUE(characters.empty());
    EXPECT_FALSE(map->IsOpened());
    EXPECT_TRUE(actionLog.empty());
}

TEST_F(FieldSkillCast, TheRobotIsPlacedThenUsedAtOnceOrAfterItsCastingTime) {
    // Two different skills are used below, which a single expected id could not match.
    PlayFieldSkills([](nlohmann::json& scenario) { scenario["methods"]["useFieldSkill"].erase("expectPrm"); });
    facade->UseRobotFieldSkill(*Row(PeaceMaker), 7, "fi-robot");
    ASSERT_TRUE(Answered(2));
    const auto sent = Received();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["mtd"], "selectRobotField");
    EXPECT_EQ(sent[0]["prm"], (nlohmann::json{{"typeCode", 7}, {"itemCode", "fi-robot"}}));
    EXPECT_EQ(sent[1]["mtd"], "useFieldSkill");
    EXPECT_EQ(characters.size(), 2u) << "both replies take the character";
    EXPECT_FALSE(CastRunning());

    facade->UseRobotFieldSkill(*Row(CastField), 7, "fi-robot");
    // The third answer is the robot's placement. The casting bar starts only after it, and
    // useFieldSkill follows as the fourth request when the bar completes.
    ASSERT_TRUE(Answered(3));
    ASSERT_TRUE(CastRunning());
    RunOutCast();
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(Methods(),
              (std::vector<std::string>{"selectRobotField", "useFieldSkill", "selectRobotField", "useFieldSkill"}));
}

TEST_F(FieldSkillCast, ARefusedRobotIsLoggedAndNeitherCastNorApplied) {
    PlayFieldSkills([](nlohmann::json& scenario) { Refuse(scenario, "selectRobotField"); });
    // A skill with a casting time is used so that a cast started in spite of the refusal would
    // show on the bar.
    facade->UseRobotFieldSkill(*Row(CastField), 7, "fi-robot");
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(Logged("[Ingame_Socket.UseRobotFieldSkill] the robot was not placed"));
    EXPECT_TRUE(characters.empty());
    EXPECT_FALSE(CastRunning());
}

TEST_F(FieldSkillCast, MapViewsAskOnlyForRealLocations) {
    PlayFieldSkills();
    facade->ViewFieldSkill(VarietyLocation::PublicMark);
    facade->FindEverythingLocation(VarietyLocation::None);
    ASSERT_TRUE(NothingSentBefore());

    facade->ViewFieldSkill(VarietyLocation::Monster);
    // The first answer belongs to the check above, so the map request is at index 1. Monster is
    // sent as its number, 3.
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Received()[1]["prm"], (nlohmann::json{{"varietyLocation", 3}}));
    const MiniMapData* hidden = session->game->fieldInformation.GetFieldData(5);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->seekPlace) << "the reply's hiding place is marked on the map";
}

TEST_F(FieldSkillCast, ADurationEndIsReportedUntilTheGameEnds) {
    PlayFieldSkills([](nlohmann::json& scenario) {
        // Gives the method a list of answers, taken in turn: the scenario's own first, then a
        // refusal. The array copies the old entry before the assignment replaces it.
        scenario["methods"]["finishSkillDuration"] = nlohmann::json::array(
            {scenario["methods"]["finishSkillDuration"], {{"cod", 4999}, {"msg", "refused"}}});
    });
    std::vector<std::optional<int>> answers;
    // Turns the callback's pointer into a value at once; a null state is recorded as nullopt, so a
    // failure can be told from a stack count of 0.
    const auto record = [&](const SkillStatus* state) {
        answers.push_back(state ? std::optional<int>(state->stackCount) : std::nullopt);
    };
    facade->FinishSkillDuration(PeaceMaker, record);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{2}));
    // This reply carries no inventory, which locks the HUD's inventory type.
    EXPECT_TRUE(InventoryLocked());
    EXPECT_EQ(characters.size(), 1u);

    facade->FinishSkillDuration(PeaceMaker, record);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{2, std::nullopt})) << "a failure calls back with none";
    EXPECT_TRUE(Logged("FinishSkillDuration_refused"));

    for (ZuE_GAME_MODE mode : {ZuE_GAME_MODE::PLAYEND, ZuE_GAME_MODE::PASSCODE}) {
        ZuGameManager::Instance().set_p_modeStatus(mode);
        facade->FinishSkillDuration(PeaceMaker, record);
    }
    // The game manager is a shared instance, so the mode is set back to PLAYING. The
    // targetingEnemy request that follows is a marker: as it is the third request answered, the
    // two calls made after the game's end sent nothing.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    facade->TargetingEnemy("Sentinel");
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Methods().back(), "targetingEnemy");
    EXPECT_EQ(answers.size(), 2u) << "no callback once the game has ended";
}

TEST_F(FieldSkillCast, ThePotentialEndsEarlyOnTheServer) {
    PlayFieldSkills();
    facade->PotentialCancel();
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Methods(), std::vector<std::string>{"potentialDeactivate"});
    EXPECT_TRUE(InventoryLocked());
    EXPECT_EQ(characters.size(), 1u);
}

} // namespace
