// Resource providers: the built-in (project) provider, the local file
// provider with its converters, provider lists and the provider manager.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/BackgroundLoading.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "story/engine/resources/LocalResourceProvider.h"
#include "story/engine/resources/ProjectResourceProvider.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ProviderListExtensions.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/resources/ResourceUtils.h"
#include "story/engine/resources/VirtualResourceProvider.h"
#include "tests/story_engine/ResourceTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Kestrova::ResourceType;
using restest::Bytes;

// Tells whether some line holds the given part; an empty list gives false. Many messages carry
// sizes or durations that vary between runs, so tests match only their fixed part.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Sets up the two sources the tests load from: BuiltIn fills the engine's resource registry, and
// LocalFile writes files below the data folder. The factories count their calls, which lets a test
// tell a shared or kept resource from one that was built again.
class ProviderTest : public restest::EngineTest {
protected:
    ProviderTest() { pf::Application::SetDataFolder(data_.path()); }

    // Built-in entries made by factories (so they can be unloaded), listed in
    // the ProjectResources list.
    void BuiltIn(const std::vector<std::string>& textPaths, const std::vector<std::string>& texturePaths = {}) {
        std::vector<std::string> all;
        for (const auto& path : textPaths) {
            // The factory runs later, when the resource is loaded, so it holds its own copy of the
            // path. It also holds the fixture's address for the counter and must not be run after
            // the fixture is gone.
            pf::Resources::Register<pf::TextAsset>(path, [this, path] {
                ++factoryCalls;
                return pf::TextAsset::Create(path, "text of " + path);
            });
            all.push_back(path);
        }
        for (const auto& path : texturePaths) {
            pf::Resources::Register<pf::Texture2D>(path, [this] {
                ++factoryCalls;
                return pf::Texture2D::Create(6, 6);
            });
            // One path may be registered both as text and as texture. It still belongs in the list
            // only once.
            if (std::find(all.begin(), all.end(), path) == all.end()) all.push_back(path);
        }
        // The list is registered last because it needs the paths collected by both loops.
        pf::Resources::Register(Kestrova::ProjectResources::ResourcePath,
                                pf::NewAsset<Kestrova::ProjectResources>(all));
    }

    // The path given here includes the file extension, while the tests ask for the resource
    // without it.
    void LocalFile(const std::string& relative, const Bytes& bytes) {
        restest::WriteFile(data_ / ("Resources/" + relative), bytes);
    }

    // The provider comes from a manager, so it is set up the way the manager makes it. The manager
    // ends with this function; the returned shared pointer keeps the provider alive.
    std::shared_ptr<Kestrova::LocalResourceProvider> MakeLocal() {
        Kestrova::ResourceProviderManager manager{Kestrova::ResourceProviderConfiguration{}};
        return std::static_pointer_cast<Kestrova::LocalResourceProvider>(
            manager.GetProvider(Kestrova::ResourceProviderType::Local));
    }

    const ResourceType& text = ResourceType::Of<pf::TextAsset>();
    const ResourceType& texture = ResourceType::Of<pf::Texture2D>();
    int factoryCalls = 0;
    dwtest::TempDir data_;
};

TEST_F(ProviderTest, LoadsOfOnePathStartedTogetherShareOneRunnerAndOneResource) {
    BuiltIn({"Scripts/Intro", "Scripts/Outro"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    // A provider with nothing to do reports full progress, not zero.
    EXPECT_FLOAT_EQ(project->LoadProgress(), 1.0f);
    EXPECT_FALSE(project->IsLoading());

    // Neither load is awaited yet, so the second call meets the first one still on its way and
    // joins it.
    auto first = project->LoadResourceAsync(text, "Scripts/Intro");
    auto second = project->LoadResourceAsync(text, "Scripts/Intro");
    EXPECT_TRUE(project->ResourceLoading("Scripts/Intro"));
    // Two requests for one path count as a single runner. Progress stays just below 1 while it
    // runs and falls to 0.5 only when a second path is loading too.
    EXPECT_FLOAT_EQ(project->LoadProgress(), 0.999f);
    auto other = project->LoadResourceAsync(text, "Scripts/Outro");
    EXPECT_FLOAT_EQ(project->LoadProgress(), 0.5f);

    const auto a = Await(first);
    const auto b = Await(second);
    Await(other);
    ASSERT_TRUE(a && a->IsValid());
    // The pointers are compared, so both callers must hold the very same record and not two equal
    // ones.
    EXPECT_EQ(a, b);
    // Three requests led to two factory calls, one for Intro and one for Outro.
    EXPECT_EQ(factoryCalls, 2);
    EXPECT_FALSE(project->IsLoading());
    EXPECT_FLOAT_EQ(project->LoadProgress(), 1.0f);
    EXPECT_TRUE(project->ResourceLoaded("Scripts/Intro"));
    // Loaded already: the same record at once, nothing built again.
    EXPECT_EQ(Await(project->LoadResourceAsync(text, "Scripts/Intro")), a);
    EXPECT_EQ(factoryCalls, 2);
}

TEST_F(ProviderTest, AnotherTypeAtALoadedOrLoadingPathUnloadsTheOldOneFirst) {
    // The same path is registered under both types, so either request can succeed and only the
    // switch between them is tested.
    BuiltIn({"Pics/a"}, {"Pics/a"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    std::vector<std::string> messages;
    project->OnMessage.Add([&](const std::string& m) { messages.push_back(m); });

    const auto asTexture = Await(project->LoadResourceAsync(texture, "Pics/a"));
    ASSERT_TRUE(asTexture->IsValid());
    const auto asText = Await(project->LoadResourceAsync(text, "Pics/a"));
    ASSERT_TRUE(asText->IsValid());
    // The test still holds the old record, but the object behind it has been unloaded, so the
    // record is no longer valid.
    EXPECT_FALSE(asTexture->IsValid()); // the texture went with its unload
    EXPECT_TRUE(Contains(messages, "Resource 'Pics/a' unloaded."));
    EXPECT_TRUE(Contains(messages, "Resource 'Pics/a' loaded over "));
    EXPECT_TRUE(project->ResourceLoaded(text, "Pics/a"));
    EXPECT_FALSE(project->ResourceLoaded(texture, "Pics/a"));

    // While the texture load runs, a text load cancels it.
    project->UnloadResources();
    auto running = project->LoadResourceAsync(texture, "Pics/a");
    auto replacing = project->LoadResourceAsync(text, "Pics/a");
    EXPECT_TRUE(Await(replacing)->IsValid());
    // The replaced load ends as canceled and does not hand its caller the text that took its
    // place.
    EXPECT_TRUE(running.IsCanceled());
    EXPECT_FALSE(project->IsLoading());
}

TEST_F(ProviderTest, UnloadingEverythingAlsoCancelsTheLoadsOnTheirWayAndKeepsTheirLateResultsOut) {
    BuiltIn({"Scripts/Intro"}, {"Pics/a"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    const auto kept = Await(project->LoadResourceAsync(texture, "Pics/a"));
    ASSERT_TRUE(kept->IsValid());
    // The load is stretched over three frames so that it is still under way when everything is
    // unloaded. This has to be set before the load starts.
    pf::AssetLoader::SetLoadFrames(3);
    auto running = project->LoadResourceAsync(text, "Scripts/Intro");
    ASSERT_TRUE(project->ResourceLoading("Scripts/Intro"));

    project->UnloadResources();
    EXPECT_FALSE(kept->IsValid());
    // The provider stops counting the load at once, before any frame has passed.
    EXPECT_FALSE(project->IsLoading());
    EXPECT_FLOAT_EQ(project->LoadProgress(), 1.0f);
    // The wait is limited to ten frames, so a load that never completes fails the next check
    // instead of hanging the test.
    for (int frame = 0; frame < 10 && !running.IsCompleted(); ++frame) engine().Step(0.02f);
    EXPECT_TRUE(running.IsCanceled());
    // Past the frames the engine's load takes: what it brings is not kept.
    for (int frame = 0; frame < 6; ++frame) engine().Step(0.02f);
    // Six more frames exceed the three the load was given, so its result has had time to arrive
    // and must have been dropped.
    EXPECT_FALSE(project->ResourceLoaded("Scripts/Intro"));
    EXPECT_FALSE(project->IsLoading());
}

TEST_F(ProviderTest, LoadedResourceOfAnotherTypeIsRefusedWithItsTypes) {
    BuiltIn({"Scripts/Intro"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    Await(project->LoadResourceAsync(text, "Scripts/Intro"));
    // The request returns null rather than the record of the wrong type, and the error names both
    // types. The resource stays loaded, as the last line of the test shows.
    EXPECT_EQ(project->GetLoadedResourceOrNull(texture, "Scripts/Intro"), nullptr);
    EXPECT_TRUE(Contains(log.Errors(), "Failed to get a loaded resource with path `Scripts/Intro`: the loaded "
                                       "resource is of type `TextAsset`, while the requested type is `Texture2D`."));
    EXPECT_EQ(project->GetLoadedResourceOrNull(texture, "Scripts/None"), nullptr);
    EXPECT_NE(project->GetLoadedResourceOrNull(text, "Scripts/Intro"), nullptr);
}

TEST_F(ProviderTest, BuiltInListAnswersResourcesAndFoldersAtAFolder) {
    // "AB/Three" checks that folders are compared by whole names and not by their first letters.
    // "/A/Rooted" has a leading slash, and "C/D/E/Deep" has parent folders without resources of
    // their own.
    const std::vector<std::string> paths{"Top", "A/One", "A/B/Two", "AB/Three", "/A/Rooted", "C/D/E/Deep"};
    struct Case {
        const char* folder;
        std::vector<std::string> resources;
        std::vector<std::string> folders;
    };
    // At the root only the resources lying directly there are listed, but a named folder also
    // lists those deeper down: "A" includes "A/B/Two". Folders are listed one level deep and once
    // each, so the root gives "A" a single time although several paths pass through it.
    const Case cases[] = {
        {"", {"Top"}, {"A", "AB", "C"}},
        {" ", {"Top"}, {"A", "AB", "C"}},
        {"A", {"A/One", "A/B/Two", "/A/Rooted"}, {"A/B"}},
        {"/A", {"/A/Rooted"}, {"A/B"}},
        {"AB", {"AB/Three"}, {}},
        {"C/D", {"C/D/E/Deep"}, {"C/D/E"}},
        {"Missing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(Kestrova::ResourceUtils::LocateResourcesAtPath(paths, c.folder), c.resources);
        // The row with a single space checks the resource lookup only; its folders column is not
        // compared.
        if (std::string(c.folder) != " ") {
            EXPECT_EQ(Kestrova::ResourceUtils::LocateFolderPathsAtFolder(paths, c.folder), c.folders);
        }
    }

    BuiltIn({"Top", "A/One", "A/B/Two"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    EXPECT_EQ(Await(project->LocateResourcesAsync(text, "A")), (std::vector<std::string>{"A/One", "A/B/Two"}));
    const auto folders = Await(project->LocateFoldersAsync("A"));
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].Path, "A/B");
    // The name is the last part of the folder's path.
    EXPECT_EQ(folders[0].Name(), "B");
    EXPECT_TRUE(Await(project->ResourceExistsAsync(text, "A/B/Two")));
    EXPECT_TRUE(Await(project->ResourceExistsAsync(text, "Top")));
    // "A/B" is part of a listed path but only as a folder, so no resource exists there.
    EXPECT_FALSE(Await(project->ResourceExistsAsync(text, "A/B")));
}

// BuiltIn is not called, so no list is registered. That counts as an empty list, and nothing is
// logged.
TEST_F(ProviderTest, WithoutABuiltInListNothingIsFound) {
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    EXPECT_TRUE(project->ResourcePaths().empty());
    EXPECT_TRUE(Await(project->LocateResourcesAsync(text, "")).empty());
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(ProviderTest, BuiltInListMayBeAJsonTextAsset) {
    pf::Resources::Register(Kestrova::ProjectResources::ResourcePath,
                            pf::TextAsset::Create("ProjectResources", R"({"ResourcePaths":["Text/Menu","Top"]})"));
    EXPECT_EQ(Kestrova::ProjectResources::LoadPaths(), (std::vector<std::string>{"Text/Menu", "Top"}));
    // The registry is emptied so that the unreadable asset is the one found at the same path.
    pf::Resources::ResetForTests();
    pf::Resources::Register(Kestrova::ProjectResources::ResourcePath, pf::TextAsset::Create("x", "[not json"));
    // A list that cannot be parsed gives no paths and a logged error instead of an exception
    // reaching the caller.
    EXPECT_TRUE(Kestrova::ProjectResources::LoadPaths().empty());
    EXPECT_TRUE(Contains(log.Errors(), "The built-in resource list cannot be read"));
}

TEST_F(ProviderTest, TheLastHolderToLetGoUnloadsTheResource) {
    BuiltIn({"Scripts/Intro"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    const auto resource = Await(project->LoadResourceAsync(text, "Scripts/Intro"));
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    auto gone = std::make_shared<int>(3);
    resource->Hold(first);
    resource->Hold(second);
    resource->Hold(gone);
    EXPECT_EQ(resource->HoldersCount(), 3);
    // Holding does not keep the holder alive. Its end is not noticed right away: the record drops
    // it at the next release.
    gone.reset();

    resource->Release(first.get());
    // The count falls from 3 to 1 in one call, because first is released and the dead holder is
    // removed along with it.
    EXPECT_EQ(resource->HoldersCount(), 1); // the dead holder went too
    EXPECT_TRUE(project->ResourceLoaded("Scripts/Intro"));
    // With false as second argument the last holder may leave without the resource being unloaded.
    resource->Release(second.get(), false);
    EXPECT_EQ(resource->HoldersCount(), 0);
    EXPECT_TRUE(project->ResourceLoaded("Scripts/Intro"));

    // The resource is held again so that a release in the default form is the last one, and this
    // time it unloads.
    resource->Hold(first);
    resource->Release(first.get());
    EXPECT_FALSE(project->ResourceLoaded("Scripts/Intro"));
    // The test still holds the record itself. Only registered holders keep a resource loaded, not
    // pointers to its record.
    EXPECT_FALSE(resource->IsValid());
}

TEST_F(ProviderTest, AHolderObjectThatIsDestroyedStopsHolding) {
    BuiltIn({"Scripts/Intro"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    const auto resource = Await(project->LoadResourceAsync(text, "Scripts/Intro"));
    pf::TextAsset* holder = pf::TextAsset::Create("holder", "");
    auto other = std::make_shared<int>(0);
    // An engine object is held by reference, unlike the shared pointers used for plain holders.
    resource->Hold(*holder);
    resource->Hold(other);
    pf::DestroyImmediate(holder);
    // The destroyed object never released its hold. The release by the only living holder also
    // drops the dead one, so the count reaches 0 and the resource is unloaded.
    resource->Release(other.get());
    EXPECT_EQ(resource->HoldersCount(), 0);
    EXPECT_FALSE(project->ResourceLoaded("Scripts/Intro"));
}

// Text asked for at a texture's path: loaded as the texture and converted.
class TextureToTextConverter : public Kestrova::IConverter<pf::Object*, pf::Object*> {
public:
    // The cast gives null for anything but a texture, and the text is then "none". Otherwise the
    // text is the width, so a 6 by 6 texture becomes "6". Each call creates a new asset and leaves
    // the source as it was.
    pf::Object* ConvertTyped(pf::Object* source) override {
        auto* texture = dynamic_cast<pf::Texture2D*>(source);
        return pf::TextAsset::Create("converted", texture ? std::to_string(texture->Width()) : "none");
    }
    // The conversion needs no waiting, so its result is wrapped in a task that is already
    // completed.
    pf::Task<pf::Object*> ConvertTypedAsync(pf::Object* source) override {
        return pf::Task<pf::Object*>::FromResult(ConvertTyped(source));
    }
};

TEST_F(ProviderTest, ARedirectedTypeLoadsAsAnotherTypeAndIsConverted) {
    // Only a texture is registered at this path, so a text can come from it only by way of the
    // redirector.
    BuiltIn({}, {"Pics/a"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    project->AddRedirector(text, texture, std::make_shared<TextureToTextConverter>());
    // If this entry replaced the first one, the load would look for a text at the path and find
    // none.
    project->AddRedirector(text, text, nullptr); // the first redirector of a type stays
    const Kestrova::TypedResource<pf::TextAsset> converted = Await(project->LoadResourceAsync(text, "Pics/a"));
    ASSERT_NE(converted.Object(), nullptr);
    EXPECT_EQ(converted.Object()->Text(), "6");
    // The handle is taken before the unload and can still be asked about the object afterwards,
    // which a raw pointer could not.
    const pf::Ref<pf::TextAsset> made(converted.Object());
    project->UnloadResource("Pics/a");
    engine().Step(0.02f); // the converted object is destroyed at the end of the frame
    EXPECT_FALSE(pf::IsValid(made));
}

TEST_F(ProviderTest, TypedViewChecksTheTypeAndTextNamesTheProvider) {
    BuiltIn({"Scripts/Intro"});
    auto project = std::make_shared<Kestrova::ProjectResourceProvider>();
    const Kestrova::TypedResource<pf::TextAsset> asText = Await(project->LoadResourceAsync(text, "Scripts/Intro"));
    ASSERT_NE(asText.Object(), nullptr);
    EXPECT_EQ(asText.Object()->Text(), "text of Scripts/Intro");
    EXPECT_EQ(asText->ToString(), "Resource<TextAsset> Scripts/Intro@ProjectResourceProvider");

    // A typed view can be built over a record of another type. The mismatch shows when the object
    // is asked for: the result is null and an error is logged.
    const Kestrova::TypedResource<pf::Texture2D> asTexture(asText.Untyped());
    EXPECT_EQ(asTexture.Object(), nullptr);
    EXPECT_TRUE(Contains(log.Errors(), "Resource 'Scripts/Intro' is not of type 'Texture2D'."));
    // An empty typed resource converts to a null pointer.
    EXPECT_EQ(static_cast<pf::TextAsset*>(Kestrova::TypedResource<pf::TextAsset>()), nullptr);
}

// Checks the path test on its own, then that loading, both lookups and the existence check all
// keep to it.
TEST_F(ProviderTest, LocalPathsThatLeaveTheRootAreRefused) {
    struct Case {
        const char* path;
        bool inside;
    };
    // What counts is whether the path climbs above its start at some point. "Pics/../a" goes down
    // one level and back up to the root, so it stays inside, while "Pics/../../a" ends one level
    // above. A "." part changes nothing, and "a/b/../../.." goes down two and up three.
    const Case cases[] = {
        {"Pics/a", true},      {"Pics/../a", true},     {"./Pics/a", true},   {"", true},
        {"..", false},         {"../a", false},         {"Pics/../../a", false},
        {"./../a", false},     {"Pics/./../../a", false}, {"a/b/../../..", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kestrova::LocalResourceProvider::StaysInsideRoot(c.path), c.inside) << c.path;
    }

    // A file beside the root is not read through a path that climbs to it.
    pf::Files::WriteAllBytes(data_ / "secret.png", restest::Png(2, 2));
    // This also creates the Pics folder, so "Pics/../.." below names a real place and its empty
    // answer comes from the refusal, not from a missing folder.
    LocalFile("Pics/a.png", restest::Png(2, 2));
    auto local = MakeLocal();
    // Drops what was logged during setup, so the errors searched below belong to the refused path.
    log.Clear();
    const auto escaped = Await(local->LoadResourceAsync(texture, "../secret"));
    // A refused path still gives a record, just not a valid one, so callers can ask IsValid
    // without a null check.
    ASSERT_TRUE(escaped);
    EXPECT_FALSE(escaped->IsValid());
    EXPECT_TRUE(Contains(log.Errors(), "Resource path `../secret` leads out of the local resource folder"));
    EXPECT_TRUE(Await(local->LocateResourcesAsync(texture, "..")).empty());
    EXPECT_TRUE(Await(local->LocateFoldersAsync("Pics/../..")).empty());
    EXPECT_FALSE(Await(local->ResourceExistsAsync(texture, "../secret")));
}

TEST_F(ProviderTest, LocalFilesAreTriedInTheConvertersOrderPngFirst) {
    // The pictures have different widths, so the width shows which file was read: 3 stands for
    // a.png and 5 for a.jpg.
    LocalFile("Pics/a.jpg", restest::Jpeg(5, 5));
    LocalFile("Pics/a.png", restest::Png(3, 2));
    LocalFile("Pics/b.jpg", restest::Jpeg(4, 4));
    auto local = MakeLocal();
    std::vector<std::string> messages;
    local->OnMessage.Add([&](const std::string& m) { messages.push_back(m); });

    const Kestrova::TypedResource<pf::Texture2D> a = Await(local->LoadResourceAsync(texture, "Pics/a"));
    ASSERT_NE(a.Object(), nullptr);
    EXPECT_EQ(a.Object()->Width(), 3);
    const Kestrova::TypedResource<pf::Texture2D> b = Await(local->LoadResourceAsync(texture, "Pics/b"));
    ASSERT_NE(b.Object(), nullptr);
    // There is no b.png, so the search goes on to the next extension and finds the JPEG.
    EXPECT_EQ(b.Object()->Width(), 4);
    EXPECT_TRUE(Contains(messages, "Resource `Pics/a` loaded "));
    // The size and the duration in this message vary, so only the fixed text between them is
    // matched.
    EXPECT_TRUE(Contains(messages, " B over "));
}

TEST_F(ProviderTest, MissingOrBrokenLocalFilesFailWithTheirReason) {
    // Forty letters are no PNG data: the file is found, but its conversion fails. That separates
    // this case from the missing file.
    LocalFile("Pics/broken.png", Bytes(40, 'x'));
    auto local = MakeLocal();
    const auto missing = Await(local->LoadResourceAsync(texture, "Pics/none"));
    EXPECT_FALSE(missing->IsValid());
    const std::string file = data_ / "Resources/Pics/none";
    // The message lists the extensions that were tried, since the path was asked for without one.
    EXPECT_TRUE(Contains(log.Errors(), "Failed to load `" + file +
                                           "(.png/.jpg)` resource using local file system: File not found."));
    // The provider's general failure message comes in addition to the specific reason.
    EXPECT_TRUE(Contains(log.Errors(), "Resource 'Pics/none' failed to load."));

    const auto broken = Await(local->LoadResourceAsync(texture, "Pics/broken"));
    EXPECT_FALSE(broken->IsValid());
    EXPECT_TRUE(Contains(log.Errors(), "Failed to convert `" + (data_ / "Resources/Pics/broken.png")));
    // A failed conversion leaves no loaded record behind.
    EXPECT_FALSE(local->ResourceLoaded("Pics/broken"));
}

TEST_F(ProviderTest, LocalAudioIsReadFromWavFilesOnly) {
    LocalFile("Sounds/beep.wav", restest::Wav16(1, 22050, {1000, -1000, 2000}));
    LocalFile("Sounds/song.mp3", restest::SilentMp3(2, true));
    auto local = MakeLocal();
    const auto& audio = ResourceType::Of<pf::AudioClip>();
    const Kestrova::TypedResource<pf::AudioClip> beep = Await(local->LoadResourceAsync(audio, "Sounds/beep"));
    ASSERT_NE(beep.Object(), nullptr);
    EXPECT_EQ(beep.Object()->Frequency(), 22050);
    // Rate and sample count come back as they were written to the file.
    EXPECT_EQ(beep.Object()->Samples(), 3);
    // The audio type belongs to the WAV converter, registered first.
    EXPECT_FALSE(Await(local->LoadResourceAsync(audio, "Sounds/song"))->IsValid());
    // The lookup goes by the same converter as the load, so the MP3 is not listed either.
    EXPECT_EQ(Await(local->LocateResourcesAsync(audio, "Sounds")), (std::vector<std::string>{"Sounds/beep"}));

    EXPECT_FALSE(local->SupportsType(text));
    // A type without a converter gives null, unlike a missing file, which gives a record that is
    // not valid. Callers can ask SupportsType first.
    EXPECT_EQ(Await(local->LoadResourceAsync(text, "Sounds/beep")), nullptr);
}

TEST_F(ProviderTest, LocalLocatesListOwnFilesAndDirectSubFolders) {
    // The folder mixes two picture formats, a text file no texture load takes and a subfolder with
    // a picture of its own. The lookup should return the two pictures only.
    LocalFile("Pics/a.png", restest::Png(1, 1));
    LocalFile("Pics/b.jpg", restest::Jpeg(1, 1));
    LocalFile("Pics/notes.txt", Bytes{'x'});
    LocalFile("Pics/Sub/c.png", restest::Png(1, 1));
    LocalFile("top.png", restest::Png(1, 1));
    // These folders hold no files, and the folder lookup must still report them.
    pf::Files::CreateDirectory(data_ / "Resources/Localization/ja");
    pf::Files::CreateDirectory(data_ / "Resources/Localization/ko-KR");
    auto local = MakeLocal();

    // Extensions are cut off, so the results can be passed straight back to a load. The picture in
    // Sub is left out because the lookup does not go into subfolders.
    EXPECT_EQ(Await(local->LocateResourcesAsync(texture, "Pics")), (std::vector<std::string>{"Pics/a", "Pics/b"}));
    EXPECT_EQ(Await(local->LocateResourcesAsync(texture, "")), (std::vector<std::string>{"top"}));
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(Await(local->LocateResourcesAsync(texture, "Nowhere")).empty());

    const auto folders = Await(local->LocateFoldersAsync("Localization"));
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].Path, "Localization/ja");
    EXPECT_EQ(folders[1].Path, "Localization/ko-KR");
    EXPECT_EQ(folders[1].Name(), "ko-KR");
    const auto atRoot = Await(local->LocateFoldersAsync(""));
    // Only direct subfolders count, so Pics is listed but not the Sub folder within it.
    ASSERT_EQ(atRoot.size(), 2u);
    EXPECT_EQ(atRoot[0].Path, "Localization");
    EXPECT_EQ(atRoot[1].Path, "Pics");
}

TEST_F(ProviderTest, ProviderListLoadsFromTheFirstThatHasTheResource) {
    // "Pics/a" exists in both sources and "Pics/b" only as a local file, so the provider of each
    // record shows which source answered.
    BuiltIn({}, {"Pics/a"});
    LocalFile("Pics/a.png", restest::Png(3, 3));
    LocalFile("Pics/b.png", restest::Png(2, 2));
    Kestrova::ResourceProviderManager manager{Kestrova::ResourceProviderConfiguration{}};
    const auto list = manager.GetProviderList({Kestrova::ResourceProviderType::Project, Kestrova::ResourceProviderType::Local});
    ASSERT_EQ(list.size(), 2u);

    const auto a = Await(Kestrova::ProviderListExtensions::LoadResourceAsync(list, texture, "Pics/a"));
    ASSERT_TRUE(a->IsValid());
    // A record refers to its provider weakly, so it has to be locked before it can be compared.
    EXPECT_EQ(a->Provider.lock(), list[0]);
    const auto b = Await(Kestrova::ProviderListExtensions::LoadResourceAsync(list, texture, "Pics/b"));
    ASSERT_TRUE(b->IsValid());
    EXPECT_EQ(b->Provider.lock(), list[1]);

    log.Clear();
    // When no provider has the resource, the list still returns a record: not valid, with the
    // requested path and no provider. Nothing is logged, whereas asking the local provider
    // directly for a missing file logs an error.
    const auto none = Await(Kestrova::ProviderListExtensions::LoadResourceAsync(list, texture, "Pics/none"));
    EXPECT_FALSE(none->IsValid());
    EXPECT_EQ(none->Path, "Pics/none");
    EXPECT_TRUE(none->Provider.expired());
    EXPECT_TRUE(log.Errors().empty());

    // "Pics/a" is found by both providers but appears once in the joined result.
    EXPECT_EQ(Await(Kestrova::ProviderListExtensions::LocateResourcesAsync(list, texture, "Pics")),
              (std::vector<std::string>{"Pics/a", "Pics/b"}));
    const auto all = Await(Kestrova::ProviderListExtensions::LoadResourcesAsync(list, texture, "Pics"));
    ASSERT_EQ(all.size(), 2u);
    // The folder load hands back the record that was already loaded instead of making a new one.
    EXPECT_EQ(all[0], a);
    EXPECT_TRUE(Kestrova::ProviderListExtensions::ResourceLoaded(list, "Pics/b"));
    EXPECT_EQ(Kestrova::ProviderListExtensions::GetLoadedResources(list).size(), 2u);
    Kestrova::ProviderListExtensions::UnloadResources(list);
    EXPECT_FALSE(Kestrova::ProviderListExtensions::ResourceLoaded(list, "Pics/a"));
}

TEST_F(ProviderTest, InMemoryProviderRemovesOnUnloadOnlyWhenAsked) {
    auto memory = std::make_shared<Kestrova::VirtualResourceProvider>();
    memory->AddResource("Text/Menu", pf::TextAsset::Create("menu", "Menu"));
    memory->AddFolder("Text/Sub");
    EXPECT_TRUE(Await(memory->ResourceExistsAsync(text, "Text/Menu")));
    // Existence depends on the type: the path holds a text, so a texture request does not find it.
    EXPECT_FALSE(Await(memory->ResourceExistsAsync(texture, "Text/Menu")));
    // Only the first level below the root is returned, and both "Text/Menu" and "Text/Sub" lie
    // under "Text".
    const auto folders = Await(memory->LocateFoldersAsync(""));
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].Path, "Text");
    memory->UnloadResource("Text/Menu");
    // Removal is off by default, so the unload leaves the resource in place.
    EXPECT_TRUE(memory->ResourceLoaded("Text/Menu"));
    memory->RemoveResourcesOnUnload = true;
    memory->UnloadResources();
    EXPECT_FALSE(memory->ResourceLoaded("Text/Menu"));
    EXPECT_FALSE(memory->IsLoading());
}

TEST_F(ProviderTest, ManagerMakesEachProviderOnceAndListsDistinctTypes) {
    using Kestrova::ResourceProviderType;
    Kestrova::ResourceProviderManager manager{Kestrova::ResourceProviderConfiguration{}};
    EXPECT_FLOAT_EQ(manager.AverageLoadProgress(), 1.0f);
    // Providers are made on first request, so asking about one does not create it.
    EXPECT_FALSE(manager.IsProviderInitialized(ResourceProviderType::GoogleDrive));
    // This type has no provider and gives null without a log entry. It counts as initialized
    // afterwards, so the null answer is remembered.
    EXPECT_EQ(manager.GetProvider(ResourceProviderType::GoogleDrive), nullptr);
    EXPECT_TRUE(manager.IsProviderInitialized(ResourceProviderType::GoogleDrive));
    EXPECT_TRUE(log.Texts().empty());

    // A value cast from a bare number gives null too, but here the failure is logged with that
    // number.
    EXPECT_EQ(manager.GetProvider(static_cast<ResourceProviderType>(7)), nullptr);
    EXPECT_TRUE(Contains(log.Errors(), "Failed to initialize provider '7'."));

    const auto local = manager.GetProvider(ResourceProviderType::Local);
    EXPECT_EQ(manager.GetProvider(ResourceProviderType::Local), local);
    // Four types give two providers: the repeated Local is dropped, and so is the type whose
    // provider is null. The rest keep the order of their first mention.
    const auto list = manager.GetProviderList({ResourceProviderType::Local, ResourceProviderType::GoogleDrive,
                                               ResourceProviderType::Project, ResourceProviderType::Local});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], local);
    EXPECT_EQ(list[1]->ClassName(), "ProjectResourceProvider");
}

TEST_F(ProviderTest, ManagerRelaysProgressMessagesAndLoadState) {
    BuiltIn({"Scripts/Intro"});
    Kestrova::ResourceProviderManager manager{Kestrova::ResourceProviderConfiguration{}};
    Await(manager.InitializeServiceAsync());
    std::vector<std::string> messages;
    std::vector<bool> loading;
    std::vector<float> progress;
    // The handlers are added before the load starts, because the first load and progress events
    // are raised while LoadResourceAsync is still being called.
    manager.OnProviderMessage.Add([&](const std::string& m) { messages.push_back(m); });
    manager.OnLoad.Add([&](bool any) { loading.push_back(any); });
    manager.OnLoadProgress.Add([&](float p) { progress.push_back(p); });

    const auto project = manager.GetProvider(Kestrova::ResourceProviderType::Project);
    auto load = project->LoadResourceAsync(text, "Scripts/Intro");
    EXPECT_TRUE(manager.IsAnyLoading());
    EXPECT_FLOAT_EQ(manager.AverageLoadProgress(), 0.999f);
    Await(load);
    // The event is raised only when the state changes: once as the load starts and once as it
    // ends.
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(progress, (std::vector<float>{0.999f, 1.0f}));
    ASSERT_FALSE(messages.empty());
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The manager puts the provider's class name before the message.
    EXPECT_EQ(messages.front().rfind("[ProjectResourceProvider] Resource 'Scripts/Intro' loaded over ", 0), 0u);

    // Destroying the service unloads the resources and ends the subscriptions. The test's own
    // pointer keeps the provider usable, so it can load again below.
    manager.DestroyService();
    EXPECT_FALSE(project->ResourceLoaded("Scripts/Intro"));
    Await(project->LoadResourceAsync(text, "Scripts/Intro"));
    EXPECT_EQ(loading.size(), 2u); // no longer subscribed
}

TEST_F(ProviderTest, ManagerSettingsLowMemoryAndLoadingPriority) {
    Kestrova::ResourceProviderConfiguration config;
    // At least one step is needed, so the 0 set here is raised to 1 by the manager.
    config.DynamicPolicySteps = 0;
    // The priority is global, so it gets a known value first. The check after the manager is made
    // can then show that the static policy leaves it alone.
    pf::BackgroundLoading::SetPriority(pf::ThreadPriority::Normal);
    {
        Kestrova::ResourceProviderManager manager{config};
        EXPECT_EQ(manager.DynamicPolicySteps(), 1);
        EXPECT_EQ(pf::BackgroundLoading::Priority(), pf::ThreadPriority::Normal); // static policy
        Await(manager.InitializeServiceAsync());
        // The manager listens for low memory once the service is initialized, and its log entry
        // proves that the signal arrived.
        pf::Resources::RaiseLowMemory();
        EXPECT_TRUE(Contains(log.Texts(), "Forcing resource unloading due to out of memory."));
    }
    config.ResourcePolicy = Kestrova::ResourcePolicy::Dynamic;
    config.DynamicPolicySteps = 7;
    // The priority changes to Low as the manager is constructed; the service is not initialized
    // here.
    Kestrova::ResourceProviderManager dynamic{config};
    EXPECT_EQ(dynamic.DynamicPolicySteps(), 7);
    EXPECT_EQ(dynamic.ResourcePolicy(), Kestrova::ResourcePolicy::Dynamic);
    EXPECT_EQ(pf::BackgroundLoading::Priority(), pf::ThreadPriority::Low);
    // The priority is set through static calls and not held by the manager, so this line replaces
    // the Low that the dynamic policy put in place.
    pf::BackgroundLoading::SetPriority(pf::ThreadPriority::BelowNormal);

    const auto parsed = pf::FromJson<Kestrova::ResourceProviderConfiguration>(
        R"({"ResourcePolicy":"Dynamic","LocalRootPath":"Mods"})");
    EXPECT_EQ(parsed.ResourcePolicy, Kestrova::ResourcePolicy::Dynamic);
    // A field missing from the JSON keeps its default, here 25 steps, while the policy is read by
    // its name.
    EXPECT_EQ(parsed.DynamicPolicySteps, 25);
    EXPECT_EQ(parsed.LocalRootPath, "Mods");
}

} // namespace
