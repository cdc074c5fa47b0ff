#pragma once
// The codex content, the client table "CodexData.xml" of the bundles, read
// by the codex popup; the lobby's start-up loads it.
#include "core/app/ZuSingleton.h"

class ZuCodexManager : public ZuSingleton<ZuCodexManager> {
public:
    static constexpr const char* kFileName = "CodexData.xml";

    // Loads the table once: a second call after a successful load reads
    // nothing, a failed load (logged by the reader) is tried again next time.
    void Load();
    bool p_isLoaded() const { return loaded_; }

private:
    friend class ZuSingleton<ZuCodexManager>;
    ZuCodexManager() = default;
    bool loaded_ = false;
};
