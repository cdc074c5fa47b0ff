// The vote's ranking screen handed a reply of 731 voters: sorting it by
// rank, keeping the first 500 and binding them to the recycled voter list
// with the player's own place, beside decoding the same reply from its JSON
// text, in the same run: what showing a voter reply costs over reading it.
//
// Counters: BindVoters' "ratio_to_decode" is its time per bind over
// DecodeVoters' median (0 when that was filtered out); "listed" the entries
// bound to the voter list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BaselineRuns.h"
#include "bench/LobbyBenchScene.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "features/events/EventsRegistration.h"
#include "features/events/vote/ZuUIL_Vote_Ranking.h"
#include "net/api/VoteApi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/support/CoreRoleDoubles.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

constexpr int kVoteBenchVoters = 731;

dwbench::BaselineRuns decodeRuns;

// The voters in a shuffled rank order (a stride prime to the count), the
// player among them.
std::string VoteReplyText() {
    std::string text = R"({"voteAllRank":[)";
    for (int i = 0; i < kVoteBenchVoters; ++i) {
        const int rank = (i * 37) % kVoteBenchVoters + 1;
        if (i) text += ',';
        text += R"({"userNum":)" + std::to_string(100000 + rank) + R"(,"nickname":"Voter)" + std::to_string(rank) +
                R"(","season":1,"characterClass":0,"phase":101,"voteCount":)" +
                std::to_string(100000 - rank * 3) + R"(,"rank":)" + std::to_string(rank) + "}";
    }
    return text + R"(],"voteMyRank":[{"userNum":100042,"nickname":"Voter42","season":1,"characterClass":0,)"
                  R"("phase":101,"voteCount":99874,"rank":42}]})";
}

struct VoteRankStage {
    pf::Engine engine;
    ZuUIL_Vote_Ranking* screen = nullptr;

    VoteRankStage() {
        bench::StartLobbyBenchScene(&RegisterFeaturesEvents);
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        ZuPlayerInfo::Create();
        ZuPlayerInfo::Get().UpdateUserData(Duskwarden::Model::User{});
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Ranking, ZuE_UI_PART::None);
        engine.Step(1.f / 60.f);
        screen = ZuUIManager::Instance().p_voteRanking();
    }
    ~VoteRankStage() {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
};

void DecodeVoters(benchmark::State& state) {
    const std::string text = VoteReplyText();
    const double perDecode = dwbench::TimedLoop(state, [&] {
        VoteApi::ZuVoteRankResult reply = pf::FromJson<VoteApi::ZuVoteRankResult>(text);
        benchmark::DoNotOptimize(reply.voteAllRank.data());
    });
    decodeRuns.Add(state.iterations(), perDecode);
}

void BindVoters(benchmark::State& state) {
    VoteRankStage stage;
    if (!stage.screen || !stage.screen->p_voterList()) {
        state.SkipWithError("the ranking screen has no voter list");
        return;
    }
    const VoteApi::ZuVoteRankResult reply = pf::FromJson<VoteApi::ZuVoteRankResult>(VoteReplyText());
    ZuUIL_Vote_Ranking* screen = stage.screen;
    const double perBind = dwbench::TimedLoop(state, [&] { screen->SelectRankCharacterItem(reply, 0); });
    const double decode = decodeRuns.Median();
    state.counters["ratio_to_decode"] = decode > 0 ? perBind / decode : 0;
    state.counters["listed"] = static_cast<double>(screen->p_voterList()->EntryCount());
}

} // namespace

BENCHMARK(DecodeVoters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BindVoters)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
