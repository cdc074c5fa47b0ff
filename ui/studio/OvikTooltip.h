#pragma once
// A text bubble attached to an icon. The first use builds its background
// sprite ("ToolTip", the common atlas's "Ingame_Common_Box") and its label
// ("text"); a click on the icon opens it at the touch point, Show() opens it
// at the tooltip's own place, and it sizes itself to its text when autoSize
// is set. Opened by a click, it closes once anything else is selected;
// opened by Show(), it stays until Hide().
//
// - The common atlas is loaded once per run through the resource manager's
//   role (dw::CoreResources::LoadAtlas) and kept in a program-wide cache that
//   ResetForTests() empties.
// - Decided: an atlas that does not load, or that lacks the background
//   sprite, is logged naming both (the atlas and the sprite); the bubble is
//   still built and opens with its label, just without a picture.
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"

namespace pf::ui {
class Atlas;
class Sprite;
} // namespace pf::ui

class OvikTooltip : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    enum class OpenType { OnClick = 0, Show = 1 };

    static constexpr const char* BACKGROUND_SPRITE_NAME = "Ingame_Common_Box";
    static const pf::Vector2 LABEL_OFFSET;
    // Gives the background a collider.
    static bool TOOLTIP_HAVE_COLLIDER;
    // The common UI atlas, loaded on first use (none until then).
    static pf::ui::Atlas* atlasCache();
    // Empties the atlas cache and puts TOOLTIP_HAVE_COLLIDER back (tests).
    static void ResetForTests();

    pf::Ref<pf::ui::Label> uiLabel;
    pf::Ref<pf::ui::Sprite> uiSprite;
    OpenType openType = OpenType::OnClick;
    // Unset: the kit's next free depth under the nearest widget above.
    std::optional<int> depth;
    pf::ui::Pivot pivot = pf::ui::Pivot::TopLeft;
    bool isOpen = false;
    pf::Vector3 opendPosition;
    pf::Vector2 size{100.f, 60.f};
    pf::Vector2 padding{20.f, 20.f};
    pf::Color panelColor{0.f, 0.f, 0.f, 1.f};
    float panelAlpha = 0.8f;
    bool autoSize = false;
    int fontSize = 20;
    pf::Color fontColor{1.f, 1.f, 1.f, 1.f};
    pf::ui::LabelAlignment alignment = pf::ui::LabelAlignment::Automatic;
    int spacingX = 0;
    int spacingY = 0;
    // `text` is a text-database key.
    bool localization = false;
    std::string text = "tooltip";
    int limitWidth = 0;

    void Init();
    // Opens at the tooltip object's own world position.
    void Show();
    void Hide();
    // The kit's click on the tooltip's object.
    void OnClick() override;
    void ShowInternal();
    void UpdateUI();

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    pf::Vector2 Size() const { return size; }
    void SetSize(pf::Vector2 value);
    void SetDepth(int value);
    // Stores only; the next refresh applies it.
    void SetPivot(pf::ui::Pivot value) { pivot = value; }

    void Update() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    void ApplyText();
};
