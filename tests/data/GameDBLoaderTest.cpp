// The game-data loader against the development server's game-data service,
// frame by frame: a first start, a start from the cache, a changed version,
// damaged cache files, bad replies and the failure boxes' retry path.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/config/OvikFileHandler.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/GameDBLoader.h"
#include "data/tables/GameDBPersist.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Crc32.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;

constexpr const char* kDataFailKey = "데이터를 불러오지 못했습니다.\\n네트워크 상태를 확인해주세요.";
constexpr const char* kVersionFailKey = "연결에 실패하였습니다\\n인터넷 상태를 확인하고\\n다시 시도해 주세요";

using Shown = dwtest::RecordingMessageBox::Shown;

std::string SampleVersion(const std::string& key) { return std::to_string(pf::Crc32::Compute(SampleTable(key))); }

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (const dw::GameDBTable& table : GameDB::ServerTables()) keys.push_back(table.key);
    return keys;
}

// Whether each GameDB field the server tables fill is set.
std::map<std::string, bool> FilledFields() {
    return {{"item", GameDB::item()},
            {"battle", GameDB::battle()},
            {"character", GameDB::character()},
            {"monster", GameDB::monster()},
            {"field", GameDB::fieldType()},
            {"league", GameDB::league()},
            {"product", GameDB::product()},
            {"quest", GameDB::quest()},
            {"skill", GameDB::skill()},
            {"attendanceEvent", GameDB::attendanceEvent()},
            {"researcherLevel", GameDB::researcherLevel()},
            {"miniLeague", GameDB::miniLeague()},
            {"constants", GameDB::constants()},
            {"sns", GameDB::sns()},
            {"zovuzaPass", GameDB::zovuzaPass()},
            {"perk", GameDB::perk()},
            {"radarMinMax", GameDB::radarChart()},
            {"collection", GameDB::collection()},
            {"vote", GameDB::vote()},
            {"expTable", GameDB::levelExpTable()},
            {"tutorial", GameDB::tutorial()},
            {"signature", GameDB::signature()},
            {"expeditionSkill", GameDB::expeditionSkill()},
            {"expeditionCard", GameDB::expeditionCard()},
            {"expeditionUnit", GameDB::expeditionUnit()},
            {"expeditionEvent", GameDB::expeditionEvent()},
            {"expeditionArea", GameDB::expeditionArea()},
            {"expeditionMastery", GameDB::expeditionMastery()},
            {"expeditionEnemyGroup", GameDB::enemyGroup()},
            {"avatarBonus", GameDB::avatarBonus()}};
}

class GameDBLoaderTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        savedRoot = ApiConstants::apiRoot;
        savedMetaRoot = ApiConstants::MetaHttpsUrl;
        NewRun("/");
    }
    void TearDown() override {
        if (HasFailure()) // the loader's last log lines tell where it stopped
            for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
                std::printf("  log: %s\n", lines[i].c_str());
        if (HasFailure() && loader)
            std::printf("  loader: %d running, %zu queued, %g to do\n", loader->concurrentJob, loader->jobQueue.size(),
                        static_cast<double>(loader->toDoCompleteCount));
        engine.reset();
        ApiConstants::apiRoot = savedRoot;
        ApiConstants::isMetaUrl = false;
        ApiConstants::MetaHttpsUrl = savedMetaRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ZuFirebase::SetLineView({});
        pf::SetLogEcho(true);
    }

    // A new run of the client over the same writable folder: the preferences
    // saved as a quit saves them, then a fresh engine (no tables, no loader).
    void NewRun(const std::string& root) {
        if (engine) pf::PlayerPrefs::Save();
        engine.reset();
        engine.emplace();
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::PlayerPrefs::Reset();
        ApiConstants::apiRoot = server->url(root);
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (missingScenario == name) return std::nullopt;
            const std::string xml =
                R"(<scenario><scene id="10101" name="n"/><summary goal="g" desc="d"/><contents/></scenario>)";
            return std::vector<std::uint8_t>(xml.begin(), xml.end());
        };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        loader = GameDBLoader::Instance();
    }

    // Real sockets need real time: steps frames until the condition holds.
    // Each frame notes the loader's counts.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 20.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
        while (std::chrono::steady_clock::now() < until) {
            engine->Step(0.016f);
            frames.push_back({loader->concurrentJob, loader->jobQueue.size(), loader->toDoCompleteCount});
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool LoadToEnd() {
        frames.clear();
        loader->Load();
        return StepUntil([&] { return loader->isInitialized; });
    }
    // Steps until a box shows or the load ends.
    bool LoadUntilBox() {
        frames.clear();
        loader->Load();
        return StepUntil([&] { return !LoaderBoxes().empty() || loader->isInitialized; }) && !LoaderBoxes().empty();
    }
    // The loader's own boxes (the REST error handling shows its boxes on the
    // same message box).
    std::vector<Shown> LoaderBoxes() const {
        std::vector<Shown> own;
        for (const Shown& shown : box->shown)
            if (shown.message == kDataFailKey || shown.message == kVersionFailKey) own.push_back(shown);
        return own;
    }

    // The game-data paths the server received since the last call.
    std::vector<std::string> Served() {
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        const pf::JsonValue list = pf::JsonValue::Parse(request->ResponseText().value_or("[]"));
        std::vector<std::string> paths;
        for (std::size_t i = seen; i < list.Size(); ++i) {
            const std::string path = list.At(i).Get("path").AsString();
            if (path.find("metaData/") != std::string::npos) paths.push_back(path);
        }
        seen = list.Size();
        return paths;
    }
    static std::vector<std::string> Paths(const std::string& root, const std::vector<std::string>& keys) {
        std::vector<std::string> paths;
        for (const std::string& key : keys) paths.push_back(root + "metaData/" + key + "/");
        return paths;
    }

    std::string CachePath(const std::string& key) const { return dir / ("saved_data_" + key); }
    std::string CachedText(const std::string& key) const {
        return GameDBPersist::OpenCache(key, OvikFileHandler::ReadEncryptFile(CachePath(key)));
    }
    static std::string StoredVersion(const std::string& key) {
        return pf::PlayerPrefs::GetString("MetaVersion/" + key);
    }

    struct Frame {
        int running;
        std::size_t queued;
        float remaining;
    };

    static inline std::size_t seen = 0;
    dwtest::TempDir dir;
    std::optional<pf::Engine> engine;
    std::string savedRoot;
    std::string savedMetaRoot;
    GameDBLoader* loader = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    std::string missingScenario;
    std::vector<std::string> lines;
    std::vector<Frame> frames;
};

TEST_F(GameDBLoaderTest, AFirstStartFetchesEveryTableAtMostFiveAtATimeAndCachesIt) {
    NewRun("/meta/slow/"); // replies that take a while, so that five are outstanding
    Served();
    ASSERT_TRUE(LoadToEnd());
    EXPECT_TRUE(box->shown.empty());

    // Requests on several connections may arrive in any order.
    const std::vector<std::string> served = Served();
    ASSERT_FALSE(served.empty());
    EXPECT_EQ(served.front(), "/meta/slow/metaData/hash/") << "the version list first";
    const std::multiset<std::string> tables(served.begin() + 1, served.end());
    const std::vector<std::string> paths = Paths("/meta/slow/", AllKeys());
    EXPECT_EQ(tables, std::multiset<std::string>(paths.begin(), paths.end())) << "then every table once";

    for (const auto& [key, filled] : FilledFields()) EXPECT_TRUE(filled) << key;
    EXPECT_NE(GameDB::scenario(), nullptr);
    EXPECT_EQ(loader->totalCount, 31);
    EXPECT_EQ(loader->toDoCompleteCount, 0);

    int most = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        most = std::max(most, frames[i].running);
        if (i > 0 && frames[i - 1].queued > 0) {
            EXPECT_LE(frames[i - 1].queued - frames[i].queued, 1u) << "one job started per frame, frame " << i;
        }
    }
    EXPECT_EQ(most, GameDBLoader::MAX_CONCURRENT_JOB) << "five outstanding, never more";

    for (const std::string& key : AllKeys()) {
        EXPECT_EQ(StoredVersion(key), SampleVersion(key)) << key;
        EXPECT_EQ(pf::JsonValue::Parse(CachedText(key)), pf::JsonValue::Parse(SampleTable(key)))
            << key << ": the cache holds the service's table";
    }
    // The tables are the service's rows.
    ASSERT_NE(GameDB::skill()->Find(1002), nullptr);
    EXPECT_EQ(GameDB::skill()->Find(1002)->skillId, 102);
    EXPECT_EQ(GameDB::product()->products.size(), pf::JsonValue::Parse(SampleTable("product")).Get("products").Size());
    const ExpeditionUnitData* unit = GameDB::expeditionUnit()->Find(
        [](const ExpeditionUnitData& u) { return u.unitClass == 1 && u.unitGrade == 202; });
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit, &GameDB::expeditionUnit()->units[1]);
    EXPECT_EQ(GameDB::item()->FindFast(101101).code, 101101);
    EXPECT_EQ(GameDB::vote()->voteReward.size(), pf::JsonValue::Parse(SampleTable("vote")).Get("voteReward").Size());
}

TEST_F(GameDBLoaderTest, ASecondStartReadsEveryTableFromTheCacheOneJobPerFrame) {
    ASSERT_TRUE(LoadToEnd());
    NewRun("/");
    ASSERT_EQ(GameDB::item(), nullptr) << "a new run starts without tables";
    Served();
    ASSERT_TRUE(LoadToEnd());
    EXPECT_EQ(Served(), std::vector<std::string>{"/metaData/hash/"}) << "only the version list";
    for (const auto& [key, filled] : FilledFields()) EXPECT_TRUE(filled) << key;
    EXPECT_EQ(GameDB::skill()->Find(2001)->skillId, 201);

    // Progress: the first cached job completes in the frame the jobs are
    // queued, then one per frame.
    std::vector<float> remaining;
    for (const Frame& f : frames)
        if ((!remaining.empty() && remaining.back() > 0) || (remaining.empty() && f.remaining == 30))
            remaining.push_back(f.remaining);
    std::vector<float> oneAFrame;
    for (int left = 30; left >= 0; --left) oneAFrame.push_back(static_cast<float>(left));
    EXPECT_EQ(remaining, oneAFrame);
    EXPECT_EQ((loader->totalCount - loader->toDoCompleteCount) / loader->totalCount, 1.0f);
}

TEST_F(GameDBLoaderTest, TheGameDataMirrorServesTheTablesWhenOn) {
    ApiConstants::apiRoot = server->url("/api/"); // the REST root has no game data
    ApiConstants::MetaHttpsUrl = server->url("/meta/mirror/");
    ApiConstants::isMetaUrl = true;
    Served();
    ASSERT_TRUE(LoadToEnd());
    const std::vector<std::string> served = Served();
    ASSERT_EQ(served.size(), 31u);
    for (const std::string& path : served) EXPECT_TRUE(path.starts_with("/meta/mirror/metaData/")) << path;
}

// The table is cut out of the reply's own text: a byte-order mark before the
// envelope and members after the results leave it exactly the results' text.
TEST_F(GameDBLoaderTest, TheResultsCutFromAReplyWithAMarkAndMembersAfterThemAreTheTable) {
    ASSERT_TRUE(LoadToEnd());
    NewRun("/meta/bump.monster,bom.monster/");
    GameDB::set_monster(nullptr);
    ASSERT_TRUE(LoadToEnd());
    ASSERT_NE(GameDB::monster(), nullptr);
    const std::string cached = CachedText("monster");
    ASSERT_FALSE(cached.empty());
    EXPECT_EQ(cached.front(), '{');
    EXPECT_EQ(cached.back(), '}') << "nothing of the envelope after the results";
    EXPECT_EQ(pf::JsonValue::Parse(cached), pf::JsonValue::Parse(SampleTable("monster")));
    EXPECT_EQ(StoredVersion("monster"), std::to_string(pf::Crc32::Compute(SampleTable("monster")) + 1u));
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(GameDBLoaderTest, AChangedVersionFetchesThatTableAloneAndReplacesItsCache) {
    ASSERT_TRUE(LoadToEnd());
    // A cached copy that differs from the service's, so its replacement shows.
    OvikFileHandler::WriteEncryptFile(CachePath("monster"),
                                      GameDBPersist::SealCache("monster", R"({"monsters":[{"cod":99}]})"));
    NewRun("/meta/bump.monster/");
    Served();
    ASSERT_TRUE(LoadToEnd());
    EXPECT_EQ(Served(),
              (std::vector<std::string>{"/meta/bump.monster/metaData/hash/", "/meta/bump.monster/metaData/monster/"}));
    EXPECT_EQ(StoredVersion("monster"), std::to_string(pf::Crc32::Compute(SampleTable("monster")) + 1u));
    EXPECT_EQ(StoredVersion("item"), SampleVersion("item")) << "the others keep theirs";
    EXPECT_EQ(pf::JsonValue::Parse(CachedText("monster")), pf::JsonValue::Parse(SampleTable("monster")))
        << "the file was written again";
    EXPECT_TRUE(box->shown.empty());
}

// A cache file that does not read back whole is fetched again, quietly.
TEST_F(GameDBLoaderTest, ADamagedCacheFileIsFetchedAgainWithoutABox) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        const char* logged = ""; // a part of the line that tells why
    };
    const std::vector<Case> cases = {
        {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
        {"cut to one block", [](const std::string& path) { std::filesystem::resize_file(path, 16); }},
        {"a byte changed in the middle",
         [](const std::string& path) {
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(path) / 2));
             f.put('\x5a');
         }},
        {"valid JSON of another table, with its old check line",
         [](const std::string& path) {
             OvikFileHandler::WriteEncryptFile(path, "crc32:1\n{\"skillData\":[{\"rid\":1,\"sid\":9}]}");
         }},
        {"a cache without the check line",
         [](const std::string& path) { OvikFileHandler::WriteEncryptFile(path, "{\"skillData\":[]}"); }},
        {"a cache of the old form, the check line alone",
         [](const std::string& path) {
             const std::string json = R"({"skillData":[{"rid":1,"sid":9}]})";
             OvikFileHandler::WriteEncryptFile(path, "crc32:" + pf::Crc32::DecimalOfText(json) + "\n" + json);
         }},
        {"another table's cache file in its place",
         [](const std::string& path) {
             OvikFileHandler::WriteEncryptFile(path, GameDBPersist::SealCache("monster", SampleTable("monster")));
         }},
        {"another table's text sealed under its key",
         [](const std::string& path) {
             OvikFileHandler::WriteEncryptFile(path, GameDBPersist::SealCache("skill", SampleTable("monster")));
         }},
        {"an empty table sealed under its key",
         [](const std::string& path) {
             OvikFileHandler::WriteEncryptFile(path, GameDBPersist::SealCache("skill", "{}"));
         }},
        {"an empty list sealed under its key",
         [](const std::string& path) {
             OvikFileHandler::WriteEncryptFile(path, GameDBPersist::SealCache("skill", R"({"skillData":[]})"));
         }},
        // Refused before a byte is decrypted, not after reading up to the
        // generic 1 GiB of a whole-file read.
        {"a file past the cache limit",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::ofstream(path, std::ios::binary).put('x');
             std::filesystem::resize_file(path, GameDBPersist::CacheFileLimit() + 16);
         },
         "is longer than the limit of"},
        {"a link to /dev/zero in its place",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_symlink("/dev/zero", path);
         },
         "is not a regular file"},
    };
    ASSERT_TRUE(LoadToEnd());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(CachePath("skill"));
        NewRun("/");
        Served();
        lines.clear();
        ASSERT_TRUE(LoadToEnd());
        if (*c.logged) {
            EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& line) {
                                       return line.find(c.logged) != std::string::npos &&
                                              line.find("saved_data_skill") != std::string::npos;
                                   }),
                      lines.end())
                << "a line names the file and why";
        }
        EXPECT_EQ(Served(), (std::vector<std::string>{"/metaData/hash/", "/metaData/skill/"}));
        EXPECT_TRUE(box->shown.empty());
        ASSERT_NE(GameDB::skill()->Find(1001), nullptr) << "the service's table, not the damaged one";
        EXPECT_EQ(GameDB::skill()->Find(1), nullptr);
        EXPECT_EQ(pf::JsonValue::Parse(CachedText("skill")), pf::JsonValue::Parse(SampleTable("skill")));
    }
}

// A changed table whose reply is bad: the load fails with one data failure
// box, the cached copy and its version stay, the stored table stays, and the
// box's answer starts the whole load again, which succeeds once the service
// answers well.
TEST_F(GameDBLoaderTest, ABadTableReplyKeepsTheCacheAndRetriesTheWholeLoad) {
    // empty: no results; norows: the empty object; both would build a table
    // without a row.
    const char* variants[] = {"broken", "norow", "nocod", "fail", "server", "empty", "norows"};
    ASSERT_TRUE(LoadToEnd());
    for (const char* variant : variants) {
        SCOPED_TRACE(variant);
        const std::string root = std::string("/meta/bump.monster,") + variant + ".monster/";
        const std::string cached = OvikFileHandler::ReadEncryptFile(CachePath("monster"));
        NewRun(root);
        GameDB::set_monster(std::make_shared<MonsterDB>());
        MonsterDB* earlier = GameDB::monster();

        ASSERT_TRUE(LoadUntilBox());
        for (int i = 0; i < 10; ++i) StepUntil([] { return false; }, 0.01); // a second box would show by now
        const std::vector<Shown> boxes = LoaderBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, kDataFailKey);
        EXPECT_EQ(boxes[0].title, "알림");
        EXPECT_EQ(boxes[0].type, BoxType::ERROR_OK);
        EXPECT_FALSE(loader->isInitialized);
        EXPECT_EQ(GameDB::monster(), earlier) << "nothing of the bad reply reaches the holder";
        EXPECT_EQ(OvikFileHandler::ReadEncryptFile(CachePath("monster")), cached);
        EXPECT_EQ(StoredVersion("monster"), SampleVersion("monster"));

        // The answer retries; with the service well again the load completes.
        ApiConstants::apiRoot = server->url("/");
        Served();
        boxes[0].handler(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
        ASSERT_TRUE(StepUntil([&] { return loader->isInitialized; }));
        const std::vector<std::string> served = Served();
        ASSERT_FALSE(served.empty());
        EXPECT_EQ(served.front(), "/metaData/hash/") << "the version list is asked again";
        EXPECT_EQ(loader->totalCount, 31);
        EXPECT_EQ(loader->toDoCompleteCount, 0);
        EXPECT_NE(GameDB::monster(), earlier);
    }
}

// The SERVER_ERROR action shows the error handler's box and no callback
// follows; the load still ends, with its own box and its retry.
TEST_F(GameDBLoaderTest, ARequestTheErrorHandlerTakesOverStillEndsTheLoad) {
    struct Case {
        const char* root;
        const char* boxKey;
    };
    const Case cases[] = {{"/meta/server.item/", kDataFailKey}, {"/meta/hashserver/", kVersionFailKey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        NewRun(c.root);
        ASSERT_TRUE(LoadUntilBox()) << "the load does not wait for ever";
        ASSERT_TRUE(ApiErrorHandler::LastBox());
        EXPECT_EQ(ApiErrorHandler::LastBox()->action, ErrorAction::SERVER_ERROR);
        ASSERT_EQ(box->shown.size(), 2u);
        EXPECT_NE(box->shown[0].message, c.boxKey) << "the error handler's box first";
        EXPECT_EQ(box->shown[1].message, c.boxKey) << "then the loader's";
        EXPECT_FALSE(loader->isInitialized);
    }
}

// A cache that cannot be written: the table still loads, its version is
// not recorded (so the next start fetches it again), and no box shows.
TEST_F(GameDBLoaderTest, ACacheFileThatCannotBeWrittenLeavesNoVersionBehind) {
    std::filesystem::create_directories(CachePath("skill")); // a folder where the file goes
    ASSERT_TRUE(LoadToEnd());
    EXPECT_TRUE(box->shown.empty());
    ASSERT_NE(GameDB::skill(), nullptr);
    EXPECT_NE(GameDB::skill()->Find(1001), nullptr);
    EXPECT_EQ(StoredVersion("skill"), "");
    EXPECT_EQ(StoredVersion("item"), SampleVersion("item"));

    NewRun("/");
    Served();
    ASSERT_TRUE(LoadToEnd());
    EXPECT_EQ(Served(), (std::vector<std::string>{"/metaData/hash/", "/metaData/skill/"}));
}

TEST_F(GameDBLoaderTest, AKeyMissingFromTheVersionListIsFetchedAndNotCached) {
    Served();
    NewRun("/meta/drop.skill,extra.weatherForecast/");
    ASSERT_TRUE(LoadToEnd()) << "no failure box loop";
    EXPECT_TRUE(box->shown.empty());
    const std::vector<std::string> served = Served();
    EXPECT_EQ(std::count(served.begin(), served.end(), "/meta/drop.skill,extra.weatherForecast/metaData/skill/"), 1);
    EXPECT_EQ(
        std::count(served.begin(), served.end(), "/meta/drop.skill,extra.weatherForecast/metaData/weatherForecast/"), 0)
        << "a table the client does not know is not asked for";
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[GameDB] The version list names a table this client does not load: weatherForecast"),
              lines.end());
    ASSERT_NE(GameDB::skill(), nullptr);
    EXPECT_NE(GameDB::skill()->Find(1001), nullptr);
    EXPECT_EQ(StoredVersion("skill"), "");
    EXPECT_FALSE(std::filesystem::exists(CachePath("skill")));
    EXPECT_EQ(StoredVersion("item"), SampleVersion("item"));
}

TEST_F(GameDBLoaderTest, AFailedVersionRequestShowsTheConnectionBoxAndAsksForNoTable) {
    NewRun("/meta/hashfail/");
    Served();
    ASSERT_TRUE(LoadUntilBox());
    for (int i = 0; i < 10; ++i) StepUntil([] { return false; }, 0.01);
    const std::vector<Shown> boxes = LoaderBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, kVersionFailKey);
    EXPECT_EQ(boxes[0].title, "초기화 실패");
    EXPECT_EQ(boxes[0].type, BoxType::ERROR_OK);
    EXPECT_EQ(Served(), std::vector<std::string>{"/meta/hashfail/metaData/hash/"});
    EXPECT_FALSE(loader->isInitialized);
    EXPECT_TRUE(loader->jobQueue.empty());
}

// A first start has no cache to fall back on: a table without its rows
// fails the load with a line and a box, and nothing is cached for it.
TEST_F(GameDBLoaderTest, AReplyWithoutTheTablesRowsIsRefusedOnAFirstStart) {
    for (const char* root : {"/meta/empty.skill/", "/meta/norows.skill/"}) {
        SCOPED_TRACE(root);
        NewRun(root);
        lines.clear();
        ASSERT_TRUE(LoadUntilBox());
        EXPECT_EQ(LoaderBoxes().size(), 1u);
        EXPECT_FALSE(loader->isInitialized);
        EXPECT_EQ(GameDB::skill(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(CachePath("skill")));
        EXPECT_EQ(StoredVersion("skill"), "");
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   return line.find("Table skill does not load") != std::string::npos &&
                                          line.find("holds none of its rows") != std::string::npos;
                               }),
                  lines.end());
    }
}

// A reply past the size limit is refused as it arrives, before it is
// decoded: the memory it costs stays near the limit, and the held table, the
// cache file and its version stay.
TEST_F(GameDBLoaderTest, ATableReplyPastTheSizeLimitIsRefusedBeforeItIsDecoded) {
    ASSERT_TRUE(LoadToEnd());
    const std::string cached = OvikFileHandler::ReadEncryptFile(CachePath("monster"));
    // The service's grown table passes 24 MiB; the limit lies just below it.
    constexpr std::size_t kLimit = std::size_t{24} << 20;
    struct LimitGuard {
        std::size_t saved = dw::GameDBTable::MaxTextBytes;
        ~LimitGuard() { dw::GameDBTable::MaxTextBytes = saved; }
    } guard;
    dw::GameDBTable::MaxTextBytes = kLimit;
    NewRun("/meta/bump.monster,big.monster/");
    GameDB::set_monster(std::make_shared<MonsterDB>());
    MonsterDB* earlier = GameDB::monster();
    lines.clear();

    const bool peakKnown = dwtest::ResetPeakResident();
    const std::size_t before = dwtest::ResidentBytes();
    ASSERT_TRUE(LoadUntilBox());
    const std::size_t peak = dwtest::PeakResidentBytes();

    EXPECT_EQ(GameDB::monster(), earlier);
    EXPECT_EQ(OvikFileHandler::ReadEncryptFile(CachePath("monster")), cached);
    EXPECT_EQ(StoredVersion("monster"), SampleVersion("monster"));
    const auto refusal = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("(GameDBTable::MaxTextBytes)") != std::string::npos;
    });
    ASSERT_NE(refusal, lines.end());
    // The reply is about 31 MB on the wire; decoded it would cost twenty times that.
    if (peakKnown) {
        EXPECT_LT(peak > before ? peak - before : 0, 2 * kLimit) << "peak " << peak;
    }
}

// A large table is fetched, decoded, built and cached with one copy of its
// text held at a time: the reply's body is read where it lies and cut down to
// the table, the table is read in place, its rows are sized once, and the
// cache file is encrypted from the text's parts. The level table's peak is at
// most three times its text; the item table's rows, names and recipe lists,
// take more than their text once decoded. Where blocks count whole
// (AddressSanitizer), the parser's index and string buffer, about five and
// two thirds of the text and little of them touched, count too.
struct LargeTable {
    const char* name;
    const char* key;
    const char* root;
    double resident, wholeBlocks; // the most the load may hold, in texts
};
// One test a table: each decodes tens of MiB, slow under the sanitizers.
class GameDBLargeTableTest : public GameDBLoaderTest, public ::testing::WithParamInterface<LargeTable> {};

TEST_P(GameDBLargeTableTest, ALargeTableIsDecodedAndCachedWithOneCopyOfItsText) {
    const LargeTable& c = GetParam();
    ASSERT_TRUE(LoadToEnd());
    NewRun(c.root);
    const bool peakKnown = dwtest::ResetPeakInUse();
    const std::size_t before = dwtest::InUseBytes();
    frames.clear();
    loader->Load();
    // A generous guard: a sanitized build decodes 30 MiB slowly.
    ASSERT_TRUE(StepUntil([&] { return loader->isInitialized; }, 110.0));
    const std::size_t peak = dwtest::PeakInUseBytes();
    EXPECT_EQ(StoredVersion(c.key), std::to_string(pf::Crc32::Compute(SampleTable(c.key)) + 1));
    const double text = static_cast<double>(CachedText(c.key).size());
    if (peakKnown) {
        const double held = static_cast<double>(peak > before ? peak - before : 0) / text;
        EXPECT_LE(held, dwtest::InUseCountsWholeBlocks() ? c.wholeBlocks : c.resident);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RowAndTextLimits, GameDBLargeTableTest,
    ::testing::Values(LargeTable{"RowLimit200000", "expTable", "/meta/bump.expTable,rows200000.expTable/", 3, 7.6},
                      LargeTable{"Text30MiBUnderTheLimit", "item", "/meta/bump.item,mib25.item/", 8, 10.9}),
    [](const ::testing::TestParamInfo<LargeTable>& info) { return std::string(info.param.name); });

// A scenario file the bundle lacks stays missing however often the load is
// retried: it is left out of the catalogue with a line, and the load ends
// without a box (no "check the network" box for what is not the network's).
TEST_F(GameDBLoaderTest, AScenarioFileMissingIsLeftOutAndTheLoadEnds) {
    missingScenario = "Tutorial_1.xml";
    ASSERT_TRUE(LoadToEnd());
    EXPECT_TRUE(LoaderBoxes().empty());
    ASSERT_NE(GameDB::scenario(), nullptr);
    EXPECT_EQ(GameDB::scenario()->p_scenarioList().size(), 3u) << "the other three files";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[ScenarioDB.Load] Tutorial_1 File is not Exist!!"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[ScenarioDB] Tutorial_1 is left out of the catalogue"),
              lines.end());
    missingScenario.clear();
}

// Replies of an abandoned load neither end the new load early nor keep it waiting.
TEST_F(GameDBLoaderTest, RepliesOfAnAbandonedLoadDoNotCountForTheNewOne) {
    NewRun("/meta/slow/");
    loader->Load();
    ASSERT_TRUE(StepUntil([&] { return loader->concurrentJob == GameDBLoader::MAX_CONCURRENT_JOB; }));
    frames.clear();
    loader->Load(); // five table requests still in flight
    ASSERT_TRUE(StepUntil([&] { return loader->isInitialized; }));
    for (const Frame& f : frames) {
        EXPECT_GE(f.running, 0);
        EXPECT_GE(f.remaining, 0);
    }
    EXPECT_EQ(loader->concurrentJob, 0);
    EXPECT_EQ(loader->toDoCompleteCount, 0);
    for (const auto& [key, filled] : FilledFields()) EXPECT_TRUE(filled) << key;
}

// --- without the service ---

TEST(GameDBTableShape, RowListsMustHoldObjectsWithTheirKey) {
    const std::vector<dw::GameDBTable::RowList> lists = {{"items", "cod"}, {"data.sts", "sst"}, {"free", ""}};
    struct Case {
        const char* json;
        bool ok;
        std::size_t rows;
    };
    const Case cases[] = {
        {"", true, 0},                                      // the empty model
        {"{}", true, 0},                                    // lists absent: empty
        {R"({"items":null,"data":{"sts":null}})", true, 0}, // null lists: empty
        {R"({"other":[{"cod":1}]})", true, 0},              // another table's list
        {R"({"items":[{"cod":1,"x":2}],"data":{"sts":[{"sst":0}]},"free":[{}]})", true, 3},
        {R"({"items":[{"cod":1},{"x":2}]})", false, 0}, // second row lacks "cod"
        {R"({"items":[{"cod":null}]})", false, 0},      // a null key is no key
        {R"({"data":{"sts":[{"x":1}]}})", false, 0},    // nested list, row without key
        {R"({"items":{"cod":1}})", false, 0},           // a list that is an object
        {R"({"items":[1]})", false, 0},                 // a row that is not an object
        {R"({"free":[[]]})", false, 0},
        {"[]", false, 0}, // not an object
        {"5", false, 0},
        {R"({"items":[{"cod":1})", false, 0}, // malformed
        {"{} {}", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.ok)
            EXPECT_EQ(dw::CheckTableShape(c.json, lists), c.rows);
        else
            EXPECT_THROW(dw::CheckTableShape(c.json, lists), pf::JsonException);
    }
    EXPECT_EQ(dw::CheckTableShape(R"({"a":1,"b":[]})", {}), 2u) << "without lists, the members count";
}

namespace {

// The shape as a parsed document shows it: the rule written out over
// pf::JsonValue, to hold the decoder's walk against.
std::string ShapeOfParsedTable(std::string_view json, const std::vector<dw::GameDBTable::RowList>& lists) {
    pf::JsonValue document;
    try {
        document = pf::JsonValue::Parse(json.empty() ? std::string_view("{}") : json);
    } catch (const pf::JsonReaderException&) {
        return "malformed";
    }
    if (!document.IsObject()) return "the table is not a JSON object";
    if (lists.empty()) return std::to_string(document.Size());
    std::size_t count = 0;
    for (const dw::GameDBTable::RowList& list : lists) {
        const pf::JsonValue rows = document.GetPath(list.path);
        if (rows.IsNull()) continue;
        if (!rows.IsArray()) return "\"" + list.path + "\" is not a list";
        count += rows.Size();
        for (std::size_t i = 0; i < rows.Size(); ++i) {
            const pf::JsonValue row = rows.At(i);
            const std::string where = list.path + "[" + std::to_string(i) + "]";
            if (!row.IsObject()) return where + " is not an object";
            if (!list.rowKey.empty() && row.Get(list.rowKey).IsNull())
                return where + " lacks its key \"" + list.rowKey + "\"";
        }
    }
    return std::to_string(count);
}

std::string ShapeOfWalkedTable(std::string_view json, const std::vector<dw::GameDBTable::RowList>& lists) {
    try {
        return std::to_string(dw::CheckTableShape(json, lists));
    } catch (const pf::JsonReaderException&) {
        return "malformed";
    } catch (const pf::JsonSerializationException& e) {
        return e.what();
    }
}

} // namespace

TEST(GameDBTableShape, TheWalkAnswersAsTheParsedDocumentDoes) {
    const std::vector<dw::GameDBTable::RowList> lists = {
        {"items", "cod"}, {"data.sts", "sst"}, {"data.mts", "mid"}, {"free", ""}, {"items2", "cod"}};
    const char* texts[] = {
        "",
        "{}",
        "null",
        "[]",
        "5",
        "\"x\"",
        "{} {}",
        "5 x",
        "null x",
        "[1,",
        "\xEF\xBB\xBF{\"items\":[{\"cod\":1}]}",
        R"({"items":[{"cod":1},{"cod":2,"x":[1,{"y":null}]}],"free":[{},{}]})",
        // A name given twice counts with its last value, at every level.
        R"({"items":[{"x":1}],"items":[{"cod":1}]})",
        R"({"items":[{"cod":1}],"items":[{"x":1}]})",
        R"({"items":[{"cod":1}],"items":null})",
        R"({"items":{"cod":1},"items":[{"cod":2},{"cod":3}]})",
        R"({"items":[{"cod":1,"cod":null}]})",
        R"({"items":[{"cod":null,"cod":0}]})",
        R"({"data":{"sts":[{"x":1}]},"data":{"sts":[{"sst":0}]}})",
        R"({"data":{"sts":[{"sst":0}]},"data":{"mts":[{"mid":1}]}})",
        R"({"data":{"sts":[{"sst":0}]},"data":5})",
        // Paths through what is no object, and lists that are no lists.
        R"({"data":[{"sts":1}],"items":[{"cod":1}]})",
        R"({"data":{"sts":{"sst":1}}})",
        R"({"data":{"sts":"x","mts":[{"mid":1}]}})",
        R"({"items":true})",
        R"({"free":[[]],"items":[{"cod":1}]})",
        R"({"items2":[{"cod":1}],"items":[1]})",
        R"({"items":[{"x":1},5],"free":[1]})",
        // Escaped names are the names they spell.
        R"({"\u0069tems":[{"c\u006fd":1}],"data":{"st\u0073":[{"sst":2}]}})",
        R"({"items":[{"cod ":1}]})",
        // A refusal of the shape does not hide malformed text after it.
        R"({"items":[1],"free":[tru]})",
        R"({"items":[{"x":1}]} x)",
        R"({"items":[{"cod":1}],"other":[01]})",
        R"({"items":[{"cod":"\x"}]})",
        R"({"items":[{"cod":"\ud800"}]})",
        R"({"items":[{"cod":1e400}]})",
        "{\"items\":[{\"cod\":1,\"n\":\"\xC3\"}]}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShapeOfWalkedTable(text, lists), ShapeOfParsedTable(text, lists));
        EXPECT_EQ(ShapeOfWalkedTable(text, {}), ShapeOfParsedTable(text, {}));
    }
    EXPECT_EQ(ShapeOfWalkedTable(R"({"a":1,"b":[],"a":2})", {}), "2") << "names, not members, count";
}

// The limits hold a table of exactly their size; one byte or row past is
// refused before the table is built; a table needs a row of its own.
TEST(GameDBTableShape, DecodingNeedsRowsAndHoldsToTheLimits) {
    struct LimitsGuard {
        std::size_t bytes = dw::GameDBTable::MaxTextBytes;
        std::size_t rows = dw::GameDBTable::MaxRows;
        ~LimitsGuard() {
            dw::GameDBTable::MaxTextBytes = bytes;
            dw::GameDBTable::MaxRows = rows;
        }
    } guard;
    int built = 0;
    const dw::GameDBTable table{"t", {{"a", "cod"}, {"b", ""}}, [&built](std::string_view) -> dw::GameDBTable::Store {
                                    ++built;
                                    return [] {};
                                }};
    const std::string three = R"({"a":[{"cod":1},{"cod":2}],"b":[{}]})";
    enum Outcome { Built, NoRows, TooLong, TooMany };
    struct Case {
        const char* name;
        std::string json;
        std::size_t maxBytes, maxRows;
        Outcome outcome;
    };
    const Case cases[] = {
        {"within both", three, 1000, 10, Built},
        {"exactly the limits", three, three.size(), 3, Built},
        {"a byte past", three, three.size() - 1, 3, TooLong},
        {"a row past", three, three.size(), 2, TooMany},
        {"empty text", "", 1000, 10, NoRows},
        {"empty object", "{}", 1000, 10, NoRows},
        {"empty lists", R"({"a":[],"b":null})", 1000, 10, NoRows},
        {"another table's rows", R"({"c":[{"cod":1}]})", 1000, 10, NoRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dw::GameDBTable::MaxTextBytes = c.maxBytes;
        dw::GameDBTable::MaxRows = c.maxRows;
        built = 0;
        switch (c.outcome) {
        case Built: EXPECT_NO_THROW(table.Decode(c.json)); break;
        case NoRows: EXPECT_THROW(table.Decode(c.json), pf::JsonSerializationException); break;
        case TooLong:
        case TooMany:
            try {
                table.Decode(c.json);
                ADD_FAILURE() << "decoded";
            } catch (const pf::InvalidDataException& e) {
                EXPECT_NE(std::string(e.what()).find(c.outcome == TooLong ? "GameDBTable::MaxTextBytes"
                                                                          : "GameDBTable::MaxRows"),
                          std::string::npos)
                    << e.what();
            }
            break;
        }
        EXPECT_EQ(built, c.outcome == Built ? 1 : 0);
    }
}

TEST(GameDBTableShape, EveryServerTableDecodesItsSampleAndRefusesAnotherShape) {
    for (const dw::GameDBTable& table : GameDB::ServerTables()) {
        SCOPED_TRACE(table.key);
        EXPECT_NO_THROW(table.Decode(SampleTable(table.key)));
        EXPECT_THROW(table.Decode("[]"), pf::JsonException);
        EXPECT_THROW(table.Decode("{}"), pf::JsonException) << "no rows";
        for (const dw::GameDBTable::RowList& list : table.lists) {
            if (list.rowKey.empty() || list.path.find('.') != std::string::npos) continue;
            EXPECT_THROW(table.Decode("{\"" + list.path + "\":[{}]}"), pf::JsonException) << list.path;
        }
    }
}

TEST(GameDBTableShape, DecodingStoresNothingUntilTheStoreStepRuns) {
    pf::Engine engine;
    const dw::GameDBTable skill = GameDB::ServerTables()[8];
    ASSERT_EQ(skill.key, "skill");
    const dw::GameDBTable::Store store = skill.Decode(R"({"skillData":[{"rid":5,"sid":50}]})");
    EXPECT_EQ(GameDB::skill(), nullptr);
    store();
    ASSERT_NE(GameDB::skill(), nullptr);
    EXPECT_EQ(GameDB::skill()->Find(5)->skillId, 50);
    EXPECT_THROW(skill.Decode(R"({"skillData":[{"rid":"5"}]})"), pf::JsonException) << "a text for a number";
}

TEST(GameDBCache, TheCheckLineGuardsTheText) {
    const std::string json = R"({"a":[1,2]})";
    const std::string check = "crc32:" + pf::Crc32::DecimalOfText(json) + "\n";
    const std::string sealed = GameDBPersist::SealCache("item", json);
    EXPECT_EQ(sealed, "table:item\n" + check + json);
    EXPECT_EQ(GameDBPersist::OpenCache("item", sealed), json);
    EXPECT_EQ(GameDBPersist::OpenCache("item", GameDBPersist::SealCache("item", "")), "");

    std::string changed = sealed;
    changed[changed.size() - 3] = '3';
    const std::string refused[] = {changed,
                                   json,
                                   check + json, // the older form, without the table line
                                   "table:item\n" + pf::Crc32::DecimalOfText(json),
                                   "",
                                   "table:item",
                                   "table:item\ncrc32:\n" + json,
                                   "table:item\nCRC32:" + pf::Crc32::DecimalOfText(json) + "\n" + json,
                                   "table:item\ncrc32: " + pf::Crc32::DecimalOfText(json) + "\n" + json,
                                   "table:skill\n" + check + json, // another table's
                                   "table:\n" + check + json,
                                   "table:items\n" + check + json,
                                   "table: item\n" + check + json};
    for (const std::string& stored : refused)
        EXPECT_THROW(GameDBPersist::OpenCache("item", stored), pf::InvalidDataException) << stored;
}

TEST(GameDBCache, EntriesNameTheirFileAndPreference) {
    pf::Engine engine;
    dwtest::TempDir dir;
    pf::Application::SetPersistentDataPath(dir.path());
    pf::PlayerPrefs::Reset();
    const GameDBPersist::Entry entry("item", 4294967295u);
    EXPECT_EQ(entry.playerPrefKey, "MetaVersion/item");
    EXPECT_EQ(entry.newestVersion, "4294967295");
    EXPECT_EQ(entry.GetCacheFilePath(), dir.path() + "/saved_data_item");
    EXPECT_FALSE(entry.IsNewestVersion());
    entry.SaveVersion();
    EXPECT_TRUE(entry.IsNewestVersion());
    pf::PlayerPrefs::SetString("MetaVersion/item", "04294967295");
    EXPECT_FALSE(entry.IsNewestVersion()) << "compared as text";
    const GameDBPersist::Entry unlisted("item", std::nullopt);
    EXPECT_EQ(unlisted.newestVersion, "");
    pf::PlayerPrefs::SetString("MetaVersion/item", "");
    EXPECT_FALSE(unlisted.IsNewestVersion()) << "an empty version is never current";
    EXPECT_EQ(GameDBPersist::GetCRC32HashCode("123456789"), "3421780262");
}

TEST(ExpeditionUnitTable, FindGivesTheFirstMatchingRowOrNone) {
    const ExpeditionUnitDB table(pf::FromJson<ExpeditionUnitDB::Model>(
        R"({"expeditionUnit":[{"uc":1,"ug":201},{"uc":2,"ug":202},{"uc":2,"ug":202}]})"));
    const auto grade202 = [](const ExpeditionUnitData& u) { return u.unitGrade == 202; };
    EXPECT_EQ(table.Find(grade202), &table.units[1]);
    EXPECT_EQ(table.Find([](const ExpeditionUnitData& u) { return u.unitClass == 3; }), nullptr);
    EXPECT_EQ(table.Find({}), nullptr);
    EXPECT_EQ(ExpeditionUnitDB().Find(grade202), nullptr);
}

} // namespace
