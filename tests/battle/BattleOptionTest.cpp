// The battle options of a match request, built from the player's choices,
// the product table, the inventory, the starting sets, the ping checker's
// regions and the build's server location; and the ping checker's ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/matching/MatchingSocket.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/GameDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleOptionParam.h"
#include "net/api/NetBattleSocket.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSockets.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using Ids = std::vector<std::int32_t>;

// An echo that answers after a set number of polls with a set time; -1
// gives up at once, no answer at all keeps it pending.
class ScriptedEcho : public OvikPingChecker::Echo {
public:
    // The count is of polls that still say "not yet", so 0 is done on the first poll and 3 on the
    // fourth.
    ScriptedEcho(int pollsUntilDone, int time) : pollsLeft_(pollsUntilDone), time_(time) {}
    bool isDone() override {
        // The post-decrement tests the old value: from 2 the polls see 2, 1, 0 and the third one
        // finishes. A start of -1 fails the first test, so it is never counted down and stays
        // pending. Once done, the counter is left alone.
        if (!done_ && pollsLeft_ >= 0 && pollsLeft_-- == 0) done_ = true;
        return done_;
    }
    // An unfinished echo reads -1, the same as one that gave up, so isDone() is what tells the two
    // apart.
    int time() const override { return done_ ? time_ : -1; }

private:
    int pollsLeft_;
    int time_;
    bool done_ = false;
};

// What each address answers: polls until done (-1: never), then the time.
struct Script {
    int polls;
    int time;
};

// Everything GetBattleOption() reads is set here by hand: the location type, the product table,
// the inventory, the chosen character, the starting sets and the scripted pings. Each test changes
// a few of these and asks for the option again.
class BattleOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The location type is a global of the program, so it is kept here and put back in
        // TearDown, or a test that switches it would change later ones.
        savedLocation = ApiConstants::locatioType;
        ApiConstants::locatioType = LocationType::GO;
        RegisterBattleConnection();
        // The sender notes every address before it answers. An address without a script gets {0,
        // -1} and gives up on its first poll; count() is asked first so that the lookup adds no
        // entry to the map.
        OvikPingChecker::SetEchoSender([this](const std::string& ip) -> std::unique_ptr<OvikPingChecker::Echo> {
            sent.push_back(ip);
            const Script s = scripts.count(ip) ? scripts[ip] : Script{0, -1};
            return std::make_unique<ScriptedEcho>(s.polls, s.time);
        });
        // The text arrives as a view, so it is copied into a string to stay readable after the
        // call.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        player = &ZuPlayerInfo::Create();
        player->Initialize({}, {}); // the login makes the owned-goods manager
        // A class with no entry answers (0, 0), which the tests use for "no default weapon and no
        // default armour".
        dwtest::RecordRoles().Tables().defaultStartingSet = [this](std::int32_t characterClass) {
            const auto found = defaults.find(characterClass);
            return found == defaults.end() ? std::pair<std::int32_t, std::int32_t>{0, 0} : found->second;
        };
    }
    // The role's and the log view's lambdas capture this fixture, so both are reset before it is
    // destroyed.
    void TearDown() override {
        dwtest::RecordRoles().Reset();
        ZuFirebase::ResetForTests();
        ApiConstants::locatioType = savedLocation;
        pf::Time::Reset();
    }

    // The table's products: supply boxes and a booster, one without goods.
    static std::shared_ptr<ProductDB> Products() {
        ProductDB::Model model;
        model.products = {
            {"supply-held", Goods(GoodsType::SUPPLY_BOX, "BOX_A", 1)},
            {"supply-none", Goods(GoodsType::SUPPLY_BOX, "BOX_B", 1)},
            {"supply-spent", Goods(GoodsType::SUPPLY_BOX, "BOX_C", 1)},
            {"booster-held", Goods(GoodsType::BOOSTER, "EXP", 3)},
            {"no-goods", std::nullopt},
        };
        return std::make_shared<ProductDB>(std::move(model));
    }
    void Hold(GoodsType type, const std::string& subType, std::int32_t amount) {
        InvenGoods entry;
        // A held entry is matched by this code: the number of the goods type, a dash and the sub
        // type. SUPPLY_BOX with BOX_A gives "10-BOX_A", BOOSTER with EXP gives "8-EXP".
        entry.goodsCode = std::to_string(static_cast<int>(type)) + "-" + subType; // as replies carry it
        entry.amount = amount;
        player->p_invenManager->Update(entry, false);
    }
    // The character chosen for the match, of the class given.
    void Enter(ZuE_CharacterClass characterClass) {
        Character character;
        character.characterClass = static_cast<std::int32_t>(characterClass);
        player->p_enterCharacter = character;
    }
    // The class's default starting set, as the character and item tables would derive it.
    void Defaults(ZuE_CharacterClass characterClass, std::int32_t weapon, std::int32_t armor) {
        defaults[static_cast<std::int32_t>(characterClass)] = {weapon, armor};
    }
    // The option is asked for anew on every call, so a test sees the effect of whatever it changed
    // since the last one.
    std::shared_ptr<BattleOptionParam> Option() { return ZuNetworkManager::Instance().GetBattleOption(); }
    // A frame is 0.1 s, the length of one wait of the ping checker, so n frames let a pending echo
    // be polled n more times.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }

    // Declared first among the members, so it is built before and destroyed after the scripts and
    // lists that the lambdas use.
    pf::Engine engine;
    ZuPlayerInfo* player = nullptr;
    LocationType savedLocation = LocationType::GO;
    std::map<std::string, Script> scripts;
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> defaults;
    std::vector<std::string> sent;
    std::vector<std::string> lines;
};

TEST_F(BattleOptionTest, GoCarriesTheRankedRegionsAndAnyOtherLocationItsNameAlone) {
    auto before = Option();
    ASSERT_NE(before, nullptr);
    // The optional itself is unset here, which differs from a ranking that ran and found nothing.
    EXPECT_FALSE(before->targetLocationList) << "no ranking yet";

    scripts = {{"1.1.1.1", {0, 80}}, {"2.2.2.2", {0, 30}}};
    // Both servers answer on their first poll, with 80 and 30. GO is pinged first but SG is
    // faster, so the expected order shows that time decides and not the order of the request.
    dw::RoleOf<dw::NetBattleSocket>()->PingAndRecord({{"", "GO", "1.1.1.1", 0}, {"", "SG", "2.2.2.2", 0}});
    Frames(3);
    EXPECT_EQ(Option()->targetLocationList, (std::vector<std::string>{"SG", "GO"}));

    // The ranking made above is still there; with a location other than GO it is ignored and the
    // list holds just that location's name.
    ApiConstants::locatioType = LocationType::SG;
    EXPECT_EQ(Option()->targetLocationList, (std::vector<std::string>{"SG"}));
    ApiConstants::locatioType = LocationType::OH;
    EXPECT_EQ(Option()->targetLocationList, (std::vector<std::string>{"OH"}));
}

// Weapon and armour are settled separately. A slot with no default is left out even if the player
// chose something; a slot with a default takes the choice, or the default where the choice is 0.
TEST_F(BattleOptionTest, AStartingSlotCountsOnlyWhereTheCharacterHasADefault) {
    using C = ZuE_CharacterClass;
    ZuUserConfig& config = ZuUserConfig::Instance();
    const struct {
        const char* name;
        C characterClass;
        std::pair<std::int32_t, std::int32_t> defaults; // (0, 0): none
        std::pair<std::int32_t, std::int32_t> chosen;
        // The weapon comes before the armour. For Rurad, defaults (101, 0) and choices (205, 307)
        // give {205}: the weapon choice replaces 101, and 307 is dropped because armour has no
        // default.
        Ids expected;
    } cases[] = {
        {"nothing chosen, weapon default", C::Zividu, {101, 0}, {0, 0}, {101}},
        {"both chosen, weapon default only", C::Rurad, {101, 0}, {205, 307}, {205}},
        {"both defaults, armour chosen", C::Zahir, {101, 202}, {0, 307}, {101, 307}},
        {"both chosen, both defaults", C::Jenny, {101, 202}, {205, 307}, {205, 307}},
        {"no default starting items", C::Aya, {0, 0}, {205, 307}, {}},
        {"Vivodu never starts with a weapon", C::Vivodu, {101, 202}, {205, 0}, {202}},
    };
    // Each case uses a class of its own, so the defaults and the stored choice of one case cannot
    // leak into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Defaults(c.characterClass, c.defaults.first, c.defaults.second);
        config.SetStartingSet(c.characterClass, c.chosen.first, c.chosen.second);
        Enter(c.characterClass);
        EXPECT_EQ(Option()->startIds, c.expected);
    }

    player->p_enterCharacter.reset();
    EXPECT_EQ(Option()->startIds, Ids{}) << "no character chosen: an empty list";
}

TEST_F(BattleOptionTest, HeldSuppliesTravelAsGoodsTheOthersAsProductsToBuy) {
    GameDB::set_product(Products());
    Hold(GoodsType::SUPPLY_BOX, "BOX_A", 2);
    // An entry with amount 0 is in the inventory but does not count as held, so supply-spent ends
    // up among the products to buy.
    Hold(GoodsType::SUPPLY_BOX, "BOX_C", 0);
    Hold(GoodsType::BOOSTER, "EXP", 1);
    Hold(GoodsType::BOOSTER, "BOX_B", 5); // the sub type of another kind is not the same goods
    // "unknown" has no product in the table and "no-goods" has a product without goods; both must
    // drop out of the two lists without disturbing the order of the rest.
    player->p_SupplyIdList =
        std::vector<std::string>{"supply-held", "supply-none", "unknown", "supply-spent", "no-goods"};
    player->p_BoosterIdList = std::vector<std::string>{"booster-held"};

    auto option = Option();
    ASSERT_TRUE(option->goodsList);
    // The held supply comes first and the held booster second, so supplies are gathered before
    // boosters.
    ASSERT_EQ(option->goodsList->size(), 2u);
    EXPECT_EQ((*option->goodsList)[0].goodsCode, "10-BOX_A");
    EXPECT_EQ((*option->goodsList)[1].goodsCode, "8-EXP");
    ASSERT_TRUE(option->products);
    std::vector<std::string> bought;
    for (const Product& product : *option->products) bought.push_back(product.productId);
    EXPECT_EQ(bought, (std::vector<std::string>{"supply-none", "supply-spent"}));

    // On the wire: the goods under their codes, the products with their goods.
    const pf::JsonValue json = pf::JsonValue::Parse(pf::ToJson(*option));
    // The amount is 1 although two boxes are held: it agrees with the product's goods, not with
    // the inventory count.
    EXPECT_EQ(json.Get("gsl").At(0).Dump(), R"({"goodsType":10,"subType":"BOX_A","c":"10-BOX_A","a":1})");
    EXPECT_EQ(json.Get("pds").At(0).Get("pid").AsString(), "supply-none");
    // Empty lists are written as [] and are not left out of the JSON.
    EXPECT_EQ(json.Get("pl").Dump(), "[]");
    EXPECT_EQ(json.Get("sid").Dump(), "[]");
    EXPECT_FALSE(json.Get("uob").AsBool());
    EXPECT_FALSE(json.Get("ht").AsBool());
}

TEST_F(BattleOptionTest, WithoutTablesOrPlayerTheListsAreEmpty) {
    player->p_SupplyIdList = std::vector<std::string>{"supply-held"};
    auto option = Option();
    EXPECT_EQ(option->products->size(), 0u) << "no product table";
    EXPECT_EQ(option->goodsList->size(), 0u);

    // After this the fixture's player pointer must not be used; the option is still built, with
    // empty lists in place of the player's choices.
    ZuPlayerInfo::Clear();
    option = Option();
    EXPECT_EQ(option->products->size(), 0u);
    EXPECT_EQ(option->perkIds, Ids{});
    EXPECT_EQ(option->startIds, Ids{});
}

// Servers are tried one after another and the list is kept sorted by time, so a late answer can
// still go to the front. The frame counts below follow from the waits each script needs.
TEST_F(BattleOptionTest, TheRankingListsTheRegionsThatAnsweredFastestFirst) {
    scripts = {
        {"10.0.0.1", {0, 30}},  // answers at once
        {"10.0.0.2", {0, -1}},  // gives up at once
        {"10.0.0.3", {3, 10}},  // answers after three waits
        {"10.0.0.4", {-1, 0}},  // never answers: 50 waits of 0.1 s
        {"10.0.0.5", {49, 20}}, // answers on the last wait
        {"10.0.0.6", {0, 0}},   // answers in under a millisecond: no time
    };
    std::vector<PingServerData> servers;
    for (int i = 1; i <= 6; ++i)
        servers.push_back({"detail", "R" + std::to_string(i), "10.0.0." + std::to_string(i), 0});
    OvikPingChecker* checker = OvikPingChecker::Instance();
    checker->PingAndRecord(servers);
    // The first poll happens inside PingAndRecord, before any frame. R1 is listed at once, R2
    // gives up, and R3 is left waiting.
    EXPECT_EQ(checker->p_pingServerList(), (std::vector<std::string>{"R1"})) << "the first answer, in the first step";

    Frames(3);
    // R3's three waits are over. Its 10 goes ahead of R1's 30 although it answered later.
    EXPECT_EQ(checker->p_pingServerList(), (std::vector<std::string>{"R3", "R1"}));
    // These frames use up R4's 50 waits. R5 needs only 49, and would be listed by now if the
    // servers were pinged side by side.
    Frames(50);
    EXPECT_EQ(checker->p_pingServerList(), (std::vector<std::string>{"R3", "R1"})) << "R4 never answered";
    Frames(50);
    // R5's 20 falls between 10 and 30. R6 was asked too, but its time of 0 counts as no answer and
    // it stays out.
    EXPECT_EQ(checker->p_pingServerList(), (std::vector<std::string>{"R3", "R5", "R1"}));
    EXPECT_EQ(sent.size(), 6u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Region: R1 | Ip: 10.0.0.1 | time: 30");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Region: R4 | Ip: 10.0.0.4 | time: -1"), lines.end());

    // A new ranking starts from an empty list and replaces one still running.
    scripts = {{"10.0.0.7", {5, 50}}, {"10.0.0.8", {0, 40}}};
    checker->PingAndRecord({{"", "R7", "10.0.0.7", 0}});
    // R7 still needs five waits, so the empty list shows that the old ranking is dropped at the
    // start and not when the new one ends.
    EXPECT_EQ(checker->p_pingServerList(), std::vector<std::string>{});
    checker->PingAndRecord({{"", "R8", "10.0.0.8", 0}});
    EXPECT_EQ(checker->p_pingServerList(), (std::vector<std::string>{"R8"}));
    // Ten frames are more than the five waits R7 needed, so it would show up here if its run had
    // gone on.
    Frames(10);
    EXPECT_EQ(checker->p_pingServerList(), (std::vector<std::string>{"R8"})) << "R7's run was stopped";
}

TEST_F(BattleOptionTest, TheNetworkManagerMakesTheSocketsOfTheBattleConnection) {
    ZuNetworkManager& manager = ZuNetworkManager::Instance();
    MatchingSocket* matching = manager.CreateMatchingSocket();
    ASSERT_NE(matching, nullptr);
    EXPECT_EQ(MatchingSocket::Instance(), matching);
    // A second call hands back the same matching socket, unlike CreateSocket below, which replaces
    // the current one.
    EXPECT_EQ(manager.CreateMatchingSocket(), matching);
    EXPECT_FALSE(dw::RoleOf<dw::CoreBattleSockets>()->TeamMatchingStarted());
    matching->set_p_startTeamMatching(true);
    EXPECT_TRUE(dw::RoleOf<dw::CoreBattleSockets>()->TeamMatchingStarted());

    dwtest::LoadTemplateAssetsFromRegistry();
    Ingame_Socket* first = manager.CreateSocket("Battle 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Ingame_Socket::instance(), first);
    Ingame_Socket* second = manager.CreateSocket("Battle 2");
    ASSERT_NE(second, nullptr);
    // The instance moves to the new socket at once, whereas the old scene object is looked for
    // only after a frame has run.
    EXPECT_EQ(Ingame_Socket::instance(), second);
    engine.Step(0.016f);
    EXPECT_EQ(pf::SceneObject::Find("Battle 1"), nullptr) << "the old socket went";
    EXPECT_EQ(Ingame_Socket::instance(), second);
}

} // namespace
