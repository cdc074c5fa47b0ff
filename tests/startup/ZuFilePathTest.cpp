// Listing asset files of a folder tree, and the content's fixed names.
#include "startup/ZuFilePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/TextUtil.h"
#include "startup/ZuDataName.h"
#include "startup/ZuResourceManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempDir.h"

namespace {

// Builds small folder trees with files and symbolic links in a temporary folder, lets ZuFilePath
// walk them, and checks the keys, the stored paths and the logged errors. A key is the upper-cased
// file name without its folder, so equal names in different folders meet on one key and the order
// of the walk decides which file stays. Each tree must be complete before CollectFilePath runs, as
// the map is filled during that call.
class ZuFilePathTest : public ::testing::Test {
protected:
    void Touch(const std::string& relative) {
        const std::string path = dir / relative;
        // The parent folders must exist before the file can be written. The content does not
        // matter, since the walk goes by names.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        pf::Files::WriteAllText(path, "x");
    }
    std::vector<std::string> Keys() const {
        // Keys come in the map's own order, which is alphabetical, so the expected lists are
        // sorted and say nothing about the order of the walk.
        std::vector<std::string> keys;
        for (const auto& [key, info] : files.p_dicFileContains()) keys.push_back(key);
        return keys;
    }

    dw::test::CapturedLog log;
    dwtest::TempDir dir;
    ZuFilePath files;
};

TEST_F(ZuFilePathTest, ListsAssetFilesDepthFirstAndKeepsTheFirstOfARepeatedName) {
    Touch("Hero.prefab");
    Touch("hero.png");
    Touch("hero.png.meta");   // an image's metadata: two dots, holds ".PNG"
    Touch("Folder.meta");     // a folder's metadata: skipped
    Touch("readme.md");       // no accepted type
    Touch("notes.txt.bak");   // ".TXT" inside the name counts
    Touch("noext");           // "*.*" needs a dot
    Touch("sub/Hero.PNG");    // the same name as the root's hero.png
    Touch("sub/deeper/a.kesto");
    Touch(".hidden/b.json");  // hidden folder: not walked
    files.CollectFilePath(dir.path());

    // Ten files give five keys: four are not accepted or not reached, and sub/Hero.PNG shares its
    // key with the root's hero.png.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A.KESTO", "HERO.PNG", "HERO.PNG.META", "HERO.PREFAB",
                                                "NOTES.TXT.BAK"}));
    // The root's files come before its sub-folders', so the root's stays.
    const auto hero = files.GetFileInfo("Hero.png");
    ASSERT_TRUE(hero.has_value());
    EXPECT_EQ(hero->strFilePath, dir / "hero.png");
    EXPECT_EQ(hero->strFileName, "HERO.PNG");
    // The message names the file that was dropped, with its whole path upper-cased.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{" Error !!!!!! ( Overlap file " +
                                                      pf::ToUpperInvariant(dir / "sub/Hero.PNG") + " )"}));
    // The stored path keeps its case, so it can be opened.
    const auto kesto = files.GetFileInfo("a.KESTO");
    ASSERT_TRUE(kesto.has_value());
    EXPECT_TRUE(pf::Files::Exists(kesto->strFilePath));
    EXPECT_FALSE(files.GetFileInfo("b.json").has_value());
    EXPECT_FALSE(files.GetFileInfo("Folder.meta").has_value());

    // A second collection starts from an empty list.
    std::filesystem::remove(dir / "notes.txt.bak");
    files.CollectFilePath(dir / "sub");
    // Without the root's file in the way, the Hero.PNG in "sub" now gets the key.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A.KESTO", "HERO.PNG"}));
}

TEST_F(ZuFilePathTest, ALinkBackToAnOuterFolderIsWalkedOnce) {
    Touch("top.txt");
    Touch("inner/x.json");
    // The link leads back to the root of the walk. Following it would meet both files again and
    // log them as overlaps, so the empty error log matters as much as the keys.
    std::filesystem::create_directory_symlink(dir.path(), dir / "inner/loop");
    files.CollectFilePath(dir.path());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"TOP.TXT", "X.JSON"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ZuFilePathTest, ALinkLeavingTheFolderListsNothingAndHidesNoInsideFileOfItsName) {
    dwtest::TempDir outside;
    pf::Files::WriteAllText(outside / "hero.png", "x");
    pf::Files::WriteAllText(outside / "far.json", "x");
    Touch("in/top.txt");
    Touch("in/sub/hero.png");
    Touch("in/sub/inner.json");
    std::filesystem::create_directory_symlink(outside.path(), dir / "in/A_out"); // walked before "sub"
    // A relative target is resolved from the link's own folder, so this one leads to the parent of
    // "in", outside the walked tree. The alias below stays inside and is listed under its own
    // name.
    std::filesystem::create_directory_symlink("..", dir / "in/up");
    std::filesystem::create_symlink(outside / "far.json", dir / "in/far.json");
    std::filesystem::create_symlink("sub/inner.json", dir / "in/alias.json");
    files.CollectFilePath(dir / "in");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ALIAS.JSON", "HERO.PNG", "INNER.JSON", "TOP.TXT"}));
    // Had the files behind A_out been listed, their hero.png would have taken this key first.
    EXPECT_EQ(files.GetFileInfo("hero.png")->strFilePath, dir / "in/sub/hero.png");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ZuFilePathTest, AMissingFolderThrows) {
    EXPECT_THROW(files.CollectFilePath(dir / "absent"), pf::DirectoryNotFoundException);
}

TEST_F(ZuFilePathTest, TypeCheckFindsATypeAnywhereInTheName) {
    // The check looks for a dot and an upper-case type: "PNG" lacks the dot, "A.png" has the wrong
    // case, and "A.PNGX" passes because it contains ".PNG". Callers must upper-case the name
    // first.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"A.PREFAB", true}, {"A.RENDERTEXTURE", true}, {"A.TXT.OLD", true}, {"A.ASSET", true},
        {"A.MP4", false},   {"A.PNGX", true},          {"PNG", false},      {"A.png", false},
    };
    for (const auto& [name, accepted] : cases) EXPECT_EQ(ZuFilePath::TypeCheck(name), accepted) << name;
    // Ties two separate definitions together: the first accepted type must stay the resource
    // manager's template extension in upper case.
    EXPECT_EQ(ZuFilePath::_OBJECT_TYPE[0], pf::ToUpperInvariant(ZuResourceManager::TemplateExtension));
}

TEST(ZuDataNameTest, ContentNames) {
    EXPECT_EQ(ZuDataName::ASSETBUNDLE_LIST_NAME, "BundleList.txt");
    EXPECT_EQ(ZuDataName::INTERNAL_ASSET_LIST_NAME, "InternalAssetList");
    EXPECT_EQ(ZuDataName::BUNDLE_LIST_NAME, "BUNDLELIST.ASSETBUNDLE");
}

} // namespace
