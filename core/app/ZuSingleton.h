#pragma once
// The base of managers that are plain objects: one instance per closed type,
// made with T's parameterless constructor on the first read of Instance()
// and kept until the application quits (the engine's static reset drops it,
// so each test's engine starts without it). Making another T by hand leaves
// the slot alone.
#include <memory>

#include "core/app/EngineReset.h"

template <class T>
class ZuSingleton {
public:
    static T& Instance() {
        if (!s_Instance) {
            static const bool resets = (dw::OnEngineReset([] { s_Instance.reset(); }), true);
            (void)resets;
            s_Instance.reset(new T());
        }
        return *s_Instance;
    }

    // Tests only: drops the instance so the next Instance() makes a fresh one
    // within one engine's life. Nothing in the game calls it.
    static void ResetInstanceForTests() { s_Instance.reset(); }

protected:
    ZuSingleton() = default;
    ~ZuSingleton() = default;

private:
    inline static std::unique_ptr<T> s_Instance;
};
