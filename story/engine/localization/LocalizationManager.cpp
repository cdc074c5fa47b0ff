/*
 * Keeps the selected locale, finds which locales the resource providers offer, and maps source
 * paths to their localized copies. Initialization must come before settings are loaded: until then
 * the list of available locales is empty, and even the default locale would be refused. Every
 * change goes through SelectLocaleAsync, and the resource methods all build their path from the
 * locale selected at the time of the call.
 */
#include "story/engine/localization/LocalizationManager.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "story/engine/localization/LanguageTags.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

// The configuration is copied, but the provider manager is held by reference and must outlive this
// object.
LocalizationManager::LocalizationManager(const LocalizationConfiguration& config, ResourceProviderManager& providers)
    : config(config), providersManager(providers) {}

pf::Task<void> LocalizationManager::InitializeServiceAsync() {
    // The provider list has to be filled first, because the locale search below runs over it.
    providerList = providersManager.GetProviderList(config.LoaderConfiguration.ProviderTypes);
    co_await RetrieveAvailableLocalesAsync();
}

pf::Task<void> LocalizationManager::SaveServiceStateAsync(SettingsStateMap& stateMap) {
    stateMap.SerializeObject(SaveSettings());
    return pf::Task<void>::CompletedTask();
}

pf::Task<void> LocalizationManager::LoadServiceStateAsync(const SettingsStateMap& stateMap) {
    return LoadSettingsAsync(stateMap.DeserializeObject<Settings>());
}

// Both fallbacks lead to the default locale: one for a missing record, one for a record saved
// before any locale was selected. A stored locale that is no longer available leaves the current
// selection as it is.
pf::Task<void> LocalizationManager::LoadSettingsAsync(std::optional<Settings> settings) {
    const Settings record = settings.value_or(Settings{config.DefaultLocale});
    co_await SelectLocaleAsync(record.SelectedLocale.value_or(config.DefaultLocale));
}

bool LocalizationManager::IsLocaleAvailable(const std::string& locale) const {
    return std::find(availableLocales_.begin(), availableLocales_.end(), locale) != availableLocales_.end();
}

pf::Task<void> LocalizationManager::SelectLocaleAsync(std::string locale) {
    if (!IsLocaleAvailable(locale)) {
        ZuLogger::LogWarning("Failed to select locale: Locale `" + locale + "` is not available.");
        co_return;
    }
    // An empty selection equals no locale, so the first selection goes through in full, even for
    // the default locale.
    if (selectedLocale_ == locale) co_return;
    // Set before the callbacks run, so that paths they build already point to the new locale.
    selectedLocale_ = locale;
    if (!changeLocaleCallbacks.empty()) {
        std::vector<pf::Task<void>> running;
        // A callback may add or remove callbacks; the ones present now run.
        const auto callbacks = changeLocaleCallbacks;
        // All callbacks are started before any is awaited, so their work may overlap. The local
        // copy also shares ownership, which keeps a callback alive if it is removed while its task
        // is pending.
        for (const auto& callback : callbacks) running.push_back((*callback)());
        co_await pf::WhenAll(std::move(running));
    }
    OnLocaleChanged.Raise(locale);
}

// Callbacks are compared by pointer, so two separately created ones with the same body are both
// kept, and removal needs the same pointer that was added.
void LocalizationManager::AddChangeLocaleCallback(const ChangeLocaleCallback& callback) {
    if (!callback) return;
    if (std::find(changeLocaleCallbacks.begin(), changeLocaleCallbacks.end(), callback) != changeLocaleCallbacks.end())
        return;
    changeLocaleCallbacks.push_back(callback);
}

void LocalizationManager::RemoveChangeLocaleCallback(const ChangeLocaleCallback& callback) {
    std::erase(changeLocaleCallbacks, callback);
}

// With prefix "Localization" and locale "fr", "Scripts/Intro" becomes
// "Localization/fr/Scripts/Intro". With nothing selected the middle part is empty, giving
// "Localization//Scripts/Intro".
std::string LocalizationManager::BuildLocalizedResourcePath(const std::string& resourcePath) const {
    return config.LoaderConfiguration.PathPrefix + "/" + selectedLocale_.value_or("") + "/" + resourcePath;
}

pf::Task<bool> LocalizationManager::IsLocalizedResourceAvailableAsync(const ResourceType& type, std::string path) {
    // Source resources are already in the default language, so the providers are not asked. The
    // load, lookup and unload methods have no such check and use the localized path regardless.
    if (UsingDefaulLocale()) co_return false;
    co_return co_await ProviderListExtensions::ResourceExistsAsync(providerList, type, BuildLocalizedResourcePath(path));
}

pf::Task<std::shared_ptr<Resource>> LocalizationManager::LoadLocalizedResourceAsync(const ResourceType& type,
                                                                                    std::string path) {
    return ProviderListExtensions::LoadResourceAsync(providerList, type, BuildLocalizedResourcePath(path));
}

std::shared_ptr<Resource> LocalizationManager::GetLoadedLocalizedResourceOrNull(const ResourceType& type,
                                                                                const std::string& path) {
    return ProviderListExtensions::GetLoadedResourceOrNull(providerList, type, BuildLocalizedResourcePath(path));
}

bool LocalizationManager::IsLocalizedResourceLoaded(const std::string& path) const {
    return ProviderListExtensions::ResourceLoaded(providerList, BuildLocalizedResourcePath(path));
}

void LocalizationManager::UnloadLocalizedResource(const std::string& path) {
    ProviderListExtensions::UnloadResource(providerList, BuildLocalizedResourcePath(path));
}

pf::Task<void> LocalizationManager::RetrieveAvailableLocalesAsync() {
    const std::vector<Folder> folders =
        co_await ProviderListExtensions::LocateFoldersAsync(providerList, config.LoaderConfiguration.PathPrefix);
    std::vector<std::string> locales;
    for (const auto& folder : folders) {
        std::string name = folder.Name();
        if (LanguageTags::ContainsTag(name)) locales.push_back(std::move(name));
    }
    // Added without a tag check, so the default locale can be selected even when no folder exists
    // for it.
    locales.push_back(config.DefaultLocale);
    // Replaced only after the search is done; while it is pending, callers still see the previous
    // list.
    availableLocales_ = std::move(locales);
}

} // namespace Kestrova
