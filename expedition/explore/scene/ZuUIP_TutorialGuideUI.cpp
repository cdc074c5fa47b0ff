/*
 * Runs the guide pages, from a caller's request to the callback after closing. Show posts a
 * message and keeps the callback in a static; the scene answers by calling ShowTutorial, which
 * starts PageRoutine on the wanted page. The routine counts down, then swaps the timer for the
 * close button and writes the seen flag, and Close hides the page and runs the callback. One
 * table, kGuidePages, drives both BuildTemplate, which creates the named children, and Initialize,
 * which finds them again by those names, so the two must keep reading the same rows.
 */
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Box.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// A row does not own its label pairs, since an initializer_list only refers to them. They stay
// valid because the rows are brace-initialised in a table that lives as long as the program.
struct GuidePageRow {
    const char* page;
    // The same string is the argument of Show, the name of the seen flag in the user config and
    // the key that Page compares, so a changed spelling has to change in the header's constants
    // too.
    const char* key;
    // label name, text key
    std::initializer_list<std::pair<const char*, const char*>> labels;
};

// The first page's third label shows the fourth text and its fourth label the
// third: the layout reads them in that order.
const GuidePageRow kGuidePages[] = {
    {"Pve_Guide_01",
     "PVE_TUTORIAL_EXPEDITION",
     {{"Label_01", "PVE_TUTORIAL_EXPEDITION_1"},
      {"Label_02", "PVE_TUTORIAL_EXPEDITION_2"},
      {"Label_03", "PVE_TUTORIAL_EXPEDITION_4"},
      {"Label_04", "PVE_TUTORIAL_EXPEDITION_3"},
      {"Label_05", "PVE_TUTORIAL_EXPEDITION_5"}}},
    {"Pve_Guide_02",
     "PVE_TUTORIAL_EXPEDITION_CHOICE",
     {{"Label_01", "PVE_TUTORIAL_EXPEDITION_CHOICE_1"},
      {"Label_02", "PVE_TUTORIAL_EXPEDITION_CHOICE_2"},
      {"Label_03", "PVE_TUTORIAL_EXPEDITION_CHOICE_3"}}},
    {"Pve_Guide_03",
     "PVE_TUTORIAL_READY",
     {{"Label_01", "PVE_TUTORIAL_READY_1"}, {"Label_02", "PVE_TUTORIAL_READY_2"}, {"Label_03", "PVE_TUTORIAL_READY_3"}}},
    {"Pve_Guide_04",
     "PVE_TUTORIAL_SEARCH",
     {{"Label_01", "PVE_TUTORIAL_SEARCH_1"},
      {"Label_02", "PVE_TUTORIAL_SEARCH_2"},
      {"Label_03", "PVE_TUTORIAL_SEARCH_3"}}},
    {"Pve_Guide_05",
     "PVE_TUTORIAL_BATTLE",
     {{"Label_01", "PVE_TUTORIAL_BATTLE_1"},
      {"Label_02", "PVE_TUTORIAL_BATTLE_2"},
      {"Label_03", "PVE_TUTORIAL_BATTLE_3"},
      {"Label_04", "PVE_TUTORIAL_BATTLE_4"},
      {"Label_05", "PVE_TUTORIAL_BATTLE_5"}}},
};

} // namespace

// Shared by every guide instance, which is why OnDestroy checks pageUp before it touches this flag
// or the callback.
bool ZuUIP_TutorialGuideUI::IsPlaying = false;
ZuUIP_TutorialGuideUI::Callback ZuUIP_TutorialGuideUI::_callClose;

void ZuUIP_TutorialGuideUI::ResetStatics() {
    IsPlaying = false;
    _callClose = nullptr;
}

bool ZuUIP_TutorialGuideUI::Show(std::string_view key, Callback callClose) {
    if (ZuUserConfig::Instance().GetPvECompleteTutorial(key)) return false;
    if (!pf::FindObjectOfType<ZuUIP_TutorialGuideUI>(true)) return false;
    if (callClose) {
        // The waiting callback is moved out and _callClose is then assigned in either branch, so
        // it is never left in a moved-from state. With A waiting, B gives (A, B) and a later C
        // gives ((A, B), C), which runs A, B, C.
        if (Callback earlier = std::move(_callClose))
            _callClose = [earlier = std::move(earlier), later = std::move(callClose)] {
                earlier();
                later();
            };
        else
            _callClose = std::move(callClose);
    }
    // This is a request, so true does not mean that the page is up yet: IsPlaying changes once
    // PageRoutine starts. The key is copied into a string because the view may not outlive the
    // caller.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SHOW_TUTORIAL_GUIDE_UI, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(std::string(key))});
    return true;
}

void ZuUIP_TutorialGuideUI::BuildTemplate(pf::SceneObject& root) {
    for (const GuidePageRow& row : kGuidePages) {
        pf::SceneObject* page = pf::CreateChild(root, row.page);
        // The labels stay without text here; Initialize fills them from the same rows.
        for (const auto& [label, text] : row.labels) pf::CreateChild(*page, label)->AddComponent<pf::ui::Label>();
    }
    pf::SceneObject* timer = pf::CreateChild(root, "Timer");
    pf::CreateChild(*timer, "Label_Count")->AddComponent<pf::ui::Label>();
    auto* fill = pf::CreateChild(*timer, "Sprite_Timer")->AddComponent<pf::ui::Sprite>();
    // PageRoutine drives this sprite through SetFillAmount, which needs the filled type to show a
    // partial sprite.
    fill->SetType(pf::ui::SpriteType::Filled);
    pf::SceneObject* close = pf::CreateChild(root, "Button_Close");
    close->transform()->SetLocalPosition(pf::Vector3(400.0f, 240.0f, 0.0f));
    auto* sprite = close->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(80, 80);
    sprite->SetDepth(5);
    // Matches the 80 by 80 sprite, so the clickable area is the visible one.
    close->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(80.0f, 80.0f, 0.0f));
    // Added last, so the children that Initialize looks up by name already exist.
    root.AddComponent<ZuUIP_TutorialGuideUI>();
}

void ZuUIP_TutorialGuideUI::Start() { Initialize(); }

void ZuUIP_TutorialGuideUI::Initialize() {
    // Both Start and ShowTutorial come here, in whichever order; a second pass would bind the
    // click handler again and hide a page that is already showing.
    if (initialized) return;
    initialized = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIP_TutorialGuideUI> self(this);
    _closeButton = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Close", [self] {
        if (self) self->Close();
    }));
    _timer = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Timer"));
    _countLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Count", false));
    _timerSprite =
        pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Sprite_Timer", false));
    listGuide.clear();
    for (const GuidePageRow& row : kGuidePages) {
        pf::SceneObject* page = ZuObjectFinder::FindChild(go, row.page);
        // A page missing from the layout gets no entry, so Page returns null for its key and
        // PageRoutine closes the guide at once.
        if (!page) continue;
        // The search starts at the page and not at the guide's root, because names such as
        // "Label_01" occur on every page.
        for (const auto& [label, text] : row.labels)
            SetLabel(ZuObjectFinder::FindComponent<pf::ui::Label>(page, label, false), LocalizationDB::Dynamic(text));
        listGuide.emplace_back(row.key, pf::Ref<pf::SceneObject>(page));
    }
    for (auto& [key, page] : listGuide) SetActive(page.Get(), false);
}

pf::SceneObject* ZuUIP_TutorialGuideUI::Page(std::string_view key) const {
    for (const auto& [pageKey, page] : listGuide)
        if (pageKey == key) return page.Get();
    return nullptr;
}

void ZuUIP_TutorialGuideUI::ShowTutorial(std::string_view key) {
    Initialize();
    // A page asked for while another counts replaces it; the replaced page
    // is not marked, so it comes again next time.
    StopRoutine("PageRoutine");
    // The stopped routine leaves its page active, so the pages are hidden here before the new one
    // appears.
    for (auto& [pageKey, page] : listGuide) SetActive(page.Get(), false);
    SetActive(true);
    // The routine takes its own string because it outlives this call: a string_view could dangle
    // after the first co_await.
    StartRoutine(PageRoutine(std::string(key)), "PageRoutine");
}

void ZuUIP_TutorialGuideUI::OnDestroy() {
    // A guide without a page up leaves the statics alone, as they may belong to another instance.
    if (!pageUp) return;
    IsPlaying = false;
    _callClose = nullptr;
}

pf::Routine ZuUIP_TutorialGuideUI::PageRoutine(std::string key) {
    IsPlaying = true;
    pageUp = true;
    pf::SceneObject* page = Page(key);
    // An unknown key still goes through Close, so the caller's callback runs and its next step is
    // not lost.
    if (!page) {
        Close();
        co_return;
    }
    SetActive(page, true);
    SetActive(_timer.Get(), true);
    // Hidden again on each run, because the previous page's countdown left the button active.
    SetActive(_closeButton.Get(), false);
    float timer = 0.0f;
    while (timer < TIMER_TIME) {
        timer += pf::Time::DeltaTime();
        // Adding 1 before truncating makes each number last a full second: at 0.02 s the label
        // reads 5 (5.98), at 4.2 s it reads 1 (1.8).
        SetLabel(_countLabel.Get(), std::to_string(static_cast<std::int32_t>(std::trunc(TIMER_TIME - timer + 1.0f))));
        if (pf::ui::Sprite* fill = _timerSprite.Get()) fill->SetFillAmount(timer / TIMER_TIME);
        co_await pf::NextFrame{};
    }
    SetActive(_timer.Get(), false);
    SetActive(_closeButton.Get(), true);
    // The routine ends here, but the page stays up and IsPlaying stays true until Close.
    ZuUserConfig::Instance().SetPvETutorial(key, true);
}

void ZuUIP_TutorialGuideUI::Close() {
    // Taken out before anything else, so a callback that calls Show stores its new callback in an
    // empty slot instead of being chained to the one now running.
    Callback callClose = std::move(_callClose);
    _callClose = nullptr;
    IsPlaying = false;
    pageUp = false;
    SetActive(false);
    for (auto& [key, page] : listGuide) SetActive(page.Get(), false);
    // Last, so a close callback that shows the next page is not hidden again.
    if (callClose) callClose();
}

} // namespace Duskwarden::PvE
