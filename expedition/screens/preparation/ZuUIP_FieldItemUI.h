#pragma once
// A draggable field item (icon and count). A press picks it up as every
// draggable object does, but the drag carries no data: a drop target that
// reads it gets an empty box and does nothing with it.
#include <cstdint>

#include "data/model/Inventory.h"
#include "expedition/screens/battle/DragableObjectUI.h"
#include "platform/engine/Object.h"

namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

namespace Duskwarden::PvE {

class ZuUIP_FieldItemUI : public DragableObjectUI {
public:
    static constexpr const char* TYPE_NAME = "ZuUIP_FieldItemUI";
    static constexpr const char* COUNT_KEY = "{0}개";

    ZuUIP_FieldItemUI() = default;
    ZuUIP_FieldItemUI(const ZuUIP_FieldItemUI& other) : DragableObjectUI(other) {}

    void Start() override { Initialize(); }
    // Finds the icon ("Texture_Item") and the label ("Label_Name").
    void Initialize() override;
    // Without an item nothing happens; otherwise shows its icon and count.
    void Set(const Duskwarden::Model::FieldItem* fieldItem);

    void _SetData(const pf::Box& data) override;
    pf::Box _GetData() const override;
    // The kit's press by name (1 down, 0 up).
    void OnPressByName(int isPressed) { OnPress(isPressed != 0); }

    pf::ui::TextureWidget* texture_Item() const { return texture_Item_.Get(); }
    pf::ui::Label* label_Name() const { return label_Name_.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> texture_Item_;
    pf::Ref<pf::ui::Label> label_Name_;
};

} // namespace Duskwarden::PvE
