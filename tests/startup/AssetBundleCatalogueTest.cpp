// The bundle catalogue over a writable folder of the test's own and the plain
// preferences: file names, what a latest list asks to fetch, which local files
// go, and a stored catalogue read back without its missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "startup/AssetBundleCatalogue.h"
#include "tests/support/TempDir.h"

using Duskwarden::Model::AssetBundle;
using Duskwarden::Model::AssetBundleIndexer;
using Duskwarden::Model::AssetBundles;

namespace {

// Builds bundle descriptions in memory and runs them through the catalogue and the index, checking
// files on disk, catalogue entries and preference keys. A test usually calls Place before Add,
// because the catalogue ignores a bundle whose file is absent. Catalogue and index are single
// shared objects that are filled from the preferences, so ResetForTests followed by Instance()
// acts like a restart of the program. The fixture clears both objects and the preferences around
// each test, which keeps tests independent of their order.
AssetBundle Bundle(std::string name, int version, std::string language = {}, bool localized = false,
                   bool sound = false) {
    AssetBundle b;
    b.name = std::move(name);
    b.version = version;
    b.language = std::move(language);
    b.isLocalizedResource = localized;
    b.isSound = sound;
    return b;
}

class AssetBundleCatalogueTest : public ::testing::Test {
protected:
    // The persistent path is moved to the temporary folder before the bundle folder is created.
    // That folder must exist, since the ofstream in Place does not create directories and would
    // write nothing without a word.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::PlayerPrefs::Reset();
        pf::PlayerPrefs::DeleteAll();
        AssetBundles::ResetForTests();
        AssetBundleIndexer::ResetForTests();
        std::filesystem::create_directories(AssetBundle::AssetBundlePath());
    }
    void TearDown() override {
        AssetBundles::ResetForTests();
        AssetBundleIndexer::ResetForTests();
        pf::PlayerPrefs::DeleteAll();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }
    // The bundle's file, as a download would leave it, and its saved version.
    static void Place(const AssetBundle& b) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test looks for it.
        std::ofstream(b.GetFullPath()) << "bundle";
        pf::PlayerPrefs::SetInt(b.GetSaveName(), b.version);
    }
    dwtest::TempDir dir;
};

// A file name joins name, language, platform or "Common", and version; the save name leaves out
// platform and version, so it stays the same across updates. The language counts only for a
// localized bundle: "voice" gives voice_ko, while "bgm" has "ko" set but is not localized and
// stays bgm.
TEST_F(AssetBundleCatalogueTest, FileAndSaveNamesFollowTheBundleKind) {
    struct Case {
        AssetBundle bundle;
        bool common;
        const char* fileName;
        const char* saveName;
    } cases[] = {
        {Bundle("field", 3), false, "field_Android_3.assetbundle", "field"},
        {Bundle("field", 3), true, "field_Common_3.assetbundle", "field"},
        {Bundle("voice", 12, "ko", true), false, "voice_ko_Android_12.assetbundle", "voice_ko"},
        {Bundle("bgm", 1, "ko", false, true), false, "bgm_Android_1.assetbundle", "bgm"},
    };
    for (auto& c : cases) {
        c.bundle.isCommon = c.common;
        EXPECT_EQ(c.bundle.GetFileName(), c.fileName);
        EXPECT_EQ(c.bundle.GetSaveName(), c.saveName);
    }
    EXPECT_EQ(Bundle("a", 1).GetOSType(false), "ANDROID");
}

// A name that climbs out of the folder yields an empty full path, and both the existence check and
// Delete answer false for it.
TEST_F(AssetBundleCatalogueTest, ANameWithAPathIsRefusedAndDeletesNothingOutside) {
    const std::string outside = dir / "keep.assetbundle";
    std::ofstream(outside) << "x";
    AssetBundle hostile = Bundle("../keep", 1);
    EXPECT_EQ(hostile.GetFullPath(), "");
    EXPECT_FALSE(hostile.IsFileExists());
    EXPECT_FALSE(hostile.Delete());
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(AssetBundleCatalogueTest, UpdateListsNewAndChangedBundlesAndDeletesStaleFiles) {
    AssetBundles& catalogue = AssetBundles::Instance();
    const AssetBundle same = Bundle("field", 2), older = Bundle("monster", 1), dropped = Bundle("minimap", 4);
    const AssetBundle voiceKo = Bundle("voice", 5, "ko", true);
    for (const auto& b : {same, older, dropped, voiceKo}) {
        Place(b);
        catalogue.Add(b);
    }
    ASSERT_EQ(catalogue.assetBundles.size(), 4u);

    // The latest list: field unchanged, monster newer, a new effect bundle,
    // the voice only in Japanese; minimap gone.
    const std::vector<AssetBundle> latest = {Bundle("field", 2), Bundle("monster", 2), Bundle("effect", 1),
                                             Bundle("voice", 5, "ja", true)};
    // One call does two jobs: it returns what to fetch, in the order of the latest list, and
    // deletes outdated local files. Bundles are matched by save name, so voice_ko and voice_ja are
    // different bundles although both are "voice" at version 5.
    const auto fetch = catalogue.IsUpdateRequired(latest);
    std::vector<std::string> names;
    for (const auto& b : fetch) names.push_back(b.GetSaveName());
    EXPECT_EQ(names, (std::vector<std::string>{"monster", "effect", "voice_ja"}));
    EXPECT_TRUE(same.IsFileExists());
    EXPECT_FALSE(older.IsFileExists()) << "replaced by the newer version";
    EXPECT_FALSE(dropped.IsFileExists()) << "no longer listed";
    EXPECT_FALSE(voiceKo.IsFileExists()) << "its language is no longer listed";
    EXPECT_EQ(catalogue.assetBundles.size(), 4u) << "entries stay; only files go";
}

TEST_F(AssetBundleCatalogueTest, AnIndexedBundleIsKeptThoughUnlisted) {
    const AssetBundle tracked = Bundle("sound", 3);
    Place(tracked);
    AssetBundles::Instance().Add(tracked);
    AssetBundleIndexer::Instance().indexMap["hit.wav"] = "sound";
    // With an empty list every bundle is unlisted, so only the index entry that maps hit.wav to
    // "sound" keeps the file. The lookup below also shows that the case of an asset name does not
    // matter.
    AssetBundles::Instance().DeleteUntrackedFiles({});
    EXPECT_TRUE(tracked.IsFileExists());
    std::string bundle;
    EXPECT_TRUE(AssetBundleIndexer::Instance().TryGetBundleName("HIT.WAV", bundle));
    EXPECT_EQ(bundle, "sound");
    AssetBundleIndexer::Instance().RemoveIndexes(tracked);
    EXPECT_FALSE(AssetBundleIndexer::Instance().IsLocalTackingBundle("sound"));
}

// A bundle neither saved nor catalogued gives -1. With 7 in both places the answer is 7; once the
// preference says 6, the smaller 6 wins over the catalogued 7.
TEST_F(AssetBundleCatalogueTest, VersionIsTheSmallerOfSavedAndCatalogued) {
    const AssetBundle b = Bundle("field", 7);
    EXPECT_EQ(AssetBundles::Instance().GetAssetBundleVersion(b), -1);
    Place(b);
    AssetBundles::Instance().Add(b);
    EXPECT_EQ(AssetBundles::Instance().GetAssetBundleVersion(b), 7);
    pf::PlayerPrefs::SetInt("field", 6);
    EXPECT_EQ(AssetBundles::Instance().GetAssetBundleVersion(b), 6);
}

TEST_F(AssetBundleCatalogueTest, AddWithoutAFileChangesNothingAndANewVersionReplacesTheOld) {
    AssetBundles& catalogue = AssetBundles::Instance();
    catalogue.Add(Bundle("field", 1));
    EXPECT_TRUE(catalogue.assetBundles.empty());
    const AssetBundle v1 = Bundle("field", 1), v2 = Bundle("field", 2);
    Place(v1);
    catalogue.Add(v1);
    // The version is part of the file name, so both files exist at this point. The entry is still
    // found by its save name "field" and replaced, which leaves one entry and not two.
    Place(v2);
    catalogue.Add(v2);
    ASSERT_EQ(catalogue.assetBundles.size(), 1u);
    EXPECT_EQ(catalogue.assetBundles[0].version, 2);
}

TEST_F(AssetBundleCatalogueTest, StoredCatalogueDropsMissingFilesAndDamagedTextStartsEmpty) {
    const AssetBundle kept = Bundle("field", 1), gone = Bundle("monster", 1);
    Place(kept);
    Place(gone);
    AssetBundles::Instance().Add(kept);
    AssetBundles::Instance().Add(gone);
    // The file goes without the catalogue being told, so its stored text still lists "monster".
    // Only the reset and the next Instance() compare that text with the disk.
    std::filesystem::remove(gone.GetFullPath());
    AssetBundles::ResetForTests();
    ASSERT_EQ(AssetBundles::Instance().assetBundles.size(), 1u);
    EXPECT_EQ(AssetBundles::Instance().assetBundles[0].name, "field");
    EXPECT_EQ(pf::PlayerPrefs::GetString(AssetBundles::AssetBundlesKeyName).find("monster"), std::string::npos)
        << "the shortened catalogue was saved";

    // Cut off in the middle of the array, this text cannot be parsed. The reset after it is
    // needed, as the live catalogue would not read the preference again.
    pf::PlayerPrefs::SetString(AssetBundles::AssetBundlesKeyName, "{\"assetBundles\": [");
    AssetBundles::ResetForTests();
    EXPECT_TRUE(AssetBundles::Instance().assetBundles.empty());
    pf::PlayerPrefs::SetString(AssetBundleIndexer::AssetBundleIndexesKeyName, "not json");
    EXPECT_TRUE(AssetBundleIndexer::Instance().indexMap.empty());
}

TEST_F(AssetBundleCatalogueTest, DeleteRemovesEveryFileAndThePreference) {
    const AssetBundle a = Bundle("field", 1), voice = Bundle("voice", 1, "ko", true);
    Place(a);
    Place(voice);
    AssetBundles::Instance().Add(a);
    AssetBundles::Instance().Add(voice);
    // True because the voice bundle is localized; the sound query is false because neither bundle
    // has isSound set.
    ASSERT_TRUE(AssetBundles::Instance().GetLocalizedAssets());
    EXPECT_FALSE(AssetBundles::Instance().GetSoundAssets());
    AssetBundles::Instance().Delete();
    EXPECT_FALSE(a.IsFileExists());
    EXPECT_FALSE(voice.IsFileExists());
    EXPECT_FALSE(pf::PlayerPrefs::HasKey(AssetBundles::AssetBundlesKeyName));
    EXPECT_FALSE(pf::PlayerPrefs::HasKey("field"));
}

} // namespace
