/*
 * Switches test views by activating and deactivating scene objects. One behaviour maps combo rows
 * to sets of visible objects, the other toggles between two character views and forwards motion
 * names to a renderer. Both go through the same helper, so an object left unset in the scene is
 * skipped.
 */
#include "settings/debug/TestZone_Switch.h"

#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/studio/OvikComboBox.h"

namespace {

// A null object is ignored, which lets callers pass scene references without testing them.
void ZoneActive(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

void TestZone_Switch::Start() {
    ZoneActive(lamp.Get(), false);
    ZoneActive(live2D.Get(), true);
    OnClickTime("낮");
    OvikComboBox* box = comboBox.Get();
    if (!box) return;
    box->SetMaxRow(MAX_ROWS);
    pf::Ref<TestZone_Switch> me(this);
    // The preview button belongs to this view alone; the other two rows hide it.
    box->AddItem("Live2D", [me] {
        if (me) me->Show(true, true, false, false);
    }, pf::ui::LabelAlignment::Left);
    box->AddItem("Lamp", [me] {
        if (me) me->Show(false, false, true, false);
    }, pf::ui::LabelAlignment::Left);
    box->AddItem("Room", [me] {
        if (me) me->Show(false, false, false, true);
    }, pf::ui::LabelAlignment::Left);
    // Selected last, because the row has to exist first.
    box->SelectItem("Room");
}

void TestZone_Switch::Show(bool showLive2D, bool showPreviewButton, bool showLamp, bool showBackground) {
    ZoneActive(live2D.Get(), showLive2D);
    ZoneActive(previewButton.Get(), showPreviewButton);
    ZoneActive(lamp.Get(), showLamp);
    ZoneActive(background.Get(), showBackground);
}

void TestZone_Switch::OnClickTime(const std::string& text) {
    if (time_label) time_label->SetText(text);
}

void TestZone_PreviewSwitch::Start() { ShowIngame(true); }

// The new state comes from the object itself, not from a stored flag. An unset Ingame counts as
// hidden, so the click then asks for the in-game view.
void TestZone_PreviewSwitch::OnClickSwitch() { ShowIngame(!(Ingame && Ingame->ActiveSelf())); }

void TestZone_PreviewSwitch::ShowIngame(bool ingame) {
    ZoneActive(Ingame.Get(), ingame);
    if (skinRenderer) ZoneActive(skinRenderer->gameObject(), ingame);
    ZoneActive(Preview.Get(), !ingame);
    if (button_label) button_label->SetText(ingame ? "Ingame" : "Preview");
}

// The name goes to the renderer unchanged, so its spelling and case must match the motion.
void TestZone_PreviewSwitch::Play(const char* state) {
    if (inskinRenderer) inskinRenderer->PlayMotion(state, 0.0f);
}

void TestZone_PreviewSwitch::Play_Idle() { Play("Idle"); }
void TestZone_PreviewSwitch::Play_Touch() { Play("touch"); }
void TestZone_PreviewSwitch::Play_Surprise() { Play("E_surprise"); }
void TestZone_PreviewSwitch::Play_Success() { Play("E_success"); }
void TestZone_PreviewSwitch::Play_Failed() { Play("E_failed"); }
void TestZone_PreviewSwitch::Play_Attack() { Play("attack"); }
void TestZone_PreviewSwitch::Play_Damaged() { Play("damage"); }
void TestZone_PreviewSwitch::Play_Rest() { Play("E_rest"); }
void TestZone_PreviewSwitch::Play_Victory() { Play("victory"); }
