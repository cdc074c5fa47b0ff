/*
 * Keeps the bytes exactly as given and decodes them when text is asked for, so invalid UTF-8
 * surfaces on reading, not on creation.
 */
#include "platform/engine/TextAsset.h"

#include "platform/lib/Exceptions.h"
#include "platform/lib/Utf16.h"

namespace pf {

TextAsset::TextAsset(std::string_view text) : bytes_(text.begin(), text.end()) {}

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : Asset(std::move(name)), bytes_(std::move(bytes)) {}

TextAsset* TextAsset::Create(std::string name, std::string_view text) {
    return NewAsset<TextAsset>(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

TextAsset* TextAsset::Create(std::string name, std::vector<std::uint8_t> bytes) {
    return NewAsset<TextAsset>(std::move(name), std::move(bytes));
}

std::string TextAsset::Text() const {
    std::string_view view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    // The byte-order mark is cut from the view alone; the stored bytes keep it, so Bytes() can be
    // three bytes longer than Text().
    if (view.size() >= 3 && view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    try {
        ValidateUtf8(view);
    } catch (const DecoderFallbackException& e) {
        throw DecoderFallbackException("TextAsset '" + Name() + "' is not UTF-8 text: " + e.what());
    }
    return std::string(view);
}

// clear() alone keeps the capacity, so the shrink request follows it to give the memory back.
void TextAsset::ReleaseData() {
    bytes_.clear();
    bytes_.shrink_to_fit();
}

} // namespace pf
