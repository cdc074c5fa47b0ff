#include "core/app/OvikAsync.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// Tasks that report when the test says so, as requests would from their
// callbacks on later frames.
class OvikAsyncTest : public ::testing::Test {
protected:
    // The global loading overlay as the UI manager holds it: a component.
    class Loading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
    public:
        void Show(bool show, float closeTime) override {
            journal_->push_back(std::string(show ? "show " : "hide ") + std::to_string(static_cast<int>(closeTime)));
            showing_ = show;
        }
        bool p_isLoading() const override { return showing_; }

        std::vector<std::string>* journal_ = nullptr;

    private:
        bool showing_ = false;
    };

    void SetUp() override {
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<Loading>();
        loading->journal_ = &journal;
        // Both overlays: the start scene's own serves while no other scene is loaded.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ZuUIManager::Instance().set_p_s_loading(loading);
        dwtest::CoreRoles().Server().setApiRetry = [this](bool on) {
            retry = on;
            journal.push_back(on ? "retry on" : "retry off");
        };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { journal.emplace_back(text); });
    }
    void TearDown() override { ZuFirebase::SetLineView({}); }

    // A task that keeps its completion callback in `pending`.
    OvikAsync::AsyncTask Later() {
        return [this](Callbcak_Bool done) { pending.push_back(std::move(done)); };
    }
    static OvikAsync::AsyncTask Now(bool result) {
        return [result](Callbcak_Bool done) { done(result); };
    }
    std::shared_ptr<OvikAsync> Batch(std::vector<OvikAsync::AsyncTask> tasks) {
        auto batch = OvikAsync::Parallel(std::move(tasks));
        batch->OnSuccess([this] { journal.push_back("success"); }).OnFail([this] { journal.push_back("fail"); });
        return batch;
    }
    Callbcak_Bool Finished() {
        return [this](bool overall) { journal.push_back(overall ? "finished true" : "finished false"); };
    }

    pf::Engine engine;
    std::vector<std::string> journal;
    std::vector<Callbcak_Bool> pending;
    bool retry = true;
    Loading* loading = nullptr;
};

const char* const kTooMany = "[OvikAsync] 누군가 한 번 불러야하는 콜백을 여러번 호출하고 있음.";

TEST_F(OvikAsyncTest, AFailingSecondTaskFailsTheBatchOnceAfterTheLastReport) {
    Batch({Later(), Later(), Later()})->Execute(Finished());
    EXPECT_EQ(journal, (std::vector<std::string>{"retry off", "show 10"}));
    EXPECT_FALSE(retry);
    ASSERT_EQ(pending.size(), 3u);

    pending[0](true);
    pending[1](false);
    EXPECT_EQ(journal.size(), 2u) << "nothing before the third report";
    pending[2](true);
    EXPECT_EQ(journal, (std::vector<std::string>{"retry off", "show 10", "fail", "finished false", "retry on",
                                                 "hide 0"}));
    EXPECT_TRUE(retry);

    // A fourth report: the error line and nothing else.
    journal.clear();
    pending[2](true);
    EXPECT_EQ(journal, (std::vector<std::string>{kTooMany}));
}

TEST_F(OvikAsyncTest, ReportsInAnyOrderAndDuringTheStart) {
    struct Case {
        const char* name;
        std::vector<bool> now; // tasks that report at once, in the start loop
        const char* outcome;
    };
    const Case cases[] = {
        {"all at once, all true", {true, true}, "success"},
        {"all at once, one false", {true, false}, "fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        std::vector<OvikAsync::AsyncTask> tasks;
        for (bool r : c.now) tasks.push_back(Now(r));
        Batch(std::move(tasks))->Execute(Finished());
        ASSERT_EQ(journal.size(), 6u);
        EXPECT_EQ(journal[2], c.outcome);
        EXPECT_EQ(journal[4], "retry on");
        EXPECT_EQ(journal[5], "hide 0");
    }

    // One at once, two later, reported last-first.
    journal.clear();
    Batch({Later(), Now(true), Later()})->Execute(Finished());
    pending[1](true);
    EXPECT_EQ(journal.size(), 2u);
    pending[0](true);
    EXPECT_EQ(journal[2], "success");
    EXPECT_EQ(journal[3], "finished true");
}

TEST_F(OvikAsyncTest, TheBatchLivesUntilItsLastReport) {
    std::weak_ptr<OvikAsync> watch;
    {
        auto batch = Batch({Later()});
        watch = batch;
        batch->Execute(Finished());
    }
    ASSERT_FALSE(watch.expired()) << "the outstanding report keeps it";
    pending[0](true);
    EXPECT_EQ(journal[2], "success");
    pending.clear();
    EXPECT_TRUE(watch.expired());
}

TEST_F(OvikAsyncTest, AnEmptyBatchCompletesAtOnce) {
    // Left pending, it would keep the retry dialog off for the rest of the run.
    Batch({})->Execute(Finished());
    EXPECT_EQ(journal, (std::vector<std::string>{"retry off", "show 10", "success", "finished true", "retry on",
                                                 "hide 0"}));
    EXPECT_TRUE(retry);
}

TEST_F(OvikAsyncTest, ATaskThatNeverReportsLeavesTheBatchPending) {
    Batch({Later(), Later()})->Execute(Finished());
    pending[0](true);
    EXPECT_EQ(journal, (std::vector<std::string>{"retry off", "show 10"}));
    EXPECT_FALSE(retry) << "until a later batch completes";
    Batch({Now(true)})->Execute();
    EXPECT_TRUE(retry);
}

TEST_F(OvikAsyncTest, MissingCallbacksTasksAndServices) {
    // No callbacks at all: the batch still ends and restores the retry dialog.
    OvikAsync::Parallel({Now(true)})->Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{"retry off", "show 10", "retry on", "hide 0"}));

    // An empty task function counts as a failed report.
    journal.clear();
    Batch({Now(true), OvikAsync::AsyncTask{}})->Execute(Finished());
    EXPECT_EQ(journal[2], "fail");
    EXPECT_EQ(journal[3], "finished false");

    // Without the network layer and the loading screen, only the callbacks run.
    journal.clear();
    dwtest::CoreRoles().Server().setApiRetry = nullptr;
    pf::DestroyImmediate(loading->gameObject());
    Batch({Now(true)})->Execute(Finished());
    EXPECT_EQ(journal, (std::vector<std::string>{"success", "finished true"}));
}

} // namespace
