/*
 * Builds the card list of a character's skins. SetData keeps the skins it is given, sorted by skin
 * type, turns each one that has a usable table row into a card with caption, price and flags, and
 * hands the cards to the scroll view found in Awake. UpdateSkins runs the same path again over the
 * kept skins with a different clicked type, taking the character from the normal page. The lookups
 * and trial checks read that kept list, so they reflect the last successful SetData.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Item.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/shop/ZuProductManager.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::SkinEnableType;
using SkinData = ZuUIL_CharacterDetail_Item::SkinData;

std::string PlainNumber(float value) { return pf::Format("{0}", value); }

} // namespace

void ZuUIL_CharacterDetail_Skin::Awake() {
    ZuUIManager::Instance().SetUILabel(gameObject(), "Label_Title", TITLE_KEY, true);
    ZuObjectFinder::FindComponent(gameObject(), "ScrollView", _scrollView, false);
}

void ZuUIL_CharacterDetail_Skin::Start() {
    if (ZuUIScrollView* view = _scrollView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ITEM_TEMPLATE);
    }
}

// The result points into the kept list, so it must not be held across a SetData or UpdateSkins
// call, which replaces that list. Null when no skin has the type.
const ZuUIL_CharacterDetail_Skin::CharacterSkin* ZuUIL_CharacterDetail_Skin::FindSkin(std::int32_t skinType) const {
    for (const CharacterSkin& skin : _characterSkins)
        if (skin.characterSkinType == skinType) return &skin;
    return nullptr;
}

// Strictly greater than zero: a trial ending exactly now has already run out. The enable type is
// not looked at here, so callers test for EXPERIENCE themselves.
bool ZuUIL_CharacterDetail_Skin::CheckExperianceSkin(const CharacterSkin& skin) {
    return skin.enableDtm - pf::DateTime::Now() > pf::TimeSpan();
}

// True while no trial skin has run out, hence also for an empty list or one without trial skins.
bool ZuUIL_CharacterDetail_Skin::CheckAllExperianceSkin() const {
    return std::all_of(_characterSkins.begin(), _characterSkins.end(), [](const CharacterSkin& skin) {
        return skin.skinEnableType != SkinEnableType::EXPERIENCE || CheckExperianceSkin(skin);
    });
}

void ZuUIL_CharacterDetail_Skin::UpdateSkins(std::int32_t skinType) {
    // A call arriving during a redraw started here is dropped whole, its skin type included.
    if (_redrawing) return;
    _needClickedSkinType = skinType;
    _redrawing = true;
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    ZuUIL_CharacterDetail_Part_Normal* page = screen ? screen->p_partNormal() : nullptr;
    // The list goes in by value, so SetData moves a copy back into the member. Without a page the
    // character is null and the cards stay as they were, but the new clicked type is kept for the
    // next fill.
    SetData(page ? page->SelectedRecord() : nullptr, _characterSkins);
    _redrawing = false;
}

void ZuUIL_CharacterDetail_Skin::SetData(const Character* character, std::vector<CharacterSkin> characterSkins) {
    if (!character) {
        ZuLogger::LogError("[ZuUIL_CharacterDetail_Skin.SetData] character is null");
        return;
    }
    _characterSkins = std::move(characterSkins);
    // Types 30, 10, 20 become 10, 20, 30; equal types keep their incoming order.
    if (_characterSkins.size() > 1)
        std::stable_sort(_characterSkins.begin(), _characterSkins.end(), [](const CharacterSkin& a, const CharacterSkin& b) {
            return a.characterSkinType < b.characterSkinType;
        });
    const CharacterDB* characters = GameDB::character();
    const ProductDB* products = GameDB::product();
    const bool characterOwned = character->characterPurchaseType == CharacterPurchaseType::FREE ||
                                character->characterPurchaseType == CharacterPurchaseType::PURCHASED;
    std::vector<SkinData> cards;
    for (const CharacterSkin& skin : _characterSkins) {
        const CharacterSkinData* row = characters ? characters->FindSkinData(skin.characterSkinType) : nullptr;
        // A skipped skin gets no card but stays in the kept list, so FindSkin can still return it.
        // Passing this line also proves the character table is there, which the Live2D lookup
        // below relies on.
        if (!row || row->IsInvalidPeriod()) continue;
        SkinData card;
        card.skinType = skin.characterSkinType;
        // Tested before ownership, so the entry skin shows the in-use caption rather than the
        // owned one.
        if (skin.characterSkinType == p_entrySkinType) {
            card.price = LocalizationDB::Dynamic(characterOwned ? IN_USE_KEY : NOT_OWNED_KEY);
            card.isHaveLive2D = skin.activeLive2D;
            card.isOwn = true;
        } else if (skin.owned || (skin.skinEnableType == SkinEnableType::EXPERIENCE && CheckExperianceSkin(skin))) {
            // A running trial looks the same as an owned skin; once it has run out, the next fill
            // takes the product branch instead.
            card.price = LocalizationDB::Dynamic(OWNED_KEY);
            card.isHaveLive2D = skin.activeLive2D;
            card.isOwn = true;
        } else {
            const Duskwarden::Model::Product* product =
                products ? products->FindCharacterSkin(skin.characterSkinType) : nullptr;
            if (!product) {
                card.price = LocalizationDB::Dynamic(NOT_OWNED_KEY);
            } else if (product->purchaseMethod == PurchaseMethod::GEM) {
                card.priceIconSpriteName = Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(PurchaseMethod::GEM);
                const ZuProductManager& shop = ZuProductManager::Instance();
                if (shop.IsExistPromotion(product->productId)) {
                    const auto promotion = shop.GetPromotion(product->productId);
                    // The promotion can still come back empty here; the card then shows no
                    // discount and the full price cut to a whole number, 1200.5 giving 1200.
                    card.discountPercent = promotion ? promotion->discountPercent : 0;
                    card.originPrice = PlainNumber(product->price);
                    card.price = std::to_string(promotion ? promotion->getSalePrice(product)
                                                          : static_cast<std::int32_t>(product->price));
                } else {
                    card.price = PlainNumber(product->price);
                }
                // For a skin on sale for gems the flag comes from the character table, not from
                // the skin's own record.
                card.isHaveLive2D = characters->ExistLive2D(skin.characterSkinType);
            } else {
                card.price = LocalizationDB::Dynamic(LIMITED_KEY);
                card.isHaveLive2D = skin.activeLive2D;
            }
        }
        card.isClicked = skin.characterSkinType == _needClickedSkinType;
        cards.push_back(std::move(card));
    }
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(cards, false, false);
}
