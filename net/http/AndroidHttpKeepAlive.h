#pragma once
// The process-wide keep-alive switch of the Android HTTP stack: the Java
// system property "http.keepAlive". On first use it is on, then set to
// whether the device's SDK level is at least FROYO (older stacks broke on
// reused connections). Main thread.
//
// Decided: a failure of the first use (the SDK level could not be read) is
// raised to the caller and leaves the switch unset, so the next use tries
// again rather than keeping a guess. A failure to set the property is handed
// to the library log's Exception and the stored value is kept.
namespace Tolvane::Http {

class AndroidHttpKeepAlive {
public:
    AndroidHttpKeepAlive() = delete;

    static bool Enabled();
    // A different value is stored and written to "http.keepAlive" as "true" or "false".
    static void SetEnabled(bool value);

    // Forgets the first use (tests; also at the engine's static reset).
    static void ResetForTests();

private:
    static void EnsureInitialised();
    static inline bool initialised = false;
    static inline bool enabled = true;
};

} // namespace Tolvane::Http
