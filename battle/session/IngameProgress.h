#pragma once
// The in-game progress service: a scene singleton whose frame calls every
// observer added to it with the frame's elapsed seconds, until the observer
// is removed. It may be absent outside a match; Current() answers it
// without making one.
//
// Decided: observers are kept under stable ids and each frame runs over a
// snapshot of them, so an observer may remove itself or another (or add one)
// from inside its call. One removed during the frame is not called after its
// removal; one added during the frame is first called on the next frame.
//
// Decided: the service outlives scene loads and ends with the session
// (Ingame::Destroy). A session starts in the waiting room, whose scene the
// battle scene replaces; the skill timers counted there keep counting.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/SingletonComponent.h"

class IngameProgress : public SingletonComponent<IngameProgress> {
public:
    using Observer = std::function<void(float elapsed)>;

    // The registered service, or none; never makes one.
    static IngameProgress* Current() { return instance.Get(); }

    // Adds an observer; answers its id (ids are never reused, across
    // instances either).
    std::int64_t AddObserver(Observer observer);
    // Removes that observer; an unknown id does nothing.
    void RemoveObserver(std::int64_t id);
    // Calls each observer once with `elapsed` seconds.
    void UpdateObservers(float elapsed);
    std::size_t ObserverCount() const { return observers_.size(); }

    void Update() override;

protected:
    void OnCreateSingleton() override;

private:
    struct Entry {
        std::int64_t id;
        std::shared_ptr<Observer> observer;
    };
    std::vector<Entry> observers_;
    // Shared by every instance, so an id kept across a new service never
    // removes another observer.
    inline static std::int64_t nextId_ = 1;
};
