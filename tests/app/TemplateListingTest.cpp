// Every template the client registers, looked up the way the client looks up
// a template it creates while running: through the resource manager, which
// knows only what the downloaded bundles list (the development server's
// bundles, built from content/bundles/ by devserver/bundles.py), and whose
// bundle entry builds through the builder registered under its name.
// Tests that load templates from the engine's resources directly never see a
// template that no bundle lists; this one names each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Files.h"
#include "platform/lib/TextUtil.h"
#include "startup/ZuBundleList.h"
#include "startup/ZuResourceManager.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

namespace {

class TemplateListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        app::RegisterGameModules({});
        ZuResourceManager::Instance().Init();
    }
    void TearDown() override {
        pf::AssetBundle::UnloadAllAssetBundles(true);
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    // Builds the content server's files and registers every listed asset of
    // every bundle as the bundle download does after loading them.
    void DownloadBundles() {
        const std::string command = dwtest::SystemPython() + " " + DW_SOURCE_DIR + "/devserver/bundles.py --content " +
                                    DW_SOURCE_DIR + "/content --out " + out.path() + " 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const auto lists = dw::ParseBundleAssetList(pf::Files::ReadAllText(out / "BundleList.txt"));
        ASSERT_FALSE(lists.empty());
        for (const ZuBundleAssetList& list : lists) {
            pf::AssetBundle* bundle = pf::AssetBundle::LoadFromFile(out / list.bundleName);
            ASSERT_NE(bundle, nullptr) << list.bundleName;
            for (const std::string& asset : list.assetNames) {
                const std::string key = pf::ToUpperInvariant(asset);
                ZuResourceManager::Instance().AddResource(key, ZuAssetInfo(key, list.bundleName, bundle));
            }
        }
    }

    // The registered templates by path, in registration order.
    static std::vector<std::string> RegisteredTemplates() {
        std::vector<std::string> paths;
        for (const std::string& path : pf::Resources::PathsUnder(""))
            if (pf::Resources::Load<pf::Template>(path)) paths.push_back(path);
        return paths;
    }

    // What the resource manager makes of the template's name: empty when it
    // builds, else why not.
    static std::string ClientLoadFault(const std::string& path) {
        const pf::Template* source = ZuResourceManager::Instance().LoadTemplate(path, ZuE_PRELOAD_TYPE::None);
        if (!source) return "no bundle lists it";
        const pf::TemplateRecipe* recipe = source->PayloadAs<pf::TemplateRecipe>();
        if (!recipe || !recipe->build) return "its bundle entry finds no builder";
        return {};
    }

    pf::Engine engine;
    dwtest::TempDir out;
};

} // namespace

TEST_F(TemplateListingTest, EveryRegisteredTemplateBuildsThroughTheResourceManager) {
    DownloadBundles();
    const std::vector<std::string> templates = RegisteredTemplates();
    ASSERT_GT(templates.size(), 100u) << "the game modules register their templates";
    std::string faults;
    for (const std::string& path : templates)
        if (const std::string fault = ClientLoadFault(path); !fault.empty()) faults += "\n  " + path + ": " + fault;
    EXPECT_TRUE(faults.empty()) << "templates the client can not create through its resource manager:" << faults;
}

TEST_F(TemplateListingTest, NoTwoRegisteredTemplatesShareTheResourceManagersName) {
    // The resource manager keys a template by its file name alone: two
    // registrations sharing a last segment would reach one bundle entry, and
    // only the first would ever build through it.
    std::map<std::string, std::vector<std::string>> byKey;
    for (const std::string& path : RegisteredTemplates()) byKey[ZuResourceManager::KeyOf(path)].push_back(path);
    std::string faults;
    for (const auto& [key, paths] : byKey) {
        if (paths.size() < 2) continue;
        faults += "\n  " + key + ":";
        for (const std::string& path : paths) faults += " " + path;
    }
    EXPECT_TRUE(faults.empty()) << "registrations sharing a name:" << faults;
}
