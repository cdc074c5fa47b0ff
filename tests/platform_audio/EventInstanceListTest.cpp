#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace pf::audio {
namespace {

class EventInstanceListTest : public ::testing::Test {
protected:
    EventInstanceListTest() {
        SetLogEcho(false);
        Time::Reset();
        engine = std::make_unique<Engine>();
        Time::UseManualClock();
        EXPECT_EQ(RuntimeManager::LoadBank("Master", std::string_view(R"({"events": [
          {"path": "event:/SFX/UI", "length": 500},
          {"path": "event:/SFX/Hit", "length": 500}]})")),
                  Result::OK);
    }
    ~EventInstanceListTest() override {
        engine.reset();
        Time::Reset();
        SetLogEcho(true);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(EventInstanceListTest, ListsTheLiveInstancesOfOneEventOldestFirstUntilTheyAreCollected) {
    EventDescription ui = RuntimeManager::GetEventDescription("event:/SFX/UI");
    EventInstance first = RuntimeManager::CreateInstance("event:/SFX/UI");
    RuntimeManager::CreateInstance("event:/SFX/Hit");
    EventInstance second = RuntimeManager::CreateInstance("event:/SFX/UI");

    std::vector<EventInstance> list;
    ASSERT_EQ(ui.GetInstanceList(list), Result::OK);
    EXPECT_EQ(list, (std::vector<EventInstance>{first, second}));

    // A released instance stays listed while it plays and goes when it ends.
    ASSERT_EQ(first.Start(), Result::OK);
    ASSERT_EQ(first.Release(), Result::OK);
    int count = 0;
    ASSERT_EQ(ui.GetInstanceCount(count), Result::OK);
    EXPECT_EQ(count, 2);
    for (int i = 0; i < 3; ++i) engine->Step(0.25f);
    ASSERT_EQ(ui.GetInstanceList(list), Result::OK);
    EXPECT_EQ(list, (std::vector<EventInstance>{second}));
}

TEST_F(EventInstanceListTest, AnUnloadedEventAnswersInvalidHandleWithAnEmptyList) {
    EventDescription ui = RuntimeManager::GetEventDescription("event:/SFX/UI");
    RuntimeManager::CreateInstance("event:/SFX/UI");
    ASSERT_EQ(RuntimeManager::UnloadBank("Master"), Result::OK);
    std::vector<EventInstance> list{EventInstance()};
    EXPECT_EQ(ui.GetInstanceList(list), Result::ERR_INVALID_HANDLE);
    EXPECT_TRUE(list.empty());
}

} // namespace
} // namespace pf::audio
