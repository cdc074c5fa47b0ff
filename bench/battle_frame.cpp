// One battle frame with the main HUD live beside a frame of as many idle
// objects, in the same run: the HUD's health and stamina bars sliding after
// a hit every half second and the casting overlay counting a long rest down,
// against the same number of objects that do nothing. The difference is what
// the live HUD costs a frame over the engine's walk of its tree.
#include <benchmark/benchmark.h>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/Ingame.h"
#include "bench/BattleTicker.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The manual clock and one empty scene loaded, so objects have a scene to live in.
void StartInEmptyScene() {
    pf::SetLogEcho(getenv("DW_BENCH_LOG") != nullptr);
    pf::Time::Reset();
    pf::Time::UseManualClock();
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(0, "Battle", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(0);
}

using dwbench::LoadedObjects;

// The HUD and the casting overlay of a running match, with the bars moving.
class LiveHud {
public:
    LiveHud() {
        StartInEmptyScene();
        RegisterBattleSession();
        session_ = Ingame::InitScenario();
        auto& ability = *session_->player->ability;
        ability.health = ability.maxHealth = 700;
        ability.stamina = ability.maxStamina = 400;
        pf::SceneObject* root = pf::SceneObject::CreateUI("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*root);
        // The template carries the HUD itself.
        hud_ = root->GetComponent<Ingame_Basic>();
        hud_->FindStatusWidgets();
        pf::SceneObject* overlay = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/CastingUI"));
        casting_ = overlay->GetComponentInChildren<CastingUI>(true);
        casting_->ShowUI(Duskwarden::Model::CastingType::HP_CURE, 1e6f, [] {}, nullptr);
        engine_.Step(kFrame); // Starts out of the way
    }
    // One frame; every 30th a hit, then the recovery, so the bars keep sliding.
    void Frame() {
        const bool hit = frame_++ % 30 == 0;
        if (hit) {
            health_ = health_ > 300 ? health_ - 120 : 700;
            stamina_ = stamina_ > 100 ? stamina_ - 40 : 400;
            hud_->SetHealth(health_, 700);
            hud_->SetStamina(stamina_, 400);
            slid_ = slid_ || hud_->healthBar().MovingNow();
        }
        engine_.Step(kFrame);
    }
    // The bars slid after a hit; the overlay still counts.
    bool Slid() const { return slid_; }
    bool Counting() const { return casting_->IsOpened(); }

private:
    pf::Engine engine_;
    Ingame* session_ = nullptr;
    Ingame_Basic* hud_ = nullptr;
    CastingUI* casting_ = nullptr;
    long frame_ = 0;
    bool slid_ = false;
    float health_ = 700, stamina_ = 400;
};

// The object count of the live HUD's scene, shared by the idle frame.
int& HudObjects() {
    static int n = 0;
    return n;
}

void BattleFrameHudLive(benchmark::State& state) {
    LiveHud hud;
    HudObjects() = LoadedObjects();
    for (auto _ : state) hud.Frame();
    if (!hud.Slid()) state.SkipWithError("the bars never slid: the frame measured an idle HUD");
    if (!hud.Counting()) state.SkipWithError("the casting overlay closed: the frame measured an idle HUD");
    state.counters["objects"] = HudObjects();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BattleFrameHudLive)->Unit(benchmark::kMicrosecond);

void BattleFrameIdleObjects(benchmark::State& state) {
    if (HudObjects() == 0) {
        // Run alone: count the HUD's objects on an engine of their own first.
        LiveHud counting;
        HudObjects() = LoadedObjects();
    }
    pf::Engine idle;
    StartInEmptyScene();
    pf::SceneObject* root = pf::SceneObject::Create("Idle");
    for (int i = 1; i < HudObjects(); ++i) pf::SceneObject::Create("Idle")->SetParentObject(root);
    idle.Step(kFrame);
    for (auto _ : state) idle.Step(kFrame);
    state.counters["objects"] = LoadedObjects();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BattleFrameIdleObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
