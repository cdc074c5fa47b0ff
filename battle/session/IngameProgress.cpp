#include "battle/session/IngameProgress.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

std::int64_t IngameProgress::AddObserver(Observer observer) {
    const std::int64_t id = nextId_++;
    if (observer) observers_.push_back({id, std::make_shared<Observer>(std::move(observer))});
    return id;
}

void IngameProgress::RemoveObserver(std::int64_t id) {
    std::erase_if(observers_, [id](const Entry& e) { return e.id == id; });
}

void IngameProgress::UpdateObservers(float elapsed) {
    // The snapshot holds the functions too, so one that removes itself keeps
    // running to its end.
    const std::vector<Entry> snapshot = observers_;
    for (const Entry& entry : snapshot) {
        const bool stillAdded =
            std::any_of(observers_.begin(), observers_.end(), [&](const Entry& e) { return e.id == entry.id; });
        if (stillAdded) (*entry.observer)(elapsed);
    }
}

void IngameProgress::Update() { UpdateObservers(pf::Time::DeltaTime()); }

void IngameProgress::OnCreateSingleton() {
    if (pf::SceneObject* object = gameObject()) pf::DontDestroyOnLoad(object);
}
