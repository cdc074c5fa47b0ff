// The story tools' asset load as the client registers it: the asset files
// below the data folder's "ResData" and the tools' template folder become
// the resource manager's resources, and no link inside those folders brings
// in a file that lies outside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Files.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuResourcesAssetBundles.h"
#include "story/commands/mode/ZovuzaStoryTool.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class StoryToolAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        pf::Application::SetDataFolder(data);
        pf::Application::SetDevelopmentBuild(true);
        dwtest::StartInEmptyScene();
        app::RegisterGameModules({});
        log.emplace(); // after the registration, which sets a view of its own
    }
    void TearDown() override {
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Application::Reset();
    }
    void Write(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        pf::Files::WriteAllText(path, "x");
    }
    static void AssetBundleLoad() {
        pf::SceneObject* holder = pf::SceneObject::Create("StoryScriptBrowser");
        holder->AddComponent<ZuStoryScriptUIManager>()->AssetBundleLoad();
    }
    // The tool's error lines (the client's start-up reports its own).
    std::vector<std::string> ToolErrors() const {
        std::vector<std::string> lines;
        for (const std::string& line : log->Errors())
            if (line.rfind("[ZuStoryScriptUIManager.", 0) == 0) lines.push_back(line);
        return lines;
    }
    // What the registry holds of files, key to path (the downloaded bundles'
    // entries carry no path).
    static std::map<std::string, std::string> RegisteredFiles() {
        std::map<std::string, std::string> files;
        const ZuResourcesAssetBundles* backend = ZuResourceManager::Instance().p_bundleBackend();
        if (!backend) return files;
        for (const auto& [key, asset] : backend->p_dicResDatas())
            if (!asset.strFilePath.empty()) files.emplace(key, asset.strFilePath);
        return files;
    }

    dwtest::TempDir dir;
    const std::string data = dir / "data";
    const std::string resData = data + "/ResData";
    const std::string templates = data + "/StoryTool/Templates";
    pf::Engine engine;
    std::optional<dw::test::LogLines> log;
};

TEST_F(StoryToolAssetsTest, TheAssetFilesBelowBothFoldersAreRegisteredAndNoLinkBringsInAnOutsideFile) {
    Write(resData + "/UI/Back.png");
    Write(resData + "/UI/Inner.json");
    Write(resData + "/Story/E03S01.kesto");
    Write(resData + "/readme.md");
    Write(templates + "/Tovu_ScrollItem.prefab");
    Write(data + "/Top.json");
    Write(dir / "outside/Back.png");
    Write(dir / "outside/Far.json");
    Write(dir / "outside/Leak.txt");
    // Listed before "UI", so its Back.png would be the first of that name.
    fs::create_directory_symlink("../../outside", resData + "/A_out");
    fs::create_symlink("../../outside/Leak.txt", resData + "/Leak.txt");
    fs::create_directory_symlink("..", resData + "/up");
    // A link that stays inside still counts.
    fs::create_symlink("UI/Inner.json", resData + "/Alias.json");

    AssetBundleLoad();

    EXPECT_NE(ZuResourceManager::Instance().p_resources(), nullptr) << "the resource manager was initialised";
    EXPECT_EQ(RegisteredFiles(), (std::map<std::string, std::string>{
                                     {"ALIAS.JSON", resData + "/Alias.json"},
                                     {"BACK.PNG", resData + "/UI/Back.png"},
                                     {"E03S01.KESTO", resData + "/Story/E03S01.kesto"},
                                     {"INNER.JSON", resData + "/UI/Inner.json"},
                                     {"TOVU_SCROLLITEM.PREFAB", templates + "/Tovu_ScrollItem.prefab"},
                                 }));
    EXPECT_TRUE(ZuResourceManager::Instance().IsExistResource("e03s01.kesto"));
    EXPECT_FALSE(ZuResourceManager::Instance().IsExistResource("Leak.txt"));
    EXPECT_EQ(ToolErrors(), std::vector<std::string>{});
}

TEST_F(StoryToolAssetsTest, AFolderThatCannotBeListedIsLoggedAndTheOtherIsStillRegistered) {
    // "ResData", listed first, is missing.
    Write(templates + "/Tovu_ScrollItem.prefab");
    AssetBundleLoad();
    EXPECT_EQ(RegisteredFiles(),
              (std::map<std::string, std::string>{{"TOVU_SCROLLITEM.PREFAB", templates + "/Tovu_ScrollItem.prefab"}}));
    const std::vector<std::string> errors = ToolErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().rfind("[ZuStoryScriptUIManager.AssetBundleLoad] ", 0), 0u) << errors.front();
    EXPECT_NE(errors.front().find(resData), std::string::npos) << errors.front();
}

TEST_F(StoryToolAssetsTest, AReleaseBuildRegistersNothing) {
    Write(resData + "/Story/E03S01.kesto");
    pf::Application::SetDevelopmentBuild(false);
    AssetBundleLoad();
    EXPECT_TRUE(RegisteredFiles().empty());
    EXPECT_TRUE(log->Has("[ZuStoryScriptUIManager.AssetBundleLoad] The story tool works in development builds only."));
}

} // namespace
