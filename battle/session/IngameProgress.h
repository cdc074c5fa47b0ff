#pragma once
// The per-frame ticker of a match and of the spectator view: once a frame it
// calls every handler of UpdateObservers, in the order they were added, with
// the frame's scaled game time in seconds. It is the one per-frame entry for
// all battle countdowns (skill and item timers, cast bars, area icons...).
//
// UpdateObservers is a pf::Event, with .NET's delegate rules:
// - adding appends, also a handler already there: it then ticks twice;
// - removing by (object, method) takes the last equal entry away, so a
//   freshly made binding of the same object and method removes it;
// - a frame goes over the list as it stood when the frame began: a handler
//   added during it ticks from the next frame on, and one removed during it
//   by an earlier handler is still called in this frame.
// p_updateObservers() is the checked form: it adds only a handler not there.
//
// Decided (because a handler may outlive its object in C++, where .NET's
// collector keeps it alive):
// - AddObserver(life, object, method) holds the object through `life`: once
//   the owner lets `life` go (its destructor), a frame under way skips it.
// - AddObserver(function) names a bare function by an id; removing the id
//   stops its calls at once, in the frame under way too, since its captures
//   may die with the removal. Ids are never reused, across instances either.
//
// The ticker is a scene singleton that survives scene loads: a session
// starts in the waiting room, whose scene the battle scene replaces, and the
// timers counted there keep counting. It ends with the session (Destroy);
// the next use makes a new one. Current() answers it without making one.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "platform/lib/Event.h"

class IngameProgress : public SingletonComponent<IngameProgress> {
public:
    // The handler type of the ticker: the frame's scaled seconds.
    using UpdateHandler = void(float tick);
    using Observers = pf::Event<float>;

    // The adds and removals of the checked property.
    class CheckedObservers {
    public:
        explicit CheckedObservers(Observers& observers) : observers_(observers) {}
        template <class T>
        void Add(T* object, void (T::*method)(float)) {
            observers_.AddIfAbsent(object, method);
        }
        void Add(void (*function)(float)) { observers_.AddIfAbsent(function); }
        template <class T>
        void Remove(T* object, void (T::*method)(float)) {
            observers_.Remove(object, method);
        }
        void Remove(void (*function)(float)) { observers_.Remove(function); }

    private:
        Observers& observers_;
    };

    Observers UpdateObservers;
    CheckedObservers p_updateObservers() { return CheckedObservers(UpdateObservers); }

    // The registered ticker, or none; never makes one.
    static IngameProgress* Current() { return instance.Get(); }
    // Destroys the ticker's scene object (at the end of the frame).
    static void Destroy();

    // object->method, skipped once `life` has expired; removed as any
    // (object, method) binding.
    template <class T>
    void AddObserver(const std::shared_ptr<const void>& life, T* object, void (T::*method)(float)) {
        UpdateObservers.AddWeak(std::weak_ptr<T>(std::shared_ptr<T>(life, object)), method);
    }
    // A bare function; answers its id.
    std::int64_t AddObserver(std::function<void(float tick)> observer);
    // Removes that function; an unknown id does nothing.
    void RemoveObserver(std::int64_t id);
    std::size_t ObserverCount() const { return UpdateObservers.Count(); }

    void Update() override;

protected:
    void OnCreateSingleton() override;

private:
    struct ById {
        std::int64_t id;
        pf::EventToken token;
        std::shared_ptr<bool> added; // false once removed
    };
    std::vector<ById> byId_;
    inline static std::int64_t nextId_ = 1;
};
