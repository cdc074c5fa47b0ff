/*
 * Checks how resources are found by path and kind, loaded one by one, by folder or asynchronously,
 * and later unloaded and loaded again. The fixture writes a small content folder, registers it and
 * records log lines so that tests can count warnings and errors. A path names an entry without its
 * file extension, and the loaded object is shared by later loads until it is unloaded.
 * Asynchronous loads move forward when AssetLoader::Pump runs, called by hand here or through an
 * engine step in the last test. The registry is process-wide, so it has to be cleared between
 * tests.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Font.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Image.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace pf {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLogEcho(false);
        handler_ = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
            logs_.push_back({type, text});
        });
        Files::CreateDirectory(dir_ / "Texts");
        Files::CreateDirectory(dir_ / "Icons/Small");
        // The text starts with a UTF-8 byte order mark, which must not show up in Text(); the load
        // test expects plain "hello".
        Files::WriteAllText(dir_ / "Texts/hello.txt", "\xEF\xBB\xBFhello");
        Files::WriteAllText(dir_ / "Texts/table.xml", "<t/>");
        Files::WriteAllText(dir_ / "Texts/notes.dat", "ignored");
        Files::WriteAllText(dir_ / "Texts/.hidden.txt", "ignored");
        Files::WriteAllBytes(dir_ / "Icons/a.png", ImageCodec::EncodePng(Image(3, 1)));
        Files::WriteAllText(dir_ / "Icons/a.txt", "the text beside the picture");
        Files::WriteAllText(dir_ / "Icons/broken.png", "not a png");
        Files::WriteAllText(dir_ / "Icons/Small/b.bytes", "b");
        // Eight files are written but six are registered: the .dat file and the dot file are left
        // out. The broken picture still counts, because its contents are not decoded until it is
        // loaded.
        ASSERT_EQ(Resources::AddContentFolder(dir_.path()), 6u);
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed, or a later log line would write into a dead object.
        RemoveLogHandler(handler_);
        SetLogEcho(true);
        Resources::ResetForTests();
    }
    std::size_t Count(LogType type) const {
        std::size_t n = 0;
        // The comparison yields 0 or 1, so the sum is the number of lines of that type.
        for (auto& [t, text] : logs_) n += t == type;
        return n;
    }

    dwtest::TempDir dir_;
    LogHandlerId handler_ = 0;
    std::vector<std::pair<LogType, std::string>> logs_;
};

TEST_F(ResourcesTest, LoadsByPathWithExactKinds) {
    TextAsset* hello = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Text(), "hello");
    EXPECT_EQ(hello->Name(), "hello");
    EXPECT_EQ(Resources::Load<TextAsset>("texts/HELLO"), hello); // paths ignore case; one object per entry

    // Two files share "Icons/a": each kind finds its own.
    Texture2D* picture = Resources::Load<Texture2D>("Icons/a");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(Resources::Load<TextAsset>("Icons/a")->Text(), "the text beside the picture");
    EXPECT_EQ(Resources::Load<Texture>("Icons/a"), picture); // an abstract kind takes the first
    EXPECT_EQ(Resources::Load("Icons/a"), picture);

    // Successful loads log nothing, so the warnings counted at the end come from the misses alone.
    EXPECT_TRUE(logs_.empty());
    struct Miss {
        const char* path;
    } misses[] = {{"Texts/hello.txt"}, {"Texts/notes"}, {"Texts/.hidden"}, {"Nope"}};
    // A path with its extension, a file of an unregistered kind, a hidden file and an unknown path
    // give four warnings. The two loads of the wrong kind below bring the count to six.
    for (const auto& m : misses) EXPECT_EQ(Resources::Load<TextAsset>(m.path), nullptr) << m.path;
    EXPECT_EQ(Resources::Load<Texture2D>("Texts/hello"), nullptr);
    EXPECT_EQ(Resources::Load<Font>("Icons/a"), nullptr);
    EXPECT_EQ(Count(LogType::Warning), 6u);
}

TEST_F(ResourcesTest, AnUndecodableFileGivesNoneAndAnError) {
    // The path and the kind both match an entry, so this is not an ordinary miss: decoding fails,
    // the caller gets null and the log gets an error.
    EXPECT_EQ(Resources::Load<Texture2D>("Icons/broken"), nullptr);
    EXPECT_EQ(Count(LogType::Error), 1u);
}

TEST_F(ResourcesTest, TemplatesRegisteredInCodeLoadByPath) {
    Resources::RegisterTemplate("Prefabs/UIP_CraftPopUp", std::string("builder"));
    Template* t = Resources::Load<Template>("Prefabs/UIP_CraftPopUp");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Name(), "UIP_CraftPopUp");
    // The payload keeps its type: asking for std::string finds it, while asking for int gives null
    // instead of a bad cast.
    ASSERT_NE(t->PayloadAs<std::string>(), nullptr);
    EXPECT_EQ(*t->PayloadAs<std::string>(), "builder");
    EXPECT_EQ(t->PayloadAs<int>(), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Prefabs/UIP_CraftPopUp"), nullptr);
    // A registered instance is held: an unused sweep keeps it.
    AssetStore::UnloadUnused();
    EXPECT_EQ(Resources::Load<Template>("Prefabs/UIP_CraftPopUp"), t);
}

TEST_F(ResourcesTest, LoadAllWalksSubFoldersInRegistrationOrder) {
    std::vector<std::string> names;
    for (TextAsset* t : Resources::LoadAll<TextAsset>("Icons")) names.push_back(t->Name());
    // Only text assets are returned, so both pictures in the folder are skipped and a.txt and
    // Small/b.bytes remain.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Ico").size(), 0u); // a prefix is not a folder
    EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 4u);
    // The argument ignores case but the results keep the spelling on disk. The picture and the
    // text named "a" share one path, which is listed once.
    EXPECT_EQ(Resources::PathsUnder("icons"),
              (std::vector<std::string>{"Icons/a", "Icons/broken", "Icons/Small/b"}));
}

TEST_F(ResourcesTest, AsyncLoadFinishesOnALaterPumpWithProgressBetween) {
    // With four load frames each pump adds a quarter to the progress, and the fourth one completes
    // the request.
    AssetLoader::SetLoadFrames(4);
    auto request = Resources::LoadAsync<TextAsset>("Texts/table");
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);

    std::shared_ptr<ResourceRequest> chained;
    request->AddCompleted([&](AsyncOperation&) { chained = Resources::LoadAsync<TextAsset>("Texts/hello"); });
    for (float expected : {0.25f, 0.5f, 0.75f}) {
        AssetLoader::Pump();
        EXPECT_FALSE(request->IsDone());
        EXPECT_FLOAT_EQ(request->Progress(), expected);
    }
    AssetLoader::Pump();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetAsset<TextAsset>()->Text(), "<t/>");
    // Started by the completion handler: not finished in the same pump.
    ASSERT_NE(chained, nullptr);
    EXPECT_FALSE(chained->IsDone());

    AssetLoader::SetLoadFrames(1);
    // A load that finds nothing still finishes, with a null asset, so code waiting for it is not
    // left hanging.
    auto miss = Resources::LoadAsync<Texture2D>("Texts/table");
    AssetLoader::Pump();
    EXPECT_TRUE(miss->IsDone());
    EXPECT_EQ(miss->asset(), nullptr);
}

TEST_F(ResourcesTest, UnloadAssetMakesTheNextLoadReadAfresh) {
    Ref<TextAsset> first(Resources::Load<TextAsset>("Texts/hello"));
    // Unloading destroys the object, which empties the Ref, but the entry stays registered and the
    // next load builds a new object.
    Resources::UnloadAsset(first.Get());
    EXPECT_FALSE(first);
    TextAsset* second = Resources::Load<TextAsset>("Texts/hello");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text(), "hello");

    Resources::RegisterTemplate("Prefabs/X", {});
    Template* t = Resources::Load<Template>("Prefabs/X");
    // A registered template is not unloaded: it stays valid and the call is logged as an error.
    Resources::UnloadAsset(t);
    EXPECT_TRUE(IsValid(t));
    EXPECT_EQ(Count(LogType::Error), 1u);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesWhatNoHandleHolds) {
    Ref<TextAsset> held(Resources::Load<TextAsset>("Texts/hello"));
    // No Ref is taken on this asset, and a weak pointer to its life record does not keep it alive,
    // so it can show when the object is gone.
    std::weak_ptr<LifeRecord> loose = Resources::Load<TextAsset>("Texts/table")->Life();
    std::size_t before = AssetStore::Count();

    // The sweep is only requested here. It runs in the next pump, so unreferenced assets live
    // until then.
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(loose.expired());
    AssetLoader::Pump();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(loose.expired()); // destroyed and its memory released
    EXPECT_TRUE(held);
    EXPECT_LT(AssetStore::Count(), before);
    // The path still loads: a new object from the file.
    EXPECT_NE(Resources::Load<TextAsset>("Texts/table"), nullptr);
}

TEST_F(ResourcesTest, FactoriesBuiltinsAndLowMemory) {
    int made = 0;
    // The factory runs on the first load and its result is kept, so the second load still reads
    // "1" and the counter stays at one.
    Resources::Register<TextAsset>("Generated/Count", [&] {
        ++made;
        return TextAsset::Create("Count", std::to_string(made));
    });
    EXPECT_EQ(Resources::Load<TextAsset>("Generated/Count")->Text(), "1");
    EXPECT_EQ(Resources::Load<TextAsset>("Generated/Count")->Text(), "1");
    EXPECT_EQ(made, 1);

    Font* arial = Resources::GetBuiltinResource<Font>("Arial.ttf");
    ASSERT_NE(arial, nullptr);
    EXPECT_TRUE(arial->Dynamic());
    EXPECT_EQ(Resources::GetBuiltinResource<TextAsset>("Arial.ttf"), nullptr);

    int raised = 0;
    auto token = Resources::LowMemory().Add([&] { ++raised; });
    Resources::RaiseLowMemory();
    EXPECT_EQ(raised, 1);
    // The handler refers to a local variable, so it is removed before that goes out of scope.
    Resources::LowMemory().Remove(token);

    EXPECT_THROW(Resources::AddContentFolder(dir_ / "missing"), DirectoryNotFoundException);
}

TEST(TextAssetTest, InvalidUtf8TextIsAnErrorButBytesStayReadable) {
    // 0xC3 opens a two-byte UTF-8 sequence and 0x28 cannot continue it, so decoding throws.
    // Bytes() does not decode and returns all three.
    TextAsset* t = TextAsset::Create("bin", std::vector<std::uint8_t>{'a', 0xC3, 0x28});
    EXPECT_THROW(t->Text(), DecoderFallbackException);
    EXPECT_EQ(t->Bytes().size(), 3u);
    Resources::ResetForTests();
}

TEST(FontTest, FixedAdvanceModel) {
    // A narrow character takes half the font size, rounded up: 20 gives 10 and 21 gives 11.
    EXPECT_EQ(Font::Advance(U'A', 20), 10);
    EXPECT_EQ(Font::Advance(U'A', 21), 11);
    EXPECT_EQ(Font::Advance(U'\uAC00', 20), 20); // Hangul is full width
    EXPECT_EQ(Font::Advance(U'\n', 20), 0);
    EXPECT_EQ(Font::LineHeightAt(20), 23);
    // The width is that of the widest line and not the sum: "ab" is 10 + 10 and the single Hangul
    // character below it is 20.
    EXPECT_EQ(Font::Measure("ab\n\xEA\xB0\x80", 20), 20);
    EXPECT_THROW(Font::Measure("\xFF", 20), DecoderFallbackException);
}

} // namespace
} // namespace pf

#include "platform/engine/Engine.h"

namespace pf {
namespace {

TEST(ResourcesEngineTest, AttachedLoaderFinishesLoadsOnTheNextStep) {
    Engine engine; // attaches the asset loader itself
    Resources::Register(std::string("Texts/Inline"), TextAsset::Create("Inline", std::string_view("x")));
    auto request = Resources::LoadAsync<TextAsset>("Texts/Inline");
    EXPECT_FALSE(request->IsDone());
    // The test never pumps by hand; the step does it through the loader that the engine attached.
    engine.Step(0.016f);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetAsset<TextAsset>()->Text(), "x");
    // No fixture cleans up after this test, so it empties the registry itself.
    engine.ResetForTests();
    EXPECT_TRUE(Resources::PathsUnder("").empty());
}

} // namespace
} // namespace pf
