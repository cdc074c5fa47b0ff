#pragma once
// A last-in-first-out stack of scene roots; scenes push and pop themselves.
#include <vector>

#include "core/app/ZuScriptObject.h"
#include "core/app/ZuSingleton.h"

class ZuSceneManager : public ZuSingleton<ZuSceneManager> {
public:
    void Push(Duskwarden::IScene* scene);
    // pf::InvalidOperationException "Stack empty." on an empty stack.
    Duskwarden::IScene* Pop();
    void Clear();
    // pf::InvalidOperationException "Stack empty." on an empty stack.
    Duskwarden::IScene* p_TopScene() const;
    const std::vector<Duskwarden::IScene*>& p_Scenes() const { return scenes_; }

private:
    friend class ZuSingleton<ZuSceneManager>;
    ZuSceneManager() = default;
    std::vector<Duskwarden::IScene*> scenes_;
};
