#include "platform/engine/AssetBundle.h"

#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Crc32.h"
#include "platform/lib/Files.h"
#include "platform/lib/Image.h"
#include "tests/support/TempDir.h"
#include "tests/platform_engine/ErrorCaptureTest.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstdio>
#include <utility>

namespace assettest {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip with minizip's writer; the bytes, for tests that load from memory.
std::vector<std::uint8_t> WriteZip(const std::string& path, const Entries& entries) {
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zf, nullptr);
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size()));
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
    return pf::Files::ReadAllBytes(path);
}

std::string PngText(int w, int h) {
    auto png = pf::ImageCodec::EncodePng(pf::Image(w, h));
    return std::string(png.begin(), png.end());
}

// A small bundle: a text, a texture, a sprite and a template.
Entries SampleBundle(const std::string& bundleName) {
    std::string manifest = std::string(R"({)") + (bundleName.empty() ? "" : "\"name\": \"" + bundleName + "\", ") +
                           R"("assets": [
        {"name": "Assets/Texts/Intro.kesto", "type": "TextAsset", "file": "intro.txt"},
        {"name": "LobbyBG_01.png", "type": "Texture2D", "file": "img/bg.png"},
        {"name": "LobbyBG_01.png", "type": "Sprite", "file": "img/bg.png"},
        {"name": "UIP_Shop.prefab", "type": "Template", "file": "shop.json"},
        {"name": "Odd", "type": "Movie", "file": "intro.txt"}]})";
    return {{"bundle.json", manifest},
            {"intro.txt", "@line one"},
            {"img/bg.png", PngText(4, 2)},
            {"shop.json", "{\"root\":\"UIP_Shop\"}"}};
}

} // namespace assettest

namespace pf {
namespace {

using assettest::Entries;

class AssetBundleTest : public enginetest::ErrorCaptureTest {
protected:
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        AssetBundle::SetTemplateFactory({});
        ErrorCaptureTest::TearDown();
    }
    std::string Write(const std::string& name, const Entries& entries) {
        std::string path = dir_ / name;
        assettest::WriteZip(path, entries);
        return path;
    }

    dwtest::TempDir dir_;
};

TEST_F(AssetBundleTest, LoadsAssetsByNameAndKind) {
    AssetBundle::SetTemplateFactory([](const std::string& name, const std::vector<std::uint8_t>& data) {
        return std::any(name + ":" + std::to_string(data.size()));
    });
    AssetBundle* bundle = AssetBundle::LoadFromFile(Write("lobby.bundle", assettest::SampleBundle("lobby")));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->BundleName(), "lobby");

    // By full name, last segment or stem, without case.
    for (const char* name : {"Assets/Texts/Intro.kesto", "INTRO.KESTO", "intro"}) {
        EXPECT_TRUE(bundle->Contains(name)) << name;
        TextAsset* t = bundle->LoadAsset<TextAsset>(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->Text(), "@line one");
    }
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("intro"), bundle->LoadAsset<TextAsset>("Intro.kesto"));
    EXPECT_FALSE(bundle->Contains("Assets/Texts"));

    Texture2D* tex = bundle->LoadAsset<Texture2D>("LobbyBG_01.png");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->Width(), 4);
    Sprite* sprite = bundle->LoadAsset<Sprite>("LobbyBG_01");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
    Template* shop = bundle->LoadAsset<Template>("UIP_Shop.PREFAB");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(*shop->PayloadAs<std::string>(), "UIP_Shop:19");

    EXPECT_EQ(bundle->LoadAsset<Template>("intro"), nullptr); // wrong kind
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Missing"), nullptr);
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(bundle->LoadAsset("Odd"), nullptr); // an unknown type is listed but does not load
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 5u);
    EXPECT_EQ(bundle->LoadAllAssets<Texture2D>().size(), 1u);
}

TEST_F(AssetBundleTest, UnloadWithOrWithoutLoadedObjects) {
    std::string path = Write("lobby.bundle", assettest::SampleBundle(""));
    for (bool unloadAll : {false, true}) {
        AssetBundle* bundle = AssetBundle::LoadFromFile(path);
        ASSERT_NE(bundle, nullptr);
        Ref<TextAsset> text(bundle->LoadAsset<TextAsset>("intro"));
        Ref<AssetBundle> handle(bundle);
        bundle->Unload(unloadAll);
        EXPECT_FALSE(handle);
        EXPECT_EQ(static_cast<bool>(text), !unloadAll);
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    }
}

TEST_F(AssetBundleTest, OpeningTheSameBundleTwiceGivesNone) {
    auto entries = assettest::SampleBundle("lobby");
    std::string first = Write("a.bundle", entries);
    std::string copy = Write("b.bundle", entries);
    AssetBundle* bundle = AssetBundle::LoadFromFile(first);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(first), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(copy), nullptr); // same bundle name
    EXPECT_EQ(AssetBundle::LoadFromMemory(Files::ReadAllBytes(copy)), nullptr);
    ASSERT_EQ(errors_.size(), 3u);
    EXPECT_NE(errors_[0].find("already loaded"), std::string::npos);

    // Once unloaded it opens again.
    bundle->Unload(false);
    EXPECT_NE(AssetBundle::LoadFromFile(copy), nullptr);
}

TEST_F(AssetBundleTest, CorruptOrMissingBundlesGiveNoneAndAnError) {
    std::string good = Write("good.bundle", assettest::SampleBundle(""));
    auto bytes = Files::ReadAllBytes(good);
    std::string truncated = dir_ / "truncated.bundle";
    Files::WriteAllBytes(truncated, std::span<const std::uint8_t>(bytes.data(), bytes.size() / 2));
    std::string garbage = dir_ / "garbage.bundle";
    Files::WriteAllText(garbage, "this is not a zip file at all");

    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", dir_ / "missing.bundle"},
        {"truncated", truncated},
        {"garbage", garbage},
        {"no manifest", Write("nomanifest.bundle", {{"intro.txt", "x"}})},
        {"bad json", Write("badjson.bundle", {{"bundle.json", "{\"assets\": ["}})},
        {"no assets", Write("noassets.bundle", {{"bundle.json", "{\"name\": \"x\"}"}})},
        {"missing entry",
         Write("noentry.bundle",
               {{"bundle.json", R"({"assets": [{"name": "a", "type": "TextAsset", "file": "gone.txt"}]})"}})},
        {"asset without type",
         Write("notype.bundle", {{"bundle.json", R"({"assets": [{"name": "a", "file": "bundle.json"}]})"}})},
    };
    for (const auto& c : cases) {
        errors_.clear();
        EXPECT_EQ(AssetBundle::LoadFromFile(c.path), nullptr) << c.what;
        ASSERT_EQ(errors_.size(), 1u) << c.what;
        EXPECT_NE(errors_[0].find(c.path), std::string::npos) << errors_[0];
        auto raw = Files::Exists(c.path) ? Files::ReadAllBytes(c.path) : std::vector<std::uint8_t>{};
        EXPECT_EQ(AssetBundle::LoadFromMemory(raw), nullptr) << c.what;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    std::uint32_t crc = Crc32::Compute(bytes);
    EXPECT_EQ(AssetBundle::LoadFromFile(good, crc + 1), nullptr);
    EXPECT_NE(AssetBundle::LoadFromFile(good, crc), nullptr);
}

TEST_F(AssetBundleTest, AsyncOpenAndLoadFinishOnALaterPump) {
    auto bytes = assettest::WriteZip(dir_ / "m.bundle", assettest::SampleBundle("mem"));
    auto open = AssetBundle::LoadFromMemoryAsync(bytes);
    EXPECT_FALSE(open->IsDone());
    AssetLoader::Pump();
    ASSERT_TRUE(open->IsDone());
    AssetBundle* bundle = open->assetBundle();
    ASSERT_NE(bundle, nullptr);

    AssetLoader::SetLoadFrames(2);
    auto load = bundle->LoadAssetAsync<Texture2D>("LobbyBG_01");
    AssetLoader::Pump();
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.5f);
    AssetLoader::Pump();
    ASSERT_TRUE(load->IsDone());
    ASSERT_NE(load->GetAsset<Texture2D>(), nullptr);

    // A bundle unloaded before its load completes hands out none.
    auto late = bundle->LoadAssetAsync<TextAsset>("intro");
    bundle->Unload(true);
    AssetLoader::Pump();
    AssetLoader::Pump();
    EXPECT_TRUE(late->IsDone());
    EXPECT_EQ(late->asset(), nullptr);

    auto missing = AssetBundle::LoadFromFileAsync(dir_ / "none.bundle");
    AssetLoader::Pump();
    AssetLoader::Pump();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);
}

TEST_F(AssetBundleTest, DamagedEntryDataFailsOnlyThatLoad) {
    // The picture entry is listed as a texture but holds text.
    AssetBundle* bundle = AssetBundle::LoadFromFile(
        Write("bad.bundle", {{"bundle.json",
                              R"({"assets": [{"name": "a.png", "type": "Texture2D", "file": "a.txt"},
                                             {"name": "b.txt", "type": "TextAsset", "file": "a.txt"}]})"},
                             {"a.txt", "words"}}));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("a"), nullptr);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_NE(bundle->LoadAsset<TextAsset>("b"), nullptr);
}

} // namespace
} // namespace pf
