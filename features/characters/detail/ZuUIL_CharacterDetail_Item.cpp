/*
 * Fills one skin card and passes its touches on to the main page. SetData first blanks the card
 * through _Clear, copies the incoming data, and then lets the update methods switch on the parts
 * this skin needs. Those methods may therefore return early and rely on their widgets being hidden
 * already. The selected frame is read from the page's skin list, and a click goes back to that
 * same page, both reached through the UI manager. Widgets are looked up by name at first use and
 * kept in slots that the methods share.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Item.h"

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/Goods.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/shop/ZuProductManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Color.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Asked for again at each use and never stored. It is null while the manager has no detail screen,
// so a card can still be filled then, but a click on it has no effect.
ZuUIL_CharacterDetail_Part_Normal* Page() {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    return screen ? screen->p_partNormal() : nullptr;
}

// A missing widget is skipped, so a template that lacks an optional part still works.
void Show(pf::Component* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}
void Show(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// A filled slot is returned without looking at the name, so each slot must be used with one name
// only. A failed search leaves the slot empty and is tried again at the next call; callers have to
// accept null.
template <class T>
T* ZuUIL_CharacterDetail_Item::Child(const char* name, pf::Ref<T>& slot) {
    if (!slot) slot = ZuUIComponent::FindComponent<T>(transform(), name, true);
    return slot.Get();
}

// Child and _Clear search for these exact names, so a rename has to be made there too. Depths rise
// from the picture at 1, through the grade frame at 2, the tags at 3, the not-owned cover at 4 and
// the selected frame at 5, to the texts at 6.
void ZuUIL_CharacterDetail_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(180, 260);
    // Same 180 by 260 as the root sprite, so the whole card takes the touch.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 260.f, 0.f));
    Place(root, "Texture_Character", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(1);
    for (const char* frame : {"Sprite_Bg_SkinGrade", "Sprite_Bg_SkinGrade_Line"})
        Place(root, frame, 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Place(root, "Sprite_Live", -60, 100)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Place(root, "Sprite_Discount", 60, 100)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Place(root, "NotHave", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(4);
    Place(root, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Caption(root, "Label_State", 0, -110, 6);
    Place(root, "Sprite_PriceIcon", -50, -110)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
    Caption(root, "Label_Price", 10, -110, 6);
    // The label hangs under a parent that is switched as a whole; Label_Discount itself is never
    // shown or hidden.
    pf::SceneObject* discount = Place(root, "Discount", 0, -80);
    Caption(*discount, "Label_Discount", 0, 0, 6);
    root.AddComponent<ZuUIL_CharacterDetail_Item>();
}

void ZuUIL_CharacterDetail_Item::_Init() {
    ZuUIButton::EventClick(gameObject(), [this] { OnClick(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
    // The label takes the width of its text, so a long price is not squeezed into a fixed box.
    if (pf::ui::Label* price = Child("Label_Price", _priceLabel)) price->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
}

// Whatever is not reset here would still show the previous skin when the card is filled again.
void ZuUIL_CharacterDetail_Item::_Clear() {
    Show(Child("Sprite_Live", _live2DSprite), false);
    Show(Child("Sprite_Discount", _discountSprite), false);
    Show(Child("Label_State", _stateLabel), false);
    Show(Child("Sprite_PriceIcon", _priceIconSprite), false);
    Show(Child("Label_Price", _priceLabel), false);
    // This object and the two after it are looked up only here. SetData and UpdatePrice read their
    // slots directly and so depend on this method having run.
    if (!_discountObj) _discountObj = ZuUIComponent::FindChildObject(transform(), "Discount");
    Show(_discountObj.Get(), false);
    if (!_notHaveObj) _notHaveObj = ZuUIComponent::FindChildObject(transform(), "NotHave");
    Show(_notHaveObj.Get(), false);
    if (!_selectedObj) _selectedObj = ZuUIComponent::FindChildObject(transform(), "Sprite_Selected");
    Show(_selectedObj.Get(), false);
    Show(Child("Sprite_Bg_SkinGrade", _gradeBgSprite), false);
    Show(Child("Sprite_Bg_SkinGrade_Line", _gradeLineSprite), false);
    if (pf::ui::TextureWidget* texture = Child("Texture_Character", _characterTexture)) {
        // Undoes a grey left by SetTextureGrayScale.
        texture->SetGray(false);
        texture->SetMainTexture(nullptr);
    }
    // Until SetData accepts new data, p_skinData returns null and OnClick does nothing.
    _hasData = false;
    _skinData = {};
}

// Reads the slot directly instead of through Child, so no search starts while the card is being
// destroyed.
void ZuUIL_CharacterDetail_Item::OnDestroy() {
    if (_characterTexture) _characterTexture->SetMainTexture(nullptr);
}

void ZuUIL_CharacterDetail_Item::SetData(const std::any& data) {
    _Clear();
    // The pointer form of any_cast gives null for another type or an empty value instead of
    // throwing; the card then stays blank.
    const auto* skin = std::any_cast<SkinData>(&data);
    if (!skin) return;
    _skinData = *skin;
    _hasData = true;
    ZuUIComponent::SetTexture(Child("Texture_Character", _characterTexture),
                              CharacterDB::GetProfileSprite(_skinData.skinType), false);
    UpdateLive2DTag();
    UpdatePrice();
    Show(_notHaveObj.Get(), !_skinData.isOwn);
    ZuUIL_CharacterDetail_Part_Normal* page = Page();
    ZuUIL_CharacterDetail_Skin* list = page ? page->p_characterDetailSkin() : nullptr;
    // Compared once, at filling. When the list's entry skin changes, the card has to be filled
    // again to move the frame.
    Show(_selectedObj.Get(), list && list->p_entrySkinType == _skinData.skinType);
    UpdateSkinGradeSprite();
    // Has to come after _hasData is set, since OnClick ignores a card without data.
    if (_skinData.isClicked) OnClick();
}

// An owned skin with a Live2D version gets the mark, grey while isHaveLive2D is false. In the
// other cases the mark is left as it is, which after _Clear means hidden.
void ZuUIL_CharacterDetail_Item::UpdateLive2DTag() {
    pf::ui::Sprite* mark = Child("Sprite_Live", _live2DSprite);
    const CharacterDB* characters = GameDB::character();
    if (!mark || !_skinData.isOwn || !characters || !characters->ExistLive2D(_skinData.skinType)) return;
    Show(mark, true);
    mark->SetGray(!_skinData.isHaveLive2D);
}

// An empty icon name puts the price field out as a state text. With an icon, a price of "0" or an
// empty one gives the not-for-sale text. With an icon, price "900", originPrice "1200" and
// discountPercent 25, the card shows 900 beside the icon, the discount tag and 1200 struck
// through.
void ZuUIL_CharacterDetail_Item::UpdatePrice() {
    pf::ui::Label* state = Child("Label_State", _stateLabel);
    if (_skinData.priceIconSpriteName.empty()) {
        Show(state, true);
        ZuUIComponent::SetLabel(state, _skinData.price);
        return;
    }
    if (_skinData.price.empty() || _skinData.price == "0") {
        Show(state, true);
        ZuUIComponent::SetLabel(state, LocalizationDB::Dynamic(NOT_FOR_SALE_KEY));
        return;
    }
    pf::ui::Label* price = Child("Label_Price", _priceLabel);
    Show(price, true);
    ZuUIComponent::SetLabel(price, _skinData.price);
    pf::ui::Sprite* icon = Child("Sprite_PriceIcon", _priceIconSprite);
    Show(icon, true);
    ZuUIComponent::SetSprite(icon, _skinData.priceIconSpriteName, false);
    // The percentage only decides whether the promotion parts appear; the number itself is not
    // written on the card.
    if (_skinData.discountPercent > 0) {
        Show(Child("Sprite_Discount", _discountSprite), true);
        Show(_discountObj.Get(), true);
        ZuUIComponent::SetLabel(Child("Label_Discount", _discountLabel), pf::Format(DISCOUNT_FORMAT, _skinData.originPrice));
    }
}

void ZuUIL_CharacterDetail_Item::UpdateSkinGradeSprite() {
    const CharacterDB* characters = GameDB::character();
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* product = products ? products->FindCharacterSkin(_skinData.skinType) : nullptr;
    // The frame needs a product record even for an owned skin; without one it stays hidden.
    if (!product || !characters) return;
    // The grade depends on the Live2D variant. An owned skin asks whether its Live2D is active
    // now, one not owned asks whether the product on offer is the Live2D goods.
    const bool live2D = _skinData.isOwn ? ZuProductManager::Instance().IsActiveLive2D(_skinData.skinType)
                                        : product->goods && product->goods->goodsType() == Duskwarden::Model::GoodsType::LIVE2D_SKIN;
    if (!characters->IsSkinGradeOverCommon(_skinData.skinType, live2D)) return;
    pf::ui::Sprite* bg = Child("Sprite_Bg_SkinGrade", _gradeBgSprite);
    pf::ui::Sprite* line = Child("Sprite_Bg_SkinGrade_Line", _gradeLineSprite);
    Show(bg, true);
    Show(line, true);
    ZuUIComponent::SetSprite(bg, characters->GetSkinGradeBgSprite(_skinData.skinType, live2D), false);
    ZuUIComponent::SetSprite(line, characters->GetSkinGradeLineSprite(_skinData.skinType, live2D), false);
}

// Holds until the next _Clear, so it must be called after SetData.
void ZuUIL_CharacterDetail_Item::SetTextureGrayScale(bool gray) {
    if (pf::ui::TextureWidget* texture = Child("Texture_Character", _characterTexture)) texture->SetGray(gray);
}

void ZuUIL_CharacterDetail_Item::OnClick() {
    if (!_hasData) return;
    if (ZuUIL_CharacterDetail_Part_Normal* page = Page()) page->SelectCharacterSkin(_skinData.skinType);
}
