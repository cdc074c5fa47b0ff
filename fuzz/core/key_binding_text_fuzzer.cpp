// The key-binding text, which comes from a file beside the client and from a
// preference the player can edit. Whatever the bytes, applying it ends (true
// or false), no binding holds more units than a binding may, a text over the
// text limit binds nothing, the table refreshes, and the table written back
// with its tokens, one line per action as the settings page writes it, reads
// back to the same tokens.
#include "core/input/OvikInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Duskwarden::Input::OvikInputManager;

std::vector<std::vector<std::string>> KeyBindingTokens() {
    std::vector<std::vector<std::string>> out;
    for (OvikActionCode code : PfEnumTable(OvikActionCode{}).Values())
        out.push_back(OvikInputManager::GetInput(code).GetKeyTokens());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OvikInputManager::Clear();
    const bool valid = OvikInputManager::ParseSettingFile(text);
    if (size > OvikInputManager::kMaxTextBytes && valid) __builtin_trap();
    OvikInputManager::Update();

    const std::vector<std::vector<std::string>> tokens = KeyBindingTokens();
    std::string written;
    std::size_t row = 0;
    for (OvikActionCode code : PfEnumTable(OvikActionCode{}).Values()) {
        if (tokens[row].size() > OvikInputManager::kMaxKeysPerBinding) __builtin_trap();
        written += std::string(PfEnumTable(code).ToString(code)) + "=";
        for (const std::string& token : tokens[row]) written += token + ",";
        written += "\n";
        ++row;
    }
    OvikInputManager::Clear();
    if (!OvikInputManager::ParseSettingFile(written)) __builtin_trap();
    if (KeyBindingTokens() != tokens) __builtin_trap();
    OvikInputManager::Clear();
    return 0;
}
