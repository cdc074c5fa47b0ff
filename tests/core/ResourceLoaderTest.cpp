/*
 * Checks how ResourceLoader finds, loads and unloads asset bundles, using real bundle files
 * written to a temporary folder. Bundle() zips a manifest with generated images and template
 * entries, and SetUp points the application's data path at that folder so that the loader resolves
 * names to these files. The loader is a component reached through Instance(), which makes one when
 * there is none, so the bundles it holds carry over from call to call within a test. The path test
 * needs no files and only compares strings.
 */
#include "core/files/ResourceLoader.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "platform/lib/Image.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

using Entries = dwtest::ZipEntries;

using dwtest::WriteZip;

// The bytes are returned as a std::string because that is how the zip entries take their content.
std::string Png(int w, int h) {
    auto png = pf::ImageCodec::EncodePng(pf::Image(w, h));
    return std::string(png.begin(), png.end());
}

// A bundle "<name>.bundle" in the installed-files folder with textures and templates.
void Bundle(const std::string& folder, const std::string& name, const std::vector<std::string>& textures,
            const std::vector<std::string>& templates = {}) {
    std::string manifest = "{\"name\": \"" + name + "\", \"assets\": [";
    Entries entries;
    // Shared by both loops, so the comma is also right between the last texture and the first
    // template.
    bool first = true;
    for (const auto& t : textures) {
        manifest += std::string(first ? "" : ",") + "{\"name\": \"" + t + "\", \"type\": \"Texture2D\", \"file\": \"" + t + ".png\"}";
        entries.push_back({t + ".png", Png(4, 2)});
        first = false;
    }
    for (const auto& t : templates) {
        manifest += std::string(first ? "" : ",") + "{\"name\": \"" + t + "\", \"type\": \"Template\", \"file\": \"" + t + ".json\"}";
        // The content can stay empty JSON because the template factory set in SetUp ignores the
        // bytes and works from the name.
        entries.push_back({t + ".json", "{}"});
        first = false;
    }
    manifest += "]}";
    // The manifest is complete only after both loops, so it is put in front of the entries here.
    entries.insert(entries.begin(), {"bundle.json", manifest});
    pf::Files::CreateDirectory(folder);
    WriteZip(folder + "/" + name + ".bundle", entries);
}

class ResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // On this platform installed files are looked up under the data path in StreamingAssets,
        // which is the folder that `installed` names.
        pf::Application::SetPlatform(pf::RuntimePlatform::LinuxPlayer);
        pf::Application::SetDataPath(dir.path());
        // The recipe holds its own copy of the name, because it runs later, when the factory's
        // reference argument may be gone.
        pf::AssetBundle::SetTemplateFactory([](const std::string& name, const std::vector<std::uint8_t>&) {
            return std::any(pf::TemplateRecipe{[name](pf::SceneObject& root) { root.SetName(name + " copy"); }});
        });
        Bundle(installed, "LobbyBG", {"Lobby_01"});
        // One item in each of two quality variants: which of them can be found depends on the
        // suffix the loader adds to "ItemIcon_".
        Bundle(installed, "ItemIcon_HD", {"Item_101"});
        Bundle(installed, "ItemIcon_", {"Item_102"});
        // MobFull_013 and Other really are in the bundle, so a null answer for them comes from the
        // loader's check of the name, not from a missing asset.
        Bundle(installed, "Monster", {"MobFull_012", "MobFull_013", "Other"});
        Bundle(installed, "CharAni_005", {}, {"Char_0050"});
    }
    void TearDown() override {
        pf::AssetBundle::SetTemplateFactory({});
        pf::Application::SetPlatform(pf::RuntimePlatform::Android);
        pf::SetLogEcho(true);
    }

    // Must stay ahead of `installed`, whose initialiser reads it. Being declared before the
    // engine, it also outlives it.
    dwtest::TempDir dir;
    const std::string installed = dir / "StreamingAssets";
    pf::Engine engine;
};

TEST_F(ResourceLoaderTest, BundlesLoadOnceByNameInAnyCaseAndUnload) {
    ResourceLoader* loader = ResourceLoader::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject()->Name(), "_ResourceLoader");
    EXPECT_EQ(ResourceLoader::Instance(), loader);

    pf::AssetBundle* lobby = loader->LoadAssetBundle("LobbyBG");
    ASSERT_NE(lobby, nullptr);
    // Getting the same pointer back shows that the bundle is matched without regard to case and is
    // not loaded twice.
    EXPECT_EQ(loader->LoadAssetBundle("lobbybg"), lobby);
    EXPECT_EQ(loader->GetAssetBundle("LOBBYBG"), lobby);
    EXPECT_EQ(loader->LoadAssetBundle("Missing"), nullptr);
    // The name is listed as first asked for, and the failed "Missing" leaves no entry.
    EXPECT_EQ(loader->LoadedBundleNames(), (std::vector<std::string>{"LobbyBG"}));

    // The bundle holds only a texture, so the sprite is made from it, with its pivot in the
    // middle.
    pf::Sprite* sprite = loader->GetLobbyBySprite("Lobby_01");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->NormalizedPivot().x, 0.5f);
    // Only the part after the last slash is used as the asset name; the width of 4 comes from
    // Png(4, 2).
    EXPECT_EQ(loader->Load<pf::Texture2D>("Some/Path/Lobby_01", false)->Width(), 4);
    EXPECT_EQ(loader->Load<pf::Sprite>("Lobby_01", false), nullptr); // held, but not a sprite
    EXPECT_EQ(loader->Load<pf::Texture2D>("Nowhere", false), nullptr);

    EXPECT_TRUE(loader->UnloadAssetBundle("lobbyBG", true));
    EXPECT_FALSE(loader->UnloadAssetBundle("LobbyBG", true));
    EXPECT_TRUE(loader->LoadedBundleNames().empty());
}

TEST_F(ResourceLoaderTest, TheQualityNamesTheBundlesThatDependOnIt) {
    ResourceLoader* loader = ResourceLoader::Instance();
    EXPECT_FALSE(loader->szQuality);
    // Before SetQuality the names end in "_".
    ASSERT_NE(loader->GetItemByTexture("Item_102"), nullptr);
    // This item is only in ItemIcon_HD, which is not asked while no quality is set.
    EXPECT_EQ(loader->GetItemByTexture("Item_101"), nullptr);
    loader->SetQuality(true);
    EXPECT_NE(loader->GetItemByTexture("Item_101"), nullptr);
    loader->SetQuality(false);
    EXPECT_EQ(loader->szQuality, "SD");
    // The name is now ItemIcon_SD, for which no bundle exists, and the HD bundle used a moment ago
    // does not answer in its place.
    EXPECT_EQ(loader->GetItemByTexture("Item_101"), nullptr);

    // Monsters: only the twelve profile and full-body names are asked.
    EXPECT_NE(loader->GetMonsterByTexture("MobFull_012"), nullptr);
    EXPECT_EQ(loader->GetMonsterByTexture("MobFull_013"), nullptr);
    EXPECT_EQ(loader->GetMonsterByTexture("Other"), nullptr);
}

TEST_F(ResourceLoaderTest, CharacterAnimationsAreCopiesOfTheTemplate) {
    ResourceLoader* loader = ResourceLoader::Instance();
    EXPECT_EQ(loader->szCharAniList.size(), 14u);
    EXPECT_EQ(loader->szCharAniList.front(), "CharAni_001");
    EXPECT_EQ(loader->szCharAniList.back(), "CharAni_014");
    // The number 5 leads to bundle CharAni_005 and its template Char_0050. The text form below
    // takes the four digits "0050" as they stand, and "05" is not padded to match.
    pf::SceneObject* copy = loader->GetCharAnimObject(5);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(loader->GetCharAnimObject("0050"), copy);
    EXPECT_EQ(loader->GetCharAnimObject(6), nullptr);
    EXPECT_EQ(loader->GetCharAnimObject("05"), nullptr);
}

TEST_F(ResourceLoaderTest, ListsAndInitialBundlesAndTheEndOfTheComponent) {
    pf::SceneObject* object = pf::SceneObject::Create("SceneLoader");
    // The object is inactive while the component is added, so that InitialAssetBundles can be
    // filled before activation loads them. Set after activation, the list would come too late.
    object->SetActive(false);
    auto* loader = object->AddComponent<ResourceLoader>();
    loader->InitialAssetBundles = {"Monster"};
    object->SetActive(true);
    // Instance() takes up the component already in the scene instead of creating its own object.
    EXPECT_EQ(ResourceLoader::Instance(), loader);
    EXPECT_EQ(loader->LoadedBundleNames(), (std::vector<std::string>{"Monster"}));

    loader->LoadAssetList(2, true); // Character and ItemIcon are missing here
    EXPECT_EQ(loader->LoadedBundleNames(), (std::vector<std::string>{"Monster", "LobbyBG"}));
    // Taken while the bundle is loaded, so that the check after the list is unloaded can tell
    // whether the texture itself stayed alive.
    pf::Texture2D* kept = loader->GetLobbyBySprite("Lobby_01")->GetTexture();
    loader->LoadAssetList(2, false);
    EXPECT_EQ(loader->LoadedBundleNames(), (std::vector<std::string>{"Monster"}));
    EXPECT_NE(pf::Ref<pf::Texture2D>(kept).Get(), nullptr); // objects kept
    // A list number that is not known changes nothing.
    loader->LoadAssetList(9, true);
    EXPECT_EQ(loader->LoadedBundleNames().size(), 1u);

    // Destroying the component's object unloads its bundles too, and the next Instance() starts
    // with an empty set.
    pf::DestroyImmediate(object);
    EXPECT_TRUE(pf::AssetBundle::GetAllLoadedAssetBundles().empty());
    ResourceLoader* fresh = ResourceLoader::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->LoadedBundleNames().empty());
}

TEST_F(ResourceLoaderTest, InstalledFilePathsByPlatform) {
    // On iOS the last two segments are dropped before Documents is added: /app/Game.app/Data gives
    // /app/Documents.
    pf::Application::SetDataPath("/app/Game.app/Data");
    struct Case {
        pf::RuntimePlatform platform;
        const char* installed;
        const char* apk;
    };
    // Of the three platforms only Android builds its installed path from this folder.
    pf::Application::SetPersistentDataPath("/files");
    const Case cases[] = {
        {pf::RuntimePlatform::IPhonePlayer, "/app/Documents/x", "/app/Game.app/Data/Raw"},
        {pf::RuntimePlatform::Android, "/files/assets/x", "jar:file:///app/Game.app/Data!/assets/"},
        {pf::RuntimePlatform::LinuxPlayer, "/app/Game.app/Data/StreamingAssets/x", "/app/Game.app/Data/StreamingAssets"},
    };
    for (const auto& c : cases) {
        pf::Application::SetPlatform(c.platform);
        EXPECT_EQ(ResourceLoader::PathForInstalledFile("x"), c.installed);
        EXPECT_EQ(ResourceLoader::PathForAPKFile("x"), c.apk);
    }
    EXPECT_EQ(ResourceLoader::getAssetName("a/b/c"), "c");
    EXPECT_EQ(ResourceLoader::GetProjectName(), "");
}

} // namespace
