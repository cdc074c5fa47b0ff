#include "battle/notifications/NotificationDelivery.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace {

// The answering components of the object a notification was last delivered
// to, found by casts over all of its components: kept while the object's
// component list stays as it was (its version), since every notification of
// a frame goes to the same socket object.
struct DeliveryAnswerers {
    int objectId = 0;
    std::uint64_t version = 0;
    struct Entry {
        NotificationAnswerer* answerer;
        pf::Component* component;
    };
    std::vector<Entry> entries;
};

const std::vector<DeliveryAnswerers::Entry>& AnswerersOf(const pf::SceneObject& target) {
    thread_local DeliveryAnswerers kept;
    if (kept.objectId != target.InstanceId() || kept.version != target.ComponentsVersion()) {
        kept.objectId = target.InstanceId();
        kept.version = target.ComponentsVersion();
        kept.entries.clear();
        for (const auto& component : target.Components())
            if (auto* answerer = dynamic_cast<NotificationAnswerer*>(component.get()))
                kept.entries.push_back({answerer, component.get()});
    }
    return kept.entries;
}

} // namespace

int DeliverNotification(pf::SceneObject& target, std::string_view handlerName, std::string_view paramJson) {
    // A handler may add or remove components: the answerers are taken first
    // (those not dying, as a finder takes them), and one destroyed by an
    // earlier handler is skipped.
    constexpr std::size_t kHeld = 8;
    std::array<NotificationAnswerer*, kHeld> heldAnswerers{};
    std::array<pf::Ref<pf::Component>, kHeld> heldAlive;
    std::vector<NotificationAnswerer*> moreAnswerers;
    std::vector<pf::Ref<pf::Component>> moreAlive;
    std::size_t count = 0;
    for (const DeliveryAnswerers::Entry& entry : AnswerersOf(target)) {
        if (entry.component->IsDying()) continue;
        if (count < kHeld) {
            heldAnswerers[count] = entry.answerer;
            heldAlive[count] = pf::Ref<pf::Component>(entry.component);
        } else {
            moreAnswerers.push_back(entry.answerer);
            moreAlive.emplace_back(entry.component);
        }
        ++count;
    }
    int answered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool held = i < kHeld;
        if (!(held ? heldAlive[i] : moreAlive[i - kHeld])) continue;
        NotificationAnswerer* answerer = held ? heldAnswerers[i] : moreAnswerers[i - kHeld];
        if (answerer->AnswerNotification(handlerName, paramJson)) ++answered;
    }
    return answered;
}
