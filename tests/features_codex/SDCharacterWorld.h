#pragma once
// The room's avatars on their own: an empty scene on the manual clock, a room
// object with the talk manager and the tuning component, avatars built from
// the default slot on the stand-in rig, the engine's generator seeded, and
// the log's lines kept. Frames are a quarter of a second unless a test says
// otherwise, so times add up exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/SDCharacterAnimation.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDCharacterRig.h"
#include "features/codex/rooms/SDMessageBox.h"
#include "features/codex/rooms/SDTalk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Random.h"
#include "tests/support/EmptyScene.h"

namespace sdtest {

inline constexpr float kFrame = 0.25f;

class SDCharacterWorld : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        engine.Step(0.01f);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::EngineRandom::InitState(Seed());
        room = pf::SceneObject::Create("Room");
        talks = room->AddComponent<SDTalkManager>();
        config = room->AddComponent<SDCharacterConfig>();
        SDCharacterAnimation::RegisterType();
        SDCharacter::RegisterType();
    }
    void TearDown() override { ZuFirebase::SetLineView({}); }
    virtual std::uint64_t Seed() const { return 20270102; }

    // An avatar of that skin code on the stand-in rig, resting on the floor.
    SDCharacter* MakeAvatar(std::int32_t code) {
        SDCharacterRig::Register({code});
        pf::SceneObject* slot = pf::CreateChild(*room, "SD_Character_" + std::to_string(code));
        SDCharacter::BuildSlot(*slot);
        SDCharacter* avatar = slot->GetComponentInChildren<SDCharacter>(true);
        EXPECT_TRUE(avatar->CreateForTest(SDCharacter::TemplateName(code), code, 0.f, 0.f));
        return avatar;
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Frames until the condition holds; false after `limit` frames.
    template <class F>
    bool FramesUntil(F done, int limit, float dt = kFrame) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Step(dt);
        }
        return done();
    }
    static pf::Vector3 At(const SDCharacter* avatar) { return avatar->transform()->LocalPosition(); }
    static void Place(SDCharacter* avatar, float x, float y) {
        avatar->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    }
    // Walking that way at one unit a frame on each axis, for long.
    static void StartWalk(SDCharacter* avatar, SDDirection direction) {
        avatar->direction = direction;
        avatar->random_speedX = 1.f;
        avatar->random_speedY = 1.f;
        avatar->random_second = 100.f;
        avatar->tick = 0.f;
        avatar->actionState = SDCharacter::ActionState::WALKING;
        avatar->anim->Walk(1.f);
    }
    bool Logged(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; });
    }

    pf::Engine engine;
    pf::SceneObject* room = nullptr;
    SDTalkManager* talks = nullptr;
    SDCharacterConfig* config = nullptr;
    std::vector<std::string> lines;
};

} // namespace sdtest
