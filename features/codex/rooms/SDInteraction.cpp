/*
 * Gives the floor its standing body shape and keeps the shared list of furniture spots. Spots
 * enter through Add and leave through Remove; when an avatar leaves the floor, DefaultInteraction
 * passes that on through ExitInteractCheck to the live spots.
 */
#include "features/codex/rooms/SDInteraction.h"

#include <algorithm>

#include "core/app/EngineReset.h"
#include "platform/engine/Collider2D.h"

void DefaultInteraction::SetCollider(pf::CapsuleCollider2D* capsule) const {
    if (!capsule) return;
    capsule->SetDirection(pf::CapsuleDirection2D::Vertical);
    capsule->SetOffset(pf::Vector2(0.f, 135.f));
    // Half of 270 is the 135 offset, so the capsule runs from 0 to 270 with its bottom at the
    // avatar's origin.
    capsule->SetSize(pf::Vector2(146.f, 270.f));
}

void DefaultInteraction::OnColliderExit(std::int32_t) { InteractionManager::Instance().ExitInteractCheck(); }

InteractionManager& InteractionManager::Instance() {
    static InteractionManager* manager = nullptr;
    if (!manager) {
        manager = new InteractionManager();
        // The reset empties the list but keeps the manager, so references from Instance stay
        // valid.
        dw::OnEngineReset([] { manager->interactions_.clear(); });
    }
    return *manager;
}

void InteractionManager::Add(pf::Component* interaction) {
    if (!interaction || !dynamic_cast<SDInteraction*>(interaction)) return;
    for (const pf::Ref<pf::Component>& held : interactions_)
        if (held.Get() == interaction) return;
    interactions_.emplace_back(interaction);
}

void InteractionManager::Remove(pf::Component* interaction) {
    // Handles whose component is gone are swept out in the same pass.
    std::erase_if(interactions_, [&](const pf::Ref<pf::Component>& held) { return !held || held.Get() == interaction; });
}

std::vector<SDInteraction*> InteractionManager::interactionList() const {
    std::vector<SDInteraction*> live;
    for (const pf::Ref<pf::Component>& held : interactions_)
        if (auto* spot = dynamic_cast<SDInteraction*>(held.Get())) live.push_back(spot);
    return live;
}

void InteractionManager::ExitInteractCheck() {
    // A spot told may leave the list (disabled by its own exit): walk a copy.
    for (SDInteraction* spot : interactionList()) spot->OnColliderExit(0);
}
