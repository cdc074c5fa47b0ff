// The class battle tutorials against the development server's battle peer
// playing their tutorial matches (content/battle/scenarios/tutorial-201 and
// -202): the AI player made findable, its siren, the step saves and the map's
// location requests, as the peer saw and judged them; a human whose nickname
// holds a class name is refused by the server and the step waits.
#include <gtest/gtest.h>


#include "battle/connection/client/IngameClient.h"
#include "data/model/MatchSideRecords.h"
#include "platform/lib/Json.h"
#include "tests/support/BattleRoomTest.h"
#include "tests/support/ContentFiles.h"
#include "tests/tutorial/AdvancedTutorialFixture.h"

namespace {

using advanced::kFirstKey;
using advanced::kSecondKey;
using json = nlohmann::json;
using Duskwarden::Model::MyInfoData;

constexpr std::int64_t kJp = 9000000101;
constexpr std::int64_t kZividu = 9000000204;

class AdvancedTutorialPeerTest : public dwtest::BattleRoomTest, public advanced::AdvancedTutorialScreens {
protected:
    void SetUp() override {
        BattleRoomTest::SetUp();
        SetUpScreens();
        // The screens' set-up forgot the templates: the battle socket's among them.
        RegisterBattleConnection();
        LoadScene(ZuE_GAMESCENE_TYPE::Ingame);
        BuildBattleScreens();
    }
    void TearDown() override {
        TearDownScreens();
        if (Ingame::inst()) Ingame::Destroy();
        BattleRoomTest::TearDown();
    }
    // The match of the tutorial on the peer, the facade connected to it and
    // the session the match's start record makes; `first` goes before the
    // record's players in the enemy book.
    void StartMatch(int code, const std::vector<Duskwarden::Model::EnemyInfomation>& first = {}) {
        peer.LoadSample("tutorial-" + std::to_string(code));
        MakeFacade();
        bool connected = false;
        facade->ConnectBattle(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        auto record = std::make_shared<MyInfoData>(pf::FromJson<MyInfoData>(
            dwtest::ReadContentFile("battle/tutorial/myInfoData-" + std::to_string(code) + ".json")));
        record->allInformations.insert(record->allInformations.begin(), first.begin(), first.end());
        ASSERT_NE(Ingame::Init(record), nullptr);
    }
    // The peer's verdicts on the tutorial requests of a method, in order.
    std::vector<json> Judged(const std::string& method) const {
        std::vector<json> found;
        for (const json& entry : peer.Log().value("tutorial", json::array()))
            if (entry.value("mtd", "") == method) found.push_back(entry);
        return found;
    }
    IngameClient* Client() const { return facade ? facade->ingameClientComp() : nullptr; }
    bool UntilJudged(const std::string& method, std::size_t count = 1) {
        return StepUntil([&] { return Judged(method).size() >= count; });
    }
};

TEST_F(AdvancedTutorialPeerTest, TheFirstTutorialFindsJpSoundsItsSirenAndSavesEachStep) {
    StartMatch(201);
    ZuTutorialManager::Instance().p_TutorialStep = 6; // a rejoin after step 5
    ZuTutorialUI_Advanced* tutorial = Place(kFirstKey);
    ASSERT_NE(tutorial, nullptr);

    ASSERT_TRUE(UntilJudged("ready2Find"));
    EXPECT_EQ(Judged("ready2Find")[0]["prm"], json({{"userNum", kJp}}));
    EXPECT_TRUE(Judged("ready2Find")[0]["accepted"].get<bool>());
    // The server's yes ends step 6: the save names the step to resume at.
    ASSERT_TRUE(UntilJudged("saveTutorialStep"));
    EXPECT_EQ(Judged("saveTutorialStep")[0]["prm"], json({{"tutorialNum", 201}, {"tutorialStep", 7}}));
    EXPECT_TRUE(Judged("saveTutorialStep")[0]["accepted"].get<bool>());
    ASSERT_TRUE(StepUntil([&] { return Line(tutorial) == "dialogue2_system_021"; }));

    ASSERT_TRUE(UntilJudged("useSiren"));
    EXPECT_EQ(Judged("useSiren")[0]["prm"], json({{"userNum", kJp}}));
    ASSERT_TRUE(StepUntil([&] { return AdvancedTutorialScreens::Logged("UseSiren. userNickname[AI_JP_01], userNum[9000000101]") == 1; }));

    map->SetActive(true);
    ASSERT_TRUE(UntilJudged("everythingLocation"));
    EXPECT_EQ(Judged("everythingLocation")[0]["prm"], json({{"varietyLocation", 10}}));
    map->SetActive(false);
    ASSERT_TRUE(UntilJudged("useSiren", 2)) << "the siren repeats while the step lasts";

    Ingame::inst()->game->allEnemyInfos.SetEnemyDie("AI_JP_01");
    corpse->SetActive(true);
    ASSERT_TRUE(UntilJudged("saveTutorialStep", 2));
    EXPECT_EQ(Judged("saveTutorialStep")[1]["prm"], json({{"tutorialNum", 201}, {"tutorialStep", 8}}));
    const std::size_t sirens = Judged("useSiren").size();
    for (int i = 0; i < 400; ++i) engine.Step(0.016f);
    EXPECT_EQ(Judged("useSiren").size(), sirens) << "the siren ends with its step";
    const json log = peer.Log();
    for (const json& entry : log["tutorial"]) EXPECT_TRUE(entry["accepted"].get<bool>()) << entry.dump();
}

// The tutorial picks the first known enemy whose nickname holds the class:
// here a human. The server refuses a target that is not its AI, no reply
// action runs, and the step stays.
TEST_F(AdvancedTutorialPeerTest, AHumanNamedLikeAClassIsRefusedByTheServerAndTheStepWaits) {
    StartMatch(201, {Enemy("JPfan", 77)});
    ZuTutorialManager::Instance().p_TutorialStep = 6;
    ZuTutorialUI_Advanced* tutorial = Place(kFirstKey);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(UntilJudged("ready2Find"));
    EXPECT_EQ(Judged("ready2Find")[0]["prm"], json({{"userNum", 77}}));
    EXPECT_FALSE(Judged("ready2Find")[0]["accepted"].get<bool>());
    ASSERT_TRUE(StepUntil([&] { return Client()->PendingRequests().empty(); }));
    for (int i = 0; i < 30; ++i) engine.Step(0.016f);
    EXPECT_TRUE(Judged("saveTutorialStep").empty()) << "step 6 did not end";
    EXPECT_EQ(tutorial->p_step(), 7);
}

TEST_F(AdvancedTutorialPeerTest, TheSecondTutorialsLastStepMakesZividuFindableAndTracksIt) {
    StartMatch(202);
    ZuTutorialManager::Instance().p_TutorialStep = 3;
    ZuTutorialUI_Advanced* tutorial = Place(kSecondKey);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(UntilJudged("ready2Find"));
    EXPECT_EQ(Judged("ready2Find")[0]["prm"], json({{"userNum", kZividu}}));
    EXPECT_TRUE(Judged("ready2Find")[0]["accepted"].get<bool>());
    EXPECT_EQ(Line(tutorial), "dialogue3_system_011");
    ASSERT_TRUE(StepUntil([&] { return Client()->PendingRequests().empty(); }));
    engine.Step(0.016f);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        map->SetActive(true);
        ASSERT_TRUE(UntilJudged("everythingLocation", opening)) << "asked at each opening of the map";
        map->SetActive(false);
        engine.Step(0.016f);
    }
    EXPECT_TRUE(Judged("saveTutorialStep").empty()) << "the last step lasts until the match ends";
}

} // namespace
