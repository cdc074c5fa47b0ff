/*
 * Plays a tab change as two overlapping halves, each a chain of one-frame routines that pass the
 * tab and its x along. SelectTab picks the new tab and starts IeStart_TabAni, which slides it out
 * and, after a short delay, sends the old tab back through Deactivate. The marks in
 * arrTabActiveInfo tell which tab was selected before. isDoingAni follows the select half and
 * blocks new presses, while deselectPending_ and deselectSliding_ tell OnDisable how far the
 * deselect half got. InitDepthSettingAndXPos must run first, as SelectTab changes nothing without
 * tabs.
 */
#include "ui/lobbykit/Lobby_Tab_Control.h"

#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Sprite.h"

namespace {
constexpr float kDeselectDelay = 0.05f;
} // namespace

void Lobby_Tab_Control::InitDepthSettingAndXPos(int frontDepth, int backDepth, pf::SceneObject* tabParent) {
    tabFrontDepth = frontDepth;
    tabBackDepth = backDepth;
    activeColor = pf::Color::FromColor32(ACTIVE_COLOR);
    deactiveColor = pf::Color::FromColor32(DEACTIVE_COLOR);
    // Emptied before the parent check, so a failed set-up leaves no tabs and SelectTab turns
    // presses away.
    arrTabBtn.clear();
    if (!tabParent) {
        ZuLogger::LogError("[Lobby_Tab_Control.InitDepthSettingAndXPos] no tab parent");
        arrTabActiveInfo.clear();
        return;
    }
    for (int i = 0; i < tabParent->ChildCount(); ++i) arrTabBtn.emplace_back(tabParent->GetChild(i));
    // Tab 0 is selected but not marked; the first change still finds it because deAtiveTabNumb
    // starts at 0.
    arrTabActiveInfo.assign(arrTabBtn.size(), false);
    for (std::size_t i = 0; i < arrTabBtn.size(); ++i) {
        pf::SceneObject* tab = arrTabBtn[i].Get();
        const bool front = i == 0;
        SetColor(tab, front ? activeColor : deactiveColor);
        SetDepth(tab, front ? tabFrontDepth : tabBackDepth);
        PlaceX(tab, front ? ACTIVE_POSITION_X : DEACTIVE_POSITION_X);
    }
}

void Lobby_Tab_Control::SelectTab(const std::string& tabType) {
    ZuLogger::Debug("[SelectTab] {0}", tabType);
    if (isDoingAni) return;
    if (arrTabBtn.empty()) {
        // Without tabs there is nothing to slide, and the running flag would
        // never be cleared again.
        ZuLogger::LogWarning("[Lobby_Tab_Control.SelectTab] no tabs for " + tabType);
        return;
    }
    isDoingAni = true;
    // A type that matches no tab leaves actvieTabNumb as it was: the present tab slides again, and
    // the end of that slide clears the running flag.
    for (std::size_t i = 0; i < arrTabBtn.size(); ++i) {
        pf::SceneObject* tab = arrTabBtn[i].Get();
        if (!tab || StringUtil::GetLastIndexString(tab->Name()) != tabType) continue;
        // The index is kept in one byte, so the column may hold at most 256 tabs.
        actvieTabNumb = static_cast<std::uint8_t>(i);
        arrTabActiveInfo[i] = true;
    }
    if (ControlActive()) {
        StartRoutine(IeStart_TabAni(), "IeStart_TabAni");
    } else {
        SetActiveTab();
        SetDeAtvieTab();
    }
}

pf::Routine Lobby_Tab_Control::IeStart_TabAni() {
    deselectPending_ = true;
    // Returns once the slide is started, so the delay below runs beside the slide, not after it.
    SetActiveTab();
    co_await pf::WaitForSeconds(kDeselectDelay);
    deselectPending_ = false;
    SetDeAtvieTab();
}

void Lobby_Tab_Control::SetActiveTab() { ActivateSelected(ControlActive()); }

void Lobby_Tab_Control::ActivateSelected(bool animate) {
    pf::SceneObject* tab = actvieTabNumb < arrTabBtn.size() ? arrTabBtn[actvieTabNumb].Get() : nullptr;
    if (!tab) {
        ZuLogger::LogWarning("[Lobby_Tab_Control.SetActiveTab] no tab " + std::to_string(actvieTabNumb));
        isDoingAni = false;
        return;
    }
    SetColor(tab, activeColor);
    if (animate) {
        // Starts from where the tab stands, so one caught mid-slide goes on without a jump. Its
        // depth waits until it is fully out.
        StartRoutine(IeActiveTabAni_STEP1(tab, tab->transform()->LocalPosition().x), "IeActiveTabAni_STEP1");
        return;
    }
    PlaceX(tab, ACTIVE_POSITION_X);
    SetDepth(tab, tabFrontDepth);
    isDoingAni = false;
}

void Lobby_Tab_Control::SetDeAtvieTab() { Deactivate(ControlActive()); }

// Finds the old tab by its mark and leaves the selected one marked for the next change. After
// set-up, a change from 0 to 2 finds no other mark and falls back on deAtiveTabNumb 0; a change
// from 2 to 1 then finds the mark of 2, clears it and sends tab 2 back.
void Lobby_Tab_Control::Deactivate(bool animate) {
    for (std::size_t i = 0; i < arrTabBtn.size() && i < arrTabActiveInfo.size(); ++i) {
        if (i == actvieTabNumb || !arrTabActiveInfo[i]) continue;
        deAtiveTabNumb = static_cast<std::uint8_t>(i);
        arrTabActiveInfo[i] = false;
    }
    // Tab 0 pressed right after set-up ends here: both numbers are 0, and the selected tab must
    // not be greyed.
    if (deAtiveTabNumb == actvieTabNumb) return;
    pf::SceneObject* tab = deAtiveTabNumb < arrTabBtn.size() ? arrTabBtn[deAtiveTabNumb].Get() : nullptr;
    if (!tab) return;
    SetColor(tab, deactiveColor);
    if (animate) {
        deselectSliding_ = true;
        StartRoutine(IeDeActiveTabAni_STEP1(tab, tab->transform()->LocalPosition().x), "IeDeActiveTabAni_STEP1");
        return;
    }
    PlaceX(tab, DEACTIVE_POSITION_X);
    SetDepth(tab, tabBackDepth);
}

// Each slide step moves the running x at once, shows it on the next frame
// and hands on to a fresh routine of its kind, one 20-unit step a frame.

pf::Routine Lobby_Tab_Control::IeActiveTabAni_STEP1(pf::Ref<pf::SceneObject> tab, float x) {
    x += STEP;
    co_await pf::NextFrame{};
    if (!tab) {
        isDoingAni = false;
        co_return;
    }
    if (x < OUT_POSITION_X) {
        PlaceX(tab.Get(), x);
        StartRoutine(IeActiveTabAni_STEP1(tab, x), "IeActiveTabAni_STEP1");
        co_return;
    }
    // The third step from 410 would reach 470; pinning it to 460 gives the way back a fixed start.
    x = OUT_POSITION_X;
    PlaceX(tab.Get(), x);
    SetDepth(tab.Get(), tabFrontDepth);
    StartRoutine(IeActiveTabAni_STEP2(tab, x), "IeActiveTabAni_STEP2");
}

pf::Routine Lobby_Tab_Control::IeActiveTabAni_STEP2(pf::Ref<pf::SceneObject> tab, float x) {
    x -= STEP;
    co_await pf::NextFrame{};
    if (!tab) {
        isDoingAni = false;
        co_return;
    }
    // 460 less one step is 440, which is not above the limit, so the tab drops to 420 in a single
    // frame.
    if (x > ACTIVE_BACK_LIMIT_X) {
        PlaceX(tab.Get(), x);
        StartRoutine(IeActiveTabAni_STEP2(tab, x), "IeActiveTabAni_STEP2");
        co_return;
    }
    PlaceX(tab.Get(), ACTIVE_POSITION_X);
    isDoingAni = false;
}

pf::Routine Lobby_Tab_Control::IeDeActiveTabAni_STEP1(pf::Ref<pf::SceneObject> tab, float x) {
    x += STEP;
    co_await pf::NextFrame{};
    if (!tab) {
        // isDoingAni is left alone here, since it belongs to the select half.
        deselectSliding_ = false;
        co_return;
    }
    if (x < OUT_POSITION_X) {
        PlaceX(tab.Get(), x);
        StartRoutine(IeDeActiveTabAni_STEP1(tab, x), "IeDeActiveTabAni_STEP1");
        co_return;
    }
    x = OUT_POSITION_X;
    PlaceX(tab.Get(), x);
    SetDepth(tab.Get(), tabBackDepth);
    StartRoutine(IeDeActiveTabAni_STEP2(tab, x), "IeDeActiveTabAni_STEP2");
}

pf::Routine Lobby_Tab_Control::IeDeActiveTabAni_STEP2(pf::Ref<pf::SceneObject> tab, float x) {
    x -= STEP;
    co_await pf::NextFrame{};
    if (!tab) {
        deselectSliding_ = false;
        co_return;
    }
    // The limit here is the rest place itself: 440 and 420 are shown, then 400 would pass it and
    // 410 is set instead.
    if (x > DEACTIVE_POSITION_X) {
        PlaceX(tab.Get(), x);
        StartRoutine(IeDeActiveTabAni_STEP2(tab, x), "IeDeActiveTabAni_STEP2");
        co_return;
    }
    PlaceX(tab.Get(), DEACTIVE_POSITION_X);
    deselectSliding_ = false;
}

// The marks outlast a hide, so this reset loses nothing: with tab 2 selected before it, a press on
// tab 1 still finds 2 by its mark.
void Lobby_Tab_Control::OnEnable() { deAtiveTabNumb = 0; }

void Lobby_Tab_Control::OnDisable() {
    // Hiding the object ends the slide routines mid-way. Left alone, the
    // tabs would stay where they stopped and the running flag would never
    // clear, so no later press could change the tab: finish the change at
    // once instead. Disabling only the component leaves the routines going.
    if (ControlActive()) return;
    if (isDoingAni) ActivateSelected(false);
    // During the delay the old tab has been neither looked up nor greyed, so the whole deselect
    // runs. Once it slides, its colour and mark are done and just place and depth remain.
    if (deselectPending_) {
        Deactivate(false);
    } else if (deselectSliding_ && deAtiveTabNumb < arrTabBtn.size()) {
        if (pf::SceneObject* tab = arrTabBtn[deAtiveTabNumb].Get()) {
            PlaceX(tab, DEACTIVE_POSITION_X);
            SetDepth(tab, tabBackDepth);
        }
    }
    deselectPending_ = false;
    deselectSliding_ = false;
}

void Lobby_Tab_Control::SetColor(pf::SceneObject* tab, pf::Color color) {
    if (auto* sprite = TabSprite(tab)) sprite->SetColor(color);
}

void Lobby_Tab_Control::SetDepth(pf::SceneObject* tab, int depth) {
    if (auto* sprite = TabSprite(tab)) sprite->SetDepth(depth);
}

pf::ui::Sprite* Lobby_Tab_Control::TabSprite(pf::SceneObject* tab) {
    if (!tab) return nullptr;
    auto* sprite = tab->GetComponent<pf::ui::Sprite>();
    // SetColor and SetDepth both come through here, so without the flag a tab lacking a sprite
    // would log again on every change.
    if (!sprite && !warnedNoSprite_) {
        warnedNoSprite_ = true;
        ZuLogger::LogWarning("[Lobby_Tab_Control] no sprite on tab " + tab->Name());
    }
    return sprite;
}

// Keeps y and z, so a slide does not disturb the tab's place in the column.
void Lobby_Tab_Control::PlaceX(pf::SceneObject* tab, float x) {
    if (!tab) return;
    pf::Vector3 position = tab->transform()->LocalPosition();
    position.x = x;
    tab->transform()->SetLocalPosition(position);
}

// Asks about the object, not the component; that is how OnDisable tells a hidden object from a
// merely disabled component.
bool Lobby_Tab_Control::ControlActive() const { return gameObject() && gameObject()->ActiveInHierarchy(); }
