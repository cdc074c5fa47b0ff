/*
 * Cloning goes through the copy constructors: CloneComponent copies the object as its own type,
 * and the initialiser list decides which members the clone carries.
 */
#include "core/text/LocalizationData.h"

#include "core/text/SupportLanguage.h"

int LocalizationData::supportLanguageCount() {
    // Counted on the first call only; later calls return the stored number.
    static const int n = SupportLanguageExtension::Count();
    return n;
}

// A member added to the class must be named here as well, or clones get its default value.
LocalizationData::LocalizationData(const LocalizationData& other)
    : pf::Behaviour(other), count(other.count), rawDataList(other.rawDataList) {}

std::unique_ptr<pf::Component> LocalizationData::CloneComponent() const {
    return std::make_unique<LocalizationData>(*this);
}

LocalizationDataLoader::LocalizationDataLoader(const LocalizationDataLoader& other)
    : pf::Behaviour(other), yvLocalizationText(other.yvLocalizationText), localizationData(other.localizationData) {}

std::unique_ptr<pf::Component> LocalizationDataLoader::CloneComponent() const {
    return std::make_unique<LocalizationDataLoader>(*this);
}

LocalizationDataMerger::LocalizationDataMerger(const LocalizationDataMerger& other)
    : pf::Behaviour(other), yvLocalizationText(other.yvLocalizationText), localizationData(other.localizationData) {}

std::unique_ptr<pf::Component> LocalizationDataMerger::CloneComponent() const {
    return std::make_unique<LocalizationDataMerger>(*this);
}
