// Delivery through the expedition scene's bus as the mode uses it: posts
// through ZuPvEScene::RegistEvent, one dispatch per fixed step.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "tests/expedition/ExpeditionSceneFixture.h"

namespace {

using Duskwarden::Event::IEventReceiver;
using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Strings = std::vector<std::string>;

// Writes down what it is given as "name:id" in a list shared with the other receiver, so the order
// of delivery across both can be checked.
class Receiver : public IEventReceiver {
public:
    Receiver(std::string name, std::int32_t id, Strings& seen) : name_(std::move(name)), id_(id), seen_(seen) {}
    std::int32_t objId() const override { return id_; }
    void OnEvent(ZuEventMessage message) override {
        // Written before the reaction runs, so an event whose reaction throws still appears in the
        // list.
        seen_.push_back(name_ + ":" + std::to_string(message.eventId));
        if (react) react(message.eventId);
    }
    std::function<void(std::int32_t eventId)> react;

private:
    std::string name_;
    std::int32_t id_;
    Strings& seen_;
};

struct Receivers {
    Receiver& ui;    // SCENE_UI, 1001
    Receiver& radar; // SEARCH_RADAR_UI, 1203
};

struct Step {
    double wallSeconds; // how far the local clock moves before the step
    Strings seen;       // what was delivered in it
};

struct BusCase {
    const char* name;
    std::function<void(Receivers&)> arrange;
    std::vector<Step> steps;
    // Null means that the case does not look at the warnings at all, not that it expects none.
    const char* warning = nullptr; // a part of a warning or error line expected
};

const BusCase kCases[] = {
    {"a post made while dispatching waits for the next fixed step",
     [](Receivers& r) {
         // The reaction runs for whatever event this receiver gets, so it answers 5 alone. If the
         // new post were delivered in the same step, "radar:6" would already appear in the first
         // step.
         r.ui.react = [](std::int32_t id) {
             if (id == 5) ZuPvEScene::RegistEvent(6, 1001, 1203);
         };
         ZuPvEScene::RegistEvent(5, 1000, 1001);
     },
     {{0.02, {"ui:5"}}, {0.02, {"radar:6"}}, {0.02, {}}}},
    {"a delayed event goes back to the end until its time; those behind it go on",
     [](Receivers&) {
         // The delay follows the local clock: after 0.02 + 0.5 + 0.47 = 0.99 s the event still
         // waits, and the next 0.01 s makes it due. The last step of 5 s shows that it comes just
         // once.
         ZuPvEScene::RegistEvent(7, 1000, 1001, pf::TimeSpan::FromSeconds(1));
         ZuPvEScene::RegistEvent(8, 1000, 1001);
     },
     {{0.02, {"ui:8"}}, {0.5, {}}, {0.47, {}}, {0.01, {"ui:7"}}, {5, {}}}},
    {"receiver 0 reaches every receiver in registration order, the scene too",
     [](Receivers&) { ZuPvEScene::RegistEvent(1000, 10100, 0); },
     // The scene's map handler answers the screens at the next step.
     {{0.02, {"ui:1000", "radar:1000"}}, {0.02, {"ui:1000"}}}},
    {"an id that no receiver carries is dropped and the rest is delivered",
     [](Receivers&) {
         // Nobody carries the id 4242. The good event is posted behind it, so a bus that stopped
         // there would fail the case.
         ZuPvEScene::RegistEvent(9, 1000, 4242);
         ZuPvEScene::RegistEvent(10, 1000, 1001);
     },
     {{0.02, {"ui:10"}}, {0.02, {}}}},
    {"a receiver that throws ends the step; the rest waits for the next one",
     [](Receivers& r) {
         // Throws for 11 alone, so the later 13 shows that the same receiver still gets events.
         // Event 11 was taken off the queue before the throw and is not sent again, while 12 and
         // 13 arrive together in the second step.
         r.radar.react = [](std::int32_t id) {
             if (id == 11) throw pf::InvalidOperationException("radar jammed");
         };
         ZuPvEScene::RegistEvent(11, 1000, 1203);
         ZuPvEScene::RegistEvent(12, 1000, 1001);
         ZuPvEScene::RegistEvent(13, 1000, 1203);
     },
     {{0.02, {"radar:11"}}, {0.02, {"ui:12", "radar:13"}}},
     "radar jammed"},
};

class ExpeditionBusTest : public dwtest::ExpeditionSceneFixture {
protected:
    void SetUp() override {
        ExpeditionSceneFixture::SetUp();
        // Lines of the plain Log level are left out, so the list holds warnings and errors alone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level != dw::LogLevel::Log) warnings.emplace_back(text);
        });
    }
    Strings seen;
};

TEST_F(ExpeditionBusTest, DeliveryCases) {
    for (const BusCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EnterScene();
        seen.clear();
        warnings.clear();
        Receiver ui("ui", 1001, seen);
        Receiver radar("radar", 1203, seen);
        // The order of these two calls is the order that the case with receiver 0 expects: "ui"
        // before "radar".
        ZuPvEScene::AddReceiver(&ui);
        ZuPvEScene::AddReceiver(&radar);
        Receivers receivers{ui, radar};
        c.arrange(receivers);
        EXPECT_TRUE(seen.empty()) << "nothing is delivered by the post itself";

        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Emptied before each step, so the comparison also catches an event that came a step
            // too early or too late.
            seen.clear();
            Frame(c.steps[i].wallSeconds);
            EXPECT_EQ(seen, c.steps[i].seen) << "step " << i;
        }
        EXPECT_EQ(ZuPvEScene::p_sEventMgr()->Count(), 0u);
        if (c.warning) {
            bool found = false;
            for (const std::string& line : warnings) found = found || line.find(c.warning) != std::string::npos;
            EXPECT_TRUE(found) << c.warning;
        }
        // One receiver is removed by pointer and the other by id, which tries both ways. Both must
        // be gone before the loop body ends, as they are local objects that the bus would
        // otherwise still point to.
        ZuPvEScene::RemoveReceiver(&ui);
        ZuPvEScene::RemoveAllReceiver(1203);
        ASSERT_EQ(ZuPvEScene::p_sEventMgr()->EventReceivers().Count(), 1u) << "only the scene is left";
        LeaveScene();
    }
}

TEST_F(ExpeditionBusTest, PostsAndReceiverChangesWithoutARunningSceneAreDroppedWithAWarning) {
    withScreens = false; // the screen root's own start-up warnings are not the bus's
    SignIn();
    Receiver ui("ui", 1001, seen);
    // Sent before any scene has run. The calls after LeaveScene cover the other case, in which a
    // scene has ended and must not be reached any more.
    ZuPvEScene::RegistEvent(Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID::EXPEDITION, Duskwarden::PvE::ZuE_OBJECT_ID::SCENE_UI,
                            Duskwarden::PvE::ZuE_OBJECT_ID::SCENE);
    EnterScene();
    LeaveScene();
    ZuPvEScene::RegistEvent(10001, 1000, 1001, pf::TimeSpan::FromSeconds(1));
    ZuEventMessage unnamed;
    // No event has this number as its value, so the warning prints 77 itself, while 10001 above is
    // printed by its name.
    unnamed.eventId = 77;
    ZuPvEScene::RegistEvent(unnamed);
    ZuPvEScene::AddReceiver(&ui);
    ZuPvEScene::RemoveReceiver(&ui);
    ZuPvEScene::RemoveAllReceiver(1001);
    Frame();
    EXPECT_TRUE(seen.empty());
    // Compares the whole list, so each call must warn exactly once, in the order of the calls, and
    // the frame must add nothing.
    EXPECT_EQ(warnings,
              (Strings{"[ZuPvEScene] RegistEvent EXPEDITION: the expedition scene is not running.",
                       "[ZuPvEScene] RegistEvent SEARCH_SEARCHING_START: the expedition scene is not running.",
                       "[ZuPvEScene] RegistEvent 77: the expedition scene is not running.",
                       "[ZuPvEScene] AddReceiver: the expedition scene is not running.",
                       "[ZuPvEScene] RemoveReceiver: the expedition scene is not running.",
                       "[ZuPvEScene] RemoveAllReceiver: the expedition scene is not running."}));
}

} // namespace
