// The word filter over arbitrary bytes: up to the first NUL byte, banned
// words one a line; after it, the chat line. The masked line must equal a
// plain reference (every start of every word in the lower-cased line, each
// unit of each occurrence masked), keep the line's length in UTF-16 units,
// leave the line byte for byte when nothing matched, and agree with the
// yes/no check. Nothing may raise.
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Setup {
    pf::Engine engine;
    SwearWordManager* manager = nullptr;
    SwearWordData* data = nullptr;
    Setup() {
        pf::SetLogEcho(false);
        manager = SwearWordManager::Instance();
        data = pf::SceneObject::Create("List")->AddComponent<SwearWordData>();
        manager->SetSwearWordData(data);
    }
};

std::string Reference(const std::vector<std::u16string>& words, std::string_view line) {
    std::u16string units = pf::Utf8ToUtf16(line);
    const std::u16string lower = pf::ToLowerInvariant(units);
    bool any = false;
    std::vector<bool> covered(units.size(), false);
    for (const std::u16string& word : words) {
        if (word.empty() || word.size() > lower.size()) continue;
        for (std::size_t s = 0; s + word.size() <= lower.size(); ++s) {
            if (lower.compare(s, word.size(), word) != 0) continue;
            any = true;
            for (std::size_t i = 0; i < word.size(); ++i) covered[s + i] = true;
        }
    }
    if (!any) return std::string(line);
    for (std::size_t i = 0; i < units.size(); ++i)
        if (covered[i]) units[i] = u'*';
    return pf::Utf16ToUtf8(units);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Setup setup;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t nul = input.find('\0');
    const std::string_view list = nul == std::string_view::npos ? std::string_view() : input.substr(0, nul);
    const std::string_view line = nul == std::string_view::npos ? input : input.substr(nul + 1);

    std::vector<std::string> words;
    for (std::size_t start = 0; start <= list.size() && words.size() < 64;) {
        const std::size_t end = std::min(list.find('\n', start), list.size());
        words.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    setup.data->SetWords(words);

    const std::string masked = setup.manager->CheckAndReplaceChat(line);
    if (masked != Reference(setup.data->swearWords, line)) __builtin_trap();
    if (pf::Utf16Length(masked) != pf::Utf16Length(line)) __builtin_trap();
    // A line that holds a word is masked (it may read the same when it was
    // all mask units already); one that holds none comes back as it was.
    if (!setup.manager->IsSwearWordChat(line) && masked != line) __builtin_trap();
    return 0;
}
