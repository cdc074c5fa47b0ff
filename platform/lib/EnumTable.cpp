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

} // namespace pf
