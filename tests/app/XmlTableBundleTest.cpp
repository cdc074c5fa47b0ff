// The XML tables and the task batches as the registered modules wire them:
// tables come out of the loaded bundles through the resource manager, and a
// batch switches the network layer's retry dialog.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Registration.h"
#include "core/app/OvikAsync.h"
#include "core/log/ZuFirebase.h"
#include "core/text/ZuXml.h"
#include "net/api/ApiErrorHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Files.h"
#include "startup/ZuResourceManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

using Entries = dwtest::ZipEntries;

using dwtest::WriteZip;

// Each test starts with the modules registered but no bundle loaded, and collects the log lines in
// a vector, because the loader reports its failures there.
class XmlTableBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        app::RegisterGameModules({});
        // The view captures this fixture, so TearDown has to clear it before the fixture is gone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        pf::AssetBundle::UnloadAllAssetBundles(true);
        // The retry flag is static and a batch switches it off. Setting it here keeps a test that
        // stops midway from leaving it off for the next one.
        ApiErrorHandler::IsReTry = true;
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    // Builds a zip bundle in memory with one good and one malformed table, then registers both. A
    // failed assertion here leaves this helper but does not stop the calling test.
    void LoadBundle() {
        const std::string manifest = R"({"name": "tables", "assets": [
            {"name": "Assets/Tables/SoundTypeData.xml", "type": "TextAsset", "file": "sound.xml"},
            {"name": "Assets/Tables/Broken.xml", "type": "TextAsset", "file": "broken.xml"}]})";
        const auto bytes = WriteZip(dir.path() + "/tables.zip",
                                    {{"bundle.json", manifest},
                                     {"sound.xml", "<SoundTypeData><SoundData_1 SoundType=\"1\" Min=\"0.5\" Max=\"2\"/>"
                                                   "</SoundTypeData>"},
                                     {"broken.xml", "<SoundTypeData>"}});
        pf::AssetBundle* bundle = pf::AssetBundle::LoadFromMemory(bytes);
        ASSERT_NE(bundle, nullptr);
        // Registered as the bundle download registers a bundle's assets.
        ZuResourceManager& resources = ZuResourceManager::Instance();
        // Init comes before the assets are added to the manager.
        resources.Init();
        for (const std::string& name : bundle->GetAllAssetNames()) {
            // The same key goes to the table and to the asset info. Keys ignore case, which is
            // what lets a differently written file name find its asset later.
            const std::string upper = ZuResourceManager::KeyOf(name);
            resources.AddResource(upper, ZuAssetInfo(upper, bundle->BundleName(), bundle));
        }
    }

    pf::Engine engine;
    dwtest::TempDir dir;
    std::vector<std::string> lines;
};

TEST_F(XmlTableBundleTest, TablesLoadFromTheBundlesByFileName) {
    ZuXml xml;
    EXPECT_FALSE(xml.Load("SoundTypeData.xml", true)) << "no bundle registered yet";
    LoadBundle();
    // Drops what the first failed load and the bundle set-up logged, so the check for no lines
    // below covers the successful load alone.
    lines.clear();
    ASSERT_TRUE(xml.Load("SoundTypeData.xml", true));
    std::vector<ZuXmlNode> rows = xml.GetAllChildData("SoundTypeData", "SoundType", "SoundData_{0}");
    ASSERT_EQ(rows.size(), 1u);
    float min = 0;
    EXPECT_TRUE(rows[0].GetAttr("Min", min));
    // 0.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(min, 0.5f);
    EXPECT_TRUE(lines.empty());

    // Names match without case, as the resource manager looks them up.
    EXPECT_TRUE(xml.Load("soundtypedata.XML", true));

    // A malformed table and a missing one fail with the file's name.
    lines.clear();
    EXPECT_FALSE(xml.Load("Broken.xml", true));
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests for a prefix. The parser's own message after it is left open.
    EXPECT_EQ(lines[0].rfind("xml load error : Broken.xmlSystem.Xml.XmlException: ", 0), 0u) << lines[0];
    lines.clear();
    EXPECT_FALSE(xml.Load("CodexData.xml", true));
    // A missing table logs three lines, from the lookup down to the load error, while the
    // malformed one logs just the last kind, since its asset was found.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " Not Found File!!! : CODEXDATA.XML");
    EXPECT_EQ(lines[1], "Resource is null - CodexData.xml");
    EXPECT_EQ(lines[2].rfind("xml load error : CodexData.xml", 0), 0u) << lines[2];
}

TEST_F(XmlTableBundleTest, ATaskBatchSwitchesTheRetryDialogOfTheNetworkLayer) {
    Callbcak_Bool report;
    // The task stores its done callback instead of calling it, which keeps the batch unfinished
    // while the flag is checked. Execute has to start the task at once, because no frame is
    // stepped before report is called.
    OvikAsync::Parallel({[&](Callbcak_Bool done) { report = std::move(done); }})->Execute();
    EXPECT_FALSE(ApiErrorHandler::IsReTry);
    // Reporting the one task ends the batch, and the flag comes back within this call.
    report(true);
    EXPECT_TRUE(ApiErrorHandler::IsReTry);
}

} // namespace
