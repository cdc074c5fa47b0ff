// Unlockable items: changes and their events, the whole-map operations, the
// global state record, resets, and the trigger component.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/state/StateMap.h"
#include "story/engine/unlockables/UnlockableManager.h"
#include "story/engine/unlockables/UnlockableTrigger.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::unlockablestest {

using Strings = std::vector<std::string>;

// Runs the story engine with the unlockable manager as its one listed service and logs each update
// event as text, so tests can compare ids, states and order together. The lowercase engine member
// is the platform's and advances frames; Engine:: calls go to the story engine.
class UnlockablesTest : public ::testing::Test {
protected:
    // The order matters: the scene exists before the services, the manager is fetched only after
    // initialization succeeds, and the handler is added last, so the log holds only later events.
    // Initialization may need frames, so up to five are stepped. A failed ASSERT here keeps the
    // test body from running with a null manager.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::make_unique<UnlockableManager>(UnlockablesConfiguration{}));
        pf::Task<void> start = Engine::InitializeAsync(EngineConfiguration{}, nullptr, std::move(services));
        for (int i = 0; i < 5 && !start.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        manager = Engine::GetService<UnlockableManager>();
        ASSERT_NE(manager, nullptr);
        manager->OnItemUpdated.Add([this](const UnlockableItemUpdatedArgs& args) {
            events.push_back(args.Id + (args.Unlocked ? " unlocked" : " locked"));
        });
    }
    // Also runs after the trigger test, which has already destroyed the engine, so Destroy must
    // accept a second call.
    void TearDown() override { Engine::Destroy(); }

    // Flattens the map to "id=1" or "id=0" in its own order, so one comparison covers spelling,
    // order and state.
    Strings Items() const {
        Strings out;
        for (const auto& [id, unlocked] : manager->GetAllItems()) out.push_back(id + (unlocked ? "=1" : "=0"));
        return out;
    }

    pf::Engine engine;
    UnlockableManager* manager = nullptr;
    Strings events;
};

// An unknown id reads as locked, yet locking it still raises an event, because adding it changes
// the map. Events carry the id as the caller spelled it, while the map keeps the first spelling.
TEST_F(UnlockablesTest, ChangesRaiseOnlyWhenTheStateMoves) {
    EXPECT_FALSE(manager->ItemUnlocked("anything"));
    manager->UnlockAllItems();
    manager->LockAllItems();
    EXPECT_TRUE(events.empty()) << "an empty map has nothing to change";

    manager->LockItem("CG_Harbor");
    EXPECT_EQ(events, (Strings{"CG_Harbor locked"})) << "a new id is added as locked";
    manager->LockItem("cg_harbor");
    EXPECT_EQ(events.size(), 1u) << "locking it again changes nothing";

    manager->UnlockItem("CG_HARBOR");
    EXPECT_TRUE(manager->ItemUnlocked("cg_harbor")) << "ids ignore case";
    manager->UnlockItem("Cg_Harbor");
    EXPECT_EQ(events, (Strings{"CG_Harbor locked", "CG_HARBOR unlocked"}));
    EXPECT_EQ(Items(), (Strings{"CG_Harbor=1"})) << "one item, the first spelling kept";
}

// Since "b" is already unlocked, unlocking everything raises two events, not three. Locking
// everything afterwards changes all three.
TEST_F(UnlockablesTest, WholeMapOperationsTouchOnlyHeldIdsInOrder) {
    manager->LockItem("a");
    manager->UnlockItem("b");
    manager->LockItem("c");
    events.clear();
    manager->UnlockAllItems();
    EXPECT_EQ(events, (Strings{"a unlocked", "c unlocked"}));
    EXPECT_EQ(Items(), (Strings{"a=1", "b=1", "c=1"}));

    // The copy is the caller's: changing it changes nothing here, and its keys are exact.
    auto copy = manager->GetAllItems();
    copy.Set("A", false);
    // In the copy "A" and "a" are different keys, so Set adds a fourth entry.
    EXPECT_EQ(copy.Count(), 4);
    EXPECT_TRUE(manager->ItemUnlocked("a"));

    events.clear();
    manager->LockAllItems();
    EXPECT_EQ(events, (Strings{"a locked", "b locked", "c locked"}));
}

TEST_F(UnlockablesTest, FlagsLiveInTheGlobalStateAndSurviveAReset) {
    manager->UnlockItem("Tip_Lanterns");
    manager->LockItem("CG_Gate");
    Engine::Reset();
    EXPECT_TRUE(manager->ItemUnlocked("tip_lanterns")) << "an engine reset keeps the flags";

    GlobalStateMap global;
    // The save and both loads are expected to be complete when they return, so no frames are
    // stepped.
    auto save = manager->SaveServiceStateAsync(global);
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    // The record is looked up by this exact name; changing the name would cut off state saved
    // earlier.
    const std::string* record = global.Find("Kestrova.UnlockableManager+GlobalState");
    ASSERT_NE(record, nullptr);
    // Keys and values are two parallel arrays matched by position, in the order the items were
    // added. Reordering only one would give flags to the wrong ids.
    EXPECT_NE(record->find(R"("keys":["Tip_Lanterns","CG_Gate"])"), std::string::npos) << *record;
    EXPECT_NE(record->find(R"("values":[true,false])"), std::string::npos) << *record;

    // Makes the live map differ from the saved one: CG_Gate is now unlocked, so finding it locked
    // after the load proves the replacement.
    manager->UnlockAllItems();
    auto load = manager->LoadServiceStateAsync(global);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(Items(), (Strings{"Tip_Lanterns=1", "CG_Gate=0"})) << "the stored map replaces the live one";
    EXPECT_TRUE(manager->ItemUnlocked("TIP_LANTERNS")) << "the loaded map still ignores case";

    auto empty = manager->LoadServiceStateAsync(GlobalStateMap{});
    ASSERT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_TRUE(Items().empty()) << "a global state without the record is an empty map";
}

// Follows one trigger through start, updates, disabling and the loss of the engine. Updates arrive
// inside the manager's call, so no frame is stepped between a change and its check.
TEST_F(UnlockablesTest, TriggerPublishesOnStartAndOnUpdatesOfItsItem) {
    manager->UnlockItem("CG_Gate");
    pf::SceneObject* object = pf::SceneObject::Create("GalleryCell");
    // Kept inactive until the id and both handlers are set, otherwise the trigger could start
    // without them.
    object->SetActive(false);
    auto* trigger = object->AddComponent<UnlockableTrigger>();
    trigger->SetUnlockableItemId("cg_gate");
    Strings heard;
    // Two separate events whose names differ only in the case of the first letter. The checks fix
    // their order: this one is raised before the other.
    trigger->OnUnlockedStateChanged.Add([&](bool v) { heard.push_back(v ? "code 1" : "code 0"); });
    trigger->onUnlockedStateChanged.Add([&](bool v) { heard.push_back(v ? "scene 1" : "scene 0"); });
    object->SetActive(true);
    engine.Step(0.1f); // first frame: Start
    EXPECT_EQ(heard, (Strings{"code 1", "scene 1"}));

    heard.clear();
    manager->LockItem("CG_GATE");
    manager->UnlockItem("other");
    EXPECT_EQ(heard, (Strings{"code 0", "scene 0"})) << "only its own item, whatever the case";

    heard.clear();
    object->SetActive(false);
    manager->UnlockItem("cg_gate");
    EXPECT_TRUE(heard.empty()) << "a disabled trigger does not listen";
    // The state is read from the manager on request, so it is right even though the disabled
    // trigger missed the event.
    EXPECT_TRUE(trigger->UnlockedState());
    Engine::Destroy();
    EXPECT_FALSE(trigger->UnlockedState()) << "without the engine nothing is unlocked";
    // Enabling and disabling must also get through once the engine is gone, as can happen when a
    // scene outlives it.
    object->SetActive(true);
    object->SetActive(false);
    pf::Destroy(object);
}

} // namespace Kestrova::unlockablestest
