/*
 * Loads the managed text documents, keeps their texts as records for lookup and writes them into
 * the registered fields. Initialising adds the apply step as a change-locale callback and creates
 * the document loader, but does not itself run that step. Each run rebuilds the records from
 * nothing, one document after another. Destroying the service removes the callback and unloads the
 * documents, while the destructor tells runs still waiting to stop.
 */
#include "story/engine/text/TextManager.h"

#include <algorithm>
#include <exception>

#include "core/log/ZuLogger.h"
#include "story/engine/script/ScriptLoader.h"

namespace Kestrova {

TextManager::TextManager(const ManagedTextConfiguration& config, ResourceProviderManager& providers,
                         LocalizationManager& localization)
    : config(config), providersManager_(providers), localizationManager_(localization) {}

TextManager::~TextManager() { *alive_ = false; }

pf::Task<void> TextManager::InitializeServiceAsync() {
    // Made once and kept, so DestroyService can hand back the very pointer added here, and a
    // repeated initialisation reuses it.
    if (!applyCallback_) {
        applyCallback_ = std::make_shared<const std::function<pf::Task<void>()>>(
            [this]() -> pf::Task<void> { return ApplyManagedTextAsync(); });
    }
    localizationManager_.AddChangeLocaleCallback(applyCallback_);
    documentLoader_ = std::make_unique<ScriptLoader>(config.LoaderConfiguration, providersManager_,
                                                     &localizationManager_);
    co_return;
}

void TextManager::DestroyService() {
    if (applyCallback_) localizationManager_.RemoveChangeLocaleCallback(applyCallback_);
    if (documentLoader_) documentLoader_->UnloadAll();
}

std::optional<std::string> TextManager::GetRecordValue(const std::string& key, const std::string& category) const {
    for (const auto& record : records_)
        if (record.Category == category && record.Key == key) return record.Value;
    // None means there is no such record; a record with an empty text gives an empty string
    // instead.
    return std::nullopt;
}

std::vector<ManagedTextRecord> TextManager::GetAllRecords(const std::vector<std::string>& categoryFilter) const {
    if (categoryFilter.empty()) return records_;
    std::vector<ManagedTextRecord> out;
    for (const auto& record : records_)
        if (std::find(categoryFilter.begin(), categoryFilter.end(), record.Category) != categoryFilter.end())
            out.push_back(record);
    return out;
}

pf::Task<void> TextManager::ApplyManagedTextAsync() {
    records_.clear();
    if (!documentLoader_) co_return;
    documentLoader_->UnloadAll();
    // The coroutine's own share of the flag outlives this object, so it can be read after a wait
    // when the members no longer can.
    const std::shared_ptr<bool> alive = alive_;
    const std::vector<std::string> located = co_await documentLoader_->LocateAsync();
    for (const auto& path : located) {
        if (!*alive) co_return;
        std::shared_ptr<Script> document;
        try {
            document = co_await documentLoader_->LoadAsync(path, true);
        } catch (const std::exception& error) {
            ZuLogger::LogError("TextManager: the managed text document `" + path + "` is skipped: " + error.what());
        }
        if (!*alive) co_return;
        // A missing document was logged by the loader.
        if (!document) continue;
        const ManagedTextSet texts = ManagedTextUtils::GetManagedTextFromScript(*document);
        for (const ManagedText& text : texts) {
            ManagedTextRecord record(text.FieldId, text.FieldValue.value_or(std::string()), text.Category);
            // Category and key decide, and the category is the document's name: one key in two
            // differently named documents gives two records, while a registered field ends up with
            // the later document's text.
            if (std::find(records_.begin(), records_.end(), record) == records_.end())
                records_.push_back(std::move(record));
        }
        ManagedTextUtils::SetManagedTextValues(texts);
    }
}

} // namespace Kestrova
