/*
 * Keeps plain pointers to the scenes and deletes none of them, so a scene must leave the stack
 * before it is destroyed.
 */
#include "core/app/ZuSceneManager.h"

#include "platform/lib/Exceptions.h"

void ZuSceneManager::Push(Duskwarden::IScene* scene) { scenes_.push_back(scene); }

Duskwarden::IScene* ZuSceneManager::Pop() {
    // Tested first because back() on an empty vector is undefined.
    if (scenes_.empty()) throw pf::InvalidOperationException("Stack empty.");
    Duskwarden::IScene* top = scenes_.back();
    scenes_.pop_back();
    return top;
}

void ZuSceneManager::Clear() { scenes_.clear(); }

Duskwarden::IScene* ZuSceneManager::p_TopScene() const {
    if (scenes_.empty()) throw pf::InvalidOperationException("Stack empty.");
    return scenes_.back();
}
