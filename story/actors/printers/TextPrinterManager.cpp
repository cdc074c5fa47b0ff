#include "story/actors/printers/TextPrinterManager.h"

#include "platform/engine/Wait.h"
#include "story/engine/common/AsyncExtensions.h"

namespace Kestrova {

void TextPrinterManager::ResetService() {
    printer_.text.clear();
    printer_.authorId.clear();
    printed_.clear();
    active_ = false;
}

// A closing mark found once serves every opening before it, and a search that
// found none answers for every later opening, so the text is read once
// however many marks stay open.
int TextPrinterManager::VisibleLength(const std::string& text) {
    int count = 0;
    std::size_t tagClose = 0, commandClose = 0;
    bool tagSearched = false, commandSearched = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' || c == '[') {
            const bool tag = c == '<';
            std::size_t& close = tag ? tagClose : commandClose;
            bool& searched = tag ? tagSearched : commandSearched;
            if (!searched || (close != std::string::npos && close <= i)) {
                close = text.find(tag ? '>' : ']', i + 1);
                searched = true;
            }
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        // UTF-8 continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

pf::Task<void> TextPrinterManager::PrintTextAsync(std::string text, std::string authorId, bool reset) {
    if (reset) printer_.text.clear();
    printer_.text += text;
    printer_.authorId = std::move(authorId);
    active_ = true;
    printed_.push_back(text);
    const float reveal = printer_.printDelay * static_cast<float>(VisibleLength(text));
    if (reveal > 0.0f) co_await AsyncExtensions::WaitAsync(pf::WaitForSeconds(reveal));
}

void TextPrinterManager::SetPrintSpeed(float speed) {
    printSpeed_ = speed;
    printer_.printDelay = 0.06f * (1.0f - speed);
}

} // namespace Kestrova
