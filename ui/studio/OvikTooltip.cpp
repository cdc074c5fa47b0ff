/*
 * Shows a text balloon made of a sliced sprite with a label below it, built by Init on first use
 * and kept for later openings. OnClick toggles it at the click's position and Show opens it at the
 * object's own; both run Init, then ShowInternal, which lays it out through UpdateUI. The setters
 * store their value and refresh only an open balloon, as a closed one picks it up when next
 * opened. Update closes a balloon opened by a click once another object is selected.
 */
#include "ui/studio/OvikTooltip.h"

#include <cmath>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UiCamera.h"

namespace {

// One atlas handle shared by all tooltips, returned by reference so that Init and ResetForTests
// can replace it.
pf::Ref<pf::ui::Atlas>& AtlasCacheSlot() {
    static pf::Ref<pf::ui::Atlas> cache;
    return cache;
}

// The common atlas through the resource manager; "Common" is the
// ZuE_ATLAS_TYPE name the seam takes.
pf::ui::Atlas* LoadCommonAtlas() {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadAtlas("Common") : nullptr;
}

} // namespace

const pf::Vector2 OvikTooltip::LABEL_OFFSET{0.5f, 0.5f};
bool OvikTooltip::TOOLTIP_HAVE_COLLIDER = false;

pf::ui::Atlas* OvikTooltip::atlasCache() { return AtlasCacheSlot().Get(); }

void OvikTooltip::ResetForTests() {
    AtlasCacheSlot() = {};
    TOOLTIP_HAVE_COLLIDER = false;
}

void OvikTooltip::Init() {
    // Also true after an earlier load failed, so each Init tries again.
    if (!AtlasCacheSlot()) {
        AtlasCacheSlot() = pf::Ref<pf::ui::Atlas>(LoadCommonAtlas());
        if (!AtlasCacheSlot())
            ZuLogger::LogError(std::string("[OvikTooltip.Init] atlas Common did not load; sprite ") +
                               BACKGROUND_SPRITE_NAME + " is not shown");
    }
    pf::ui::Atlas* atlas = AtlasCacheSlot().Get();
    // A sprite that is already set is used as it is; the atlas, colours and type below go only to
    // one built here. The label is treated the same way.
    if (!uiSprite) {
        pf::SceneObject* bg = pf::ui::Tools::AddChild(gameObject(), "ToolTip");
        auto* sprite = bg->AddComponent<pf::ui::Sprite>();
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName(BACKGROUND_SPRITE_NAME);
        sprite->SetDepth(0);
        if (atlas && !atlas->HasSprite(BACKGROUND_SPRITE_NAME))
            ZuLogger::LogError("[OvikTooltip.Init] atlas " + atlas->Name() + " has no sprite " +
                               BACKGROUND_SPRITE_NAME);
        sprite->SetColor(panelColor);
        sprite->SetAlpha(panelAlpha);
        sprite->SetType(pf::ui::SpriteType::Sliced);
        if (TOOLTIP_HAVE_COLLIDER) {
            bg->AddComponent<pf::BoxCollider>();
            sprite->ResizeCollider();
        }
        uiSprite = pf::Ref<pf::ui::Sprite>(sprite);
    }
    if (!uiLabel) {
        // The label sits under the sprite, so moving or deactivating the sprite takes the text
        // along.
        pf::SceneObject* bg = uiSprite->gameObject();
        pf::SceneObject* holder = pf::ui::Tools::AddChild(bg, "text");
        auto* label = holder->AddComponent<pf::ui::Label>();
        label->SetDepth(pf::ui::Panel::CalculateNextDepth(bg));
        label->SetColor(fontColor);
        label->SetAlignment(alignment);
        label->SetSpacingX(spacingX);
        label->SetSpacingY(spacingY);
        label->SetOverflow(pf::ui::LabelOverflow::ClampContent);
        label->SetRawPivot(pf::ui::Pivot::Center);
        uiLabel = pf::Ref<pf::ui::Label>(label);
    }
    // Runs on every Init, even for an open balloon. isOpen is left alone, so OnClick can still
    // tell that it has to close, and ShowInternal activates the sprite again.
    uiSprite->gameObject()->SetActive(false);
}

void OvikTooltip::OnClick() {
    Init();
    if (isOpen) {
        Hide();
        return;
    }
    // Checked after the closing branch, so an open balloon whose text was emptied can still be
    // clicked away. Show has no such check and opens with empty text.
    if (text.empty()) return;
    openType = OpenType::OnClick;
    opendPosition = pf::ui::UiCamera::LastWorldPosition();
    ShowInternal();
}

void OvikTooltip::Show() {
    Init();
    // Stored rather than read during layout, so a refresh while open keeps the balloon where it
    // was opened.
    opendPosition = transform()->Position();
    openType = OpenType::Show;
    ShowInternal();
}

void OvikTooltip::ShowInternal() {
    // Laid out before it is activated, so it does not appear with its previous size or place.
    UpdateUI();
    if (uiSprite) uiSprite->gameObject()->SetActive(true);
    isOpen = true;
}

void OvikTooltip::Hide() {
    isOpen = false;
    if (uiSprite) uiSprite->gameObject()->SetActive(false);
}

void OvikTooltip::ApplyText() {
    pf::ui::Label* label = uiLabel.Get();
    if (!label) return;
    label->SetFontSize(fontSize);
    // The stored text stays untranslated; with localization on it is looked up at each refresh.
    label->SetText(localization ? LocalizationDB::Dynamic(text) : text);
}

void OvikTooltip::UpdateUI() {
    pf::ui::Label* label = uiLabel.Get();
    if (autoSize && label) {
        // The label has to wrap freely and hold the current text before its printed size is read.
        // Printed 120x20 with padding 16x10 gives size 136x30, and the label gets 120x20 back
        // further down. This overwrites size, so a SetSize value does not last while autoSize is
        // on.
        label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
        label->SetOverflowWidth(limitWidth);
        ApplyText();
        size = label->PrintedSize() + padding;
    }
    pf::ui::Sprite* bg = uiSprite.Get();
    if (bg) {
        // Without a widget found here the background keeps its size, depth and position.
        if (auto* above = gameObject()->GetComponentInParent<pf::ui::Widget>(true)) {
            bg->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
            // A depth given through SetDepth wins, 0 included; otherwise the next depth is
            // computed at each refresh.
            bg->SetDepth(depth ? *depth : pf::ui::Panel::CalculateNextDepth(above->gameObject()));
            bg->SetRawPivot(pivot);
            bg->transform()->SetPosition(opendPosition);
            if (TOOLTIP_HAVE_COLLIDER) bg->ResizeCollider();
        }
    }
    if (label) {
        label->SetDimensions(static_cast<int>(size.x) - static_cast<int>(padding.x),
                             static_cast<int>(size.y) - static_cast<int>(padding.y));
        const pf::Vector2 p = pf::ui::PivotOffset(pivot);
        // Moves the label, whose pivot is its centre, to the middle of a background that hangs
        // from its own pivot. With pivot offset (0, 1) and size 136x30 that is (68, -15).
        label->transform()->SetLocalPosition(pf::Vector3((0.5f - p.x) * size.x, (0.5f - p.y) * size.y, 0.f));
        // Without autoSize this is the only place where the text is set.
        ApplyText();
        // Comes after the background got its depth, so the text is drawn one step above it.
        if (bg) label->SetDepth(bg->Depth() + 1);
    }
}

void OvikTooltip::SetText(std::string value) {
    text = std::move(value);
    if (isOpen) UpdateUI();
}

void OvikTooltip::SetSize(pf::Vector2 value) {
    size = value;
    if (isOpen) UpdateUI();
}

void OvikTooltip::SetDepth(int value) {
    depth = value;
    if (isOpen) UpdateUI();
}

void OvikTooltip::Update() {
    pf::ui::Sprite* bg = uiSprite.Get();
    // A balloon opened by Show is not closed here; it stays until Hide or a click.
    if (!bg || !bg->gameObject()->ActiveSelf() || openType != OpenType::OnClick) return;
    if (pf::ui::UiCamera::SelectedObject() != gameObject()) Hide();
}

void OvikTooltip::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(uiLabel, remap);
    pf::RemapClonedRef(uiSprite, remap);
}
