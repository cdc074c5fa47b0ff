#pragma once
// The story engine's language ("locale"): which languages the resources
// provide (folders named by a language tag under "Localization"), where a
// resource's localized version lives ("Localization/<locale>/<source
// path>"), and who must hear of a change. The selected locale is a player
// setting, kept in the settings state.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/resources/ProviderListExtensions.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

class ResourceProviderManager;

struct LocalizationConfiguration : Configuration {
    static constexpr const char* DefaultLocalizationPathPrefix = "Localization";

    ResourceLoaderConfiguration LoaderConfiguration{DefaultLocalizationPathPrefix};
    // The language of the source resources.
    std::string DefaultLocale = "en";
};
PF_JSON_FIELDS(LocalizationConfiguration, LoaderConfiguration, DefaultLocale);

class LocalizationManager : public IEngineService, public IStatefulService<SettingsStateMap> {
public:
    // What the settings state keeps.
    struct Settings {
        static constexpr std::string_view FullTypeName = "Kestrova.LocalizationManager+Settings";
        std::optional<std::string> SelectedLocale;
    };
    // Runs on every change of locale, after SelectedLocale changed and
    // before OnLocaleChanged; the same callback object is held once.
    using ChangeLocaleCallback = std::shared_ptr<const std::function<pf::Task<void>()>>;

    LocalizationManager(const LocalizationConfiguration& config, ResourceProviderManager& providers);

    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override {}

    pf::Event<const std::string&> OnLocaleChanged;

    // None until the first successful selection.
    const std::optional<std::string>& SelectedLocale() const { return selectedLocale_; }
    const std::vector<std::string>& AvailableLocales() const { return availableLocales_; }
    const std::string& DefaultLocale() const { return config.DefaultLocale; }
    bool UsingDefaulLocale() const { return selectedLocale_ == config.DefaultLocale; }

    // The selected locale, as a Settings record.
    pf::Task<void> SaveServiceStateAsync(SettingsStateMap& stateMap) override;
    // Selects the stored locale; a missing record, or one without a locale,
    // selects the default locale.
    pf::Task<void> LoadServiceStateAsync(const SettingsStateMap& stateMap) override;

    Settings SaveSettings() const { return Settings{selectedLocale_}; }
    pf::Task<void> LoadSettingsAsync(std::optional<Settings> settings);

    bool IsLocaleAvailable(const std::string& locale) const;
    // An unavailable locale is a logged warning and changes nothing;
    // selecting the selected locale does nothing. A failing callback fails
    // the task after the locale changed, and OnLocaleChanged is not raised.
    pf::Task<void> SelectLocaleAsync(std::string locale);

    void AddChangeLocaleCallback(const ChangeLocaleCallback& callback);
    void RemoveChangeLocaleCallback(const ChangeLocaleCallback& callback);

    // "<prefix>/<selected locale>/<resource path>" (the full source path).
    std::string BuildLocalizedResourcePath(const std::string& resourcePath) const;

    // Never with the default locale selected.
    pf::Task<bool> IsLocalizedResourceAvailableAsync(const ResourceType& type, std::string path);
    pf::Task<std::shared_ptr<Resource>> LoadLocalizedResourceAsync(const ResourceType& type, std::string path);
    std::shared_ptr<Resource> GetLoadedLocalizedResourceOrNull(const ResourceType& type, const std::string& path);
    bool IsLocalizedResourceLoaded(const std::string& path) const;
    void UnloadLocalizedResource(const std::string& path);

    template <class T>
    pf::Task<bool> IsLocalizedResourceAvailableAsync(std::string path) {
        return IsLocalizedResourceAvailableAsync(ResourceType::Of<T>(), std::move(path));
    }
    template <class T>
    pf::Task<std::shared_ptr<Resource>> LoadLocalizedResourceAsync(std::string path) {
        return LoadLocalizedResourceAsync(ResourceType::Of<T>(), std::move(path));
    }

    // The tag folders below the prefix, in the order found, then the default locale.
    pf::Task<void> RetrieveAvailableLocalesAsync();

    LocalizationConfiguration config;

private:
    std::optional<std::string> selectedLocale_;
    std::vector<std::string> availableLocales_;
    ResourceProviderManager& providersManager;
    ProviderList providerList;
    std::vector<ChangeLocaleCallback> changeLocaleCallbacks;
};
PF_JSON_FIELDS(LocalizationManager::Settings, SelectedLocale);

} // namespace Kestrova
