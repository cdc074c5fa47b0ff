#pragma once
// Small item views of the shop and packs, placed on screen templates and
// filled by their screens: a skin of the shop's home page, a character
// pack's entry, a starter pack's entry, and the profile button (nickname
// and researcher level). A part the template lacks is logged by name and
// left out; the view still shows the rest.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Button;
class Label;
class Sprite;
class TextureWidget;
} // namespace pf::ui

class ShopHomeSkinObject : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr float PRICE_Y = -93.f;
    static constexpr float SALE_PRICE_Y = -102.f;

    // Each returns the view itself, so calls chain.
    ShopHomeSkinObject& Init(pf::Texture* tex, const std::string& name, const std::string& price, bool isOwned);
    ShopHomeSkinObject& Init(pf::Texture* tex, pf::Texture* tex2, const std::string& name, const std::string& price,
                             bool isOwned);
    ShopHomeSkinObject& setNewProduct(bool isNew);
    // The percent is floored ("-{0}%"); an owned item keeps its price as it was.
    ShopHomeSkinObject& setSaleProduct(bool isPromotion, float salePrice, float per, bool isOwned);
    ShopHomeSkinObject& setCallback(Callback callback);

    pf::Ref<pf::ui::TextureWidget> tex;
    pf::Ref<pf::ui::TextureWidget> pack_tex;
    pf::Ref<pf::ui::TextureWidget> pack_tex2;
    pf::Ref<pf::ui::Label> objName;
    pf::Ref<pf::ui::Label> price;
    pf::Ref<pf::ui::Label> salePrice;
    pf::Ref<pf::ui::Label> salePer;
    pf::Ref<pf::ui::Sprite> priceType;
    pf::Ref<pf::SceneObject> saleMark;
    pf::Ref<pf::SceneObject> newMark;
    pf::Ref<pf::ui::Button> button;

private:
    void DefaultInit(const std::string& name, const std::string& priceText, bool isOwned);
};

class CharacterPackItem : public pf::ScriptBehaviour {
public:
    void init(pf::Texture* texture, int grade);
    // Hides the grade marks from index `grade` to the last; the others are
    // left as they are.
    void SetGrade(int grade);

    pf::Ref<pf::ui::TextureWidget> profile_texture;
    std::vector<pf::Ref<pf::SceneObject>> grade;
};

class StarterPackItem : public pf::ScriptBehaviour {
public:
    void Awake() override;
    std::string ConvertProductName(const std::string& productId) const;

    pf::Ref<pf::ui::Sprite> img;
    pf::Ref<pf::ui::Label> name_price;
};

class ProfileButton : public pf::ScriptBehaviour {
public:
    void UpdateProfile(const std::string& nickName, int level);

    pf::Ref<pf::ui::Label> nickNameLabel;
    pf::Ref<pf::ui::Label> level;
    pf::Ref<pf::ui::Sprite> rightLevelIcon;
    pf::Ref<pf::ui::Sprite> leftLevelIcon;
};
