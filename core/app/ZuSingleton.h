#pragma once
// The base of managers that are plain objects: one instance per closed type,
// made with T's parameterless constructor on the first read of Instance()
// and kept until the application quits. Making another T by hand leaves the
// slot alone.
#include <memory>

template <class T>
class ZuSingleton {
public:
    static T& Instance() {
        if (!s_Instance) s_Instance.reset(new T());
        return *s_Instance;
    }

    // Tests only: drops the instance so the next Instance() makes a fresh one.
    // Nothing in the game calls it; a manager lives for the whole run.
    static void ResetInstanceForTests() { s_Instance.reset(); }

protected:
    ZuSingleton() = default;
    ~ZuSingleton() = default;

private:
    inline static std::unique_ptr<T> s_Instance;
};
