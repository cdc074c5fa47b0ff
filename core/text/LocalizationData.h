#pragma once
// The full text table as the downloaded bundles carry it: a template named
// "LocalizationData" whose component holds one record per key, in file order,
// with one text per language (index = SupportLanguage value - 1). The client
// only reads it; the loader and merger are authoring components without
// behaviour here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TextAsset.h"

struct LocalizationDataRawData {
    std::string key;
    std::vector<std::string> value; // one per language
};

class LocalizationData : public pf::Behaviour {
public:
    // The number of SupportLanguage values, counted once from its table.
    static int supportLanguageCount();
    static constexpr std::string_view path = "LocalizationData";

    int count = 0;
    std::vector<LocalizationDataRawData> rawDataList;

    LocalizationData() = default;
    LocalizationData(const LocalizationData& other);
    std::unique_ptr<pf::Component> CloneComponent() const override;
};

class LocalizationDataLoader : public pf::Behaviour {
public:
    pf::Ref<pf::TextAsset> yvLocalizationText;
    pf::Ref<LocalizationData> localizationData;

    LocalizationDataLoader() = default;
    LocalizationDataLoader(const LocalizationDataLoader& other);
    std::unique_ptr<pf::Component> CloneComponent() const override;
};

class LocalizationDataMerger : public pf::Behaviour {
public:
    pf::Ref<pf::TextAsset> yvLocalizationText;
    pf::Ref<LocalizationData> localizationData;

    LocalizationDataMerger() = default;
    LocalizationDataMerger(const LocalizationDataMerger& other);
    std::unique_ptr<pf::Component> CloneComponent() const override;
};
