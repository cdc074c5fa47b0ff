#pragma once
// Plain-text files (and text exported from an online document) to text assets.
#include <vector>

#include "platform/engine/TextAsset.h"
#include "story/engine/resources/IConverter.h"

namespace Kestrova {

class TextToTextAssetConverter : public IRawConverter<pf::TextAsset> {
public:
    // The bytes as they are; TextAsset::Text() reads them as UTF-8.
    pf::TextAsset* ConvertTyped(RawBytes bytes) override;
    pf::Task<pf::TextAsset*> ConvertTypedAsync(RawBytes bytes) override;
};

class TxtToTextAssetConverter : public TextToTextAssetConverter {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

class GDocToTextAssetConverter : public TextToTextAssetConverter {
public:
    static constexpr const char* ExportMimeType = "text/plain";
    const std::vector<RawDataRepresentation>& Representations() const override;
};

} // namespace Kestrova
