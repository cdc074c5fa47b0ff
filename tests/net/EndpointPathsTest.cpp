// Every builder of the endpoint classes, sent through the REST runner
// to a peer that reports the request target it received: the method, the
// path under the REST root, its segments as Python's own percent-decoding
// reads them, the query and the body.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/records/BattleOptionParam.h"
#include "data/records/LatencyModel.h"
#include "net/api/ApiConstants.h"
#include "net/api/BattleApi.h"
#include "net/api/BroadcastApi.h"
#include "net/api/CharacterApi.h"
#include "net/api/CommunityApi.h"
#include "net/api/DisplayCutoutApi.h"
#include "net/api/HuaweiModelApi.h"
#include "net/api/IngameApi.h"
#include "net/api/InitApi.h"
#include "net/api/InvenApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/MailApi.h"
#include "net/api/MembershipApi.h"
#include "net/api/MiniLeagueApi.h"
#include "net/api/NavPresetApi.h"
#include "net/api/NoticeApi.h"
#include "net/api/PerkApi.h"
#include "net/api/RankingApi.h"
#include "net/api/ReadyRoomApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ScenarioApi.h"
#include "net/api/TournamentApi.h"
#include "net/api/TransferAccountApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/LoginToken.h"
#include "platform/lib/Json.h"
#include "tests/support/NetRoleDoubles.h"
#include "tests/net/EndpointTest.h"

namespace {

using namespace Duskwarden::Model;
using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

// What the peer received.
struct Echo {
    // The method as it arrived on the wire, which shows whether a builder chose GET, POST, PUT or
    // DELETE.
    std::string method;
    std::string target; // the raw request target, prefix included
    std::string path;   // the raw path under the prefix
    // Split at "/" first and decoded afterwards, so an escaped slash inside a text stays within
    // its segment.
    std::vector<std::string> segments;
    // Expected empty for the table's rows: a "?" that escaped encoding would move part of a text
    // from the path into here.
    std::string query;
    std::string body;
};
// Ties the members to JSON keys of the same names, so the peer's answer has to use exactly these
// keys. A new member must be listed here to be read.
PF_JSON_FIELDS(Echo, method, target, path, segments, query, body);

// User text with a space, "/", "%" and Korean letters, and how it must travel.
const std::string Nick = "a b/c%d 한글";
// The space becomes %20, the slash %2F and the percent sign %25. The two Korean syllables take
// three UTF-8 bytes each: ED 95 9C and EA B8 80. In a JSON body the same text is expected
// unescaped.
const std::string NickOnWire = "a%20b%2Fc%25d%20%ED%95%9C%EA%B8%80";
// A room password that also tries to start a query and a fragment.
const std::string Pass = "p?w=1#x y/z";
// The question mark, equals sign, hash, space and slash are all escaped. Left raw, "?" would end
// the path after the first letter, and everything behind "#" would not be sent at all.
const std::string PassOnWire = "p%3Fw%3D1%23x%20y%2Fz";
// The text form of the user number the rows pass as Own. It is 2^53 + 1, which a double cannot
// hold: a builder or JSON writer that went through floating point would send a number ending in
// 992.
const std::string OwnText = "9007199254740993";

// One set of options shared by many rows. Members not set here keep their defaults, and
// OptionsJson has to state those too, for example "ht":false and "sid":null.
BattleOptionParam Options() {
    BattleOptionParam p;
    p.products = std::vector<Product>{{"supply-1", std::nullopt}};
    // An empty list, not a missing one: it is written as [] here, while the default-built options
    // in the RequestMatchingNormal row write null.
    p.goodsList = std::vector<Goods>{};
    p.targetLocationList = std::vector<std::string>{"GO", "SG"};
    p.useObserver = true;
    // More than one entry, so that the order of the list in the body is checked as well.
    p.perkIds = std::vector<std::int32_t>{101, 102, 103};
    return p;
}
// Compared as text with the received body, so the key order, the absence of spaces and forms such
// as 0.0 for a fraction all count. A change to Options() or to the fields of a product must be
// repeated here.
const std::string OptionsJson =
    R"({"pds":[{"pid":"supply-1","iap":"","pm":0,"pri":0.0,"scp":0.0,"mcp":0.0,"pc":0,"pcn":0,"gs":null}],)"
    R"("gsl":[],"tll":["GO","SG"],"uob":true,"ht":false,"pl":[101,102,103],"sid":null})";

// The flag covers both forms of the request: without options the "bp" key is still written, as
// null, and with them it holds the whole options object.
TournamentEnter Enter(bool withOptions) {
    TournamentEnter e;
    e.tournamentType = 2;
    // Appears in the body as its number, "lb":3, not as a name.
    e.leagueBorder = LeagueBorder::LION;
    e.stage = 1;
    if (withOptions) e.BattleOptionParam = Options();
    return e;
}

// Serves two rows: resetting uses nothing but groupId 12, in the path, while renaming sends the
// whole group, presets included, as the body.
NavPresetGroup Group() {
    NavPresetGroup g;
    g.groupId = 12;
    g.userNum = 42;
    g.groupNum = 1;
    g.groupName = Nick;
    // In the order of the JSON keys: pid 5, gid 12, sn 1, itm 301. The second value repeats
    // groupId, so it has to follow a change of that number.
    g.presets = {{5, 12, 1, 301}};
    return g;
}

// The room's own number, 42, differs from the one in the path, so the row shows that the path
// number comes from the argument and the body number from the room.
BroadcastRoom Room() {
    BroadcastRoom r;
    r.isBanner = true;
    r.userNum = 42;
    // Text with a slash and a percent sign must stay as it is in a JSON string; percent-encoding
    // belongs to the path alone.
    r.nickname = Nick;
    r.rankPoint = 1200;
    r.title = "live";
    r.langCode = "ko";
    r.platformType = "tv";
    r.webAddress = "https://tv.test/42";
    r.concept_ = "Rank,Team";
    // Midnight UTC on 1 May 2024, and the end is two hours (7,200,000 ms) later. Both are expected
    // in the body as plain milliseconds.
    r.startDtm = pf::DateTime::FromUnixTimeMilliseconds(1714521600000);
    r.endDtm = pf::DateTime::FromUnixTimeMilliseconds(1714528800000);
    return r;
}

// Fills the members that the two latency models have in common. It is a template so that each
// caller gets its own complete model back and adds only what is special to it.
template <class Model>
Model Latency() {
    Model m;
    m.userNum = 42;
    m.clientIp = "Unknown";
    m.osName = "ANDROID";
    // Only the maximum and the count are set; the minimum and the average stay 0 and must still be
    // written.
    m.pingMax = 80;
    m.pingCount = 3;
    return m;
}
// The shared part of both latency bodies, cut just before "isgm", because that value differs
// between them: false for the HTTP log, true for the battle log. A row joins this text, its
// "isgm", the ping part and the model's own fields, in that order.
const std::string LatencyBaseJson = R"("unn":42,"clip":"Unknown","osna":"ANDROID","osve":"","devn":"","isp":"",)"
                                    R"("seip":"","ntyp":"",)";
// Starts with a key and ends with a comma, so it fits between the "isgm" field and the model's own
// fields without further punctuation.
const std::string LatencyPingJson = R"("lcod":"","pimx":80,"pimn":0,"piav":0,"picn":3,"dicn":0,)";

// Leaves the in-game flag at its default, which the lobby row expects as "isgm":false.
LatencyHttpModel HttpLatency() {
    auto m = Latency<LatencyHttpModel>();
    m.httpLatencyMax = 250;
    m.httpLatencyCount = 9;
    return m;
}
LatencyBattleResultModel BattleLatency() {
    auto m = Latency<LatencyBattleResultModel>();
    m.ingame = true;
    // The minimum is set while the maximum stays 0. The body repeats both as given, so the model
    // is sent without being corrected or reordered.
    m.latencyMin = 15;
    return m;
}

// Gives the text of one saved entry. For 101 and false the sub type is "BG101", the "c" key joins
// the type number and the sub type to "17-BG101", "n" is 101 and "ia" is false. The date is the
// one SaveList sets on its entries.
std::string SaveEntryJson(int num, bool activated) {
    const std::string n = std::to_string(num);
    return R"({"goodsType":17,"subType":"BG)" + n + R"(","c":"17-BG)" + n + R"(","a":1,"n":)" + n +
           R"(,"un":0,"ia":)" + (activated ? "true" : "false") + R"(,"ed":1714521600000})";
}
// Three entries for a list of five: those numbered 0 are missing, and the rest keep their order.
// Only 102 is active, so a flag attached to the wrong entry would show.
const std::string SaveJson =
    "[" + SaveEntryJson(101, false) + "," + SaveEntryJson(102, true) + "," + SaveEntryJson(103, false) + "]";
// The lab number is 2^53 + 3, too fine for a double, and must arrive digit for digit in the body
// as well as in the path. The type AVATAR is written as 2, and the members Lab() leaves alone
// appear as an empty text and null.
const std::string LabJson =
    R"({"unm":42,"lnm":9007199254740995,"ltp":2,"sbt":"SUNSET","acti":true,"cps":"","igl":null})";

// Asked for when the rows are made, since the identifier depends on the machine that runs the test
// and cannot be written into the expected bodies.
std::string MachineNum() { return pf::SystemInfo::DeviceUniqueIdentifier(); }

// Sets some switches and leaves others alone: termsAgree and soundEffect are expected as false in
// the body, so an unset switch is sent rather than left out.
Duskwarden::Model::User Settings() {
    Duskwarden::Model::User user;
    user.receivePushMsg = true;
    user.bgm = true;
    user.lastword = "bye";
    // Goes into a body next to ordinary text, so a slash, a percent sign and Korean letters are
    // checked there too.
    user.watchword = Nick;
    user.appLanguageCode = "ko";
    user.voiceLanguageCode = "ja";
    return user;
}

// Owned goods of the save: two of the five the server has not numbered.
std::vector<InvenGoods> SaveList() {
    std::vector<InvenGoods> list;
    // The zeros stand between real numbers, not at the end, so dropping them has to close the gaps
    // without disturbing the order 101, 102, 103.
    const std::int64_t nums[] = {101, 0, 102, 0, 103};
    for (std::int64_t num : nums) {
        InvenGoods entry(GoodsType::BACKGROUND, "BG" + std::to_string(num), 1);
        // The constructor takes the type, sub type and amount only; the server's number is set
        // separately, and an entry without one keeps 0.
        entry.num = num;
        // True for 102 alone, to match the single active entry in SaveJson.
        entry.isActivated = num == 102;
        entry.expireDtm = pf::DateTime::FromUnixTimeMilliseconds(1714521600000);
        list.push_back(entry);
    }
    return list;
}

// An owned item with an amount of 1. The rows that use it expect its type name and sub type in the
// path and nothing else of it.
InvenGoods Owned(GoodsType type, const std::string& subType) { return InvenGoods(type, subType, 1); }

// Must agree with LabJson field by field, and its number is also the last segment of the save
// path.
LabGoods Lab() {
    LabGoods lab;
    lab.userNum = 42;
    lab.labNum = 9007199254740995;
    lab.labType = LabType::AVATAR;
    lab.bgSubType = "SUNSET";
    lab.isActivated = true;
    return lab;
}

// The REST root without its closing "/".
std::string RootWithoutSlash() {
    // A copy, so that the shared root used by the other builders is left as it is.
    std::string root = ApiConstants::apiRoot;
    // Takes off at most one slash, and a root that has none is returned unchanged.
    if (root.ends_with('/')) root.pop_back();
    return root;
}

// One builder call and the request it must produce. The last two members have defaults, so a plain
// GET row ends after its path.
struct EndpointRow {
    // Shown as the trace of a failed check; it has no influence on the request.
    const char* call;
    // A function and not a finished request, so the builder runs inside the test, when the fixture
    // has set up the REST root and the signed-in user.
    std::function<RequestPtr()> build;
    const char* method;
    // A string rather than a literal, because many rows join it from fixed parts and encoded text.
    std::string path; // under the REST root, as it must arrive
    // Empty means that no body may arrive. That differs from the body of the leave row, which is
    // the JSON text "" with its two quotes.
    std::string body = "";
    // A segment of user or server text: its index in the path and its text
    // as the peer decoded it.
    std::vector<std::pair<int, std::string>> text = {};
};

// The expectations are written out by hand and not built with the code under test, so a mistake in
// a builder cannot hide in its own expected value. User or server text has rows with reserved
// characters, and several have one with "..". The index given with such a text counts segments
// from 0: in "/tournament/shop/purchase/" plus a name, the name is segment 3. A new builder needs
// a row here to be covered, and its path must keep a closing slash where the builder sends one.
std::vector<EndpointRow> Rows() {
    // The arguments appear in the body as num 7, userNum 42, name "set", category 101, baseFirst
    // 102 and baseSecond 103. The values differ from one another, so two swapped fields would be
    // noticed.
    PerkApi::PerkPreset preset(7, 42, "set", 101, 102, 103);
    // Captured by copy in its row, like the preset above, because the rows run after this function
    // has returned and its locals are gone.
    PerkApi::PerkList perkList{7, {101, 102, 103}};
    // Used only to join expected texts. The lambdas pass the number itself, so turning it into
    // text is left to the builder being tested.
    const std::string own = OwnText;
    return {
        // CharacterApi
        {"Characters()", [] { return CharacterApi::Characters(); }, "GET", "/characters"},
        {"Characters(3)", [] { return CharacterApi::Characters(3); }, "GET", "/characters/mode/3"},
        {"CharacterInfo(7)", [] { return CharacterApi::CharacterInfo(7); }, "GET", "/characters/info/7"},
        {"characterBanList()", [] { return CharacterApi::characterBanList(); }, "GET", "/characters/banList"},
        {"SelectCharacterRecord(5)", [] { return CharacterApi::SelectCharacterRecord(5); }, "GET",
         "/users/" + own + "/selectDairyCharacter/5"},
        {"skins(7)", [] { return CharacterApi::skins(7); }, "GET", "/characters/7/skins"},
        {"skins()", [] { return CharacterApi::skins(); }, "GET", "/characters/skins"},
        {"deadCharacter(own)", [] { return CharacterApi::deadCharacter(dwtest::EndpointTest::Own); }, "GET",
         "/users/" + own + "/deadCharacter"},
        {"activate(101)", [] { return CharacterApi::activate(101); }, "PUT", "/characters/activeSkin/101"},
        {"CharacterEdit(grade 2, class 7)", [] { return CharacterApi::CharacterEdit(2, 7); }, "GET",
         "/characters/7/characterEdit/2"},
        {"Recover(7)", [] { return CharacterApi::Recover(7); }, "GET", "/characters/recover/7"},
        {"Enhance(7, 300)", [] { return CharacterApi::Enhance(7, 300); }, "GET", "/characters/purchaseExp/7/300"},
        {"Enhance(7)", [] { return CharacterApi::Enhance(7); }, "GET", "/characters/enhance/7"},
        {"activeCharacter()", [] { return CharacterApi::activeCharacter(); }, "GET", "/characters/activeCharacter"},
        // TournamentApi
        {"ResetTournament()", [] { return TournamentApi::ResetTournament(); }, "GET", "/tournament/reset"},
        {"getTournamentSummery()", [] { return TournamentApi::getTournamentSummery(); }, "GET", "/tournament/summary"},
        {"checkEnterTournament(enter)", [] { return TournamentApi::checkEnterTournament(Enter(false)); }, "POST",
         "/tournament/lastUpdate", R"({"t":2,"lb":3,"s":1,"bp":null})"},
        {"enterTournament(enter)", [] { return TournamentApi::enterTournament(Enter(true)); }, "POST",
         "/tournament/enter", R"({"t":2,"lb":3,"s":1,"bp":)" + OptionsJson + "}"},
        {"getTournamentRank()", [] { return TournamentApi::getTournamentRank(); }, "GET", "/tournament/rank/summary"},
        {"getTournamentAccrueRank()", [] { return TournamentApi::getTournamentAccrueRank(); }, "GET",
         "/tournament/rank/summary/accrue"},
        {"getTournamentRankAll(3, 20, 10)", [] { return TournamentApi::getTournamentRankAll(3, 20, 10); }, "GET",
         "/tournament/rank/3/20/10"},
        {"getTournamentAccrueRankAll(5, 0, 10)", [] { return TournamentApi::getTournamentAccrueRankAll(5, 0, 10); },
         "GET", "/tournament/rank/accrue/5/0/10"},
        {"getTournamentShopProducts()", [] { return TournamentApi::getTournamentShopProducts(); }, "GET",
         "/tournament/shop"},
        {"purchase(text)",
         [] { return TournamentApi::purchase(Nick); },
         "GET",
         "/tournament/shop/purchase/" + NickOnWire,
         "",
         {{3, Nick}}},
        // PerkApi
        {"GetAllList(own)", [] { return PerkApi::GetAllList(dwtest::EndpointTest::Own); }, "GET", "/perk/all/" + own},
        {"Update(own, preset)", [preset] { return PerkApi::Update(dwtest::EndpointTest::Own, preset); }, "POST",
         "/perk/set/" + own,
         R"({"num":7,"userNum":42,"name":"set","category":101,"baseFirst":102,"baseSecond":103,"activated":false})"},
        {"AddNew(own)", [] { return PerkApi::AddNew(dwtest::EndpointTest::Own); }, "GET", "/perk/new/" + own},
        {"ChangePerk(own, list)", [perkList] { return PerkApi::ChangePerk(dwtest::EndpointTest::Own, perkList); },
         "POST", "/users/" + own + "/changePerk/", R"({"perkNum":7,"perkIdList":[101,102,103]})"},
        // NavPresetApi
        {"list()", [] { return NavPresetApi::list(); }, "GET", "/navpreset"},
        {"changePresetItem(preset)",
         [] {
             // The braces build the preset in place: pid 5, gid 12, sn 1, itm 301.
             return NavPresetApi::changePresetItem({5, 12, 1, 301});
         },
         "POST", "/navpreset/preset", R"({"pid":5,"gid":12,"sn":1,"itm":301})"},
        {"addGroup(text)",
         [] { return NavPresetApi::addGroup(Nick); },
         "GET",
         "/navpreset/group/add/" + NickOnWire,
         "",
         {{3, Nick}}},
        // A name of dots alone would be taken as a path step ("..": up one) by libcurl.
        {"addGroup(\"..\")",
         [] { return NavPresetApi::addGroup(".."); },
         "GET",
         "/navpreset/group/add/%2E%2E",
         "",
         {{3, ".."}}},
        {"resetGroup(groupId 12)", [] { return NavPresetApi::resetGroup(Group()); }, "GET",
         "/navpreset/group/reset/12"},
        {"changeGroupName(group)", [] { return NavPresetApi::changeGroupName(Group()); }, "POST", "/navpreset/group",
         R"({"gid":12,"un":42,"gn":1,"gnm":")" + Nick + R"(","ps":[{"pid":5,"gid":12,"sn":1,"itm":301}]})"},
        // BattleApi
        {"GetPingServerList()", [] { return BattleApi::GetPingServerList(); }, "GET", "/pingServerList"},
        {"BattleRunning()", [] { return BattleApi::BattleRunning(); }, "GET", "/battle/running/request"},
        {"BattleReward(log)", [] { return BattleApi::BattleReward(BattleLatency()); }, "POST", "/battle/result",
         "{" + LatencyBaseJson + R"("isgm":true,)" + LatencyPingJson + R"("lamx":0,"lamn":15,"laav":0,"lacn":0})"},
        {"IsEnterableBetaMode()", [] { return BattleApi::IsEnterableBetaMode(); }, "GET", "/battle/decisionStartGame"},
        // The user number keeps its 64 bits.
        {"AllBattleRecord(3, own, 40)", [] { return BattleApi::AllBattleRecord(3, dwtest::EndpointTest::Own, 40); },
         "GET", "/battle/record/all/3/" + own + "/40"},
        {"CharacterBattleRecord(3, own, 40, 7)",
         [] { return BattleApi::CharacterBattleRecord(3, dwtest::EndpointTest::Own, 40, 7); }, "GET",
         "/battle/record/character/3/" + own + "/40/7"},
        {"SeasonAllBattleRecord(3, own)", [] { return BattleApi::SeasonAllBattleRecord(3, dwtest::EndpointTest::Own); },
         "GET", "/battle/record/detailAll/3/" + own},
        // BroadcastApi
        {"allLiveRoom()", [] { return BroadcastApi::allLiveRoom(); }, "GET", "/broadcast/getAllRoom"},
        {"streamerLiveRoom(own)", [] { return BroadcastApi::streamerLiveRoom(dwtest::EndpointTest::Own); }, "GET",
         "/broadcast/getInfo/" + own},
        {"RequestCreateLiveRoom(own, room)",
         [] { return BroadcastApi::RequestCreateLiveRoom(dwtest::EndpointTest::Own, Room()); }, "POST",
         "/broadcast/addRoomInfo/" + own,
         R"({"isBanner":true,"unm":42,"nnm":")" + Nick +
             R"(","lrp":1200,"leg":0,"ttl":"live","lanc":"ko","pft":"tv","wbad":"https://tv.test/42",)"
             R"("conc":"Rank,Team","stdtm":1714521600000,"eddtm":1714528800000})"},
        {"RequestDestroyLiveRoom(own)", [] { return BroadcastApi::RequestDestroyLiveRoom(dwtest::EndpointTest::Own); },
         "GET", "/broadcast/removeRoomInfo/" + own},
        // ReadyRoomApi
        {"RequestAllReadyRoom()", [] { return ReadyRoomApi::RequestAllReadyRoom(); }, "GET", "/broadcast/openRoomList"},
        {"RequestCreateReadyRoom(options, 40)", [] { return ReadyRoomApi::RequestCreateReadyRoom(Options(), 40); },
         "POST", "/ingame/createOpen/40", OptionsJson},
        {"RequestJoinReadyRoom(options, 40, text, password)",
         [] { return ReadyRoomApi::RequestJoinReadyRoom(Options(), 40, Nick, Pass); },
         "POST",
         "/ingame/joinOpen/40/" + NickOnWire + "/" + PassOnWire,
         OptionsJson,
         {{3, Nick}, {4, Pass}}},
        // IngameApi
        {"RequestMatchingTeam(options)", [] { return IngameApi::RequestMatchingTeam(Options()); }, "POST",
         "/ingame/matching/team", OptionsJson},
        {"RequestMatchingNormal(options)", [] { return IngameApi::RequestMatchingNormal(BattleOptionParam{}); }, "POST",
         "/ingame/matching/normal",
         R"({"pds":null,"gsl":null,"tll":null,"uob":false,"ht":false,"pl":null,"sid":null})"},
        {"RequestMatchingRank(options)", [] { return IngameApi::RequestMatchingRank(Options()); }, "POST",
         "/ingame/matching/rank", OptionsJson},
        {"RequestJoinMatchingTeam(options, ABC)", [] { return IngameApi::RequestJoinMatchingTeam(Options(), "ABC"); },
         "POST", "/ingame/matchingInfo/ABC", OptionsJson},
        {"RequestJoinMatchingTeam(options, text)",
         [] { return IngameApi::RequestJoinMatchingTeam(Options(), Nick); },
         "POST",
         "/ingame/matchingInfo/" + NickOnWire,
         OptionsJson,
         {{2, Nick}}},
        {"RequestCreatePrivateRoom(options, 40)", [] { return IngameApi::RequestCreatePrivateRoom(Options(), 40); },
         "POST", "/ingame/create/40", OptionsJson},
        {"RequestJoinPrivateRoom(options, 40, text)",
         [] { return IngameApi::RequestJoinPrivateRoom(Options(), 40, Nick); },
         "POST",
         "/ingame/join/40/" + NickOnWire,
         OptionsJson,
         {{3, Nick}}},
        {"RequestEnterable(own, 40)", [] { return IngameApi::RequestEnterable(dwtest::EndpointTest::Own, 40); }, "GET",
         "/gameplay/check/" + own + "/40"},
        // UserApi
        {"changePotentialSkill(own, 6001)",
         [] { return UserApi::changePotentialSkill(dwtest::EndpointTest::Own, 6001); }, "GET",
         "/users/" + own + "/changePotentialSkill/6001"},
        {"IsGuest(ENC-1)", [] { return UserApi::IsGuest("ENC-1"); }, "POST", "/isGuest",
         R"({"encryptedUserNum":"ENC-1","machineNum":")" + MachineNum() + R"("})"},
        {"login(text)", [] { return UserApi::login(Nick); }, "POST", "/login",
         R"({"encryptedUserNum":")" + Nick + R"(","machineNum":")" + MachineNum() + R"("})"},
        {"authenticate(20, none, own)",
         [] { return UserApi::authenticate(20, nullptr, dwtest::EndpointTest::Own); }, "POST", "/authenticate",
         R"({"authProvider":20,"userNum":)" + own + R"(,"machineNum":")" + MachineNum() + R"("})"},
        {"checkServerEmail(8, none, 0)", [] { return UserApi::checkServerEmail(8, nullptr, 0); }, "POST",
         "/users/authProvider/token", R"({"authProvider":8,"userNum":0,"machineNum":")" + MachineNum() + R"("})"},
        {"checkUserNum(42)", [] { return UserApi::checkUserNum(42); }, "GET", "/users/42/checkUserNum"},
        {"modify(own, settings)", [] { return UserApi::modify(dwtest::EndpointTest::Own, UserModifyModel(Settings())); },
         "POST", "/users/" + own,
         R"({"receivePushMsg":true,"termsAgree":false,"bgm":true,"soundEffect":false,"lastword":"bye",)"
         R"("watchword":")" + Nick + R"(","appLanguageCode":"ko","voiceLanguageCode":"ja"})"},
        {"makeNickName(own, ...)",
         [] {
             // The four switches are receivePushMsg, termsAgree, bgm and soundEffect, in that
             // order; only bgm is false, so a shift in their order shows in the body. "a" is the
             // last word and "b" the watchword. The character number is above 2^53 and has to keep
             // its last digit.
             return UserApi::makeNickName(dwtest::EndpointTest::Own, 9007199254740995, true, true, false, true, "a",
                                          "b", "en", 3, Nick);
         },
         "POST", "/users/" + own,
         R"({"activeCharacterNum":9007199254740995,"receivePushMsg":true,"termsAgree":true,"bgm":false,)"
         R"("soundEffect":true,"lastword":"a","watchword":"b","appLanguageCode":"en","tutorialProgress":3,)"
         R"("nickname":")" + Nick + R"("})"},
        {"modifyShopNickName(text)", [] { return UserApi::modifyShopNickName(Nick); }, "POST",
         "/users/" + own + "/nickname", "\"" + Nick + "\""},
        {"createNickname(quote)", [] { return UserApi::createNickname("say \"hi\""); }, "POST",
         "/users/" + own + "/initNickname", R"("say \"hi\"")"},
        {"checkExistNickName(text)", [] { return UserApi::checkExistNickName(Nick); }, "POST",
         "/users/" + own + "/nickname/duplicationCheck", "\"" + Nick + "\""},
        {"Withdrawal()", [] { return UserApi::Withdrawal(); }, "POST", "/withdrawal/" + own, "\"" + Nick + "\""},
        {"histories(own)", [] { return UserApi::histories(dwtest::EndpointTest::Own); }, "GET",
         "/users/" + own + "/histories"},
        {"leave(own)", [] { return UserApi::leave(dwtest::EndpointTest::Own); }, "POST", "/users/" + own + "/leave",
         "\"\""},
        {"characterRecord(42, 7)", [] { return UserApi::characterRecord(42, 7); }, "GET", "/users/42/record/7"},
        {"newPostArrived(own)", [] { return UserApi::newPostArrived(dwtest::EndpointTest::Own); }, "GET",
         "/users/" + own + "/search"},
        {"honorInLastSeason(3, SG)",
         [] { return UserApi::honorInLastSeason(3, RankingBattleRegion::ZuE_REGION::SG); }, "GET",
         "/rankings/honor/3/SG"},
        {"rankWaitingRoom(own, 5)", [] { return UserApi::rankWaitingRoom(dwtest::EndpointTest::Own, 5); }, "GET",
         "/battle/watingReward/" + own + "/5"},
        {"GetPotentialSkillList(own)", [] { return UserApi::GetPotentialSkillList(dwtest::EndpointTest::Own); },
         "GET", "/users/" + own + "/potentialSkillList"},
        {"characterPlayCount()", [] { return UserApi::characterPlayCount(); }, "GET", "/users/playCount"},
        {"freeVpRoulette()", [] { return UserApi::freeVpRoulette(); }, "GET", "/users/freeVpRoulette"},
        {"FreeVpRouletteTime()", [] { return UserApi::FreeVpRouletteTime(); }, "GET",
         "/users/remainFreeVpRouletteTime"},
        {"RequestFirstIAPEvent(PACK_1)", [] { return UserApi::RequestFirstIAPEvent("PACK_1"); }, "GET",
         "/users/firstInAppEvent/PACK_1"},
        // A sub type from the server stays one segment, whatever it holds.
        {"RequestFirstIAPEvent(text)",
         [] { return UserApi::RequestFirstIAPEvent(Pass); },
         "GET",
         "/users/firstInAppEvent/" + PassOnWire,
         "",
         {{2, Pass}}},
        {"RequestFirstIAPEvent(\"..\")", [] { return UserApi::RequestFirstIAPEvent(".."); }, "GET",
         "/users/firstInAppEvent/%2E%2E", "", {{2, ".."}}},
        {"EventList()", [] { return UserApi::EventList(); }, "GET", "/event/list"},
        {"AdView(7)", [] { return UserApi::AdView(7); }, "GET", "/users/" + own + "/freeRevival/7"},
        {"UpdateAdCount()", [] { return UserApi::UpdateAdCount(); }, "GET", "/users/" + own + "/updateAdCount"},
        // LobbyApi
        {"lobby()", [] { return LobbyApi::lobby(); }, "GET", "/lobby"},
        {"latencyLog(log)", [] { return LobbyApi::latencyLog(HttpLatency()); }, "POST", "/user/latency",
         "{" + LatencyBaseJson + R"("isgm":false,)" + LatencyPingJson +
             R"("hlamx":250,"hlamn":0,"hlaav":0,"hlacn":9})"},
        {"checkRunningBattle()", [] { return LobbyApi::checkRunningBattle(); }, "GET", "/checkRunningBattle"},
        {"lobbyTutorialClear(3)", [] { return LobbyApi::lobbyTutorialClear(3); }, "GET",
         "/scenario/lobbyTutorial/clear/3"},
        // HuaweiModelApi
        {"GetHuaweiModel()", [] { return HuaweiModelApi::GetHuaweiModel(); }, "GET", "/trustSpace"},
        // NoticeApi
        {"notice(URGENT, English, 3)",
         [] { return NoticeApi::notice(NoticeType::URGENT, SupportLanguage::English, 3); }, "GET",
         "/notices/URGENT/locale/English/3"},
        // RankingApi
        {"leagueRankings()", [] { return RankingApi::leagueRankings(); }, "GET", "/rankings/league"},
        {"topRankings(GO)", [] { return RankingApi::topRankings(RankingBattleRegion::ZuE_REGION::GO); }, "GET",
         "/rankings/top/GO"},
        {"topRankings(NONE)", [] { return RankingApi::topRankings(RankingBattleRegion::ZuE_REGION::NONE); }, "GET",
         "/rankings/top/NONE"},
        // InitApi, MembershipApi, DisplayCutoutApi
        {"init()", [] { return InitApi::init(); }, "GET", "/init"},
        {"ServerCheck()", [] { return InitApi::ServerCheck(); }, "GET", "/serverCheck"},
        {"CheckServerStatus(root/)", [] { return InitApi::CheckServerStatus(ApiConstants::apiRoot); }, "GET",
         "/status"},
        {"CheckServerStatus(root)", [] { return InitApi::CheckServerStatus(RootWithoutSlash()); }, "GET", "/status"},
        {"GetAvailableGem()", [] { return MembershipApi::GetAvailableGem(); }, "GET", "/membership"},
        {"GetDisplayCutout()", [] { return DisplayCutoutApi::GetDisplayCutout(); }, "GET", "/displayCutout"},
        // CommunityApi
        {"AllFriends(own)", [] { return CommunityApi::AllFriends(dwtest::EndpointTest::Own); }, "GET",
         "/community/friend/list/" + own},
        {"AllReceiveRequests(own)", [] { return CommunityApi::AllReceiveRequests(dwtest::EndpointTest::Own); },
         "GET", "/community/request/receiveList/" + own},
        {"AllSendRequests(own)", [] { return CommunityApi::AllSendRequests(dwtest::EndpointTest::Own); }, "GET",
         "/community/request/sendList/" + own},
        {"FindUser(42, abc)", [] { return CommunityApi::FindUser(42, "abc"); }, "GET",
         "/community/friend/find/42/abc"},
        {"FindUser(own, text)",
         [] { return CommunityApi::FindUser(dwtest::EndpointTest::Own, Nick); },
         "GET",
         "/community/friend/find/" + own + "/" + NickOnWire,
         "",
         {{4, Nick}}},
        {"PostFindUser(own, text)", [] { return CommunityApi::PostFindUser(dwtest::EndpointTest::Own, Nick); },
         "POST", "/community/friend/find/" + own, "\"" + Nick + "\""},
        {"RequestAddFriend(own, 7)", [] { return CommunityApi::RequestAddFriend(dwtest::EndpointTest::Own, 7); },
         "GET", "/community/friend/add/" + own + "/7"},
        {"CancelAddFriend(own, 7)", [] { return CommunityApi::CancelAddFriend(dwtest::EndpointTest::Own, 7); },
         "GET", "/community/friend/cancel/" + own + "/7"},
        {"AcceptAddFriend(own, 7)", [] { return CommunityApi::AcceptAddFriend(dwtest::EndpointTest::Own, 7); },
         "GET", "/community/friend/accept/" + own + "/7"},
        {"RejectAddFriend(own, 7)", [] { return CommunityApi::RejectAddFriend(dwtest::EndpointTest::Own, 7); },
         "GET", "/community/friend/reject/" + own + "/7"},
        {"RejectAll(own)", [] { return CommunityApi::RejectAll(dwtest::EndpointTest::Own); }, "GET",
         "/community/request/clearReceiveList/" + own},
        {"DeleteFriends(own, 7 8 9)",
         [] { return CommunityApi::DeleteFriends(dwtest::EndpointTest::Own, {7, 8, 9007199254740995}); }, "POST",
         "/community/friend/delete/" + own, "[7,8,9007199254740995]"},
        {"InviteRoom(own, 7, room, 20, GO)",
         [] { return CommunityApi::InviteRoom(dwtest::EndpointTest::Own, 7, "k1", 20, "GO"); }, "POST",
         "/community/game/invite/", R"({"rk":"k1","hunm":)" + own + R"(,"tunm":7,"bm":20,"ts":"GO"})"},
        {"InviteRoom(own, 7, room, 20, none)",
         [] { return CommunityApi::InviteRoom(dwtest::EndpointTest::Own, 7, "k1", 20, std::nullopt); }, "POST",
         "/community/game/invite/", R"({"rk":"k1","hunm":)" + own + R"(,"tunm":7,"bm":20,"ts":null})"},
        {"CancelInviteRoom(own, k1)", [] { return CommunityApi::CancelInviteRoom(dwtest::EndpointTest::Own, "k1"); },
         "GET", "/community/game/invite/k1/" + own},
        {"AcceptRoom(42, k1)", [] { return CommunityApi::AcceptRoom(42, "k1"); }, "GET",
         "/community/game/accept/k1/42"},
        // A room key from another player's invitation stays one segment.
        {"AcceptRoom(own, text)",
         [] { return CommunityApi::AcceptRoom(dwtest::EndpointTest::Own, Pass); },
         "GET",
         "/community/game/accept/" + PassOnWire + "/" + own,
         "",
         {{3, Pass}}},
        {"RejectRoom(own, \"..\")", [] { return CommunityApi::RejectRoom(dwtest::EndpointTest::Own, ".."); }, "GET",
         "/community/game/reject/%2E%2E/" + own, "", {{3, ".."}}},
        {"CancelInviteRoom(own, text)",
         [] { return CommunityApi::CancelInviteRoom(dwtest::EndpointTest::Own, Nick); },
         "GET",
         "/community/game/invite/" + NickOnWire + "/" + own,
         "",
         {{3, Nick}}},
        {"CheckReceive(own)", [] { return CommunityApi::CheckReceive(dwtest::EndpointTest::Own); }, "GET",
         "/community/request/receiveCheck/" + own},
        {"getHost(own, domain)",
         [] {
             // The braces fill url, ipStack and dnsHost, in that order. The address holds slashes,
             // which is harmless here because it travels in the body.
             return CommunityApi::getHost(dwtest::EndpointTest::Own, {"https://d.test/", "1.2.3.4", "d.test"});
         },
         "POST", "/ombrel/domain/" + own, R"({"url":"https://d.test/","ipStack":"1.2.3.4","dnsHost":"d.test"})"},
        // InvenApi
        {"Inven()", [] { return InvenApi::Inven(); }, "GET", "/inven"},
        {"Inven(BACKGROUND)", [] { return InvenApi::Inven(GoodsType::BACKGROUND); }, "GET", "/inven/BACKGROUND"},
        // The entries numbered 0 stay out of the body.
        {"SaveInven(five, two unnumbered)", [] { return InvenApi::SaveInven(SaveList()); }, "POST",
         "/inven/updateActive", SaveJson},
        {"UseInven(EXPERIENCE_TICKET 10001)",
         [] { return InvenApi::UseInven(Owned(GoodsType::EXPERIENCE_TICKET, "10001")); }, "GET",
         "/inven/use/EXPERIENCE_TICKET/10001"},
        {"UseInven(text)",
         [] { return InvenApi::UseInven(Owned(GoodsType::TICKET, Pass)); },
         "GET",
         "/inven/use/TICKET/" + PassOnWire,
         "",
         {{3, Pass}}},
        {"SellInven(BGM, \"..\")", [] { return InvenApi::SellInven(Owned(GoodsType::BGM, "..")); }, "GET",
         "/inven/sell/BGM/%2E%2E", "", {{3, ".."}}},
        {"LoadLabAll(own)", [] { return InvenApi::LoadLabAll(dwtest::EndpointTest::Own); }, "GET",
         "/lab/all/" + own},
        {"SaveLab(lab)", [] { return InvenApi::SaveLab(Lab()); }, "POST", "/lab/set/9007199254740995", LabJson},
        {"SetMainLab(9)", [] { return InvenApi::SetMainLab(9); }, "GET", "/lab/main/9"},
        {"AddLab(own, AVATAR)", [] { return InvenApi::AddLab(dwtest::EndpointTest::Own, LabType::AVATAR); }, "GET",
         "/lab/new/" + own + "/2"},
        {"GetLab(9)", [] { return InvenApi::GetLab(9); }, "GET", "/lab/get/9"},
        {"ProductionStart(9)", [] { return InvenApi::ProductionStart(9); }, "GET", "/lab/production/start/9"},
        {"ProductionAcquire(9)", [] { return InvenApi::ProductionAcquire(9); }, "GET", "/lab/production/acquire/9"},
        // MiniLeagueApi
        {"GetCurrentLeague()", [] { return MiniLeagueApi::GetCurrentLeague(); }, "GET", "/miniLeague/current"},
        {"Join()", [] { return MiniLeagueApi::Join(); }, "GET", "/miniLeague/join"},
        {"TakeReward()", [] { return MiniLeagueApi::TakeReward(); }, "GET", "/miniLeague/reward"},
        // ScenarioApi
        {"GetTaskList()", [] { return ScenarioApi::GetTaskList(); }, "GET", "/scenario/clearedScenario"},
        {"GetTaskStatus(5)", [] { return ScenarioApi::GetTaskStatus(5); }, "GET", "/scenario/5/rewardAndClearedCount"},
        {"ScenarioStart(5)", [] { return ScenarioApi::ScenarioStart(5); }, "GET", "/scenario/5/start"},
        {"ScenarioClear(5)", [] { return ScenarioApi::ScenarioClear(5); }, "GET", "/scenario/5/clear"},
        {"ScenarioClearedTask()", [] { return ScenarioApi::ScenarioClearedTask(); }, "GET", "/scenario/clearedTask"},
        // TransferAccountApi: the code as one segment, whatever was typed
        {"transfer create(old identity)",
         [] {
             // Its user number is used twice, in the path and in the body, and a double could not
             // hold it. The provider is written as its number, 6.
             UserApi::UserIdentity old{9007199254740993, AuthProvider::EMAIL, "id-1", "a@b.test", "tok"};
             // The whole identity is the body, access token included, while the path carries the
             // user number alone.
             return TransferAccountApi::create(old);
         },
         "POST", "/transferAccount/create/9007199254740993",
         R"({"userNum":9007199254740993,"authProvider":6,"id":"id-1","email":"a@b.test","accessToken":"tok"})"},
        {"transfer enter(7001, AB12CD34)", [] { return TransferAccountApi::enter(7001, "AB12CD34"); }, "GET",
         "/transferAccount/enter/7001/AB12CD34", "", {{3, "AB12CD34"}}},
        {"transfer enter(7001, ../a/b?c)", [] { return TransferAccountApi::enter(7001, "../a/b?c"); }, "GET",
         "/transferAccount/enter/7001/..%2Fa%2Fb%3Fc", "", {{3, "../a/b?c"}}},
        {"transfer enter(7001, ..)", [] { return TransferAccountApi::enter(7001, ".."); }, "GET",
         "/transferAccount/enter/7001/%2E%2E", "", {{3, ".."}}},
        {"transfer confirm(8001, 7001)", [] { return TransferAccountApi::confirm(8001, 7001); }, "GET",
         "/transferAccount/confirm/8001/7001"},
        // TransferAccountApi: the old-account check
        {"oldAuthCheckLogin(ENC-7101)", [] { return TransferAccountApi::oldAuthCheckLogin("ENC-7101"); }, "POST",
         "/oldAuthCheck/login", R"({"encryptedUserNum":"ENC-7101","machineNum":")" + MachineNum() + R"("})"},
        {"oldAuthCheck(22, none)", [] { return TransferAccountApi::oldAuthCheck(22, nullptr); }, "POST",
         "/oldAuthCheck", R"({"authProvider":22,"userNum":0,"machineNum":")" + MachineNum() + R"("})"},
        {"oldAuthCheck(22, SMS token)",
         [] {
             // A map inside a map: it must come out as a nested object under its key, not as a
             // text holding JSON.
             pf::kits::AttributeMap param;
             // The keys are expected in the order they are set, since the body is compared as
             // text.
             param.Set("zone", "86").Set("code", "123456");
             pf::kits::AttributeMap attributes;
             // The inner map is moved in, so it must not be used after this line.
             attributes.Set("authorizationCode", "13800000001").Set("authorizationParam", std::move(param));
             // Set against the row without a token, this shows where the attributes go: into the
             // same object, behind provider, user number and machine number. With no token those
             // three stand alone.
             return TransferAccountApi::oldAuthCheck(
                 22, std::make_shared<pf::kits::SimpleLoginToken>("", std::move(attributes)));
         },
         "POST", "/oldAuthCheck",
         R"({"authProvider":22,"userNum":0,"machineNum":")" + MachineNum() +
             R"(","authorizationCode":"13800000001","authorizationParam":{"zone":"86","code":"123456"}})"},
        // MailApi: no bodies, the two changes by PUT
        {"mails()", [] { return MailApi::mails(); }, "GET", "/mails"},
        {"delete(9007199254740995)", [] { return MailApi::delete_(9007199254740995); }, "DELETE",
         "/mails/9007199254740995"},
        {"read(501)", [] { return MailApi::read(501); }, "PUT", "/mails/501/read"},
        {"recvAttachment(501)", [] { return MailApi::recvAttachment(501); }, "PUT", "/mails/501/received"},
    };
}

// The path's segments, split at "/" only.
std::size_t SegmentCount(std::string_view path) {
    // A path starts with "/", so its slashes equal its segments: "/lab/get/9" has three of each. A
    // closing slash counts as one more, empty segment, as in "/community/game/invite/". An escaped
    // slash, %2F, is not counted, which is the point of the comparison.
    std::size_t n = 0;
    // The comparison gives 0 or 1, so the sum is the number of slashes.
    for (char c : path) n += c == '/';
    return n;
}

// Adds a signed-in user to the base fixture; the Withdrawal row takes its body from that user and
// has no argument of its own.
class EndpointPathsTest : public dwtest::EndpointTest {
protected:
    void SetUp() override {
        // The base goes first, so the role set below is not overwritten by the base's own
        // preparation.
        EndpointTest::SetUp();
        // The withdrawal sends the signed-in user's own nickname.
        dwtest::NetRoles().Session().signedInUser = []() -> std::optional<Duskwarden::Model::User> {
            // Built anew at each call and handed out by value, so nothing a caller does to it
            // carries over to the next request.
            Duskwarden::Model::User user;
            user.nickname = Nick;
            return user;
        };
    }
    void TearDown() override {
        // The role is global and outlives the test, so the user must be taken out again or later
        // tests would find someone signed in.
        dwtest::NetRoles().Session().signedInUser = {};
        EndpointTest::TearDown();
    }
};

// Sends the whole table first and checks it afterwards, in table order, whatever order the answers
// come in. The trace names the row, as a failed check otherwise gives no hint which call it
// belongs to.
TEST_F(EndpointPathsTest, EveryBuilderReachesThePeerAtItsPath) {
    const std::vector<EndpointRow> rows = Rows();
    // Sized before the first request, so a callback writes into its own slot by index and no slot
    // moves while requests are under way.
    std::vector<std::optional<Echo>> received(rows.size());
    std::vector<std::optional<RequestDelegateError>> errors(rows.size());
    // A plain counter without a lock: the callbacks and the waiting loop below have to run on the
    // same thread.
    std::size_t answered = 0;
    // All at once: each request has its own worker.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index is captured by value, because the loop variable has moved on by the time an
        // answer arrives. The vectors and the counter are captured by reference and must stay
        // alive until the last callback.
        RequestDelegate::request<Echo>(rows[i].build(),
                                       [&, i](std::optional<RequestDelegateError> e, std::optional<Echo> r) {
                                           errors[i] = std::move(e);
                                           received[i] = std::move(r);
                                           // Counted for errors as well as for results, so a
                                           // failed request does not keep the wait below from
                                           // ending; it is reported with its row instead.
                                           ++answered;
                                       });
    }
    // The limit of 20 seconds is for the whole table, not for a single request. Ending here on a
    // timeout keeps the loop below from reading slots that were not filled.
    ASSERT_TRUE(StepUntil([&] { return answered == rows.size(); }, 20.0));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EndpointRow& row = rows[i];
        SCOPED_TRACE(row.call);
        // The message is read only if the check fails, which is when the error exists, so the
        // dereference has a value behind it.
        ASSERT_FALSE(errors[i]) << errors[i]->message;
        // Has to pass before the dereference on the next line.
        ASSERT_TRUE(received[i]);
        const Echo& echo = *received[i];
        EXPECT_EQ(echo.method, row.method);
        // The peer's "/ok" prefix plus the row's path, for example "/ok/lab/get/9". It is compared
        // before any decoding, so the exact escapes count, down to capital hex digits such as %2F.
        EXPECT_EQ(echo.target, "/ok" + row.path) << "the whole target: no query, nothing after the path";
        EXPECT_EQ(echo.query, "");
        // The peer splits the path on its own side. A raw slash in a text would give it one
        // segment more than the expected path has.
        EXPECT_EQ(echo.segments.size(), SegmentCount(row.path)) << "no text split or joined a segment";
        for (const auto& [index, text] : row.text) {
            // The index comes from the table, so it is checked before it is used. It fails here if
            // a builder sends fewer segments than expected.
            ASSERT_LT(static_cast<std::size_t>(index), echo.segments.size());
            // The other direction of the encoding check: what the peer decodes must be the text
            // that was passed in, for instance ".." out of "%2E%2E".
            EXPECT_EQ(echo.segments[static_cast<std::size_t>(index)], text);
        }
        // Exact text again, and an empty expected body also checks that a GET row sends none.
        EXPECT_EQ(echo.body, row.body);
    }
}

// Covers both ends of one request: the password has to arrive complete, or joining would fail, and
// no captured line may show it, encoded or plain.
TEST_F(EndpointPathsTest, TheRoomPasswordReachesTheServerButNotTheLog) {
    std::vector<std::string> lines;
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    std::optional<Echo> echo;
    // The password is the text with reserved characters, so its encoded and plain forms differ and
    // each has to be searched for.
    RequestDelegate::request<Echo>(ReadyRoomApi::RequestJoinReadyRoom(Options(), 40, "ABC", Pass),
                                   [&](std::optional<RequestDelegateError>, std::optional<Echo> r) { echo = r; });
    ASSERT_TRUE(StepUntil([&] { return echo.has_value(); }));
    // The view writes into a local vector, so it is removed before the test ends; no line needed
    // by the checks comes later.
    ZuFirebase::SetLineView({});
    // Segments ingame, joinOpen, 40, the room key and the password, so the password is at index 4.
    ASSERT_EQ(echo->segments.size(), 5u);
    EXPECT_EQ(echo->segments[4], Pass);

    // One "***" replaces both the room key and the password, so not even the number of hidden
    // parts can be read from the line. The address in front is the peer's and is shown in full.
    const std::string sendLine = "[RequestDelegate] SEND: " + peer->url("/ok/ingame/joinOpen/40/***");
    bool sawSend = false;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        sawSend = sawSend || line == sendLine;
        // The form in which the password stands in the request's address, and so the one a logged
        // address would reveal.
        EXPECT_EQ(line.find(PassOnWire), std::string::npos);
        // The beginning of the password before encoding, for a line that printed the argument and
        // not the address.
        EXPECT_EQ(line.find("p?w"), std::string::npos);
    }
    // Without this the searches above would also pass if nothing had been logged at all.
    EXPECT_TRUE(sawSend) << "the send line keeps the mode";
}

// The rule works on the path's text alone, so the table needs neither a server nor a request.
TEST(EndpointAddressesTest, LoggableUrlHidesRoomKeysTheRoomPasswordAndTheTransferCode) {
    struct Case {
        const char* url;
        const char* logged;
    };
    // For the join paths the segment after the name stays and the rest is hidden:
    // ".../joinOpen/40/ABC/secret" keeps 40. If nothing follows that segment, it is hidden itself,
    // as it may be the secret part of an address that was cut. Names match as whole segments, so
    // "joined" is not taken for "join". In the validation code path the user number in the middle
    // stays readable. A new address with a key or code in it needs a row here.
    const Case cases[] = {
        {"http://h/ingame/joinOpen/40/ABC/secret", "http://h/ingame/joinOpen/40/***"}, // key and password
        {"http://h/ingame/joinOpen/40/ABC/", "http://h/ingame/joinOpen/40/***"},       // empty password
        {"http://h/ingame/joinOpen/40//secret", "http://h/ingame/joinOpen/40/***"},    // empty room key
        {"http://h/ingame/joinOpen/40", "http://h/ingame/joinOpen/***"},               // cut short: all hidden
        {"http://h/ingame/join/40/ABC", "http://h/ingame/join/40/***"},                // the private room's key
        {"http://h/ingame/join/40", "http://h/ingame/join/***"},
        {"http://h/ingame/matchingInfo/ROOM7", "http://h/ingame/matchingInfo/***"},    // a prepare room's key
        {"http://h/ingame/joined/40/ABC", "http://h/ingame/joined/40/ABC"},            // another path
        {"http://h/ingame/createOpen/40", "http://h/ingame/createOpen/40"},
        {"http://h/transferAccount/enter/7001/AB12CD34", "http://h/transferAccount/enter/7001/***"}, // the code
        {"http://h/transferAccount/enter/7001", "http://h/transferAccount/enter/***"},
        {"http://h/transferAccount/confirm/8001/7001", "http://h/transferAccount/confirm/8001/7001"},
        // The code that takes an account over from another device.
        {"http://h/users/8004/receiveValidationCode/K7Q2M9XA", "http://h/users/8004/receiveValidationCode/***"},
        {"http://h/users/8004/sendValidationCode", "http://h/users/8004/sendValidationCode"},
    };
    // The expected text is the complete address, so the check covers what must stay readable as
    // well as what must go.
    for (const Case& c : cases) EXPECT_EQ(ApiConstants::LoggableUrl(c.url), c.logged) << c.url;
}

// A segment of "." or ".." is a step within a path and would be resolved away before sending. Dots
// are ordinary characters elsewhere, so they are escaped only in a text made of nothing else.
TEST(EndpointAddressesTest, PathSegmentEscapesDotsOnlyWhenTheyAreAllThereIs) {
    struct Case {
        const char* text;
        const char* segment;
    };
    // "..." is no path step, but the rule looks only at whether the text is all dots, so it is
    // escaped too. "a..b" and "..a" pass unchanged, as do the hyphen, underscore and tilde. Braces
    // are escaped, so "{0}" cannot be mistaken for a placeholder in a path pattern. An empty text
    // gives an empty segment.
    const Case cases[] = {
        {".", "%2E"},   {"..", "%2E%2E"}, {"...", "%2E%2E%2E"},     {"a..b", "a..b"},
        {"..a", "..a"}, {"", ""},         {"ABC-1_x~", "ABC-1_x~"}, {"{0}", "%7B0%7D"},
    };
    for (const Case& c : cases) EXPECT_EQ(ApiConstants::PathSegment(c.text), c.segment) << c.text;
}

TEST(EndpointAddressesTest, TrustSpaceModelsMatchAsPartsOfAnEntry) {
    // Fixes the length of the list, so adding or removing a model has to be matched by a change
    // here.
    EXPECT_EQ(HuaweiModelApi::TrustSpaceModels().size(), 51u);
    struct Case {
        const char* model;
        // Whether the model's text occurs anywhere within at least one entry of the list.
        bool included;
    };
    // The direction of the search matters: "AL00P" is found because an entry contains it, but
    // "Huawei p30 Pro" is not, although it contains an entry. Turning the search round would swap
    // these two results.
    const Case cases[] = {
        {"Huawei p30", true},      // the first entry
        {"TNY-AL00", true},        // the last
        {"LYA-AL00", true},        // also inside "LYA-AL00P"
        {"AL00P", true},           // a part of an entry is enough
        {"Huawei p30 Pro", false}, // the model must be inside the entry, not the entry inside the model
        {"mar-al00", false},       // case-sensitive
        {"", true},                // the empty text is part of every entry
        {"SM-G998B", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HuaweiModelApi::IsIncludedTrustSpaceModel(c.model), c.included) << c.model;
}

} // namespace
