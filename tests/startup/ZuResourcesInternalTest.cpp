// The built-in-list backend frame by frame on the manual clock: the list it
// reads, its synchronous asynchronous queue with its time share, and the
// bulk preload that pauses after a second of real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuResourcesInternal.h"
#include "tests/support/EmptyScene.h"

namespace {

using Kind = ZuE_PRELOAD_TYPE;

// The fixture gives each test an empty scene, a clock that moves only through Advance, a captured
// log, three text assets whose text equals their name, and a backend on its own object. A test
// registers the list with List, has SetResourceList read it, and then calls Load directly or
// queues work that Frame carries out. TearDown resets the log, the scene build list and the clock,
// because all three are static and would reach the next test.
class ZuResourcesInternalTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        clock = pf::Time::UseManualClock();
        clock->SetFollowFrames(false); // only the time a test advances counts
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        for (const char* name : {"A", "B", "C"})
            pf::Resources::Register(std::string("Boot/") + name, pf::TextAsset::Create(name, name));
        backend = pf::SceneObject::Create("ResourceObject")->AddComponent<ZuResourcesInternal>();
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    // Has to run before SetResourceList, which looks the asset up under this fixed name.
    void List(std::string_view text) {
        pf::Resources::Register("InternalAssetList", pf::TextAsset::Create("InternalAssetList", text));
    }
    // The step drives the components but leaves the manual clock where it is, so the time share
    // and the one-second limit react only to Advance.
    void Frame() { engine.Step(0.016f); }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    pf::Engine engine;
    std::shared_ptr<pf::ManualClock> clock;
    ZuResourcesInternal* backend = nullptr;
    std::vector<std::string> lines;
};

TEST_F(ZuResourcesInternalTest, WithoutTheListTheRegistryStaysEmptyAndTheEndIsNotCalled) {
    bool ended = false;
    // The end callback is the sign that a list was read, so a caller that continues from it does
    // not continue when the asset is absent.
    backend->SetResourceList([&] { ended = true; });
    EXPECT_FALSE(ended);
    EXPECT_TRUE(backend->p_dicResDatas().empty());
}

TEST_F(ZuResourcesInternalTest, TheListNamesEachAssetAndItsPath) {
    // The blank line is skipped, the carriage return after Boot/B is dropped, NOPATH is logged and
    // left out, the second A.TXT is refused and the third field of C.TXT is ignored. Three entries
    // remain: A, B and C.
    List("A.TXT,Boot/A\n\nB.TXT,Boot/B\r\nNOPATH\nA.TXT,Boot/C\nC.TXT,Boot/C,extra\n");
    bool ended = false;
    backend->SetResourceList([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(backend->p_dicResDatas().size(), 3u);
    EXPECT_TRUE(Logged(" Error !!!!!! ( Overlap file Boot/C )"));
    EXPECT_TRUE(Logged("[ZuResourcesInternal.SetResourceList] no path in the line NOPATH"));

    struct Case {
        const char* name;
        const char* text; // none: no asset
    };
    // A.TXT still gives the text A, so the first entry of a repeated name wins. Load is
    // case-sensitive: a.txt finds nothing although A.TXT is listed.
    for (const Case& c : std::vector<Case>{{"A.TXT", "A"}, {"B.TXT", "B"}, {"C.TXT", "C"}, {"NOPATH", nullptr},
                                           {"a.txt", nullptr}}) {
        auto* asset = dynamic_cast<pf::TextAsset*>(backend->Load(c.name));
        if (c.text) {
            ASSERT_NE(asset, nullptr) << c.name;
            EXPECT_EQ(asset->Text(), c.text) << c.name;
        } else {
            EXPECT_EQ(asset, nullptr) << c.name;
        }
    }
    // Unlike Load, the existence check ignores case, so a true answer here does not promise that
    // Load finds the same spelling.
    EXPECT_TRUE(backend->IsExistResource("b.txt"));
    EXPECT_FALSE(backend->IsExistResource("NOPATH"));

    lines.clear();
    EXPECT_EQ(backend->Load("UNLISTED.TXT"), nullptr);
    EXPECT_TRUE(lines.empty()) << "an unregistered name is not logged";
    // The logged path is that of the refused newcomer, Boot/B, and not that of the entry already
    // held.
    backend->AddResource("A.TXT", ZuAssetInfo("Boot/B", "A.TXT"));
    EXPECT_TRUE(Logged(" Error !!!!!! ( Overlap file Boot/B )"));
}

TEST_F(ZuResourcesInternalTest, TheQueueIsServedInTheFrameWithAtLeastOneEntryAndATimeShare) {
    // MISSING.TXT is listed, but nothing is registered at its path. Its request is therefore
    // served like the others, with a null asset.
    List("A.TXT,Boot/A\nB.TXT,Boot/B\nC.TXT,Boot/C\nMISSING.TXT,Boot/Missing\n");
    backend->SetResourceList({});
    std::vector<std::string> served;
    auto record = [&](const std::string& name, pf::Asset* obj, const std::any& param) {
        // any_cast throws unless the stored type matches exactly, which is why the requests pass
        // std::string("p") and not a bare literal.
        served.push_back(name + (obj ? "" : " none") + "/" + std::any_cast<std::string>(param));
    };
    for (const char* name : {"A.TXT", "MISSING.TXT"}) {
        auto info = std::make_shared<ZuAsyncLoadQueueInfo>();
        info->_fileName = name;
        info->Add(record, std::string("p"));
        backend->AddAsyncLoadData(info);
    }
    // The lookup of a waiting request ignores case and returns the entry with the name as it was
    // queued.
    EXPECT_EQ(backend->GetAsyncInfo("a.txt")->_fileName, "A.TXT");
    EXPECT_TRUE(served.empty()) << "served on the frame";
    Frame();
    EXPECT_EQ(served, (std::vector<std::string>{"A.TXT/p", "MISSING.TXT none/p"})) << "no time passed: all of it";
    // A served asset is also kept in the manager's preload table for Kind::None, under its listed
    // name.
    EXPECT_TRUE(ZuResourceManager::Instance().p_preloadRes(Kind::None).count("A.TXT"));

    // Each callback takes 1 ms: past the share, one entry a frame.
    served.clear();
    for (const char* name : {"B.TXT", "C.TXT"}) {
        auto info = std::make_shared<ZuAsyncLoadQueueInfo>();
        info->_fileName = name;
        info->Add([&](const std::string& n, pf::Asset*, const std::any&) {
            served.push_back(n);
            // One callback uses up the frame's share, so C.TXT waits for the next frame. B.TXT is
            // served all the same because a frame takes at least one entry, which keeps the queue
            // moving when callbacks are slow.
            clock->Advance(0.001);
        }, {});
        backend->AddAsyncLoadData(info);
    }
    Frame();
    EXPECT_EQ(served, std::vector<std::string>{"B.TXT"});
    Frame();
    EXPECT_EQ(served, (std::vector<std::string>{"B.TXT", "C.TXT"}));
}

TEST_F(ZuResourcesInternalTest, TheBulkPreloadPausesAfterASecondAndEmptiesTheListAtItsEnd) {
    List("A.TXT,Boot/A\nB.TXT,Boot/B\nC.TXT,Boot/C\n");
    backend->SetResourceList({});
    // The backend works on this very list after StartPreload has returned and empties it at the
    // end, so the caller has to keep it alive until then.
    PreloadList list = {{"A.TXT", Kind::Global}, {"NONE.TXT", Kind::Global}, {"B.TXT", Kind::Texture},
                        {"C.TXT", Kind::None}};
    std::vector<std::string> reported;
    backend->StartPreload(list, [&](const std::string& name, Kind kind, pf::Asset* obj) {
        // NONE.TXT is not in the asset list. It is passed over without a report, so the callback
        // can count on an asset.
        ASSERT_NE(obj, nullptr);
        reported.push_back(name + "/" + PfEnumTable(kind).ToString(kind));
        clock->Advance(0.6);
    });
    EXPECT_TRUE(reported.empty()) << "it starts on the next frame";
    Frame();
    // 0.6 s, then 1.2 s since the start: the pause comes after B.
    EXPECT_EQ(reported, (std::vector<std::string>{"A.TXT/Global", "B.TXT/Texture"}));
    // A pause leaves the list whole; entries are not removed as they are loaded.
    EXPECT_EQ(list.size(), 4u);
    Frame();
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported.back(), "C.TXT/None");
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(backend->p_isPreloading());
}

TEST_F(ZuResourcesInternalTest, TheBackendSurvivesSceneLoads) {
    // The check goes through a Ref because a raw pointer could not tell whether the component
    // still exists.
    pf::Ref<ZuResourcesInternal> kept(backend);
    pf::SceneManager::RegisterScene(1, "Scene1", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    Frame();
    EXPECT_TRUE(kept);
}

} // namespace
