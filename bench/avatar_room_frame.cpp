// One frame of the avatar room with its four avatars busy, beside the same
// room's frame with no avatar shown, in the same run: one avatar walking (a
// walk that never ends, turning at the walls), two talking with their
// bubbles up, one seated on a furniture spot. The difference is what the
// avatars cost a frame: their per-frame logic, the talk manager's pairing
// pass, their rigs' animators and their trigger areas in the physics pass.
//
// Counters: BusyRoom's "ratio_to_empty" is its time per frame over
// EmptyRoom's median (0 when that was filtered out); "avatars" the avatars
// shown.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BaselineRuns.h"
#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/SDCharacterAnimation.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDCharacterRig.h"
#include "features/codex/rooms/SDInteraction.h"
#include "features/codex/rooms/SDMessageBox.h"
#include "features/codex/rooms/SDTalk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"

namespace {

constexpr float kRoomFrame = 1.f / 60.f;
constexpr float kForever = 1e9f;

dwbench::BaselineRuns emptyRuns;

// A seat that holds one avatar where it was put.
class BenchSeat : public pf::ScriptBehaviour, public SDInteraction {
public:
    int SortingOrder() const override { return 32; }
    float InteractPosX() const override { return 200.f; }
    float InteractPosY() const override { return -255.f; }
    std::string InteractionName() const override { return "Seat"; }
    void SetPosition(float, float) override {}
    std::string Falling() const override { return "falling"; }
    std::string Landing() const override { return "landing"; }
    void SetCollider(pf::CapsuleCollider2D* capsule) const override { DefaultInteraction().SetCollider(capsule); }
    void OnColliderEnter(std::int32_t) override {}
    void OnColliderExit(std::int32_t) override {}
    void Enqueue(SDCharacter*) override {}
    void Dequeue() override {}
    void ClearQueue() override {}
    void Remove(std::int32_t) override {}
    float GetDepth(std::int32_t) const override { return 0.f; }
};

class RoomStage {
public:
    RoomStage() {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Room", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        Frame();
        pf::EngineRandom::InitState(2027);
        SDCharacterAnimation::RegisterType();
        SDCharacter::RegisterType();
        room_ = pf::SceneObject::Create("Room");
        talks_ = room_->AddComponent<SDTalkManager>();
        auto* config = room_->AddComponent<SDCharacterConfig>();
        // Every avatar keeps what it does for the whole run.
        config->MOVE_SECONDS_RANGE_MIN = config->MOVE_SECONDS_RANGE_MAX = kForever;
        config->INTERACTING_SECONDS_RANGE_MIN = config->INTERACTING_SECONDS_RANGE_MAX = kForever;
        config->IDLE_SECONDS = kForever;
        config->IDLE_PERCENT = 0.f;
        seat_ = pf::CreateChild(*room_, "Seat")->AddComponent<BenchSeat>();
        for (std::int32_t code : {100101, 100401, 100201, 100301}) avatars_.push_back(MakeAvatar(code));

        SDCharacter* walker = avatars_[0];
        walker->direction = SDDirection::UP_RIGHT;
        walker->random_speedX = 1.5f;
        walker->random_speedY = 0.5f;
        walker->random_second = kForever;
        walker->actionState = SDCharacter::ActionState::WALKING;
        walker->anim->Walk(1.f);
        for (int i : {1, 2}) {
            avatars_[i]->StartTalk(avatars_[3 - i]->SkinCode());
            avatars_[i]->ShowMessage("...", true);
            talks_->AddTalkingCharacter(avatars_[i]->SkinCode());
        }
        SDCharacter* seated = avatars_[3];
        seated->SetInteraction(seat_, seat_);
        seated->transform()->SetLocalPosition(pf::Vector3(200.f, -255.f, 0.f));
        seated->anim->Interact();
        Frame();
    }
    ~RoomStage() {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    RoomStage(const RoomStage&) = delete;
    RoomStage& operator=(const RoomStage&) = delete;

    void Frame() { engine_.Step(kRoomFrame); }
    void ShowAvatars(bool shown) {
        for (SDCharacter* avatar : avatars_) avatar->transform()->parent()->gameObject()->SetActive(shown);
    }
    // Every avatar still doing what the stage set it to.
    bool Busy() const {
        return avatars_[0]->anim->State() == SDState::LANDING_WALK && avatars_[1]->isTalking &&
               avatars_[2]->isTalking && avatars_[3]->actionState == SDCharacter::ActionState::INTERACTING;
    }
    int Shown() const {
        int n = 0;
        for (SDCharacter* avatar : avatars_) n += avatar->gameObject()->ActiveInHierarchy() ? 1 : 0;
        return n;
    }

private:
    SDCharacter* MakeAvatar(std::int32_t code) {
        SDCharacterRig::Register({code});
        pf::SceneObject* slot = pf::CreateChild(*room_, "SD_Character_" + std::to_string(code));
        SDCharacter::BuildSlot(*slot);
        SDCharacter* avatar = slot->GetComponentInChildren<SDCharacter>(true);
        avatar->CreateForTest(SDCharacter::TemplateName(code), code, 0.f, 0.f);
        return avatar;
    }

    pf::Engine engine_;
    pf::SceneObject* room_ = nullptr;
    SDTalkManager* talks_ = nullptr;
    BenchSeat* seat_ = nullptr;
    std::vector<SDCharacter*> avatars_;
};

void EmptyRoom(benchmark::State& state) {
    RoomStage stage;
    stage.ShowAvatars(false);
    stage.Frame();
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.Frame(); });
    emptyRuns.Add(state.iterations(), perFrame);
    state.counters["avatars"] = stage.Shown();
}

void BusyRoom(benchmark::State& state) {
    RoomStage stage;
    for (int i = 0; i < 120; ++i) stage.Frame(); // two seconds in: walls met, bubbles up
    if (!stage.Busy()) {
        state.SkipWithError("an avatar stopped what the stage set it to");
        return;
    }
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.Frame(); });
    if (!stage.Busy()) {
        state.SkipWithError("an avatar stopped during the run");
        return;
    }
    const double empty = emptyRuns.Median();
    state.counters["ratio_to_empty"] = empty > 0 ? perFrame / empty : 0;
    state.counters["avatars"] = stage.Shown();
}

} // namespace

BENCHMARK(EmptyRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
