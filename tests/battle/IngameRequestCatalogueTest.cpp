// Every battle request as the battle peer receives it: its method name, its
// parameter keys with their JSON kinds, and whether sending it opens the
// battle loading overlay.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/connection/messages/IngameRequestCatalogue.h"
#include "core/config/ModelEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/Inventory.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SurvivorEnums.h"
#include "data/records/BroadcastRecords.h"
#include "platform/lib/Json.h"
#include "tests/battle/IngameClientFixture.h"

namespace {

using namespace Duskwarden::Model;
using nlohmann::json;
using IngameRequestCatalogueTest = dwtest::IngameClientFixture;

// One call and the request it must produce. The rows are sent in table order, and that order also
// fixes the request ids the test expects.
struct Row {
    // Used as the trace text when a row fails; the plain and the skill forms of Attack have rows
    // of their own, told apart here.
    const char* call;
    // Makes the call with fixed arguments and an empty callback, since only the outgoing request
    // is checked.
    std::function<void(IngameClient&)> send;
    // The values keep their JSON kinds: a flag sent as true does not equal 1, and "5" does not
    // equal 5.
    json expected; // {"mtd", "prm"}
    // True unless a row says otherwise, so just the rows that open no overlay need a fourth value.
    bool overlay = true;
};

// The default is an empty object, not null: an operation without parameters must still send "prm"
// as {}. In the nested braces a list of pairs that begin with a string becomes a JSON object,
// while {1} becomes an array with one number.
json Sent(const char* method, json prm = json::object()) { return {{"mtd", method}, {"prm", std::move(prm)}}; }

// Stands in the overlay column for a request that leaves the overlay closed. It goes with the
// operation and not with the method: StartSearch and StartItemSearch both send "search", yet only
// StartSearch is Free.
constexpr bool Free = false;

// Builds the whole table. The caller passes the room record so that the CreateReadyRoom row sends
// the same values its expected JSON is made from. The lambdas capture by value because the rows
// outlive this function's locals.
std::vector<Row> Rows(const BroadcastReadyRoom& readyRoom) {
    // Shared by two rows that use it differently: StartItemSearch sends the item number and the
    // field code, 301 and "f7", while UseMyItem sends the field code alone.
    FieldItem item;
    item.item = 301;
    item.fieldItemCode = "f7";
    // One user on each side, enough to show that the lists travel as arrays under the short keys
    // "runm" and "bunm" and that red and blue are not swapped.
    TeamFormationInfo team;
    team.redUserNum = {1};
    team.blueUserNum = {2};
    // Casts a plain number to the enum, so a row reads the same number going in and coming out:
    // field(5) must arrive as typeCode 5.
    const auto field = [](int code) { return static_cast<FieldType>(code); };
    // The attack type is a numbering of its own and not the weapon's number. BOW goes out as
    // weaponType 2 in AdminFamiliarity but as attackType 0 in Attack; BLADE gives 1 and STAB 2. A
    // skill id other than 0 takes over: GUN with skill 5 gives attackType 3.
    const auto weapon = ZuE_WEAPON_TYPE::BLADE;
    // Some values are chosen for their edges. User number 9000000000 does not fit in 32 bits, so a
    // narrowed field would show. LeftRoom turns false into the number 0, while
    // ChangeEnterCharacter sends a real JSON true. Attack by user number carries no skillId key at
    // all. Tutorial 201 is one that SaveTutorialStep does send. A new operation needs a row here,
    // placed before LeftRoom.
    return {
        // Rooms, entry and match flow.
        {"CreateRoom", [](IngameClient& c) { c.CreateRoom("seat", PlayMode::NORMAL, {}); },
         Sent("createRoom", {{"battleSeatKey", "seat"}, {"battleMode", 20}})},
        {"CreateTutorialRoom", [](IngameClient& c) { c.CreateTutorialRoom("seat", PlayMode::TUTORIAL, {}); },
         Sent("createTutorialRoom", {{"battleSeatKey", "seat"}, {"battleMode", 60}})},
        {"JoinRoom", [](IngameClient& c) { c.JoinRoom("room", "seat", {}); },
         Sent("joinRoom", {{"roomKey", "room"}, {"battleSeatKey", "seat"}})},
        {"JoinMatchedRoom", [](IngameClient& c) { c.JoinMatchedRoom(9000000000LL, "room", "seat", {}); },
         Sent("joinMatchedRoom", {{"userNum", 9000000000LL}, {"roomKey", "room"}, {"battleSeatKey", "seat"}})},
        {"CreateReadyRoom", [readyRoom](IngameClient& c) { c.CreateReadyRoom("seat", readyRoom, {}); },
         Sent("createOpenRoom", {{"battleSeatKey", "seat"}, {"openRoomInfo", json::parse(pf::ToJson(readyRoom))}})},
        {"JoinReadyRoom", [](IngameClient& c) { c.JoinReadyRoom("seat", "room", {}); },
         Sent("joinOpenRoom", {{"battleSeatKey", "seat"}, {"roomKey", "room"}})},
        {"ChangeTeam", [team](IngameClient& c) { c.ChangeTeam(team, {}); },
         Sent("changeTeam", {{"teamFormationInfo", {{"runm", {1}}, {"bunm", {2}}}}})},
        {"ReloadMatchingTeamCharacters", [](IngameClient& c) { c.ReloadMatchingTeamCharacters({}); },
         Sent("reloadMatchingTeams")},
        {"ChangeEnterCharacter", [](IngameClient& c) { c.ChangeEnterCharacter(1, 2, 3, 4, true, 5, 6, 7, {}); },
         Sent("changeCharacter", {{"characterClass", 1},
                                  {"skinType", 2},
                                  {"grade", 3},
                                  {"potentialSkillId", 4},
                                  {"isActiveLive2d", true},
                                  {"perkMain", 5},
                                  {"perkFirst", 6},
                                  {"perkSecond", 7}})},
        {"StartRoom", [](IngameClient& c) { c.StartRoom("room", {}); }, Sent("startRoom", {{"roomKey", "room"}})},
        {"StartMatching", [](IngameClient& c) { c.StartMatching("room", {}); },
         Sent("StartMatching", {{"roomKey", "room"}})},
        {"JoinAI", [](IngameClient& c) { c.JoinAI({}); }, Sent("requestAi")},
        {"TeamReady", [](IngameClient& c) { c.TeamReady({}); }, Sent("ready2Start")},
        {"TeamReadyStatus", [](IngameClient& c) { c.TeamReadyStatus({}); }, Sent("teamReadyStatus")},
        {"Ready", [](IngameClient& c) { c.Ready({}); }, Sent("ready2Move")},
        {"ReJoinRoom", [](IngameClient& c) { c.ReJoinRoom(42, {}); }, Sent("reJoinRoom", {{"userNum", 42}})},
        {"RejoinSupply", [](IngameClient& c) { c.RejoinSupply({}); }, Sent("getInGameSupplies")},
        {"UserBan", [](IngameClient& c) { c.UserBan({}, "nick"); }, Sent("userBan", {{"banUserNick", "nick"}})},
        {"GameExit", [](IngameClient& c) { c.GameExit({}); }, Sent("gameExit")},
        {"RequestObserverLog", [](IngameClient& c) { c.RequestObserverLog({}); }, Sent("observerInfo")},
        {"SaveTutorialStep", [](IngameClient& c) { c.SaveTutorialStep(201, 3, {}); },
         Sent("saveTutorialStep", {{"tutorialNum", 201}, {"tutorialStep", 3}})},
        {"Ready2Find", [](IngameClient& c) { c.Ready2Find(11, {}); }, Sent("ready2Find", {{"userNum", 11}})},
        {"UseSiren", [](IngameClient& c) { c.UseSiren(12, {}); }, Sent("useSiren", {{"userNum", 12}})},
        {"unknownTest", [](IngameClient& c) { c.unknownTest({}); }, Sent("unknownError")},
        // Movement, search and rest.
        {"MoveMap", [field](IngameClient& c) { c.MoveMap(field(5), {}); }, Sent("shiftField", {{"typeCode", 5}})},
        {"StartSearch", [](IngameClient& c) { c.StartSearch({}); }, Sent("search"), Free},
        {"StartItemSearch", [item](IngameClient& c) { c.StartItemSearch(item, {}); },
         Sent("search", {{"itemCode", 301}, {"fieldItemCode", "f7"}})},
        {"GetRestInfomation", [](IngameClient& c) { c.GetRestInfomation({}); }, Sent("restInfo")},
        {"StartRest", [](IngameClient& c) { c.StartRest(static_cast<CastingType>(2), {}); },
         Sent("beginRest", {{"restTypeCode", 2}})},
        {"EndRest", [](IngameClient& c) { c.EndRest({}); }, Sent("suspendRest")},
        {"CheckNoMove", [](IngameClient& c) { c.CheckNoMove({}); }, Sent("checkNoMove")},
        {"Reconnoiter", [](IngameClient& c) { c.Reconnoiter({}); }, Sent("reconnoiter")},
        {"EverythingLocation", [](IngameClient& c) { c.EverythingLocation(3, {}); },
         Sent("everythingLocation", {{"varietyLocation", 3}})},
        {"UseRadar", [](IngameClient& c) { c.UseRadar({}); }, Sent("useRadar")},
        // Fights and corpses: the attack type from the weapon and the skill.
        {"Attack STAB", [](IngameClient& c) { c.Attack("enemy", ZuE_WEAPON_TYPE::STAB, 0, {}); },
         Sent("attackFieldCharacter", {{"attackType", 2}, {"skillId", 0}, {"enemyUserNick", "enemy"}})},
        {"Attack BOW", [](IngameClient& c) { c.Attack("enemy", ZuE_WEAPON_TYPE::BOW, 0, {}); },
         Sent("attackFieldCharacter", {{"attackType", 0}, {"skillId", 0}, {"enemyUserNick", "enemy"}})},
        {"Attack BLADE", [weapon](IngameClient& c) { c.Attack("enemy", weapon, 0, {}); },
         Sent("attackFieldCharacter", {{"attackType", 1}, {"skillId", 0}, {"enemyUserNick", "enemy"}})},
        {"Attack skill", [](IngameClient& c) { c.Attack("enemy", ZuE_WEAPON_TYPE::GUN, 5, {}); },
         Sent("attackFieldCharacter", {{"attackType", 3}, {"skillId", 5}, {"enemyUserNick", "enemy"}})},
        {"Attack by number", [](IngameClient& c) { c.Attack(std::int64_t{77}, ZuE_WEAPON_TYPE::STAB, {}); },
         Sent("attackFieldCharacter", {{"attackType", 2}, {"enemyUserNum", 77}})},
        {"AttackMonster", [weapon](IngameClient& c) { c.AttackMonster(weapon, 0, 4, {}); },
         Sent("attackMonster", {{"attackType", 1}, {"skillId", 0}, {"monster", 4}})},
        {"ChangeStance", [](IngameClient& c) { c.ChangeStance(CharacterStance::AVOID, {}); },
         Sent("changeStance", {{"stanceCode", 2}})},
        {"TargetingEnemy", [](IngameClient& c) { c.TargetingEnemy("n", {}); },
         Sent("targetingEnemy", {{"enemyNickname", "n"}})},
        {"KillEnemy", [](IngameClient& c) { c.KillEnemy({}); }, Sent("killEnemy")},
        {"Runaway", [](IngameClient& c) { c.Runaway({}); }, Sent("runaway")},
        {"TakeEnemyItem", [](IngameClient& c) { c.TakeEnemyItem("f2", {}); },
         Sent("takeEnemyItem", {{"fieldItemCode", "f2"}})},
        {"TakeMonsterItem", [](IngameClient& c) { c.TakeMonsterItem("f3", {}); },
         Sent("takeMonsterItem", {{"fieldItemCode", "f3"}})},
        {"AbandonDeadEnemy", [](IngameClient& c) { c.AbandonDeadEnemy({}); }, Sent("abandonDeadEnemy")},
        {"AbandonDeadMonster", [](IngameClient& c) { c.AbandonDeadMonster({}); }, Sent("abandonDeadMonster")},
        {"ShowBattleStatus", [](IngameClient& c) { c.ShowBattleStatus({}); }, Sent("playerStatus")},
        // Items.
        {"TakeFindItem", [](IngameClient& c) { c.TakeFindItem("f4", {}); },
         Sent("takeFieldItem", {{"fieldItemCode", "f4"}}), Free},
        {"TakeSupplyItem", [](IngameClient& c) { c.TakeSupplyItem("f5", {}); },
         Sent("takeSupplyItem", {{"fieldItemCode", "f5"}}), Free},
        {"DumpFindItem", [](IngameClient& c) { c.DumpFindItem("f6", {}); },
         Sent("abandonFieldItem", {{"fieldItemCode", "f6"}}), Free},
        {"UseMyItem", [item](IngameClient& c) { c.UseMyItem(item, {}); },
         Sent("useInventoryItem", {{"fieldItemCode", "f7"}})},
        {"DropMyItem", [](IngameClient& c) { c.DropMyItem("f8", {}); },
         Sent("discardInventoryItem", {{"fieldItemCode", "f8"}}), Free},
        {"UnEquip", [](IngameClient& c) { c.UnEquip("f9", {}); }, Sent("unequip", {{"fieldItemCode", "f9"}}), Free},
        {"MakeNewItem", [](IngameClient& c) { c.MakeNewItem(1, 2, 3, {}); },
         Sent("makeNewItem", {{"materialItemCodeA", 1}, {"materialItemCodeB", 2}, {"targetItemCode", 3}})},
        {"UploadTeamItem", [](IngameClient& c) { c.UploadTeamItem("fa", {}); },
         Sent("uploadTeamItem", {{"fieldItemCode", "fa"}}), Free},
        {"DownloadTeamItem", [](IngameClient& c) { c.DownloadTeamItem("fb", {}); },
         Sent("downloadTeamItem", {{"fieldItemCode", "fb"}}), Free},
        {"ChangeStartWeapon", [](IngameClient& c) { c.ChangeStartWeapon(ZuE_WEAPON_TYPE::GUN, {}); },
         Sent("changeStartWeapon", {{"weaponType", 5}})},
        {"ChangeStartItem", [](IngameClient& c) { c.ChangeStartItem(9, {}); },
         Sent("changeStartItem", {{"itemId", 9}})},
        {"TakeStartEquip", [](IngameClient& c) { c.TakeStartEquip(1, {}); },
         Sent("takeStartEquip", {{"startFlag", 1}})},
        {"CheckEvolutionCondition", [](IngameClient& c) { c.CheckEvolutionCondition(1, 2, {}); },
         Sent("checkEvolutionCondition", {{"motherItemCode", 1}, {"childItemCode", 2}})},
        {"EvolutionFiledItem", [](IngameClient& c) { c.EvolutionFiledItem(3, 4, {}); },
         Sent("evolutionFieldItem", {{"motherItemCode", 3}, {"childItemCode", 4}})},
        {"SelectUseItemForSkill", [](IngameClient& c) { c.SelectUseItemForSkill(1, 2, "f", {}); },
         Sent("selectUseItemForSkill", {{"typeCode", 1}, {"skillCode", 2}, {"itemCode", "f"}})},
        {"CheckTransmogItemList", [](IngameClient& c) { c.CheckTransmogItemList({}); }, Sent("checkTransmogItemList")},
        {"TransmogItem", [](IngameClient& c) { c.TransmogItem(8, {}); },
         Sent("transmogItem", {{"transTargetItemCode", 8}})},
        {"RequestSupply", [](IngameClient& c) { c.RequestSupply(6, 2, {}); },
         Sent("takeInGameSuppliesItem", {{"inGameSuppliesCode", 6}, {"step", 2}})},
        {"SelectPaintItem", [](IngameClient& c) { c.SelectPaintItem(7, {}); },
         Sent("selectPaintItem", {{"selectItemId", 7}})},
        // Skills, hacking and the map.
        {"UseFieldSkill", [](IngameClient& c) { c.UseFieldSkill(10, {}); }, Sent("useFieldSkill", {{"skillId", 10}})},
        {"FinishSkillDuration", [](IngameClient& c) { c.FinishSkillDuration(11, {}); },
         Sent("finishSkillDuration", {{"skillId", 11}})},
        {"PotentialDeactivate", [](IngameClient& c) { c.PotentialDeactivate({}); }, Sent("potentialDeactivate")},
        {"SelectRobotField", [field](IngameClient& c) { c.SelectRobotField(field(7), "f", {}); },
         Sent("selectRobotField", {{"typeCode", 7}, {"itemCode", "f"}})},
        {"CheckHackStatus", [](IngameClient& c) { c.CheckHackStatus({}); }, Sent("checkHackingStatus")},
        {"CancelHackingProgress", [](IngameClient& c) { c.CancelHackingProgress({}); }, Sent("cancelHacking")},
        {"EnterPassCode", [](IngameClient& c) { c.EnterPassCode({}); }, Sent("enterPasscode")},
        {"UnlockMap", [](IngameClient& c) { c.UnlockMap({}); }, Sent("unlockMap")},
        // Chat and team.
        {"SendChatMessage", [](IngameClient& c) { c.SendChatMessage("hi", static_cast<ChatType>(3), 1, {}); },
         Sent("chat", {{"message", "hi"}, {"chatType", 3}, {"chatSubType", 1}})},
        {"MuteChat", [](IngameClient& c) { c.MuteChat("u", 2, {}); },
         Sent("silenceChat", {{"enemyNick", "u"}, {"silenceType", 2}})},
        {"SendTeamAlert", [](IngameClient& c) { c.SendTeamAlert(static_cast<TeamAlertType>(4), 5, "x", {}); },
         Sent("alertTeam", {{"alertType", 4}, {"option1", 5}, {"option2", "x"}})},
        {"ReviveTeam", [](IngameClient& c) { c.ReviveTeam(2, {}); },
         Sent("reviveTeamPlayer", {{"teamPlayerNumber", 2}})},
        {"ReviveTeamProgress", [](IngameClient& c) { c.ReviveTeamProgress(2, 50, {}); },
         Sent("reviveTeamPlayerProgress", {{"teamPlayerNumber", 2}, {"progress", 50}})},
        {"UpdateTeamStatus", [](IngameClient& c) { c.UpdateTeamStatus({}); }, Sent("updateTeamStatus")},
        {"ReviveForPractice", [](IngameClient& c) { c.ReviveForPractice({}); }, Sent("reviveForPractice")},
        // Debug admin operations.
        {"AdminFamiliarity", [](IngameClient& c) { c.AdminFamiliarity(ZuE_WEAPON_TYPE::BOW, 10, {}); },
         Sent("freeFamiliarity", {{"weaponType", 2}, {"incrPt", 10}})},
        {"AdminLevel", [](IngameClient& c) { c.AdminLevel(1, {}); }, Sent("freeControlLevel", {{"changePoint", 1}})},
        {"AdminHp", [](IngameClient& c) { c.AdminHp(2, {}); }, Sent("freeControlHealth", {{"changePoint", 2}})},
        {"AdminExp", [](IngameClient& c) { c.AdminExp(3, {}); }, Sent("freeControlExp", {{"changePoint", 3}})},
        {"AdminResetCoolTime", [](IngameClient& c) { c.AdminResetCoolTime(4, {}); },
         Sent("freeControlCooltime", {{"changePoint", 4}})},
        {"AdminResetStatusEffectDuration", [](IngameClient& c) { c.AdminResetStatusEffectDuration(5, {}); },
         Sent("freeControlStatusEffectDuration", {{"changePoint", 5}})},
        {"AdminStamina", [](IngameClient& c) { c.AdminStamina(6, {}); },
         Sent("freeControlStamina", {{"changePoint", 6}})},
        {"AdminSkillStack", [](IngameClient& c) { c.AdminSkillStack(7, {}); },
         Sent("freeControlSkillStack", {{"changePoint", 7}})},
        {"AdminHalfBrokenWeapon", [](IngameClient& c) { c.AdminHalfBrokenWeapon({}); },
         Sent("freeControlBrokenWeapon", {{"changeWeapon", 1}})},
        {"AdminRemoveHalfBrokenWeapon", [](IngameClient& c) { c.AdminRemoveHalfBrokenWeapon({}); },
         Sent("freeControlBrokenWeapon", {{"changeWeapon", 2}})},
        {"AdminBrokenWeapon", [](IngameClient& c) { c.AdminBrokenWeapon({}); },
         Sent("freeControlBrokenWeapon", {{"changeWeapon", 3}})},
        {"AdminEnchantWeapon", [](IngameClient& c) { c.AdminEnchantWeapon({}); },
         Sent("freeControlBrokenWeapon", {{"changeWeapon", 4}})},
        {"AdminWeakenWeapon", [](IngameClient& c) { c.AdminWeakenWeapon({}); },
         Sent("freeControlBrokenWeapon", {{"changeWeapon", 5}})},
        // Last: leaving the room marks the client unconnected (its socket still sends).
        {"LeftRoom", [](IngameClient& c) { c.LeftRoom({}, false); }, Sent("leftRoom", {{"waiting", 0}})},
    };
}

// Sends every row over one connection, then compares what the peer received with the table, index
// by index. Sending and checking are separate passes because requests reach the peer later, while
// the overlay has to be observed at the moment of each call.
TEST_F(IngameRequestCatalogueTest, EachOperationSendsItsMethodAndKeys) {
    peer.Load({{"default", {{"silent", true}}}});
    // Without a connection nothing would arrive and the comparisons below would mean nothing, so
    // the test stops here.
    ASSERT_TRUE(Connect());
    // A title and a password are set so that the nested room info holds values of its own besides
    // the defaults. The expected JSON comes from the same serialiser, so that row checks the key
    // and the nesting, not the record's own field names.
    BroadcastReadyRoom readyRoom;
    readyRoom.title = "t";
    readyRoom.password = "pw";
    const std::vector<Row> rows = Rows(readyRoom);
    // One entry per row in sending order, read back by the same index in the second loop.
    std::vector<bool> opened;
    for (const Row& row : rows) {
        // The overlay record belongs to the fixture and grows through the whole test, so a row is
        // judged by its growth during its own call and not by the total.
        const std::size_t before = overlay.size();
        row.send(*client);
        // Read straight after the call: an overlay opened only later, for instance by a reply,
        // would not count for this row.
        opened.push_back(overlay.size() > before);
    }
    // The peer receives on its own time; reading its list before all requests are in would give a
    // short one.
    ASSERT_TRUE(peer.WaitForRequests(rows.size()));
    const std::vector<json> received = peer.Requests();
    // An ASSERT because the loop indexes both lists. It also catches a call that sent two
    // requests, which would shift every later row.
    ASSERT_EQ(received.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].call);
        // The method name is compared exactly, letter case included: "StartMatching" begins with a
        // capital where the other methods do not.
        EXPECT_EQ(received[i].at("mtd"), rows[i].expected.at("mtd"));
        // Compares whole objects, so a missing key, an extra key or a value of another kind fails,
        // while the order of the keys makes no difference.
        EXPECT_EQ(received[i].at("prm"), rows[i].expected.at("prm"));
        // Ids start at 1 and rise by one per request: row 0 has rid 1 and row 9 has rid 10. This
        // holds only while each row sends exactly one request and nothing else uses the
        // connection.
        EXPECT_EQ(received[i].at("rid"), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(opened[i], rows[i].overlay);
    }
}

// Guards the catalogue's size. The table above has 97 rows, four of them for the one Attack by
// nickname, which leaves 94 operations. Two of these share "search", two share
// "attackFieldCharacter" and five share "freeControlBrokenWeapon", so 6 names repeat and 88
// methods remain.
TEST_F(IngameRequestCatalogueTest, TheTableHasEveryOperationOnceAnd88Methods) {
    // A set, so that a method used by several operations counts once. It holds views, not copies,
    // of the catalogue's names.
    std::set<std::string_view> methods;
    std::size_t capitalised = 0;
    for (const IngameRequestEntry& entry : IngameRequestCatalogue::All()) {
        methods.insert(entry.method);
        // The cast is needed because isupper is undefined for a negative char. Reading element 0
        // also takes for granted that no method name is empty.
        if (std::isupper(static_cast<unsigned char>(entry.method[0]))) ++capitalised;
    }
    // Adding or removing an operation changes this number; the method count changes with it only
    // if the name is not shared.
    EXPECT_EQ(IngameRequestCatalogue::All().size(), 94u);
    EXPECT_EQ(methods.size(), 88u);
    EXPECT_EQ(capitalised, 1u); // "StartMatching"
    // Count is the number of operations and so one past the last valid value; looking it up must
    // throw and not read beyond the table.
    EXPECT_THROW(IngameRequestCatalogue::Of(IngameOperation::Count), pf::ArgumentOutOfRangeException);
}

// Covers calls that return without a request. Since nothing arriving is hard to tell from arriving
// late, a ping is sent after them as a marker.
TEST_F(IngameRequestCatalogueTest, SomeOperationsSendNothing) {
    peer.Load(json::object());
    ASSERT_TRUE(Connect());
    dwtest::Lines log;
    // Shared by the three callbacks, so a single one of them running would show.
    int calls = 0;
    // Tutorial 101 is refused with an error line, whereas 201 in the table above is sent with the
    // same step 3.
    client->SaveTutorialStep(101, 3, [&](const auto&, const auto&) { ++calls; });
    // This call and MakeWound take a callback like the others but must neither send nor call it.
    client->FreeFieldItem(5, [&](const auto&, const auto&) { ++calls; });
    client->MakeWound([&](const auto&, const auto&) { ++calls; });
    // Sent last on the same connection, so once it has finished, a request from one of the earlier
    // calls would already be in the peer's list ahead of it.
    const auto ping = client->Send("ping", pf::JsonValue::Object());
    ASSERT_TRUE(Finish(ping));
    // Exactly one entry: the comparison fails on an extra request as well as on a missing ping.
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"ping"});
    // Id 1 shows that the three calls did not use up a request id either.
    EXPECT_EQ(ping->RequestId(), 1);
    // A caller cannot wait on these callbacks: they are dropped, not called with an error.
    EXPECT_EQ(calls, 0);
    // The refused tutorial number leaves a trace in the error log, so the skipped save can be told
    // from one that was never asked for.
    EXPECT_NE(std::find(log.Errors().begin(), log.Errors().end(), "Invalid tutorial code : 101"), log.Errors().end());
}

} // namespace
