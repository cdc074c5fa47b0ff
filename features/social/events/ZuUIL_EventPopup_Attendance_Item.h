#pragma once
// One day of an attendance calendar ("UIL_EventPopup_Attendance_Item", and
// the large last-day cell "LastAttendanceItem" of the calendar page): the
// day's title, the reward's amount or name, its icon (an atlas sprite or a
// texture) and the check mark stamped on days attended.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Atlas;
class Label;
class Sprite;
class TextureWidget;
class TweenScale;
} // namespace ui
} // namespace pf

class ZuUIL_EventPopup_Attendance_Item : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventPopup_Attendance_Item";
    // The side of a skin's full-body picture in the last-day cell.
    static constexpr int MAX_SIZE = 522;

    static void BuildTemplate(pf::SceneObject& root);
    // The children of a cell, for the cell template and the page's last-day cell.
    static void BuildCell(pf::SceneObject& cell);

    void Init(std::int32_t count, const std::string& title, const std::string& bottomDesc);
    void SetItemSprite(pf::ui::Atlas* atlas, const std::string& spriteName);
    void SetItemTexture(pf::Texture* texture);
    void SetSkinTexture(std::int32_t skinCode);
    void SetLastItemTexture(pf::Texture* texture);
    void SetComplete(bool complete);
    void PlayTweenScale();

    std::int32_t p_Count = 0;

    pf::ui::Label* p_title() const { return _lblTitle.Get(); }
    pf::ui::Label* p_bottomDesc() const { return _lblBottomDesc.Get(); }
    pf::ui::Sprite* p_sprite() const { return _sprItem.Get(); }
    pf::ui::TextureWidget* p_texture() const { return _texItem.Get(); }
    pf::ui::TweenScale* p_tween() const { return _tw.Get(); }
    pf::SceneObject* p_complete() const { return _goComplete.Get(); }
    pf::SceneObject* p_backMark() const { return _goBackMark.Get(); }
    bool IsComplete() const;

    void Awake() override;

private:
    void Find();

    bool _found = false;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblBottomDesc;
    pf::Ref<pf::ui::Sprite> _sprItem;
    pf::Ref<pf::ui::TextureWidget> _texItem;
    pf::Ref<pf::ui::TweenScale> _tw;
    pf::Ref<pf::SceneObject> _goComplete;
    pf::Ref<pf::SceneObject> _goBackMark;
    pf::Ref<pf::SceneObject> _goResource;
    pf::Ref<pf::SceneObject> _goFrame;
};
