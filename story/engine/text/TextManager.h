#pragma once
// The engine's managed texts: on every change of language (the first
// selection included) it loads every document under "Text" in the selected
// language, keeps each line as a record (category = the document's name),
// and writes the documents' values into the registered managed fields.
// Labels then copy the fields in on OnLocaleChanged (ManagedTextSetter.h).
//
// Decided:
// - A document that fails to load or to parse is logged and skipped; the
//   other documents still apply and the language change goes on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/Json.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"
#include "story/engine/text/ManagedText.h"

namespace Kestrova {

class ResourceProviderManager;
class ScriptLoader;

struct ManagedTextConfiguration : Configuration {
    static constexpr const char* DefaultManagedTextPathPrefix = "Text";

    ResourceLoaderConfiguration LoaderConfiguration{DefaultManagedTextPathPrefix};
};
PF_JSON_FIELDS(ManagedTextConfiguration, LoaderConfiguration);

class TextManager : public IEngineService {
public:
    TextManager(const ManagedTextConfiguration& config, ResourceProviderManager& providers,
                LocalizationManager& localization);
    ~TextManager() override;

    // Hooks the language changes; loads nothing itself.
    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override;

    // The value of the first record of that key and category (exact), or none.
    std::optional<std::string> GetRecordValue(const std::string& key,
                                              const std::string& category = std::string(
                                                  ManagedTextRecord::DefaultCategoryName)) const;
    // All records with no filter, else those of the listed categories, in order.
    std::vector<ManagedTextRecord> GetAllRecords(const std::vector<std::string>& categoryFilter = {}) const;

    pf::Task<void> ApplyManagedTextAsync();

    ManagedTextConfiguration config;

private:
    ResourceProviderManager& providersManager_;
    LocalizationManager& localizationManager_;
    std::vector<ManagedTextRecord> records_;
    std::unique_ptr<ScriptLoader> documentLoader_;
    LocalizationManager::ChangeLocaleCallback applyCallback_;
    // Cleared when the manager goes: a load still under way then stops.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Kestrova
