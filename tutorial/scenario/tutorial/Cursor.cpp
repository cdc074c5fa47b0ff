/*
 * Points the tutorial cursor at parts of the battle screen and shows captions, effects and click
 * prompts with it. The constructor makes sure of a cursor screen and looks up the widgets it may
 * point at, Start drives that screen according to the job's type, and Update decides when the step
 * is over. Moves and fades end by the clock, clicks by the screen's own answer. The battle widgets
 * are looked up at construction only, so their panels have to exist by then.
 */
#include "tutorial/scenario/tutorial/Cursor.h"

#include <cstdint>

#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/tutorial/CursorUI.h"

namespace Scenario::ScenarioMethods::Tutorial {

namespace {

double CursorNow() { return pf::Time::TimeAsDouble(); }

// A missing panel and a missing path both give null, which lets the constructor chain its lookups
// without tests of its own.
pf::Transform* CursorUnder(pf::Component* panel, const char* path) {
    return panel ? panel->transform()->Find(path) : nullptr;
}

pf::ui::Widget* CursorWidgetUnder(pf::Component* panel, const char* path) {
    pf::Transform* found = CursorUnder(panel, path);
    return found ? found->gameObject()->GetComponent<pf::ui::Widget>() : nullptr;
}

// Drops the depth. The result is relative to the object's own parent, so it serves as a cursor
// position only where that parent's space lines up with the cursor's.
pf::Vector2 CursorLocal(const pf::Transform& at) {
    const pf::Vector3 local = at.LocalPosition();
    return {local.x, local.y};
}

} // namespace

Cursor::Cursor() {
    EnsureScreen();
    Ingame_Basic* hud = Ingame_Basic::inst();
    // Panels that are absent leave empty references and construction goes on; StartMove logs the
    // gap only when a job asks for that target.
    fieldBtn1 = pf::Ref<pf::ui::Widget>(CursorWidgetUnder(hud, "FieldCommand/Button_01"));
    if (pf::Transform* area = CursorUnder(hud, "SearchCollider")) searchCollider = pf::Ref<pf::SceneObject>(area->gameObject());
    lighthouse = pf::Ref<pf::Transform>(CursorUnder(Ingame_MiniMap::inst(), "Map/22"));
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    popupConfirm = pf::Ref<pf::ui::Widget>(CursorWidgetUnder(popup, "ItemFrameBasic/Btn_01"));
    popupCreate = pf::Ref<pf::ui::Widget>(CursorWidgetUnder(popup, "ItemFrameBasic/Btn_02"));
    Ingame_Corpse* corpse = Ingame_Corpse::inst();
    // Kept beside the slots because their local positions are relative to it; StartMove needs both
    // parts.
    corpseItemParent = pf::Ref<pf::Transform>(CursorUnder(corpse, "ItemParent"));
    corpseItemSlot1 = pf::Ref<pf::ui::Widget>(CursorWidgetUnder(corpse, "ItemParent/Inven_01"));
    corpseItemSlot2 = pf::Ref<pf::ui::Widget>(CursorWidgetUnder(corpse, "ItemParent/Inven_02"));
    corpseItemSlot3 = pf::Ref<pf::ui::Widget>(CursorWidgetUnder(corpse, "ItemParent/Inven_03"));
}

void Cursor::EnsureScreen() {
    if (screen_) return;
    // Returns without a message when there is no interpreter; Start then logs that the cursor
    // screen is missing.
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return;
    pf::SceneObject* made = ZuUIManager::Instance().CreateUI(manager->gameObject(), CursorUI::kTemplate);
    if (!made) {
        ZuLogger::LogError(std::string("[Cursor] the template ") + CursorUI::kTemplate + " did not load");
        return;
    }
    // The lookup by name below depends on this, so the renaming has to come first.
    made->SetName(kScreenName);
    made->transform()->SetLocalScale({1.f, 1.f, 1.f});
    made->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    pf::Transform* named = manager->transform()->Find(kScreenName);
    // Stored apart from the CursorUI, so Release can destroy the object even if the component was
    // not found on it.
    screenObject_ = pf::Ref<pf::SceneObject>(made);
    screen_ = pf::Ref<CursorUI>(named ? named->gameObject()->GetComponent<CursorUI>() : nullptr);
    manager->AddManaged(made);
}

CursorUI* Cursor::Screen() { return screen_.Get(); }

void Cursor::Start(JobContext& context) {
    type = context.GetValue("type").value_or(std::string());
    CursorUI* screen = screen_.Get();
    if (!screen) {
        ZuLogger::LogError("[Cursor] no cursor screen for " + type);
        return;
    }
    if (type == "move") {
        StartMove(context, *screen);
    } else if (type == "show" || type == "hide") {
        // The screen gets the final alpha at once, and the step then lasts for the fade time, so
        // the next one does not start in the middle of the fade.
        endTime = CursorNow() + CursorUI::kFadeSeconds;
        screen->SetAlpha(type == "show" ? 1.f : 0.f);
    } else if (type == "click") {
        // Only prepares the click; Update then asks ClickEnd until the screen reports it done.
        screen->ClickReady();
    } else if (type == "caption") {
        // A missing text sets an empty caption rather than keeping the previous one.
        screen->SetCaption(context.GetValue("text").value_or(std::string()));
    } else if (type == "effect") {
        screen->PlayEffect();
    } else if (type == "size") {
        screen->SetSize(context.GetValue<std::int32_t>("width"), context.GetValue<std::int32_t>("height"));
    } else if (type == "visualOnly") {
        screen->DisableCollider();
    }
}

void Cursor::StartMove(JobContext& context, CursorUI& screen) {
    const std::string target = context.GetValue("target").value_or(std::string());
    // Dividing by a float keeps the fraction: 750 ms gives 0.75 seconds, where whole numbers would
    // give 0.
    const float seconds = static_cast<float>(context.GetValue<std::int32_t>("ms")) / 1000.f;
    // Set before the target is resolved, so a move whose target is missing still takes its full
    // time.
    endTime = CursorNow() + seconds;
    auto sizeOf = [&screen](const pf::ui::Widget& widget) { screen.SetSize(widget.Width(), widget.Height()); };
    // Returning through this leaves before the final Move, so the cursor stays where it was.
    auto missing = [&target]() { ZuLogger::LogError("[Cursor] the battle screen has no " + target); };

    pf::Vector2 to{};
    if (target == "popupConfirm" || target == "popupCreate") {
        pf::ui::Widget* button = (target == "popupConfirm" ? popupConfirm : popupCreate).Get();
        if (!button) return missing();
        to = CursorLocal(*button->transform());
        sizeOf(*button);
    } else if (target == "fieldBtn1") {
        pf::ui::Widget* button = fieldBtn1.Get();
        if (!button) return missing();
        // This button sits under FieldCommand, so its local position would be relative to that
        // parent. Its world position is converted into the cursor screen's space instead.
        const pf::Vector3 local = screen.transform()->InverseTransformPoint(button->transform()->Position());
        to = {local.x, local.y};
        sizeOf(*button);
    } else if (target == "search") {
        pf::SceneObject* area = searchCollider.Get();
        if (!area) return missing();
        to = CursorLocal(*area->transform());
        int width = 0, height = 0;
        // A widget's size wins and the collider is the fallback, with fractions cut off: 120.7
        // becomes 120. With neither, the size stays 0 by 0.
        if (auto* widget = area->GetComponent<pf::ui::Widget>()) {
            width = widget->Width();
            height = widget->Height();
        } else if (auto* box = area->GetComponent<pf::BoxCollider>()) {
            width = static_cast<int>(box->Size().x);
            height = static_cast<int>(box->Size().y);
        }
        screen.SetSize(width, height);
        screen.ChangeToBox(width, height);
    } else if (target == "corpseitem1" || target == "corpseitem2" || target == "corpseitem3") {
        pf::ui::Widget* slot = (target == "corpseitem1"   ? corpseItemSlot1
                                : target == "corpseitem2" ? corpseItemSlot2
                                                          : corpseItemSlot3)
                                   .Get();
        pf::Transform* parent = corpseItemParent.Get();
        if (!slot || !parent) return missing();
        const pf::Vector2 base = CursorLocal(*parent);
        const pf::Vector2 offset = CursorLocal(*slot->transform());
        // Adds the slot's place inside its parent to the parent's own: a parent at (100, -40) and
        // a slot at (30, 10) give (130, -30). This holds while the parent is neither scaled nor
        // rotated.
        to = {base.x + offset.x, base.y + offset.y};
        sizeOf(*slot);
    } else if (target == "lighthouse") {
        pf::Transform* place = lighthouse.Get();
        if (!place) return missing();
        // Sets a position only; the cursor keeps the size an earlier step gave it.
        to = CursorLocal(*place);
    } else {
        // Names not listed above are left to the interpreter to resolve, so this branch has no
        // missing-target exit.
        to = context.p_manager().GetTargetPosition(target, true);
    }
    // Uses the same duration as endTime, so the step and the motion finish together.
    screen.Move(to.x, to.y, seconds);
}

bool Cursor::Update(JobContext&) {
    // The comparison includes equality, so a move with 0 ms ends at its first update.
    if (type == "move" || type == "show" || type == "hide") return endTime <= CursorNow();
    // Captions, effects, sizes and unknown types have done their work in Start and end at the
    // first update.
    if (type != "click") return true;
    CursorUI* screen = screen_.Get();
    // The screen can disappear while a click is awaited; ending the step keeps the scenario from
    // waiting on an answer that nothing could give.
    if (!screen) {
        ZuLogger::LogError("[Cursor] the cursor screen is gone: the click step ends");
        return true;
    }
    return screen->ClickEnd();
}

void Cursor::Release() {
    if (pf::SceneObject* object = screenObject_.Get()) pf::Destroy(object);
    screenObject_.Reset();
    // EnsureScreen returns early while this is set, so it has to be cleared before another screen
    // can be made.
    screen_.Reset();
}

} // namespace Scenario::ScenarioMethods::Tutorial
