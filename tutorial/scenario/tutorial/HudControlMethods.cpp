/*
 * Lets scenario jobs switch single controls of the battle screen and raise a low-health warning
 * over it. The control method looks its HUD parts up once, when it is made, and keeps references
 * that may be empty; a job then names a target and Start picks the matching branch, most of which
 * end in a collider, grey or alpha change. The warning is one overlay held in static references,
 * so every instance of its method shares it. It is built on demand under the scenario manager,
 * switched on by a job, and switched off by a job or by its own per-frame check. Releasing the
 * method destroys the overlay, and the next start builds another.
 */
#include "tutorial/scenario/tutorial/HudControlMethods.h"

#include <optional>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/StatusIconPanel.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/popup/EffectControl.h"

using namespace Duskwarden::Model;

namespace Scenario::ScenarioMethods::Tutorial {

// --- TutorialHud ---

pf::SceneObject* TutorialHud::Find(const pf::Component* panel, std::string_view path) {
    // Accepting a null panel lets callers pass the result of an inst() call straight in: with that
    // screen absent, the lookup just yields null.
    if (!panel) return nullptr;
    pf::Transform* found = panel->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// The two collider kinds are looked up independently, so an object carrying both has both
// switched, and one carrying neither is left as it is.
void TutorialHud::SetColliders(pf::SceneObject* object, bool enabled) {
    if (!object) return;
    if (pf::Collider* box = object->GetComponent<pf::Collider>()) box->SetEnabled(enabled);
    if (pf::Collider2D* box = object->GetComponent<pf::Collider2D>()) box->SetEnabled(enabled);
}

// --- ingameUIControl ---

namespace {

constexpr float kHudFadeSeconds = 0.3f;

// Wraps the typed lookup in a reference. A missing panel, child or component gives an empty
// reference, which the users of the fields test before touching the control.
template <class T>
pf::Ref<T> RefAt(const pf::Component* panel, std::string_view path) {
    return pf::Ref<T>(TutorialHud::Find<T>(panel, path));
}

// Unlike the Switch helpers, a missing part is passed over without a log line.
void FadeHudPart(const pf::Component* part, float alpha) {
    if (part) EffectControl::Play_Alpha(part->gameObject(), kHudFadeSeconds, alpha);
}

} // namespace

// The lookups run once per instance, so a control that appears under its panel later is not picked
// up by this instance. Panels fetched through inst() or Instance() may be null here; their fields
// then simply stay empty.
IngameUIControl::IngameUIControl() {
    Ingame_Basic* hud = Ingame_Basic::inst();
    runBtn = RefAt<pf::ui::Sprite>(hud, "CombatCommand/Button_03");
    fieldBtn1 = RefAt<pf::ui::Sprite>(hud, "FieldCommand/Button_01");
    fieldBtn2 = RefAt<pf::ui::Sprite>(hud, "FieldCommand/Button_02");
    fieldBtn3 = RefAt<pf::ui::Sprite>(hud, "FieldCommand/Button_03");
    potentialBtn = RefAt<pf::ui::Sprite>(hud, "FieldCommand/Potential/PotentialBtn");
    fieldCommand = RefAt<pf::ui::Widget>(hud, "FieldCommand");
    // The status icons are the HUD's child in the HUD template and its
    // sibling in the battle scene; either is the same panel.
    panelStatusIcon = RefAt<pf::ui::Panel>(hud, "PanelStatusIcon");
    if (!panelStatusIcon)
        if (PanelStatusIcon* icons = PanelStatusIcon::inst())
            panelStatusIcon = pf::Ref<pf::ui::Panel>(icons->gameObject()->GetComponent<pf::ui::Panel>());
    chatBtn_widget = RefAt<pf::ui::Widget>(hud, "InfoCommand/Buttons/Btn_Chat");
    aliveBtn_widget = RefAt<pf::ui::Widget>(hud, "InfoCommand/Buttons/Btn_Alive");
    emoji_widget = RefAt<pf::ui::Widget>(hud, "InfoCommand/Buttons/Emoji/Btn_Emoji");
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    itemInfoBtn1 = RefAt<pf::ui::Sprite>(popup, "ItemFrameBasic/Btn_01");
    itemInfoBtn2 = RefAt<pf::ui::Sprite>(popup, "ItemFrameBasic/Btn_02");
    itemInfoBtn3 = RefAt<pf::ui::Sprite>(popup, "ItemFrameBasic/Btn_03");
    navigatorOpenBtn = RefAt<pf::ui::Sprite>(Ingame_TreeNavigator::Instance(), "target/btn_select");
    // Searched below the button found just before, so the order of these two lines matters. If the
    // button is missing, Get() passes null on and this reference is empty too.
    navigatorOpenBtnBg = RefAt<pf::ui::Sprite>(navigatorOpenBtn.Get(), "btn_select_bg");
    Ingame_MakeItem* crafting = Ingame_MakeItem::inst();
    makeItemTargetBtn = RefAt<pf::ui::Sprite>(crafting, "MakeParent/CurrentItem/Btn_Target");
    giveUpInfo = RefAt<pf::ui::Sprite>(Ingame_CharInfo::inst(), "Info/Btn_GiveUp");

    const ZuPlayerInfo* me = ZuPlayerInfo::Instance();
    // Without player info there is no play mode to test, and the strip keeps its full size.
    if (me && me->p_PlayMode == PlayMode::TUTORIAL) TrimForTutorial();

    // Without a battle facade the drop-area moves of the crafting panel
    // have nobody to answer them.
    if (!Ingame_Socket::instance()) {
        makeItemPlaceBtn[0] = RefAt<pf::ui::Sprite>(crafting, "MakeParent/DropInfo/Place_1/Btn_Move");
        makeItemPlaceBtn[1] = RefAt<pf::ui::Sprite>(crafting, "MakeParent/DropInfo/Place_2/Btn_Move");
        for (const pf::Ref<pf::ui::Sprite>& place : makeItemPlaceBtn) {
            if (!place) continue;
            place->SetGray(true);
            TutorialHud::SetColliders(place->gameObject(), false);
        }
    }
}

// Hiding the two parts is repeatable and happens for each new instance in tutorial mode; the
// resize further down is not, and is guarded by the remembered strip.
void IngameUIControl::TrimForTutorial() {
    Ingame_Basic* hud = Ingame_Basic::inst();
    for (const char* path : {"FieldCommand/Buttons/Button_Quick", "FieldCommand/Buttons/Sprite_Line"})
        if (pf::SceneObject* part = TutorialHud::Find(hud, path); part && part->ActiveSelf()) part->SetActive(false);
    pf::ui::Widget* strip = TutorialHud::Find<pf::ui::Widget>(hud, "FieldCommand/Buttons");
    // A strip 300 wide becomes 150 the first time; without this test the next job would make it
    // 75. The comparison is by object, so a newly built battle screen has a different strip and is
    // trimmed once itself.
    if (strip && strip == trimmedButtons.Get()) return;
    if (auto* remember = TutorialHud::Find<pf::ui::Widget>(hud, "FieldCommand/Buttons/Button_Remember"))
        remember->ClearAnchors();
    if (!strip) return;
    strip->SetDimensions(strip->Width() / 2, strip->Height());
    // With its anchors left in place, a later layout could compute the width from them again and
    // undo the halving.
    strip->ClearAnchors();
    // Recorded only after the resize. The reference is static because the next job's instance has
    // to see it.
    trimmedButtons = pf::Ref<pf::ui::Widget>(strip);
}

void IngameUIControl::LogEnable(const std::string& enable) {
    ZuLogger::LogError("[IngameUIContext] 적합하지 않은 enable " + enable);
}

bool IngameUIControl::SwitchSprite(pf::ui::Sprite* sprite, const std::string& enable, const char* name) {
    // The value is tested before the control, so a misspelt value on a missing control logs the
    // value only. The comparison is exact: "True" or an absent attribute is rejected.
    if (enable != "true" && enable != "false") {
        LogEnable(enable);
        return false;
    }
    if (!sprite) {
        ZuLogger::LogError(std::string("[IngameUIContext] the battle screen has no ") + name);
        return false;
    }
    const bool on = enable == "true";
    // Grey is the inverse of the switch: "true" gives SetGray(false) with colliders on, "false"
    // gives SetGray(true) with colliders off.
    sprite->SetGray(!on);
    TutorialHud::SetColliders(sprite->gameObject(), on);
    return true;
}

bool IngameUIControl::SwitchWidget(pf::ui::Widget* widget, const std::string& enable, const char* name) {
    if (enable != "true" && enable != "false") {
        LogEnable(enable);
        return false;
    }
    if (!widget) {
        ZuLogger::LogError(std::string("[IngameUIContext] the battle screen has no ") + name);
        return false;
    }
    TutorialHud::SetColliders(widget->gameObject(), enable == "true");
    return true;
}

// Missing attributes become empty strings, so a forgotten target ends in the last branch and is
// logged. A new target needs its own branch here, and one that does not go through SwitchSprite or
// SwitchWidget must test flag itself.
void IngameUIControl::Start(JobContext& context) {
    const std::string target = context.GetValue("target").value_or(std::string());
    const std::string enable = context.GetValue("enable").value_or(std::string());
    const bool on = enable == "true";
    // True only for the two accepted words. Without this test in the direct branches, a misspelt
    // value would count as "false" and hide the part, since on is false for it.
    const bool flag = on || enable == "false";

    if (target == "fieldBtn1") {
        SwitchSprite(fieldBtn1.Get(), enable, "fieldBtn1");
    } else if (target == "fieldBtn2") {
        SwitchSprite(fieldBtn2.Get(), enable, "fieldBtn2");
    } else if (target == "fieldBtn3") {
        SwitchSprite(fieldBtn3.Get(), enable, "fieldBtn3");
    } else if (target == "runBtn") {
        SwitchSprite(runBtn.Get(), enable, "runBtn");
    } else if (target == "itemInfoBtn1") {
        SwitchSprite(itemInfoBtn1.Get(), enable, "itemInfoBtn1");
    } else if (target == "itemInfoBtn2") {
        SwitchSprite(itemInfoBtn2.Get(), enable, "itemInfoBtn2");
    } else if (target == "itemInfoBtn3") {
        SwitchSprite(itemInfoBtn3.Get(), enable, "itemInfoBtn3");
    } else if (target == "giveUpInfo") {
        SwitchSprite(giveUpInfo.Get(), enable, "giveUpInfo");
    } else if (target == "navigatorOpenBtn") {
        // The background follows only when the button was switched, so a bad value is logged once
        // and not twice.
        if (SwitchSprite(navigatorOpenBtn.Get(), enable, "navigatorOpenBtn"))
            SwitchSprite(navigatorOpenBtnBg.Get(), enable, "navigatorOpenBtnBg");
    } else if (target == "makeItemTargetBtn") {
        // A true result implies the reference is set, which is why it can be dereferenced here
        // without another test. "false" also makes the button invisible, not just grey.
        if (SwitchSprite(makeItemTargetBtn.Get(), enable, "makeItemTargetBtn")) makeItemTargetBtn->SetAlpha(on ? 1.f : 0.f);
    } else if (target == "chatBtn") {
        SwitchWidget(chatBtn_widget.Get(), enable, "chatBtn");
    } else if (target == "aliveBtn") {
        SwitchWidget(aliveBtn_widget.Get(), enable, "aliveBtn");
    } else if (target == "emoji") {
        SwitchWidget(emoji_widget.Get(), enable, "emoji");
    } else if (target == "fieldBtnVisible") {
        if (!flag) return LogEnable(enable);
        FadeHudPart(fieldCommand.Get(), on ? 1.f : 0.f);
        FadeHudPart(panelStatusIcon.Get(), on ? 1.f : 0.f);
    } else if (target == "potentialBtnVisible") {
        if (!flag) return LogEnable(enable);
        if (!potentialBtn) return ZuLogger::LogError("[IngameUIContext] the battle screen has no potentialBtn");
        potentialBtn->SetAlpha(on ? 1.f : 0.f);
        potentialBtn->gameObject()->SetActive(on);
    } else if (target == "naviVisible") {
        if (!flag) return LogEnable(enable);
        FadeHudPart(Ingame_TreeNavigator::Instance(), on ? 1.f : 0.f);
    } else if (target == "invenVisible") {
        if (!flag) return LogEnable(enable);
        if (InventoryRotate* ring = InventoryRotate::Instance())
            if (auto* widget = ring->gameObject()->GetComponent<pf::ui::Widget>()) widget->SetAlpha(on ? 1.f : 0.f);
    } else if (target == "invenRotate") {
        if (!flag) return LogEnable(enable);
        if (InventoryRotate* ring = InventoryRotate::Instance()) ring->isRotateOn = on;
    } else if (target == "invenSlot") {
        const std::int32_t slot = context.GetValue<std::int32_t>("slot");
        if (InventoryRotate* ring = InventoryRotate::Instance()) ring->SetInventoryPosition(slot);
    } else if (target == "bloodEffect") {
        std::string name = context.GetValue("health").value_or(std::string());
        for (char& c : name) c = pf::ascii::ToUpper(c);
        // The name is upper-cased first, so the job may write it in any case. It is parsed before
        // the effect is looked up, so an unknown name throws even when no blood effect exists;
        // other bad values in this method are only logged.
        const std::optional<HealthStatus> status = PfEnumTable(HealthStatus{}).TryParse(name);
        if (!status) throw pf::ArgumentException("[IngameUIContext] '" + name + "' is no health status");
        if (BloodEffect* blood = BloodEffect::inst()) blood->SetStatus(*status);
    } else if (target == "noiseSound") {
        if (EventEffect* banners = EventEffect::inst()) banners->AddNewEventEffect(EventEffectType::SCREAM);
    } else if (target == "fakeDeadNoti") {
        const std::int32_t skin = context.GetValue<std::int32_t>("value");
        if (EventEffect* banners = EventEffect::inst())
            banners->AddNewEventEffect(EventEffectType::ANYONE_DIE, skin, "???", 0, 0, false);
    } else if (target == "closePopup") {
        if (Ingame_MainCollider* catcher = Ingame_MainCollider::Instance()) catcher->Close();
        // The list is looked for under the HUD first; if it is not there, the navigator's own
        // reference to it is used. With neither, only the main collider is closed.
        NavigatorTargetList* list = TutorialHud::Find<NavigatorTargetList>(Ingame_Basic::inst(), "TreetNavigator/select");
        if (!list)
            if (Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance())
                list = navigator->targetSelectList.Get();
        if (list) list->OnClckClose();
    } else if (target == "rememberBtn") {
        // Kept for the scenario files that write it.
    } else {
        ZuLogger::LogError("[IngameUIContext] 적합하지 않은 target " + target);
    }
}

// --- AssertUI ---

void AssertUI::Awake() {
    if (pf::Transform* health = transform()->Find("Health"))
        healthAssert = pf::Ref<pf::ui::Sprite>(health->gameObject()->GetComponent<pf::ui::Sprite>());
}

void AssertUI::Update() {
    // With no live player the warning is left as it stands. Both limits must be met: 30 health
    // with 20 stamina clears it, 30 health with 19 stamina does not. This check never turns the
    // warning on, and it clears one a job has just raised if the player is already above both
    // limits.
    const PlayerContext* player = Ingame::LivePlayer();
    if (player && player->GetHealth() >= 30 && player->GetStamina() >= 20) SetHealthAssert(false);
}

void AssertUI::SetHealthAssert(bool enable) {
    // Comparing first makes the call cheap to repeat, which the per-frame check relies on.
    if (healthAssert && healthAssert->gameObject()->ActiveSelf() != enable) healthAssert->gameObject()->SetActive(enable);
}

void AssertUI::Hide() {
    // Changes only the alpha; SetHealthAssert does not restore it, so the overlay cannot be shown
    // again after this. Release, the caller here, destroys it straight afterwards.
    if (healthAssert) healthAssert->SetAlpha(0.f);
}

// --- tutoAssertEffect ---

TutoAssertEffect::TutoAssertEffect() { EnsureScreen(); }

// Can be called repeatedly: an overlay that is still alive is kept, while one already being
// destroyed counts as gone and is replaced. Without a manager to hang it under, nothing is built
// and the next call tries again.
void TutoAssertEffect::EnsureScreen() {
    if (assertObject && !assertObject->IsDying()) return;
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return;
    pf::SceneObject* overlay = ZuUIManager::Instance().CreateUI(manager->gameObject(), "Assert");
    if (!overlay) {
        ZuLogger::LogError("[TutoAssertEffect] the template Assert is missing");
        return;
    }
    overlay->transform()->SetLocalScale({1.f, 1.f, 1.f});
    overlay->transform()->SetLocalPosition({-640.f, 360.f, 0.f});
    overlay->SetName("Assert");
    assertObject = pf::Ref<pf::SceneObject>(overlay);
    assertUI = pf::Ref<AssertUI>(overlay->GetComponent<AssertUI>());
    manager->AddManaged(overlay);
}

void TutoAssertEffect::Start(JobContext& context) {
    // Repeated although the constructor did it, because the overlay may have been released since,
    // or there may have been no manager then.
    EnsureScreen();
    const std::string type = context.GetValue("type").value_or(std::string());
    if (type != "health") {
        ZuLogger::LogError("[TutoAssertEffect] 적합하지 않은 타입 " + type);
        return;
    }
    const std::string enable = context.GetValue("enable").value_or(std::string());
    ZuLogger::Debug("assert : " + type + " enable : " + enable);
    // With no overlay the job still ends normally, having changed nothing.
    if (AssertUI* overlay = assertUI.Get()) overlay->SetHealthAssert(enable == "true");
}

void TutoAssertEffect::Release() {
    if (AssertUI* overlay = assertUI.Get()) overlay->Hide();
    // Hidden before this, so nothing of it remains visible should the destruction take effect
    // later. The references are then emptied, so the next EnsureScreen builds anew.
    if (pf::SceneObject* overlay = assertObject.Get()) pf::Destroy(overlay);
    assertObject.Reset();
    assertUI.Reset();
}

void TutoAssertEffect::BuildTemplate(pf::SceneObject& root) {
    pf::ui::Panel* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetDepth(1900);
    // The warning hugs the left edge beside the health gauge; the overlay
    // itself sits at the screen's top-left corner.
    pf::SceneObject* health = pf::CreateChild(root, "Health", pf::TemplateRoot::UI);
    pf::ui::Sprite* sprite = health->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(420, 140);
    // Relative to the overlay: with that at (-640, 360) and scale 1, the sprite lands at (-410,
    // -290) in the manager's space.
    health->transform()->SetLocalPosition({230.f, -650.f, 0.f});
    // Starts inactive, so creating the overlay shows nothing until a job enables the warning.
    health->SetActive(false);
    // Last: its wake finds the sprite.
    root.AddComponent<AssertUI>();
}

} // namespace Scenario::ScenarioMethods::Tutorial
