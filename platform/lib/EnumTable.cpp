#include "platform/lib/EnumTable.h"

#include <cstdio>
#include <mutex>

namespace pf {

namespace {
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
EnumLogHook& Hook() {
    static EnumLogHook hook;
    return hook;
}
} // namespace

void SetEnumLogHook(EnumLogHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

void EnumLogError(std::string_view message) {
    EnumLogHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    // Called outside the lock, so a hook may itself log or reset the hook.
    if (hook) {
        hook(message);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

namespace enum_detail {

bool AsciiEqualIgnoreCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view s) noexcept {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace enum_detail
} // namespace pf
