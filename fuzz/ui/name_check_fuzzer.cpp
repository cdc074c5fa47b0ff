// The input box's name rules over arbitrary bytes: the answer is always one
// of the four failures or a pass, nothing raises, and a name that passes has
// no line feed and no space, only valid characters, at least 2 UTF-16 units
// and a weighted length of at most 16; a name that holds a banned word ("bad")
// never passes.
#include "core/text/StringUtil.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"
#include "ui/ZuUIG_MessageBox_Input.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Setup {
    pf::Engine engine;
    Setup() {
        pf::SetLogEcho(false);
        auto* data = pf::SceneObject::Create("List")->AddComponent<SwearWordData>();
        data->SetWords({"bad"});
        SwearWordManager::Instance()->SetSwearWordData(data);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Setup setup;
    if (size > 256) return 0;
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const std::string failure = ZuUIG_MessageBox_Input::CheckName(text);
    if (!failure.empty()) {
        if (failure != "개행문자 입력은 불가능합니다." && failure != "금지 단어가 포함되어 있습니다." &&
            failure != "최소 2자 ~ 최대 8자 이내로 입력해주세요." && failure != "특수문자나 공백은 불가능합니다.")
            __builtin_trap();
        return 0;
    }
    if (text.find('\n') != std::string::npos || text.find(' ') != std::string::npos) __builtin_trap();
    if (!StringUtil::IsValiddStr(text)) __builtin_trap();
    if (pf::Utf16Length(text) < 2 || StringUtil::GetTextLength(text) > 16) __builtin_trap();
    if (pf::ToLowerInvariant(pf::Utf8ToUtf16(text)).find(u"bad") != std::u16string::npos) __builtin_trap();
    return 0;
}
