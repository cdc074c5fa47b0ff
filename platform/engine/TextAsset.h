#pragma once
// Text and binary data shipped as an asset (the content folder's .txt, .json,
// .xml and .bytes files, bundle entries of kind TextAsset).
//
// Bytes() is the data exactly as stored. Text() is the same data read as
// UTF-8 with a leading byte-order mark dropped; data that is not valid UTF-8
// is a pf::DecoderFallbackException naming the asset, never garbled text.
#include "platform/engine/Resources.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string_view text);
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);

    static TextAsset* Create(std::string name, std::string_view text);
    static TextAsset* Create(std::string name, std::vector<std::uint8_t> bytes);

    std::string Text() const;
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::size_t DataSize() const { return bytes_.size(); }

protected:
    void ReleaseData() override;

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace pf
