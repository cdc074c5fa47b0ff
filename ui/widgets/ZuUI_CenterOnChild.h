#pragma once
// Centring on a child, with the children scaled (0.8 .. 1) and faded
// (0.4 .. 1) by their distance from the view's centre, one cell away being
// the far end, and centring on a child by index for MoveToItemPos.
#include <functional>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/ui/CenterOnChild.h"

namespace pf {
class Transform;
namespace ui {
class CenterOnClick;
class Grid;
class ScrollView;
class Widget;
} // namespace ui
} // namespace pf

class ZuUI_CenterOnChild : public pf::ui::CenterOnChild {
public:
    ZuUI_CenterOnChild() = default;
    ZuUI_CenterOnChild(const ZuUI_CenterOnChild& other);

    bool _useChangeScaleByPos = false;
    bool _useChangeAlphaByPos = false;

    // Clicks the centre-on-click of child idx from outside; out of range
    // does nothing.
    void ShowItemIdxForCenterOnClick(int idx);
    // The transform's position in the panel's space minus the panel's
    // centre; axes the view cannot move along are zero, z is 0.
    pf::Vector3 GetLocalOffset_FromCenter(pf::Transform* tr) const;
    // The grid's cell width (horizontal movement), else its cell height.
    float GetSize() const;
    void SetOnFinished(std::function<void()> callback) { onFinished = std::move(callback); }
    void SetOnCenter(std::function<void(pf::SceneObject*)> callback) { onCenter = std::move(callback); }

    void Start() override;
    void Update() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;

protected:
    void ChangeInfo();

private:
    pf::Ref<pf::Transform> _cached_tr;
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::Transform> _panel_tr;
    pf::Ref<pf::ui::Grid> _grid;
    std::vector<pf::Ref<pf::Transform>> _cachedChildTrs;
    std::vector<pf::Ref<pf::ui::Widget>> _cachedChildWidgets;
    std::vector<pf::Ref<pf::ui::CenterOnClick>> _uiCenterOnClicks;
};
