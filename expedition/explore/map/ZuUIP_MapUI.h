#pragma once
// The expedition map and its 22 areas. Each area object is named "1" to "22"
// and stands for FieldType 200 + that number; it is closed (grey, not
// pressable), open (white, its name and explore rate shown, a marker for a
// path or special district) or fully explored (green, the clear mark, not
// pressable). The run manager owns the areas' states; the scene's screen
// root redraws the map from them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "ui/ZuUIComponentManager.h"

namespace pf {
class BoxCollider;
class PolygonCollider2D;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_MapItemUI : public ZuUIComponent {
public:
    // The area's name and explore rate ("OpenInfo").
    class InfoUI {
    public:
        InfoUI() = default;
        explicit InfoUI(pf::SceneObject* object);
        void Show(const std::string& name, float rate);
        void Hide();
        // The rate as "{0:P0}" (halves away from zero, the locale's spacing).
        void SetRate(float rate);
        std::string fieldName() const;
        pf::SceneObject* gameObject() const { return object.Get(); }
        pf::ui::Label* p_labelRate() const { return label_Rate.Get(); }

    private:
        pf::Ref<pf::SceneObject> object;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Rate;
    };

    static constexpr float TWEEN_SECONDS = 0.75f;
    static pf::Color COLOR_RESTRICT() { return {0.2745098f, 0.2745098f, 0.2745098f, 0.7490196f}; }
    static pf::Color COLOR_COMPLETE() { return {0.1699448f, 0.6320754f, 0.5567845f, 1.0f}; }

    // The FieldType the item stands for (NONE until set).
    std::int32_t p_FieldType = 0;
    void SetField(std::int32_t fieldType) { p_FieldType = fieldType; }

    void Initialize() override;
    // Pressing the area: EXPEDITION_SELECT_FIELD with the field to the scene.
    virtual void SelectField();
    void OnClick_Field() { SelectField(); }

    void OnFieldRestrict();
    void OnFieldOpen();
    void OnFieldComplete();
    void OnFieldIcon();
    void Set_ExploreRate(float rate);
    void Play_TweenColor(pf::Color from, pf::Color to, float seconds);

    std::string p_FieldSpriteName() const;
    std::optional<std::string> p_FieldName() const;

    // Open: the area was last drawn open (pressable or not).
    bool p_isOpen() const { return isOpen; }
    float p_exploreRate() const { return exploreRate; }
    bool p_isPressable() const;
    pf::SceneObject* p_clearMark() const;
    pf::SceneObject* p_markerRow() const;
    pf::SceneObject* p_pathMarker() const;
    pf::SceneObject* p_specialMarker() const;
    const InfoUI& p_uiInfo() const { return uiInfo; }

private:
    // The touch shape, or the logged error that the item has none.
    pf::PolygonCollider2D* ColliderOrLog() const;
    // The area takes a press while its shape is enabled; the finger's box
    // beside the shape (what the widget kit's touches hit) follows it.
    void SetPressable(pf::PolygonCollider2D& shape, bool pressable);

    bool isOpen = false;
    float exploreRate = 0.0f;
    pf::Ref<pf::ui::Sprite> sprite_Img;
    pf::Ref<pf::ui::Sprite> sprite_Clear;
    pf::Ref<pf::ui::Table> table_Icon;
    pf::Ref<pf::ui::Sprite> sprite_Special;
    pf::Ref<pf::ui::Sprite> sprite_Path;
    pf::Ref<pf::PolygonCollider2D> collider;
    pf::Ref<pf::BoxCollider> touchBox;
    InfoUI uiInfo;
};

class ZuUIP_MapUI : public ZuUIComponentManager {
public:
    // Collects every map item below the map and initializes each.
    void Initialize() override;
    // The first item, in list order, that exists and stands for the field;
    // none otherwise.
    ZuUIP_MapItemUI* GetFieldByType(std::int32_t fieldType) const;

private:
    std::vector<pf::Ref<ZuUIP_MapItemUI>> _listMapItem;
};

} // namespace Duskwarden::PvE
