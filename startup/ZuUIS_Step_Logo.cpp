/*
 * Builds a queue of logos and plays it as a coroutine that ends the step. _Execute prepares the
 * layout and fills the queue; ShowLogo walks it, keeping the logo on screen in _prevGo so that the
 * next entry can hide it. Objects are found by name, and a missing backdrop or logo is passed
 * over, so the step still reaches End().
 */
#include "startup/ZuUIS_Step_Logo.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Sprite.h"

namespace {

const pf::Color kBlack{0, 0, 0, 1};

// The direct child of that name, without the finder's miss log: the logo
// layout is optional.
pf::SceneObject* DirectChild(pf::SceneObject* parent, std::string_view name) {
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->Name() == name) return parent->GetChild(i);
    return nullptr;
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// wins over a direct second child. Destroyed children are skipped with everything below them.
pf::SceneObject* Descendant(pf::SceneObject* parent, std::string_view name) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
        pf::SceneObject* child = parent->GetChild(i);
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return child;
        if (pf::SceneObject* deeper = Descendant(child, name)) return deeper;
    }
    return nullptr;
}

} // namespace

void ZuUIS_Step_Logo::_Execute() {
    // Without this a second execution would queue the logo twice.
    _LogoList.clear();
    if (pf::SceneObject* logos = DirectChild(gameObject(), "Logos"))
        for (int i = 0; i < logos->ChildCount(); ++i) logos->GetChild(i)->SetActive(false);
    if (pf::SceneObject* bg = DirectChild(gameObject(), "BlackBG")) {
        _sprBG = bg->GetComponent<pf::ui::Sprite>();
        bg->SetActive(true);
    }
    _LogoList.emplace_back("CorvanTitle", 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 3.5f);
    StartRoutine(ShowLogo());
}

pf::Routine ZuUIS_Step_Logo::ShowLogo() {
    // info refers into _LogoList across the wait, so the list must not change while this routine
    // runs.
    for (const LogoInfo& info : _LogoList) {
        if (pf::SceneObject* prev = _prevGo.Get()) prev->SetActive(false);
        _prevGo = nullptr;
        pf::SceneObject* logo = Descendant(gameObject(), info.logoName);
        if (!logo) continue;
        logo->transform()->SetLocalScale(info.scale);
        logo->SetActive(true);
        _prevGo = logo;
        if (auto* animator = logo->GetComponent<pf::Animator>()) animator->Play("LogoTitle");
        if (auto* bg = _sprBG.Get()) bg->SetColor(info.color);
        co_await pf::WaitForSeconds(info.showTime);
        // Fetched again because the sprite may have gone during the wait.
        if (auto* bg = _sprBG.Get()) bg->SetColor(kBlack);
    }
    End();
}
