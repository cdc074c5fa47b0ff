#pragma once
// The avatar rows of the lab info panel: one owned avatar each, its picture
// and name. A tap places the avatar into the shown lab or takes it out; a
// lab holds four avatars at most.
// - ZuUIL_SDRoom_AvatarLab_TableItemUI (avatar labs): each change is saved
//   at once, the whole lab record to "/lab/set/{lab}"; an avatar placed in
//   another avatar lab is first taken out of it when the player agrees; the
//   row shows the icon of the avatar's first bonus.
// - ZuUIL_SDRoom_ProductionLab_TableItemUI (production labs): changes stay
//   in the room until the production starts, which saves them; the row
//   shows a selected mark and the production panel recomputes its time.
//
// Decided:
// - A save the server refuses leaves nothing of the change in the room. The
//   lab record goes back to what it was before the tap, the room's avatars
//   follow it, and the panel's lists and bonuses are drawn again.
// - Taking an avatar out saves the lab's record less that avatar, not the
//   avatars the room happens to show: an avatar the room could not show (its
//   rig missing) stays in the lab instead of being dropped by an unrelated
//   removal.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/OwnedGoods.h"
#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/ZuUIL_SDRoom_TableUI.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuTableItemUI.h"

namespace pf {
class Texture;
}
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui
class AvatarBonusData;

class ZuUIL_SDRoom_Avatar_TableItemUI : public ZuTableItemUI {
public:
    static constexpr const char* CLASS_NAME = "ZuUIL_SDRoom_Avatar_TableItemUI";
    // Top and bottom colours of the background of the upper and the lower list.
    static constexpr const char* LIGHT_TOP = "5F90E9FF";
    static constexpr const char* LIGHT_BOTTOM = "070B1180";
    static constexpr const char* DARK_TOP = "2C2D39FF";
    static constexpr const char* DARK_BOTTOM = "393A46B2";

    class AvatarParameter : public SDRoomRowParameter {
    public:
        // An entry that is no owned goods (number 0 and no sub type) logs
        // "InvenGoods is null.".
        explicit AvatarParameter(Duskwarden::Model::InvenGoods goods);
        Duskwarden::Model::InvenGoods invenGoods;
        std::int64_t InvenNum() const { return invenGoods.num; }
        const AvatarType* GetAvatarType() const;
        const AvatarBonusData* GetAvatarBonusData() const;
        pf::Texture* GetTexture() const;
        std::string GetName() const;
        std::string ToJson() const override;
    };

    ZuUIL_SDRoom_Avatar_TableItemUI() = default;
    ZuUIL_SDRoom_Avatar_TableItemUI(const ZuUIL_SDRoom_Avatar_TableItemUI& other) : ZuTableItemUI(other) {}

    void Initialize() override;
    bool Set(const Parameter& param) override;
    virtual void OnClick_Item();
    void SetActive_TriMarker(bool value);
    void SetGradient_BG(bool value);

    const AvatarParameter* p_avatarParam() const { return avatarParam_ ? &*avatarParam_ : nullptr; }
    const AvatarType* avatarType() const { return avatarParam_ ? avatarParam_->GetAvatarType() : nullptr; }
    pf::ui::Label* p_labelName() const { return label_Name.Get(); }
    pf::ui::Sprite* p_spriteTriangle() const { return sprite_Triangle.Get(); }
    pf::ui::Sprite* p_spriteBG() const { return sprite_BG01.Get(); }

protected:
    // The room's shown lab; none logs "Current LabGoods[{0}] is null.".
    static Duskwarden::Model::LabGoods* CurrentLab();
    // The first other lab of that type whose components hold the number.
    static Duskwarden::Model::LabGoods* OtherLabHolding(std::int64_t invenNum, const Duskwarden::Model::LabGoods& current);
    // The shared row objects, for the templates of both kinds.
    static void BuildRow(pf::SceneObject& root);

    pf::Ref<pf::ui::TextureWidget> texture_Avatar;
    pf::Ref<pf::ui::Label> label_Name;
    pf::Ref<pf::ui::Sprite> sprite_BG01, sprite_Triangle;

private:
    std::optional<AvatarParameter> avatarParam_;
};

class ZuUIL_SDRoom_AvatarLab_TableItemUI : public ZuUIL_SDRoom_Avatar_TableItemUI {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoom_AvatarLab_TableItemUI";

    ZuUIL_SDRoom_AvatarLab_TableItemUI() = default;
    ZuUIL_SDRoom_AvatarLab_TableItemUI(const ZuUIL_SDRoom_AvatarLab_TableItemUI& other)
        : ZuUIL_SDRoom_Avatar_TableItemUI(other) {}

    void Initialize() override;
    bool Set(const Parameter& param) override;
    void OnClick_Item() override;
    pf::ui::Sprite* p_spriteBonusIcon() const { return sprite_BonusIcon.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Sprite> sprite_BonusIcon;
};

class ZuUIL_SDRoom_ProductionLab_TableItemUI : public ZuUIL_SDRoom_Avatar_TableItemUI {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoom_ProductionLab_TableItemUI";

    ZuUIL_SDRoom_ProductionLab_TableItemUI() = default;
    ZuUIL_SDRoom_ProductionLab_TableItemUI(const ZuUIL_SDRoom_ProductionLab_TableItemUI& other)
        : ZuUIL_SDRoom_Avatar_TableItemUI(other) {}

    void Initialize() override;
    void OnClick_Item() override;
    pf::ui::Sprite* p_spriteSelected() const { return sprite_Selected.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Sprite> sprite_Selected;
};
