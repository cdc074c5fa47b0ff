#pragma once
// One card of the character list (template "UIL_Character_Item"): the
// character's profile picture in its active skin, its name, whether it is
// held (owned or on trial) with its stars, its badge (easy, updated or new),
// the discount of a sale, the mark of the entered character, the skin grade
// frame and, while it is dead, the grey picture with the revival countdown.
// A tap opens the character's detail page and makes the list the screen the
// back key returns to.
//
// - "Held" here counts a trial: a trial card shows "Have" and its trial
//   badge but no stars.
// - The countdown's end marks the record NORMAL (its revival time has
//   passed) and restores the colour. A revival time already past when the
//   card is filled shows the card alive at once: the record is revived
//   then, as at the countdown's end, instead of staying grey until the list
//   is filled again.
// - The kit greys each widget on its own, so greying one card's picture
//   leaves the others in colour.
#include <any>
#include <optional>
#include <vector>

#include "data/records/Character.h"
#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
class Grid;
} // namespace ui
} // namespace pf
class ZuUIL_DeadMark;

class ZuUIL_Character_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Character_Item";
    static constexpr int STAR_COUNT = 5;

    // One card's data: the player's record and the sale that applies to it.
    struct CharacterData {
        Duskwarden::Model::Character character;
        std::optional<Duskwarden::Model::Promotion> promotion;
    };

    ZuUIL_Character_Item() = default;
    // A copy finds its own children.
    ZuUIL_Character_Item(const ZuUIL_Character_Item& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A CharacterData is shown; anything else leaves the card empty.
    void SetData(const std::any& data) override;

    void SetLive2DTag(bool isOwn);
    void UpdateGrade();
    void UpdateDeadMark();
    void UpdateCharacterTag();
    void UpdateSkinGradeSprite();
    void SetTextureGrayScale(bool gray);

    const std::optional<CharacterData>& p_data() const { return _data; }
    bool p_isTextureGray() const;
    ZuUIL_DeadMark* p_deadMark() const { return _deadMark.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    void FindChildren();
    void OnRevival(std::int32_t characterClass);

    bool _found = false;
    pf::Ref<pf::SceneObject> _live2DObj;
    pf::Ref<pf::SceneObject> _newObj;
    pf::Ref<pf::SceneObject> _updateObj;
    pf::Ref<pf::SceneObject> _easyObj;
    pf::Ref<pf::SceneObject> _discountObj;
    pf::Ref<pf::SceneObject> _haveObj;
    pf::Ref<pf::ui::Grid> _starGrid;
    std::vector<pf::Ref<pf::SceneObject>> _stars;
    pf::Ref<pf::SceneObject> _notHaveObj;
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _freeTrialObj;
    pf::Ref<ZuUIL_DeadMark> _deadMark;
    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Ref<pf::ui::Sprite> _skinGradeBg;
    pf::Ref<pf::ui::Sprite> _skinGradeLine;
    std::optional<CharacterData> _data;
};
