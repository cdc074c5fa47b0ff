#include "platform/engine/AssetBundle.h"

#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Crc32.h"
#include "platform/lib/Files.h"
#include "platform/lib/Image.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"
#include "tests/platform_engine/ErrorCaptureTest.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstdio>
#include <utility>

namespace assettest {

using Entries = dwtest::ZipEntries;

using dwtest::WriteZip;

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

// Raw deflate data of `mebibytes` MiB of zeros, about a kilobyte a MiB: one
// fully flushed block of a MiB (it refers to nothing before it) repeated,
// then an empty final block.
std::vector<std::uint8_t> ZeroDeflate(std::size_t mebibytes) {
    static const std::vector<Bytef> zeros(1u << 20);
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<std::uint8_t> block(deflateBound(&z, zeros.size()) + 64);
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = block.data();
    z.avail_out = static_cast<uInt>(block.size());
    EXPECT_EQ(deflate(&z, Z_FULL_FLUSH), Z_OK);
    block.resize(block.size() - z.avail_out);
    deflateEnd(&z);
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < mebibytes; ++i) out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), {0x03, 0x00});
    return out;
}

// A bundle listing one text asset whose entry holds `deflate` as stored and
// declares `declared` bytes (CRC of that many zeros); the bytes.
std::vector<std::uint8_t> WriteBomb(const std::string& path, const std::vector<std::uint8_t>& deflate,
                                    std::uint32_t declared) {
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zf, nullptr);
    const std::string manifest = R"({"assets": [{"name": "bomb", "type": "TextAsset", "file": "bomb.bin"}]})";
    zip_fileinfo info{};
    zipOpenNewFileInZip(zf, "bundle.json", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zf, manifest.data(), static_cast<unsigned>(manifest.size()));
    zipCloseFileInZip(zf);
    EXPECT_EQ(zipOpenNewFileInZip2(zf, "bomb.bin", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 1),
              ZIP_OK);
    zipWriteInFileInZip(zf, deflate.data(), static_cast<unsigned>(deflate.size()));
    const std::vector<std::uint8_t> zeros(declared);
    zipCloseFileInZipRaw(zf, declared, crc32(0, zeros.data(), static_cast<uInt>(zeros.size())));
    zipClose(zf, nullptr);
    return pf::Files::ReadAllBytes(path);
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

// A 1 MB bundle whose entry declares 4 KiB and inflates to 1 GiB: from
// memory it does not open (every entry is read at once), from a file its
// load gives none; neither takes memory for what lies past the 4 KiB.
TEST_F(AssetBundleTest, AnEntryInflatingFarPastItsSizeTakesNoMemory) {
    const auto bytes = assettest::WriteBomb(dir_ / "bomb.bundle", assettest::ZeroDeflate(1024), 4096);
    ASSERT_LT(bytes.size(), 2u << 20);
    if (!dwtest::ResetPeakResident()) GTEST_SKIP() << "the kernel does not reset the peak resident set";
    const std::size_t before = dwtest::ResidentBytes();

    EXPECT_NE(AssetBundle::CheckBytes(bytes), "");
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("header declares"), std::string::npos) << errors_[0];
    AssetBundle* bundle = AssetBundle::LoadFromFile(dir_ / "bomb.bundle");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("bomb"), nullptr);
    EXPECT_EQ(errors_.size(), 2u);
    EXPECT_LT(dwtest::PeakResidentBytes(), before + (64u << 20));
}

// The entries of a bundle opened from bytes add up to at most the cap.
TEST_F(AssetBundleTest, ABundleFromBytesHoldsAtMostTheCapInAll) {
    const std::string manifest = R"({"assets": [{"name": "a", "type": "TextAsset", "file": "a.txt"}]})";
    const Entries entries = {{"bundle.json", manifest}, {"a.txt", std::string(1000, 'a')}};
    const auto bytes = assettest::WriteZip(dir_ / "cap.bundle", entries);
    struct Cap {
        std::uint64_t saved = AssetBundle::MaxMemoryBundleBytes;
        ~Cap() { AssetBundle::MaxMemoryBundleBytes = saved; }
    } restore;
    AssetBundle::MaxMemoryBundleBytes = manifest.size() + 1000;
    EXPECT_EQ(AssetBundle::CheckBytes(bytes), "");
    AssetBundle* bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("a")->Text(), std::string(1000, 'a'));
    bundle->Unload(true);

    AssetBundle::MaxMemoryBundleBytes = manifest.size() + 999;
    EXPECT_NE(AssetBundle::CheckBytes(bytes).find("limit"), std::string::npos);
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("limit of"), std::string::npos) << errors_[0];
}

} // namespace
} // namespace pf
