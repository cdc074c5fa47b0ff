#pragma once
// The key hints over the battle screen: a small label beside each control
// naming the key or pad button of its action, framed in a coloured box, and
// per-state groups of hints shown only while their state is current.
//
// Decided:
// - The overlay is made by the key layer's set-up (its template), which
//   fills the label, panel and state-group maps from the template by name,
//   caches the colours and hint texts, writes the labels for the input in
//   use (a pad when one is connected) and moves the panels' hints into them.
// - CachedKeyCode rebuilds both hint-text maps from empty, so a second
//   call (after the bindings changed) refreshes them instead of failing on
//   the keys the first call added.
// - A missing label's error line names the label's key, as no label object
//   is left to print.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "core/config/InputEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/OrderedMap.h"
#include "settings/input/IngameState.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Panel;
class Sprite;
} // namespace pf::ui

class CommandOverlay : public ComponentInstance<CommandOverlay> {
public:
    static constexpr float StandardAlphaValue = 0.9f;
    static constexpr int joystickStartIndex = 330;
    static constexpr int inputTypeCount = 2;

    // The hint labels in the order Apply writes them, with their actions.
    struct LabelAction {
        const char* key;
        OvikActionCode code;
    };
    static const std::vector<LabelAction>& LabelTable();

    // The overlay's tree: its panels, a label (with its "Frame") for every
    // key of the table, the state groups, the inventory frame.
    static void BuildTemplate(pf::SceneObject& root);

    pf::ui::Label* GetLabel(std::string_view key) const;
    pf::ui::Panel* GetPanel(std::string_view key) const;
    bool IsUsingPad() const { return isUsingPad; }
    void SetUsingPad(bool usingPad) { isUsingPad = usingPad; }

    void CachedColor();
    void CachedKeyCode();
    // The hint of one action: 0 the keyboard, any other value the pad.
    std::string GetKeycode(OvikActionCode code, int inputType) const;
    static std::string RenameKeyCode(const std::string& name);
    static std::string RenameCustomKeyCode(OvikActionCode code);

    void Apply(bool useJoystick);
    void ApplyLabel(pf::ui::Label* label, int type, OvikActionCode actionCode, std::string_view key);
    void ApplyFrameColor(pf::ui::Label* label, int type);
    void ResetLabel();
    void ResetLabel(pf::ui::Label* label);
    void SelectInputType(IngameState state);
    void SetActivePopup(IngameState state);
    void CastingLabel(bool isOpen);
    void SetInvenFramePosition(pf::Vector3 position);
    void SetInvenFrameAlpha(float alpha);
    void SetOverlay(bool value);
    // Moves the item popup's, the rest panel's and the character panel's
    // hints into those panels, so they show and hide with them.
    void SetParent();

    // The cached hint of an action for an input type (empty when none).
    const std::string& CachedHint(OvikActionCode code, int inputType) const;
    pf::SceneObject* p_invenFrame() const { return invenFrame.Get(); }
    pf::SceneObject* p_popup(IngameState state) const;

    // The whole set-up, once the battle's panels exist.
    void Setup();

protected:
    void _OnCreate() override;

private:
    void FillMaps();

    pf::Ref<pf::SceneObject> popupMutiItem, popupSingleItem, itemFrameBasic, fieldCommand, popupCasting, smartCommand,
        invenFrame;
    pf::OrderedMap<std::string, pf::Ref<pf::ui::Panel>> panelList;
    pf::OrderedMap<std::string, pf::Ref<pf::ui::Label>> labelList;
    std::map<IngameState, pf::Ref<pf::SceneObject>> popupList;
    std::map<std::string, pf::Color> cachedColor;
    std::vector<std::map<OvikActionCode, std::string>> keyCode;
    bool isUsingPad = false;
};
