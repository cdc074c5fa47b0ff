#pragma once
// The five guide pages of the expedition, each shown once per player. A page
// stays at least TIMER_TIME seconds, counting down, before its close button
// appears; while a page is up (IsPlaying) the enemies on the search track do
// not move. The flag of a page is written when its countdown ends, so a
// player who leaves during the countdown sees the page again.
//
// Show(key, callClose) asks the scene to show the page (SHOW_TUTORIAL_GUIDE_UI
// to the scene, which calls ShowTutorial on the screen root's guide);
// callClose runs once the page is closed.
//
// Decided:
// - A close callback given while an earlier one still waits is chained after
//   it: both run, in order, when the guide closes. Replacing it would drop
//   the earlier caller's next step (the battle start waits for its guide).
// - A page asked for while another is up replaces it (only one page shows);
//   the replaced page is not marked as seen.
// - A guide destroyed while its page is up (the scene left) clears IsPlaying
//   and forgets the close callback, whose caller went with the scene; the
//   enemies of the next run would otherwise never move.
// - Show answers false, and shows nothing, when the scene holds no guide to
//   show the page: the caller then carries on itself instead of waiting for
//   a close that cannot come.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_TutorialGuideUI : public ZuUIComponent {
public:
    using Callback = std::function<void()>;
    static constexpr const char* PVE_TUTORIAL_KEY_EXPEDITION = "PVE_TUTORIAL_EXPEDITION";
    static constexpr const char* PVE_TUTORIAL_KEY_EXPEDITION_CHOICE = "PVE_TUTORIAL_EXPEDITION_CHOICE";
    static constexpr const char* PVE_TUTORIAL_KEY_READY = "PVE_TUTORIAL_READY";
    static constexpr const char* PVE_TUTORIAL_KEY_SEARCH = "PVE_TUTORIAL_SEARCH";
    static constexpr const char* PVE_TUTORIAL_KEY_BATTLE = "PVE_TUTORIAL_BATTLE";
    static constexpr float TIMER_TIME = 5.0f;

    // A page routine is running (from its start until Close).
    static bool IsPlaying;

    // False when the player completed the key's guide (or nobody is signed
    // in) or no guide is in the scene; callClose then does not run.
    static bool Show(std::string_view key, Callback callClose);
    // Fills a fresh root with the five pages, the timer and the close button.
    static void BuildTemplate(pf::SceneObject& root);
    // Forgets the close callback and clears IsPlaying (engine resets, tests).
    static void ResetStatics();

    void Initialize() override;
    void Start() override;
    void OnDestroy() override;

    void ShowTutorial(std::string_view key);
    void Close();

    pf::SceneObject* p_closeButton() const { return _closeButton.Get(); }
    pf::SceneObject* p_timer() const { return _timer.Get(); }
    pf::ui::Label* p_countLabel() const { return _countLabel.Get(); }
    pf::ui::Sprite* p_timerSprite() const { return _timerSprite.Get(); }
    pf::SceneObject* Page(std::string_view key) const;

private:
    pf::Routine PageRoutine(std::string key);

    static Callback _callClose;

    bool initialized = false;
    bool pageUp = false;
    pf::Ref<pf::SceneObject> _timer;
    pf::Ref<pf::ui::Label> _countLabel;
    pf::Ref<pf::ui::Sprite> _timerSprite;
    pf::Ref<pf::SceneObject> _closeButton;
    std::vector<std::pair<std::string, pf::Ref<pf::SceneObject>>> listGuide;
};

} // namespace Duskwarden::PvE
