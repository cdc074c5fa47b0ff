#pragma once
// Script text files to script assets: UTF-8 ".kesto" files, and documents
// exported as plain text.
#include <cstdint>
#include <vector>

#include "core/story/ScriptAsset.h"
#include "story/engine/resources/IConverter.h"

namespace Kestrova {

class ScriptTextConverter : public IRawConverter<::ScriptAsset> {
public:
    ::ScriptAsset* ConvertTyped(RawBytes bytes) override;
    pf::Task<::ScriptAsset*> ConvertTypedAsync(RawBytes bytes) override {
        return pf::Task<::ScriptAsset*>::FromResult(ConvertTyped(std::move(bytes)));
    }
    // The object form takes a byte array.
    std::any Convert(std::any source) override {
        return std::any(ConvertTyped(std::any_cast<RawBytes>(std::move(source))));
    }
    // With a byte-order mark, which is not part of the text.
    std::uint64_t MaxRawBytes() const override { return ::ScriptAsset::MaxTextBytes + 3; }
};

class KestoToScriptAssetConverter : public ScriptTextConverter {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

class GDocToScriptAssetConverter : public ScriptTextConverter {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
    static constexpr const char* ExportMimeType = "text/plain";
};

} // namespace Kestrova
