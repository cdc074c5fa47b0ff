// Resource loaders: prefixes, what a loader records and unloads, and the
// localizable loader's localized variants.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/resources/ResourceLoader.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"
#include "story/engine/resources/VirtualResourceProvider.h"
#include "tests/story_engine/ResourceTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Kestrova::ResourceLoader;
using Kestrova::ResourceProviderType;

// Gives each test its own data folder and an in-memory provider with three texts. Guard lies one
// folder deeper than Hero and Mira, so a load of one subfolder can be told from a load of
// everything under the prefix.
class LoaderTest : public restest::EngineTest {
protected:
    LoaderTest() {
        // Members are constructed before this body runs, so the temporary folder already exists
        // although it is declared further down.
        pf::Application::SetDataFolder(data_.path());
        memory_ = std::make_shared<Kestrova::VirtualResourceProvider>();
        // With this flag off the provider keeps its resources through an unload, and a test could
        // not see whether the loader's unload had reached it.
        memory_->RemoveResourcesOnUnload = true;
        memory_->AddResource("Characters/Hero", pf::TextAsset::Create("hero", "Hero"));
        memory_->AddResource("Characters/Mira", pf::TextAsset::Create("mira", "Mira"));
        memory_->AddResource("Characters/Extras/Guard", pf::TextAsset::Create("guard", "Guard"));
    }

    dwtest::TempDir data_;
    std::shared_ptr<Kestrova::VirtualResourceProvider> memory_;
};

TEST_F(LoaderTest, FullAndLocalPathsFollowThePrefix) {
    struct Full {
        const char* prefix;
        const char* local;
        const char* full;
    };
    // A blank prefix or a blank local path counts as absent, so no slash is added: "Characters"
    // with two spaces gives "Characters", and a single space with "Hero/Sad" gives "Hero/Sad".
    const Full fulls[] = {
        {"Characters", "Hero", "Characters/Hero"},
        {"Characters", "", "Characters"},
        {"Characters", "  ", "Characters"},
        {"", "Hero", "Hero"},
        {" ", "Hero/Sad", "Hero/Sad"},
    };
    for (const auto& c : fulls) {
        // Building paths needs no provider, so the provider list is left empty.
        EXPECT_EQ(ResourceLoader<pf::TextAsset>({}, c.prefix).BuildFullPath(c.local), c.full) << c.prefix << "|" << c.local;
    }

    struct Local {
        const char* prefix;
        const char* full;
        std::optional<std::string> local;
    };
    // The prefix may stand in the middle of the path: "Mods/Characters/Hero/Sad" gives what
    // follows "Characters/", which is "Hero/Sad". The prefix alone has nothing after it and gives
    // no value. An empty prefix returns the path whole.
    const Local locals[] = {
        {"Characters", "Characters/Hero", "Hero"},
        {"Characters", "Mods/Characters/Hero/Sad", "Hero/Sad"},
        {"", "Characters/Hero", "Characters/Hero"},
        {"Characters", "Characters", std::nullopt},
        {"Characters", "Hero", std::nullopt},
    };
    for (const auto& c : locals) {
        EXPECT_EQ(ResourceLoader<pf::TextAsset>({}, c.prefix).BuildLocalPath(c.full), c.local) << c.full;
    }
    EXPECT_EQ(log.Errors().back(),
              "Failed to buil local path from `Hero`: the provided path doesn't contain `Characters` path prefix.");
}

TEST_F(LoaderTest, LoadsAreRecordedEachTimeAndUnloadedTogether) {
    ResourceLoader<pf::TextAsset> loader({memory_}, "Characters");
    const auto first = Await(loader.LoadAsync("Hero"));
    // The flag marks the path as full already, so the prefix is not added a second time and both
    // calls name the same resource.
    const auto second = Await(loader.LoadAsync("Characters/Hero", true));
    ASSERT_NE(first.Object(), nullptr);
    EXPECT_EQ(first.Object()->Text(), "Hero");
    Await(loader.LoadAsync("Mira"));
    // Records are kept per load, not per resource: Hero twice and Mira once make three.
    EXPECT_EQ(loader.LoadedResources.size(), 3u);
    EXPECT_TRUE(loader.IsLoaded("Hero"));
    EXPECT_NE(loader.GetLoadedOrNull("Mira"), nullptr);

    // A missing resource comes back not valid and is not recorded.
    const auto missing = Await(loader.LoadAsync("Nobody"));
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(loader.GetAllLoaded().size(), 3u);

    // One unload drops both records of Hero, however often it was loaded, and leaves that of Mira.
    loader.Unload("Hero");
    ASSERT_EQ(loader.LoadedResources.size(), 1u);
    EXPECT_EQ(loader.LoadedResources[0].Path(), "Characters/Mira");
    EXPECT_FALSE(loader.IsLoaded("Hero"));

    loader.UnloadAll();
    EXPECT_TRUE(loader.LoadedResources.empty());
    // Emptying the loader's own records is not enough. The provider has to have let go of the
    // resource as well.
    EXPECT_FALSE(memory_->ResourceLoaded("Characters/Mira"));
}

TEST_F(LoaderTest, FolderLoadsLocatesAndExistence) {
    ResourceLoader<pf::TextAsset> loader({memory_}, "Characters");
    // Without a path the prefix itself is the folder searched, subfolders included. The paths come
    // back full and sorted, not in the order they were added.
    EXPECT_EQ(Await(loader.LocateAsync()),
              (std::vector<std::string>{"Characters/Extras/Guard", "Characters/Hero", "Characters/Mira"}));
    EXPECT_EQ(Await(loader.LoadAllAsync("Extras")).size(), 1u);
    EXPECT_EQ(loader.LoadedResources.size(), 1u);
    EXPECT_TRUE(Await(loader.ExistsAsync("Mira")));
    // Taken as a full path, "Mira" lacks the prefix and names nothing. Taken as a local one, it
    // becomes "Characters/Mira", which exists.
    EXPECT_FALSE(Await(loader.ExistsAsync("Mira", true)));
    // The loaded object is of another type: not there for this loader.
    ResourceLoader<pf::Texture2D> pictures({memory_}, "Characters");
    EXPECT_FALSE(Await(pictures.ExistsAsync("Mira")));
}

TEST_F(LoaderTest, DefaultConfigurationAsksTheBuiltInResourcesFirst) {
    Kestrova::ResourceLoaderConfiguration config;
    EXPECT_EQ(config.ProviderTypes, (std::vector<ResourceProviderType>{ResourceProviderType::Project,
                                                                       ResourceProviderType::Local}));
    config.PathPrefix = "Characters";
    EXPECT_EQ(config.ToString(), "Characters- (Project, Local)");
    Kestrova::ResourceProviderManager providers{Kestrova::ResourceProviderConfiguration{}};
    // The loader's providers follow the order of ProviderTypes, and that order decides which
    // source is asked first.
    const auto loader = config.CreateFor<pf::Texture2D>(providers);
    ASSERT_EQ(loader->Providers.size(), 2u);
    EXPECT_EQ(loader->Providers[0]->ClassName(), "ProjectResourceProvider");
    EXPECT_EQ(loader->Providers[1]->ClassName(), "LocalResourceProvider");
    EXPECT_EQ(loader->PathPrefix, "Characters");
    // A list in the JSON replaces the default one instead of adding to it, so only Local remains.
    const auto parsed = pf::FromJson<Kestrova::ResourceLoaderConfiguration>(R"({"ProviderTypes":["Local"]})");
    EXPECT_EQ(parsed.ProviderTypes, (std::vector<ResourceProviderType>{ResourceProviderType::Local}));
}

TEST_F(LoaderTest, LocalizableLoaderPrefersTheSelectedLanguagesVariant) {
    // The three pictures differ in width (2, 3 and 5), so the width of a loaded texture tells
    // which file it came from.
    restest::WriteFile(data_ / "Resources/Pics/hero.png", restest::Png(2, 2));
    restest::WriteFile(data_ / "Resources/Pics/mira.png", restest::Png(3, 3));
    restest::WriteFile(data_ / "Resources/Localization/ja/Pics/hero.png", restest::Png(5, 5));
    Kestrova::ResourceProviderManager providers{Kestrova::ResourceProviderConfiguration{}};
    Kestrova::LocalizationManager localization(Kestrova::LocalizationConfiguration{}, providers);
    Await(localization.InitializeServiceAsync());
    // The locale has to be selected before the loads below, because the variant is chosen when a
    // load runs.
    Await(localization.SelectLocaleAsync("ja"));

    Kestrova::ResourceLoaderConfiguration config{"Pics", {ResourceProviderType::Local}};
    Kestrova::LocalizableResourceLoader<pf::Texture2D> loader(config, providers, &localization);
    // There is no Japanese variant of mira, so its source picture of width 3 is loaded instead.
    const auto mira = Await(loader.LoadAsync("mira"));
    const auto hero = Await(loader.LoadAsync("hero"));
    ASSERT_NE(hero.Object(), nullptr);
    EXPECT_EQ(hero.Object()->Width(), 5);
    // The record carries the path of the variant, not the source path "Pics/hero".
    EXPECT_EQ(hero.Path(), "Localization/ja/Pics/hero");
    ASSERT_NE(mira.Object(), nullptr);
    EXPECT_EQ(mira.Object()->Width(), 3);
    const auto all = loader.GetAllLoaded();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Untyped(), mira.Untyped());
    EXPECT_EQ(all[1].Untyped(), hero.Untyped());
    // Callers go on using the source's local path, and the loader finds the localized record
    // behind it.
    EXPECT_TRUE(loader.IsLoaded("hero"));
    EXPECT_EQ(loader.GetLoadedOrNull("hero").Untyped(), hero.Untyped());

    loader.Unload("hero");
    EXPECT_TRUE(loader.LoadedLocalizedResources.empty());
    EXPECT_FALSE(loader.IsLoaded("hero"));

    // The folder load gives one result per source picture. Hero comes as its variant, so three
    // files on disk make two results, one of them localized.
    const auto both = Await(loader.LoadAllAsync());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(loader.LoadedLocalizedResources.size(), 1u);
    loader.UnloadAll();
    EXPECT_TRUE(loader.GetAllLoaded().empty());
    // The localization service keeps its own loaded variants, so unloading the loader has to
    // release them there too. It is asked by the source path.
    EXPECT_FALSE(localization.IsLocalizedResourceLoaded("Pics/hero"));
    EXPECT_FALSE(loader.IsLoaded("mira"));

    // The source language loads the source.
    Await(localization.SelectLocaleAsync("en"));
    EXPECT_EQ(Await(loader.LoadAsync("hero")).Object()->Width(), 2);
}

TEST_F(LoaderTest, LocalizableLoaderWithoutTheServiceIsATypedLoader) {
    // With a null service there are no variants to look for, and the loads go straight to the
    // given providers.
    Kestrova::LocalizableResourceLoader<pf::TextAsset> loader({memory_}, nullptr, "Characters");
    EXPECT_EQ(Await(loader.LoadAsync("Hero")).Object()->Text(), "Hero");
    EXPECT_EQ(Await(loader.LoadAllAsync()).size(), 3u);
    // The single load of Hero and the folder load of three are recorded separately, so Hero counts
    // twice.
    EXPECT_EQ(loader.GetAllLoaded().size(), 4u);
    EXPECT_TRUE(loader.LoadedLocalizedResources.empty());
}

} // namespace
