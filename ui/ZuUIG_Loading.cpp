/*
 * Blocks touches during a wait and makes the wait visible only when it drags on. Show arms two
 * countdowns and Update runs them down. The closing countdown ends in Show(false), so a timed
 * close and a requested one take the same path and both run the end callback.
 */
#include "ui/ZuUIG_Loading.h"

#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

// The real time of the last frame.
float RealFrameTime() {
    if (ZuGlobalObject* host = ZuGlobalObject::Instance()) return host->p_deltaTime();
    return pf::Time::UnscaledDeltaTime();
}

} // namespace

void ZuUIG_Loading::Awake() {
    FindParts();
    if (!showing_) gameObject()->SetActive(false);
}

// Fills only the references that are still empty, so Awake and Show can both call it, in either
// order.
void ZuUIG_Loading::FindParts() {
    if (!_sprBG)
        _sprBG = pf::Ref<pf::ui::Sprite>(
            ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), "Sprite_BlackBG", false));
    if (!_sprBar)
        _sprBar = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), "Sprite_Bar", false));
}

void ZuUIG_Loading::Show(bool show, float closeTime) {
    FindParts();
    if (show) {
        // Showing an overlay that is already up restarts both countdowns, and the bar hides again
        // for its full delay.
        _updateTime = closeTime;
        _closeTime = closeTime > 0.0f;
        _startUITime = LOADING_UI_START_TIME;
    }
    showing_ = show;
    gameObject()->SetActive(show);
    if (pf::ui::Sprite* background = _sprBG.Get()) background->SetColor32(_offColor);
    if (pf::ui::Sprite* bar = _sprBar.Get()) bar->gameObject()->SetActive(false);
    if (show) return;
    // Taken out before it runs, so the callback may set a new end callback or show the overlay
    // again without losing either.
    Callback ended = std::move(endCallback_);
    endCallback_ = nullptr;
    if (ended) ended();
}

void ZuUIG_Loading::Update() {
    const float frame = RealFrameTime();
    if (_closeTime) {
        _updateTime -= frame;
        if (_updateTime < 0.0f) {
            Show(false, 0.0f);
            // Leaves at once, so this frame's time is not taken off a countdown that the end
            // callback may just have started.
            return;
        }
    }
    // Passing zero happens once per Show: with 0.02 s left and a frame of 0.03 s the value becomes
    // -0.01, the bar appears, and later frames skip this block.
    if (_startUITime > 0.0f) {
        _startUITime -= frame;
        if (_startUITime <= 0.0f) {
            if (pf::ui::Sprite* background = _sprBG.Get()) background->SetColor32(_onColor);
            if (pf::ui::Sprite* bar = _sprBar.Get()) bar->gameObject()->SetActive(true);
        }
    }
}

bool ZuUIG_Loading::p_isLoading() const { return gameObject()->ActiveSelf(); }

bool ZuUIG_Loading::p_isBackgroundShown() const {
    return p_isLoading() && _sprBar && _sprBar->gameObject()->ActiveSelf();
}

void ZuUIG_Loading::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(1400);
    pf::SceneObject* backdrop = pf::CreateChild(root, "Sprite_BlackBG");
    auto* sprite = backdrop->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(4000, 4000);
    backdrop->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(4000.0f, 4000.0f, 0.0f));
    auto* bar = pf::CreateChild(root, "Sprite_Bar")->AddComponent<pf::ui::Sprite>();
    bar->SetDimensions(300, 20);
    bar->SetDepth(1);
    bar->gameObject()->SetActive(false);
    root.AddComponent<ZuUIG_Loading>();
}
