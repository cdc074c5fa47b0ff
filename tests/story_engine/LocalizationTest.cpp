// The story engine's locale: the language folders found, selection with its
// callbacks and event, localized paths, and the language tag table.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "story/engine/localization/LanguageTags.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "tests/story_engine/ResourceTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Kestrova::LanguageTags;
using Kestrova::LocalizationManager;

// Gives each test an empty data folder of its own and a provider manager. Language folders are
// created there first, then Started builds a manager that finds them while initialising.
class LocalizationTest : public restest::EngineTest {
protected:
    // Members are initialised before this body, so the temporary folder exists when its path is
    // set.
    LocalizationTest() { pf::Application::SetDataFolder(data_.path()); }

    // Creates empty folders, which is enough for a locale to be listed. Call it before the manager
    // is initialised, since that is when the folders are looked up.
    void LanguageFolders(const std::vector<std::string>& names) {
        for (const auto& name : names) pf::Files::CreateDirectory(data_ / ("Resources/Localization/" + name));
    }

    // The manager as the host starts it: built, then initialised.
    std::unique_ptr<LocalizationManager> Started() {
        // The manager is given the fixture's providers, so it has to be released before the
        // fixture; the tests hold it in a local.
        auto manager = std::make_unique<LocalizationManager>(Kestrova::LocalizationConfiguration{}, providers_);
        Await(manager->InitializeServiceAsync());
        return manager;
    }

    dwtest::TempDir data_;
    Kestrova::ResourceProviderManager providers_{Kestrova::ResourceProviderConfiguration{}};
};

TEST_F(LocalizationTest, WithoutLanguageFoldersOnlyTheSourceLanguageIsAvailable) {
    auto manager = Started();
    EXPECT_EQ(manager->AvailableLocales(), (std::vector<std::string>{"en"}));
    // Initialising finds the locales but selects none. The choice is made when settings are
    // loaded, and absent settings mean the default.
    EXPECT_FALSE(manager->SelectedLocale().has_value());
    EXPECT_FALSE(manager->UsingDefaulLocale());
    // A first start: no stored settings.
    Await(manager->LoadSettingsAsync(std::nullopt));
    EXPECT_EQ(manager->SelectedLocale(), "en");
    EXPECT_TRUE(manager->UsingDefaulLocale());
}

TEST_F(LocalizationTest, OnlyFoldersNamedByATagAreLanguagesInTheOrderFound) {
    struct Case {
        const char* what;
        std::vector<std::string> folders;
        std::vector<std::string> locales;
    };
    // The source language is appended after the folders without a check for duplicates, so a
    // folder "en" gives it twice. Tags match by exact case: "JA" is dropped just like the plain
    // name "Japanese".
    const Case cases[] = {
        {"tags and a name", {"ja", "Japanese", "ko-KR"}, {"ja", "ko-KR", "en"}},
        {"a tag in the wrong case", {"JA", "zh-TW"}, {"zh-TW", "en"}},
        {"the source language as a folder", {"en"}, {"en", "en"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's folders, which would otherwise be listed again.
        if (pf::Files::DirectoryExists(data_ / "Resources")) pf::Files::DeleteDirectory(data_ / "Resources", true);
        LanguageFolders(c.folders);
        // A provider manager per case, so nothing an earlier case looked up can carry over.
        Kestrova::ResourceProviderManager providers{Kestrova::ResourceProviderConfiguration{}};
        LocalizationManager manager(Kestrova::LocalizationConfiguration{}, providers);
        Await(manager.InitializeServiceAsync());
        EXPECT_EQ(manager.AvailableLocales(), c.locales);
    }
    // "en" listed twice still selects.
    auto manager = Started();
    Await(manager->SelectLocaleAsync("en"));
    EXPECT_EQ(manager->SelectedLocale(), "en");
}

TEST_F(LocalizationTest, SelectingRunsCallbacksThenRaisesTheEventOncePerChange) {
    LanguageFolders({"ja", "ko"});
    auto manager = Started();
    std::vector<std::string> seen;
    manager->OnLocaleChanged.Add([&](const std::string& locale) { seen.push_back("event " + locale); });
    // The lambda is a coroutine, so its captures live in the function object and not in the
    // coroutine's frame. The shared pointer keeps that object alive across the delay.
    auto callback = std::make_shared<const std::function<pf::Task<void>()>>([&]() -> pf::Task<void> {
        // Records the selection as the callback sees it: the new locale is already in place when
        // callbacks run.
        seen.push_back("callback " + manager->SelectedLocale().value_or("none"));
        // A real wait, so the order below shows that the event is held back until the callback has
        // finished, not merely started.
        co_await pf::Delay(100);
        seen.push_back("callback done");
    });
    manager->AddChangeLocaleCallback(callback);
    manager->AddChangeLocaleCallback(callback); // held once

    Await(manager->SelectLocaleAsync("ja"));
    EXPECT_EQ(seen, (std::vector<std::string>{"callback ja", "callback done", "event ja"}));
    // Selecting the current locale does nothing: no callback and no event, so the count stays at
    // 3.
    Await(manager->SelectLocaleAsync("ja"));
    EXPECT_EQ(seen.size(), 3u);

    log.Clear();
    // An unavailable locale is logged and the task still completes without an exception; the
    // earlier selection stands.
    Await(manager->SelectLocaleAsync("fr"));
    EXPECT_EQ(manager->SelectedLocale(), "ja");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Failed to select locale: Locale `fr` is not available."}));

    // With the callback gone, the change to "ko" adds only the event: 3 + 1 = 4 entries.
    manager->RemoveChangeLocaleCallback(callback);
    Await(manager->SelectLocaleAsync("ko"));
    EXPECT_EQ(seen.back(), "event ko");
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LocalizationTest, AFailingCallbackFailsTheSelectionWithoutTheEvent) {
    LanguageFolders({"ja"});
    auto manager = Started();
    int events = 0;
    manager->OnLocaleChanged.Add([&](const std::string&) { ++events; });
    auto failing = std::make_shared<const std::function<pf::Task<void>()>>([]() -> pf::Task<void> {
        co_await pf::Delay(10);
        throw std::runtime_error("texts broke");
    });
    manager->AddChangeLocaleCallback(failing);
    auto task = manager->SelectLocaleAsync("ja");
    // The callback's exception comes out of the selection task with its own type.
    EXPECT_THROW(Await(task), std::runtime_error);
    // The locale is set before the callbacks run and is not rolled back when one fails, so a
    // failed selection still leaves "ja" selected.
    EXPECT_EQ(manager->SelectedLocale(), "ja");
    EXPECT_EQ(events, 0);
}

TEST_F(LocalizationTest, StoredSettingsSelectTheirLocaleOrTheDefault) {
    LanguageFolders({"ja"});
    auto manager = Started();
    Kestrova::SettingsStateMap settings;
    // A first start: the map holds no record yet.
    Await(manager->LoadServiceStateAsync(settings));
    EXPECT_EQ(manager->SelectedLocale(), "en");
    Await(manager->SelectLocaleAsync("ja"));
    Await(manager->SaveServiceStateAsync(settings));
    // Read back from the map itself, so the stored record is checked apart from the manager's own
    // loading.
    const auto stored = settings.DeserializeObject<LocalizationManager::Settings>();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->SelectedLocale, "ja");
    EXPECT_EQ(pf::ToJson(manager->SaveSettings()), R"({"SelectedLocale":"ja"})");

    // A second manager shares nothing with the first but the folders, the providers and the map,
    // so "ja" has to come from the stored record.
    auto restarted = Started();
    Await(restarted->LoadServiceStateAsync(settings));
    EXPECT_EQ(restarted->SelectedLocale(), "ja");
    // A record with a null locale counts as no choice and goes to the default, even though "ja" is
    // selected at this point.
    Await(restarted->LoadSettingsAsync(pf::FromJson<LocalizationManager::Settings>(R"({"SelectedLocale":null})")));
    EXPECT_EQ(restarted->SelectedLocale(), "en");

    // A stored locale whose folder went away keeps the selection as it was.
    auto fresh = Started();
    Await(fresh->LoadSettingsAsync(LocalizationManager::Settings{"de"}));
    EXPECT_FALSE(fresh->SelectedLocale().has_value());
    // With no locale selected, its place between prefix and path is empty, which gives the double
    // slash.
    EXPECT_EQ(fresh->BuildLocalizedResourcePath("Text/Menu"), "Localization//Text/Menu");
}

TEST_F(LocalizationTest, LocalizedVersionsLiveUnderTheLocaleFolder) {
    LanguageFolders({"ja"});
    // The two pictures differ in size, so a width of 4 proves the localized one was loaded and 2
    // would mean the plain one.
    restest::WriteFile(data_ / "Resources/Localization/ja/Pics/hero.png", restest::Png(4, 4));
    restest::WriteFile(data_ / "Resources/Pics/hero.png", restest::Png(2, 2));
    auto manager = Started();
    Await(manager->SelectLocaleAsync("en"));
    // There is no "en" folder, and the plain picture does not count as a localized version.
    EXPECT_FALSE(Await(manager->IsLocalizedResourceAvailableAsync<pf::Texture2D>("Pics/hero")));

    Await(manager->SelectLocaleAsync("ja"));
    EXPECT_EQ(manager->BuildLocalizedResourcePath("Text/Menu"), "Localization/ja/Text/Menu");
    EXPECT_TRUE(Await(manager->IsLocalizedResourceAvailableAsync<pf::Texture2D>("Pics/hero")));
    EXPECT_FALSE(Await(manager->IsLocalizedResourceAvailableAsync<pf::Texture2D>("Pics/villain")));
    const Kestrova::TypedResource<pf::Texture2D> hero =
        Await(manager->LoadLocalizedResourceAsync<pf::Texture2D>("Pics/hero"));
    ASSERT_NE(hero.Object(), nullptr);
    EXPECT_EQ(hero.Object()->Width(), 4);
    EXPECT_TRUE(manager->IsLocalizedResourceLoaded("Pics/hero"));
    EXPECT_NE(manager->GetLoadedLocalizedResourceOrNull(Kestrova::ResourceType::Of<pf::Texture2D>(), "Pics/hero"),
              nullptr);
    manager->UnloadLocalizedResource("Pics/hero");
    EXPECT_FALSE(manager->IsLocalizedResourceLoaded("Pics/hero"));
}

TEST_F(LocalizationTest, ConfigurationResourceOverridesTheDefaults) {
    // Read before anything is registered, so these are the built-in values.
    const auto defaults = Kestrova::Configuration::LoadOrDefault<Kestrova::LocalizationConfiguration>();
    EXPECT_EQ(defaults.DefaultLocale, "en");
    EXPECT_EQ(defaults.LoaderConfiguration.PathPrefix, "Localization");
    EXPECT_EQ(defaults.LoaderConfiguration.ProviderTypes.size(), 2u);

    // The name ends in the configuration's type name. The JSON sets only two values, and what it
    // omits keeps its default: ProviderTypes still has 2 entries, although its enclosing object is
    // partly overridden.
    pf::Resources::Register("Kestrova/Configuration/LocalizationConfiguration",
                            pf::TextAsset::Create("LocalizationConfiguration",
                                                  R"({"DefaultLocale":"ko","LoaderConfiguration":{"PathPrefix":"Lang"}})"));
    const auto loaded = Kestrova::Configuration::LoadOrDefault<Kestrova::LocalizationConfiguration>();
    EXPECT_EQ(loaded.DefaultLocale, "ko");
    EXPECT_EQ(loaded.LoaderConfiguration.PathPrefix, "Lang");
    EXPECT_EQ(loaded.LoaderConfiguration.ProviderTypes.size(), 2u);

    // The prefix and the source language follow the configuration.
    LanguageFolders({"ja"});
    // Both the default folder and the configured one now hold "ja". It is listed once, so only the
    // configured prefix is searched, and "ko" follows as the source language without having a
    // folder.
    pf::Files::CreateDirectory(data_ / "Resources/Lang/ja");
    LocalizationManager manager(loaded, providers_);
    Await(manager.InitializeServiceAsync());
    EXPECT_EQ(manager.AvailableLocales(), (std::vector<std::string>{"ja", "ko"}));
    Await(manager.SelectLocaleAsync("ja"));
    EXPECT_EQ(manager.BuildLocalizedResourcePath("Text/Menu"), "Lang/ja/Text/Menu");
}

TEST_F(LocalizationTest, LanguageTagsAreExactAndKeepTheirOddNames) {
    // Equal counts: each tag carries one language name.
    EXPECT_EQ(LanguageTags::GetAllTags().size(), 233u);
    EXPECT_EQ(LanguageTags::GetAllLanguages().size(), 233u);
    EXPECT_EQ(LanguageTags::GetAllTags().front(), "af");
    EXPECT_EQ(LanguageTags::GetAllTags().back(), "zu-ZA");
    struct Case {
        const char* tag;
        std::optional<std::string> name;
    };
    // The names are compared byte for byte, including the literal question mark in the "nb" entry.
    // A case without a name expects the tag to be absent, which the loop checks through
    // ContainsTag as well.
    const Case cases[] = {
        {"en", "English"},
        {"en-US", "English (United States)"},
        {"pt-BR", "Portuguese (Brazil)"},
        {"nb", "Norwegian (Bokm?l)"},
        {"ru-RU", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9 (\xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F)"},
        {"zh-TW", "Chinese (T)"},
        {"sr-Cyrl-SP", "Serbian (Cyrillic) (Serbia and Montenegro)"},
        {"ts", "Tsonga"},
        {"xx", std::nullopt},
        {"EN", std::nullopt},
        {"bs", std::nullopt}, // a region without its bare tag
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageTags::GetLanguageByTag(c.tag), c.name) << c.tag;
        EXPECT_EQ(LanguageTags::ContainsTag(c.tag), c.name.has_value()) << c.tag;
    }
    EXPECT_TRUE(LanguageTags::ContainsLanguage("Japanese"));
    EXPECT_FALSE(LanguageTags::ContainsLanguage("japanese"));
    auto copy = LanguageTags::GetAllRecords();
    // Removes the record from the test's copy only; the shared table must still contain the tag.
    copy.Remove("en");
    EXPECT_TRUE(LanguageTags::ContainsTag("en"));
}

} // namespace
