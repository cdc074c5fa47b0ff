/*
 * Wraps raw bytes in text assets; the concrete converters share that conversion and differ in the
 * representations they list.
 */
#include "story/engine/resources/TextConverters.h"

namespace Kestrova {

pf::TextAsset* TextToTextAssetConverter::ConvertTyped(RawBytes bytes) {
    return pf::TextAsset::Create("", std::move(bytes));
}

// Converts before returning, so the task is already complete when the caller gets it.
pf::Task<pf::TextAsset*> TextToTextAssetConverter::ConvertTypedAsync(RawBytes bytes) {
    return pf::Task<pf::TextAsset*>::FromResult(ConvertTyped(std::move(bytes)));
}

const std::vector<RawDataRepresentation>& TxtToTextAssetConverter::Representations() const {
    static const std::vector<RawDataRepresentation> list{{".txt", "text/plain"}};
    return list;
}

const std::vector<RawDataRepresentation>& GDocToTextAssetConverter::Representations() const {
    // Has no file extension, so only the MIME type identifies it.
    static const std::vector<RawDataRepresentation> list{{std::nullopt, "application/vnd.google-apps.document"}};
    return list;
}

} // namespace Kestrova
