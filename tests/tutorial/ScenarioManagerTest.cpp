// The scenario interpreter frame by frame on the manual game clock: batches
// up to a blocking element, the pooled job contexts, lines side by side,
// switches, method groups loaded by a scenario, reload and release, and what
// bad lines do. The methods are test probes with the timing shapes of the
// stock ones (a fade that does not block, a wait that does).
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/presentation/DoorAnimationManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "core/log/ZuFirebase.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioMethod.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scenario/UITexturePool.h"
#include "platform/ui/TextureWidget.h"

namespace {

using Scenario::JobContext;
using Scenario::JobQueue;
using Scenario::ScenarioLoader;
using Scenario::ScenarioManager;
using Scenario::ScenarioMethod;
using Scenario::ScenarioMethodGroups;

// A methodLoader gives only the last part of a group name: namespace='Loaded' looks up
// "Scenario.ScenarioMethods.Loaded". Both constants must keep that prefix or no scenario text can
// reach them.
constexpr const char* kProbeGroup = "Scenario.ScenarioMethods.Probe";
constexpr const char* kLoadedGroup = "Scenario.ScenarioMethods.Loaded";

// What the probes did, in order: "start <name>", "end <name>", "release <name>".
struct ProbeLog {
    // Lives as long as the test program, as do the two records below, so SetUp has to empty them
    // for each test.
    static std::vector<std::string>& Events() {
        static std::vector<std::string> events;
        return events;
    }
    // Holds the frame of the latest start under a name; a second start of the same name overwrites
    // the first. ProbeBind writes under the fixed key "bind".
    static std::map<std::string, int>& StartFrames() {
        static std::map<std::string, int> frames;
        return frames;
    }
    // Counts constructed TimedProbe objects, whether or not they ever start. ProbeBind and
    // ProbeClear are not counted.
    static int& Made() {
        static int made = 0;
        return made;
    }
};

// Runs `ms` of game time from its start (0: done in its first frame); names
// itself by the parameter `name`. The switch "hold" = "true" keeps it
// running; "fail" = "start" or "update" makes that step raise.
template <bool Blocks>
class TimedProbe : public ScenarioMethod {
public:
    explicit TimedProbe(std::string id) : id_(std::move(id)) { ++ProbeLog::Made(); }
    std::string GetID() const override { return id_; }
    bool IsBlockMethod() const override { return Blocks; }
    // The order matters: name, time, event and frame are recorded before anything can raise, so a
    // start that fails still shows in the log. The duration is read last. If "fail" or a bad "ms"
    // raises, seconds_ keeps its value, 0 in a new object, and the next Update can finish at once.
    void Start(JobContext& context) override {
        name_ = context.GetValue("name").value_or(id_);
        started_ = pf::Time::TimeAsDouble();
        ProbeLog::Events().push_back("start " + name_);
        ProbeLog::StartFrames()[name_] = pf::Time::FrameCount();
        if (context.GetValue("fail") == "start") throw pf::InvalidOperationException("start failed");
        seconds_ = context.GetValue<std::int32_t>("ms") * 0.001;
    }
    bool Update(JobContext& context) override {
        if (context.GetValue("fail") == "update") throw pf::InvalidOperationException("update failed");
        // "hold" carries the name of a switch, and the job runs until that switch reads "done". A
        // switch that was never set, or one set to "no", keeps it running.
        if (context.GetValue("hold") && context.p_manager().GetSwitch(*context.GetValue("hold")) != "done") return false;
        // The small allowance absorbs rounding in the summed clock. With ms='200' and steps of 0.1
        // s, the frames after the start see 0.0, 0.1 and 0.2 s, and the job ends at the third.
        // With ms 0 the first Update already passes.
        if (pf::Time::TimeAsDouble() - started_ + 1e-4 < seconds_) return false;
        ProbeLog::Events().push_back("end " + name_);
        return true;
    }
    void Release() override { ProbeLog::Events().push_back("release " + name_); }

private:
    std::string id_;
    std::string name_;
    double started_ = 0;
    double seconds_ = 0;
};

struct ProbeFade : TimedProbe<false> {
    ProbeFade() : TimedProbe<false>("probeFade") {}
};
struct ProbeWait : TimedProbe<true> {
    ProbeWait() : TimedProbe<true>("probeWait") {}
};
// Registered only in the Loaded group, so its element is unknown until a scenario loads that
// group.
struct LoadedMark : TimedProbe<false> {
    LoadedMark() : TimedProbe<false>("loadedMark") {}
};
// Gives a group whose registration must clash: its id is already taken by ProbeFade in the base
// group.
struct LoadedAgain : TimedProbe<false> {
    LoadedAgain() : TimedProbe<false>("probeFade") {} // the id of a stock-group probe
};

// Binds its child elements as a new line (anonymous when asked), then
// finishes; sets the switch "bound".
class ProbeBind : public ScenarioMethod {
public:
    std::string GetID() const override { return "probeBind"; }
    bool IsBlockMethod() const override { return false; }
    // Runs inside the manager's loading of jobs, so the list of lines grows while the manager is
    // working through it. The anonymous flag is set before the line is handed over, and the job's
    // own node serves as the root of the new line.
    void Start(JobContext& context) override {
        auto line = std::make_shared<JobQueue>(context.GetJobNode());
        line->anonymous = context.GetValue<bool>("anonymous");
        context.p_manager().BindQueue(line);
        context.p_manager().SetSwitch("bound", "true");
        ProbeLog::StartFrames()["bind"] = pf::Time::FrameCount();
    }
};

// Stops the interpreter's jobs from inside its own Update.
class ProbeClear : public ScenarioMethod {
public:
    std::string GetID() const override { return "probeClear"; }
    bool IsBlockMethod() const override { return true; }
    // Ends its own job along with the others, so the context is not touched again after
    // ClearContext. Returning false shows that the clearing, not a normal finish, takes the job
    // away.
    bool Update(JobContext& context) override {
        context.p_manager().ClearContext();
        ProbeLog::Events().push_back("cleared");
        return false;
    }
};

class ScenarioManagerTest : public ScenarioStage {
protected:
    // The probes join their groups before a test makes a manager, because a manager registers the
    // base group when it is created. LoadedAgain goes into a group of its own; in the base group
    // its id would clash with ProbeFade.
    void SetUp() override {
        ScenarioStage::SetUp();
        // One frame is 100 ms of game time. The expected frame numbers in the tests rest on this:
        // ms='500' ends five frames after its start.
        frameStep = 0.1f;
        pf::SceneManager::RegisterScene(1, "Scenario", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        ProbeLog::Events().clear();
        ProbeLog::StartFrames().clear();
        ProbeLog::Made() = 0;
        RegisterScenario();
        const std::string base(ScenarioMethodGroups::kBaseGroup);
        ScenarioMethodGroups::Add<ProbeFade>(base);
        ScenarioMethodGroups::Add<ProbeWait>(base);
        ScenarioMethodGroups::Add<ProbeBind>(base);
        ScenarioMethodGroups::Add<ProbeClear>(base);
        ScenarioMethodGroups::Add<LoadedMark>(kLoadedGroup);
        ScenarioMethodGroups::Add<LoadedAgain>(kProbeGroup);
    }
    void TearDown() override {
        ScenarioStage::TearDown();
    }

    // The parent is set before the component is added, since the manager looks at its
    // surroundings, such as a door beside it, while it is being added.
    ScenarioManager* MakeManager(pf::SceneObject* parent = nullptr) {
        pf::SceneObject* object = pf::SceneObject::Create("Scenario");
        if (parent) object->SetParentObject(parent);
        return object->AddComponent<ScenarioManager>();
    }
    // A queue takes the children of one root element as its jobs, so the body is wrapped to allow
    // several elements side by side.
    static std::shared_ptr<JobQueue> Line(const std::string& body) {
        return std::make_shared<JobQueue>("<contents>" + body + "</contents>");
    }
    // Gives -1 for a name that never started. Frame numbers are absolute, so tests compare them
    // with the start of another job or with the first frame.
    static int StartFrame(const std::string& name) {
        const auto& frames = ProbeLog::StartFrames();
        const auto found = frames.find(name);
        return found == frames.end() ? -1 : found->second;
    }
    static bool Happened(const std::string& event) {
        const auto& events = ProbeLog::Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // Counts error lines, not occurrences within a line. A short text also counts the lines that
    // hold a longer one beginning with it.
    int Contains(const std::string& part) const {
        int count = 0;
        for (const std::string& line : errors)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }

};

TEST_F(ScenarioManagerTest, ABatchRunsUpToItsFirstBlockingElementAndLastsAsLongAsItsSlowestJob) {
    struct Case {
        const char* what;
        std::string body;
        std::map<std::string, int> starts; // frames after the first one
    };
    // The offsets follow from the 0.1 s step: a job of 500 ms that starts in frame 0 ends in the
    // update of frame 5, and the next batch loads in frame 6. In the same way 1000 ms gives 11 and
    // 200 ms gives 3. An instant job still costs a frame, because loading comes before updating.
    const Case cases[] = {
        {"three that do not block start together; the next batch waits for the slowest",
         "<probeFade name='a' ms='300'/><probeFade name='b' ms='100'/><probeFade name='c' ms='500' block='true'/>"
         "<probeFade name='next'/>",
         {{"a", 0}, {"b", 0}, {"c", 0}, {"next", 6}}},
        {"a fade of 1000 beside a wait of 200: the wait ends the batch, the fade holds it",
         "<probeFade name='fade' ms='1000'/><probeWait name='wait' ms='200'/><probeFade name='next'/>",
         {{"fade", 0}, {"wait", 0}, {"next", 11}}},
        {"a blocking element with block='false' ends no batch",
         "<probeWait name='w' ms='200' block='false'/><probeFade name='same'/><probeWait name='end'/>"
         "<probeFade name='after'/>",
         {{"w", 0}, {"same", 0}, {"end", 0}, {"after", 3}}},
        {"a non-blocking element with block='true' ends its batch",
         "<probeFade name='f' block='True'/><probeFade name='next'/>", {{"f", 0}, {"next", 1}}},
        {"a blocking element ends the batch even when its job is instant", "<probeWait name='w'/><probeFade name='next'/>",
         {{"w", 0}, {"next", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse names such as "next" and "w", so an old frame number could otherwise
        // pass for a new one.
        ProbeLog::StartFrames().clear();
        ScenarioManager* manager = MakeManager();
        manager->BindQueue(Line(c.body));
        Frames(1);
        const int first = pf::Time::FrameCount();
        // Enough for the longest case, whose last start comes 11 frames after the first.
        Frames(15);
        // A job that never started yields -1 here and so cannot match an expected offset.
        for (const auto& [name, after] : c.starts) EXPECT_EQ(StartFrame(name) - first, after) << name;
        // Destroyed at once so that its line does not run on beside the manager of the next case.
        pf::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(ScenarioManagerTest, ASixthJobGrowsThePoolAndAReleaseAndInitGiveFiveAgain) {
    ScenarioManager* manager = MakeManager();
    EXPECT_EQ(manager->ContextCount(), ScenarioManager::JOB_CONTEXT_MIN);
    std::string six;
    for (int i = 1; i <= 5; ++i) six += "<probeFade name='j" + std::to_string(i) + "' ms='200'/>";
    // Only the sixth element blocks, so all six fall into one batch and need a context at the same
    // time, one more than the pool starts with.
    six += "<probeWait name='j6' ms='200'/>";
    manager->BindQueue(Line(six + "<probeFade name='after'/>"));

    Frames(1);
    EXPECT_EQ(manager->ContextCount(), 6) << "the sixth job runs at once in a new context";
    EXPECT_EQ(StartFrame("j6"), StartFrame("j1"));
    Frames(3);
    EXPECT_TRUE(Happened("end j6"));
    // The jobs of 200 ms end in the second frame after their start, which lets the next batch load
    // in the third.
    EXPECT_EQ(StartFrame("after"), StartFrame("j1") + 3);
    EXPECT_EQ(manager->ContextCount(), 6) << "the pool never shrinks by itself";

    // The switch "go" is never set, so this job is certain to be running when the release comes.
    manager->BindQueue(Line("<probeFade name='held' hold='go'/>"));
    Frames(1);
    manager->Release();
    EXPECT_EQ(manager->ContextCount(), 6) << "the release waits a frame";
    Frames(1);
    EXPECT_TRUE(Happened("release held"));
    EXPECT_EQ(manager->ContextCount(), 0);
    // A release leaves no contexts at all, not the minimum; Init is what fills the pool again.
    manager->Init();
    EXPECT_EQ(manager->ContextCount(), ScenarioManager::JOB_CONTEXT_MIN);
}

TEST_F(ScenarioManagerTest, AfterAReleaseNothingPlaysUntilInit) {
    ScenarioManager* manager = MakeManager();
    // The wait blocks on a switch, so "never" stays queued behind it until the release throws both
    // away.
    manager->BindQueue(Line("<probeWait name='dialogue' hold='clicked'/><probeFade name='never'/>"));
    manager->SetSwitch("kept", "true");
    Frames(2);
    manager->Release();
    Frames(1);
    EXPECT_TRUE(Happened("release dialogue")) << "the waiting job's Release runs";
    EXPECT_FALSE(manager->IsRegistered("probeFade")) << "the registry is empty";
    EXPECT_TRUE(manager->Lines().empty());
    EXPECT_EQ(manager->GetSwitch("kept"), std::nullopt);
    // This value would have finished the waiting job and let "never" start. Neither happens, so
    // the release has dropped the job and the line, not merely paused them.
    manager->SetSwitch("clicked", "done");
    Frames(5);
    EXPECT_EQ(StartFrame("never"), -1);
    EXPECT_FALSE(Happened("end dialogue"));
}

TEST_F(ScenarioManagerTest, LinesAdvanceApartAndAnAnonymousLineGoesOnceEmptyAndIdle) {
    ScenarioManager* manager = MakeManager();
    manager->BindQueue(Line("<probeWait name='slow' ms='500'/><probeFade name='slowNext'/>"));
    manager->BindQueue(Line("<probeWait name='quick'/><probeFade name='quickNext'/>"));
    // Neither probeBind blocks, so both run in one batch and each binds a line of its own. Three
    // lines bound here and two bound by the jobs make the five counted below.
    manager->BindQueue(Line("<probeBind name='kept'><probeWait name='inKept' ms='100'/></probeBind>"
                            "<probeBind anonymous='true'><probeWait name='inAnon' ms='100'/></probeBind>"));
    Frames(1);
    const int first = StartFrame("slow");
    EXPECT_EQ(StartFrame("quick"), first);
    EXPECT_EQ(StartFrame("inKept"), first) << "a line bound by a Start starts in that frame";
    EXPECT_EQ(StartFrame("inAnon"), first);
    EXPECT_EQ(manager->Lines().size(), 5u);
    // Both inner waits of 100 ms end in this frame's update pass. The loading pass, which drops an
    // empty anonymous line, has already run by then, so the count falls only one frame later.
    Frames(1);
    EXPECT_EQ(StartFrame("quickNext"), first + 1) << "the slow line holds only itself";
    EXPECT_TRUE(Happened("end inAnon"));
    EXPECT_EQ(manager->Lines().size(), 5u) << "the anonymous line's job ended in this update pass";
    Frames(1);
    EXPECT_EQ(manager->Lines().size(), 4u) << "gone in the next loading pass; the other bound line stays";
    // Seven frames have now run. The slow job of 500 ms ended in frame first + 5, so its successor
    // starts in the last of them.
    Frames(4);
    EXPECT_EQ(StartFrame("slowNext"), first + 6);
    EXPECT_EQ(manager->GetSwitch("bound"), "true");
    EXPECT_EQ(manager->GetSwitch("never set"), std::nullopt);
}

TEST_F(ScenarioManagerTest, BadElementsAreLoggedAndTheLineGoesOn) {
    ScenarioManager* manager = MakeManager();
    // The unknown element and the text are passed over, so the first batch reaches startFails,
    // which blocks. The following batches are updateFails alone, then afterUpdate with badNumber,
    // then last, each one frame after the one before.
    manager->BindQueue(Line("<!-- a note --><unknownMethod/>text between<probeFade name='sameFrame'/>"
                            "<probeWait name='startFails' fail='start' ms='100'/>"
                            "<probeWait name='updateFails' fail='update'/><probeFade name='afterUpdate'/>"
                            "<probeWait name='badNumber' ms='ten'/><probeFade name='last'/>"));
    Frames(1);
    const int first = StartFrame("sameFrame");
    EXPECT_NE(first, -1);
    EXPECT_EQ(Contains("Not registered type of scenario method: unknownMethod"), 1);
    EXPECT_EQ(Contains("Not registered type of scenario method: #text"), 1);
    EXPECT_EQ(Contains("Not registered type of scenario method: #comment"), 0) << "comments are skipped";
    EXPECT_EQ(StartFrame("startFails"), first) << "an unregistered element ends no batch";
    EXPECT_EQ(Contains("start failed"), 1);
    // The start raised before "ms" was read, so the duration is still 0 and the job ends in its
    // first frame despite ms='100'.
    EXPECT_TRUE(Happened("end startFails")) << "a job whose Start failed still runs";
    Frames(1);
    EXPECT_EQ(StartFrame("updateFails"), first + 1);
    EXPECT_EQ(Contains("update failed"), 1) << "an Update that raises ends its job with an error line";
    Frames(1);
    EXPECT_EQ(StartFrame("afterUpdate"), first + 2) << "the line goes on";
    // The probe records its frame before it reads "ms", so the start shows here although the text
    // 'ten' then raises.
    EXPECT_EQ(StartFrame("badNumber"), first + 2);
    EXPECT_EQ(Contains("Input string was not in a correct format."), 1) << "a bad number reaches the method";
    Frames(1);
    EXPECT_EQ(StartFrame("last"), first + 3);
}

TEST_F(ScenarioManagerTest, AScenarioLoadsAMethodGroupByNameAndOnlyRegisteredGroupsReachClasses) {
    ScenarioManager* manager = MakeManager();
    // Creating the manager has already constructed the base group's probes to register them, so
    // only the difference from here on tells something about the loading.
    const int madeBefore = ProbeLog::Made();
    manager->BindQueue(Line("<loadedMark name='tooEarly'/><methodLoader namespace='Loaded'/><loadedMark name='loaded'/>"
                            "<methodLoader namespace='Loaded'/><methodLoader namespace='Probe'/>"
                            "<methodLoader namespace='../Nothing'/><methodLoader/><loadedMark name='still'/>"));
    // In this frame the first loadedMark is refused and the group is loaded after it; the second
    // loadedMark waits for the next frame. The refused element is not made up for later, so its
    // start frame stays -1.
    Frames(1);
    EXPECT_EQ(Contains("Not registered type of scenario method: loadedMark"), 1);
    EXPECT_EQ(StartFrame("tooEarly"), -1);
    EXPECT_EQ(ProbeLog::Made() - madeBefore, 1) << "no object of a class that was not loaded; one to register it";
    EXPECT_TRUE(manager->IsRegistered("loadedMark"));
    Frames(1);
    EXPECT_NE(StartFrame("loaded"), -1);
    Frames(5);
    EXPECT_EQ(Contains("An item with the same key has already been added. Key: loadedMark"), 1);
    EXPECT_EQ(Contains("An item with the same key has already been added. Key: probeFade"), 1)
        << "a group whose id is taken fails at that class";
    EXPECT_EQ(Contains("no scenario method group Scenario.ScenarioMethods.../Nothing"), 1);
    // This text is also the beginning of the '../Nothing' message, so the two lines are that one
    // and the one for the loader without a namespace. A name that looks like a path is just a
    // group name that nobody registered.
    EXPECT_EQ(Contains("no scenario method group Scenario.ScenarioMethods."), 2);
    EXPECT_NE(StartFrame("still"), -1) << "the registry kept what it had";
}

TEST_F(ScenarioManagerTest, AReloadPlaysTheGivenScenariosWithTheStockGroupAlone) {
    ScenarioManager* manager = MakeManager();
    manager->BindQueue(Line("<methodLoader namespace='Loaded'/><probeFade name='old' hold='go'/>"));
    // Setting "no" keeps the old job running, as only "done" ends it, and leaves a switch value
    // whose removal can be checked after the reload.
    manager->SetSwitch("go", "no");
    Frames(3);
    ASSERT_TRUE(manager->IsRegistered("loadedMark"));
    // Asks for loadedMark although only the earlier scenario loaded its group. The error expected
    // at the end shows that the reload went back to the base group.
    auto next = std::make_shared<ScenarioInfo>("10002", "n", "g", "d",
                                               "<contents><probeFade name='new'/><loadedMark name='gone'/></contents>");
    auto broken = std::make_shared<ScenarioInfo>("10003", "n", "g", "d", "<contents><unclosed></contents>");
    auto other = std::make_shared<ScenarioInfo>("10004", "n", "g", "d", "<contents><probeFade name='other'/></contents>");
    pf::SceneObject* images = pf::CreateChild(*manager->gameObject(), "ImgPool");
    pf::CreateChild(*images, "Img")->AddComponent<pf::ui::TextureWidget>();
    auto* pool = images->AddComponent<Scenario::UITexturePool>();
    // Takes an image under a name and makes it visible, so that both effects of the reload can be
    // seen: the name is forgotten and the alpha returns to 0.
    pool->GetTexture("portrait")->SetAlpha(1.f);
    // Three scenarios go in and two lines come out; the one that does not parse costs an error
    // line but does not hold up the one after it.
    manager->ReloadScenarios({next, broken, other});
    EXPECT_FALSE(Happened("release old")) << "the reload waits a frame";
    Frames(1);
    EXPECT_TRUE(Happened("release old"));
    EXPECT_TRUE(pool->managedSpriteList.empty()) << "every pooled image is forgotten";
    EXPECT_EQ(pool->pool[0]->Alpha(), 0.f);
    EXPECT_FALSE(manager->IsRegistered("loadedMark"));
    EXPECT_EQ(manager->GetSwitch("go"), std::nullopt);
    EXPECT_EQ(manager->ContextCount(), ScenarioManager::JOB_CONTEXT_MIN);
    EXPECT_EQ(manager->Lines().size(), 2u) << "the scenario that does not parse is left out";
    EXPECT_EQ(Contains("the scenario 10003 does not parse"), 1);
    Frames(1);
    EXPECT_NE(StartFrame("new"), -1);
    EXPECT_NE(StartFrame("other"), -1);
    EXPECT_EQ(Contains("Not registered type of scenario method: loadedMark"), 1);
}

TEST_F(ScenarioManagerTest, AMethodThatStopsEveryJobFromItsUpdateLeavesTheNextJobsAlone) {
    ScenarioManager* manager = MakeManager();
    // "beside" waits for a switch that is never set, so only the clearing can end it. probeClear
    // blocks, which leaves "next" in the queue, and ClearContext drops running jobs but not queued
    // ones.
    manager->BindQueue(Line("<probeFade name='beside' hold='x'/><probeClear/><probeFade name='next'/>"));
    // The reference reads as empty once its object is destroyed, so the test can ask about the
    // object afterwards without touching it.
    const pf::Ref<pf::SceneObject> keeper(pf::SceneObject::Create("Made by a method"));
    manager->AddManaged(keeper.Get());
    Frames(1);
    EXPECT_TRUE(Happened("cleared"));
    EXPECT_TRUE(Happened("release beside"));
    Frames(1);
    EXPECT_FALSE(keeper) << "the objects methods made are destroyed";
    EXPECT_NE(StartFrame("next"), -1) << "the line, idle again, goes on";
    Frames(1);
    EXPECT_EQ(manager->ContextCount(), ScenarioManager::JOB_CONTEXT_MIN);
}

TEST_F(ScenarioManagerTest, TheManagerPlaysTheLoadersScenariosAndEmptiesTheLoaderWhenItGoes) {
    // Both scenarios must be in the loader before the manager is made, because it binds its lines
    // from there as it is created.
    auto intro = std::make_shared<ScenarioInfo>("10001", "n", "g", "d", "<contents><probeFade name='intro'/></contents>");
    auto broken = std::make_shared<ScenarioInfo>("10009", "n", "g", "d", "not xml");
    ScenarioLoader::Instance().AddScenario(intro);
    ScenarioLoader::Instance().AddScenario(broken);

    pf::SceneObject* scene = pf::SceneObject::Create("Battle");
    pf::SceneObject* doorObject = pf::CreateChild(*scene, "Ingame_Door");
    DoorAnimationManager* door = doorObject->AddComponent<DoorAnimationManager>();
    // Emptied by hand after the door was added, so the check below can succeed only if the manager
    // makes the door current again.
    DoorAnimationManager::set_inst(nullptr);
    pf::SceneObject* marker = pf::SceneObject::Create("Anchor");
    ScenarioManager* manager = MakeManager(scene);
    marker->SetParentObject(pf::CreateChild(*manager->gameObject(), "ObjectPosition"));
    // Set after the move under ObjectPosition, so the numbers are relative to that parent. The
    // lookup gives back x and y and drops the depth: (12, -30, 5) reads as (12, -30).
    marker->transform()->SetLocalPosition({12.f, -30.f, 5.f});

    EXPECT_EQ(DoorAnimationManager::inst(), door) << "the door beside the manager becomes current";
    EXPECT_EQ(ScenarioManager::Instance(), manager);
    Frames(1);
    EXPECT_NE(StartFrame("intro"), -1);
    EXPECT_EQ(Contains("the scenario 10009 does not parse"), 1);
    EXPECT_EQ(manager->GetTargetPosition("Anchor", true), (pf::Vector2{12.f, -30.f}));
    // An unknown name gives the zero position and an error line instead of raising, so a caller
    // cannot tell it from a target that really stands at zero.
    EXPECT_EQ(manager->GetTargetPosition("Missing", true), (pf::Vector2{0.f, 0.f}));
    EXPECT_EQ(Contains("[Cursor.GetTargetPosition] target is null"), 1);

    // A new player on the way to the next scenario keeps the list once.
    ZuPlayerInfo::Get().isNewUser = true;
    // With isNewUser set, the manager's end keeps the loader's list and resets the flag. Both
    // records stay, also the one that did not parse.
    pf::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(ScenarioLoader::Instance().GetScenarioCount(), 2);
    EXPECT_FALSE(ZuPlayerInfo::Get().isNewUser);
    // The flag is now false, so the end of this second manager takes the normal way and empties
    // the loader.
    ScenarioManager* second = MakeManager();
    pf::DestroyImmediate(second->gameObject());
    EXPECT_EQ(ScenarioLoader::Instance().GetScenarioCount(), 0);
}

TEST_F(ScenarioManagerTest, TypedParametersConvertAsTheRuntimeDidAndRaiseOnBadText) {
    ScenarioManager* manager = MakeManager();
    JobContext context(*manager);
    const pf::XmlDocument doc = ScenarioDB::ReadXml(
        "<m n='-12' f='0.25' t='TRUE' e='' w=' 7 ' bad='1.5' flag='yes' big='99999999999' z='1,000'/>");
    context.dic = JobContext::ParseXmlToDictionary(doc.DocumentElement());
    // The parameters keep the order in which the attributes are written, and the list compares
    // that order too.
    EXPECT_EQ(context.dic.Keys(), (std::vector<std::string>{"n", "f", "t", "e", "w", "bad", "flag", "big", "z"}));
    EXPECT_EQ(context.GetValue<std::int32_t>("n"), -12);
    EXPECT_EQ(context.GetValue<std::int32_t>("w"), 7);
    // An absent parameter reads as the type's zero value, while one that is present but does not
    // convert raises, as "e" and "bad" do below. A method therefore needs no check for optional
    // numbers but must expect bad text to raise.
    EXPECT_EQ(context.GetValue<std::int32_t>("absent"), 0);
    EXPECT_FLOAT_EQ(context.GetValue<float>("f"), 0.25f);
    // A float accepts a thousands separator, so '1,000' is one thousand and not 1.
    EXPECT_FLOAT_EQ(context.GetValue<float>("z"), 1000.f);
    EXPECT_EQ(context.GetValue<float>("absent"), 0.f);
    EXPECT_TRUE(context.GetValue<bool>("t"));
    EXPECT_FALSE(context.GetValue<bool>("absent"));
    EXPECT_EQ(context.GetValue("e"), std::optional<std::string>(""));
    EXPECT_EQ(context.GetValue("absent"), std::nullopt);
    EXPECT_THROW(context.GetValue<std::int32_t>("bad"), pf::FormatException);
    EXPECT_THROW(context.GetValue<std::int32_t>("e"), pf::FormatException);
    EXPECT_THROW(context.GetValue<bool>("flag"), pf::FormatException);
    // 99999999999 is above 2147483647, the largest 32-bit value. The check names only the base
    // exception, so it does not fix which kind an overflow raises.
    EXPECT_THROW(context.GetValue<std::int32_t>("big"), pf::Exception);

    context.SetObject("widget", std::string("held"));
    ASSERT_NE(context.GetObject<std::string>("widget"), nullptr);
    EXPECT_EQ(*context.GetObject<std::string>("widget"), "held");
    // The stored type must match the one asked for; nothing is converted, and a mismatch gives a
    // null pointer just as an absent name does.
    EXPECT_EQ(context.GetObject<int>("widget"), nullptr) << "another type reads as none";
    EXPECT_EQ(context.GetObject<std::string>("absent"), nullptr);
}

TEST_F(ScenarioManagerTest, ALineRefusesADocumentTypeAndTheQueueCountsItsJobs) {
    // The refusal comes while the line is being constructed, so no queue exists afterwards and no
    // job ever sees the entity.
    EXPECT_THROW(JobQueue("<!DOCTYPE c [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><c><probeFade name='&x;'/></c>"),
                 pf::XmlException);
    EXPECT_THROW(JobQueue(""), pf::XmlException);
    JobQueue line("<c><a/><!-- skip --><b/></c>");
    EXPECT_EQ(line.Count(), 2);
    // Taking an element out also counts it as an active job, and Report is how a finished job
    // takes that back. The first Report brings 1 to 0 and the second finds nothing left to lower.
    EXPECT_EQ(line.Dequeue().Name(), "a");
    EXPECT_EQ(line.ActiveCount(), 1);
    line.Report();
    line.Report();
    EXPECT_EQ(line.ActiveCount(), 0) << "never below 0";
    line.Dequeue();
    // The comment was never queued, so two calls have emptied the line. A caller has to look at
    // Count first, as an empty queue raises instead of giving an empty node.
    EXPECT_THROW(line.Dequeue(), pf::InvalidOperationException);
    // The job taken by the last successful Dequeue was never reported, so the active count is
    // above 0 here and clearing has to reset it.
    line.ClearQueue();
    EXPECT_EQ(line.ActiveCount(), 0);
}

} // namespace
