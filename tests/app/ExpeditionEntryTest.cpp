// The game-ready screen's expedition part, wired as the application wires it,
// against the development server: the chosen difficulty and the start button,
// whose expedition steps start a new run or continue the stored one and load
// the expedition scene (8) on the reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LobbyStartUpSlots.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "platform/lib/Json.h"
#include "tests/support/GameReadyPartsFixture.h"
#include "tests/support/DevControl.h"

namespace {

using Part = ZuUIL_GameReadyPart_PvE;

constexpr int kExpeditionScene = 8;
constexpr std::int32_t kPlayable = 5;
constexpr std::int32_t kNotPlayable = 12;

struct Noted {
    std::string method;
    std::string path;
};
PF_JSON_FIELDS(Noted, method, path);

class ExpeditionEntryTest : public dwtest::GameReadyPartsTest {
protected:
    void SetUp() override {
        GameReadyPartsTest::SetUp();
        app::WireLobbyStartUpSlots();
        pf::SceneManager::RegisterScene(kExpeditionScene, "PvE", [](pf::Scene&) {});
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
            R"({"expeditionUnit":[{"uc":5,"ug":201,"pab":true},{"uc":12,"ug":201,"pab":false}]})")));
        CharacterDB::Model characters;
        for (std::int32_t code : {kPlayable, kNotPlayable}) {
            CharacterClassData row;
            row.characterNum = code;
            characters.characters.push_back(row);
        }
        GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
        ZuPlayerInfo::Get().p_enterCharacter->characterClass = kPlayable;
        BuildScreen();
        ShowPart(ZuE_UI_PART::L_GameReady_PvE);
    }
    void TearDown() override {
        GameDB::set_expeditionUnit(nullptr);
        GameDB::set_character(nullptr);
        GameReadyPartsTest::TearDown();
    }

    Part* PvE() const { return screen->p_partPvE(); }
    std::string PvEPath(const char* child) const { return std::string("Part_PvE/") + child; }
    // The "/labyrinth/" paths the server received, in order, without the user number.
    std::vector<std::string> LabyrinthPaths() const {
        std::vector<std::string> out;
        const std::string own = "/" + std::to_string(userNum);
        for (Noted n : pf::FromJson<std::vector<Noted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests"))) {
            if (const auto at = n.path.find(own); at != std::string::npos) n.path.erase(at, own.size());
            out.push_back(n.path);
        }
        return out;
    }
    // Replaces the stored run on the server with a record of these units'
    // health, through the client's own upload.
    void StoreRun(const std::string& units) {
        bool done = false;
        const auto request = LabyrinthApi::UpdateLabyrinth(userNum, R"({"df":2,"sd":4,"lcr":[)" + units + "]}");
        RequestDelegate::request<LabyrinthResult>(
            request, false, [&](std::optional<RequestDelegateError>, std::optional<LabyrinthResult>) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    bool InExpeditionScene() const { return pf::SceneManager::GetActiveScene()->BuildIndex() == kExpeditionScene; }
    std::vector<std::string> Since(std::size_t count) const {
        auto paths = LabyrinthPaths();
        return {paths.begin() + static_cast<std::ptrdiff_t>(std::min(count, paths.size())), paths.end()};
    }
};

TEST_F(ExpeditionEntryTest, EachShowingStartsAtEasyAndTheButtonsChooseTheDifficulty) {
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::EASY);
    const std::pair<const char*, ZuE_EXPEDITION_DIFFICULTY> cases[] = {
        {Part::kHardButton, ZuE_EXPEDITION_DIFFICULTY::HARD},
        {Part::kNormalButton, ZuE_EXPEDITION_DIFFICULTY::NORMAL},
        {Part::kEasyButton, ZuE_EXPEDITION_DIFFICULTY::EASY}};
    for (const auto& [button, difficulty] : cases) {
        Press(PvEPath(button));
        EXPECT_EQ(PvE()->p_selectDifficultyType(), difficulty) << button;
    }
    Press(PvEPath(Part::kHardButton));
    screen->ChangeScene(ZuE_UI_PART::L_GameReady_PvE, ZuE_UI_PART::L_GameReady_MultiPlay);
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::None) << "leaving the tab forgets it";
    screen->ChangeScene(ZuE_UI_PART::L_GameReady_MultiPlay, ZuE_UI_PART::L_GameReady_PvE);
    EXPECT_EQ(PvE()->p_selectDifficultyType(), ZuE_EXPEDITION_DIFFICULTY::EASY);
}

// Without a stored run the chosen difficulty starts a new run, and the
// scene changes on the server's reply.
TEST_F(ExpeditionEntryTest, WithoutAStoredRunTheChosenDifficultyStartsANewRun) {
    bool deleted = false;
    LabyrinthApi::RequestDeleteLabyrinth([&] { deleted = true; });
    ASSERT_TRUE(StepUntil([&] { return deleted; }));
    const std::size_t before = LabyrinthPaths().size();

    Press(PvEPath(Part::kHardButton));
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/autoStart/1/3"}));
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPvEDifficulty, ZuE_EXPEDITION_DIFFICULTY::HARD);
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, Duskwarden::Model::PlayMode::LABYRINTH);
    ASSERT_TRUE(ZuPlayerInfo::Get().p_labyrinthData);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_labyrinthData->data.empty()) << "the new run's record is not made yet";
}

// A stored run with a living unit is continued, never replaced unasked.
TEST_F(ExpeditionEntryTest, AStoredRunWithALivingUnitIsContinued) {
    StoreRun(R"({"tix":0,"uc":12,"chp":0.0},{"tix":1,"uc":5,"chp":35.0})");
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return InExpeditionScene(); }));
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info", "/labyrinth/autoStart/2/1"}));
}

// A stored run without a living unit is offered for deletion; nothing starts.
TEST_F(ExpeditionEntryTest, AStoredRunWithoutALivingUnitIsDeletedOnTheAnswer) {
    StoreRun(R"({"tix":0,"uc":5,"chp":0.0})");
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "PVE_EXPEDITION_GAME_DATA_EXCEPTION_01");
    EXPECT_EQ(Since(before), (std::vector<std::string>{"/labyrinth/info"}));
    box->Last().handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return Since(before).size() == 2; }));
    EXPECT_EQ(Since(before).back(), "/labyrinth/deletePlayData");
    StepFor(0.3);
    EXPECT_FALSE(InExpeditionScene());
}

TEST_F(ExpeditionEntryTest, ACharacterTheExpeditionCannotPlayIsRefusedBeforeAnyRequest) {
    ZuPlayerInfo::Get().p_enterCharacter->characterClass = kNotPlayable;
    const std::size_t before = LabyrinthPaths().size();
    Press(PvEPath(Part::kStartButton));
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "PVE_EXCEPTION_NOT_RELEASE_POPUP_LABEL_01");
    StepFor(0.3);
    EXPECT_TRUE(Since(before).empty());
    EXPECT_FALSE(InExpeditionScene());
    EXPECT_EQ(ZuPlayerInfo::Get().p_selectPvEDifficulty, ZuE_EXPEDITION_DIFFICULTY::None);
}

} // namespace
