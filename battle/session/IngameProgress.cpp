/*
 * Hands each frame's scaled time to the observers, and keeps a list from id to event token beside
 * the event so that a bare function can be removed by number.
 */
#include "battle/session/IngameProgress.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void IngameProgress::Destroy() {
    if (IngameProgress* progress = Current()) pf::Destroy(progress->gameObject());
}

std::int64_t IngameProgress::AddObserver(std::function<void(float tick)> observer) {
    const std::int64_t id = nextId_++;
    // An empty function uses up an id but is not registered, so removing that id finds nothing.
    if (!observer) return id;
    auto added = std::make_shared<bool>(true);
    // The wrapper shares the flag with byId_, so a removal also silences the copy a running frame
    // still holds.
    const pf::EventToken token = UpdateObservers.Add([added, fn = std::move(observer)](float tick) {
        if (*added) fn(tick);
    });
    byId_.push_back({id, token, std::move(added)});
    return id;
}

void IngameProgress::RemoveObserver(std::int64_t id) {
    auto found = std::find_if(byId_.begin(), byId_.end(), [id](const ById& e) { return e.id == id; });
    if (found == byId_.end()) return;
    *found->added = false;
    UpdateObservers.Remove(found->token);
    byId_.erase(found);
}

void IngameProgress::Update() { UpdateObservers.Raise(pf::Time::DeltaTime()); }

void IngameProgress::OnCreateSingleton() {
    if (pf::SceneObject* object = gameObject()) pf::DontDestroyOnLoad(object);
}
