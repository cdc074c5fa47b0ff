#pragma once
// The banner carousel that opens the recommend page ("UIL_ShopBannerViewer"):
// one package banner at a time over a row of page dots, paged by the two
// cursor buttons, by horizontal swipes and by itself every 5 s. A banner's
// buy button only leads to the package page; the package is bought there.
//
// - It stacks with the page's category blocks, so it is one of them, but it
//   uses none of their tiles: Init and SetData are its own.
// - What it shows, in order before sorting: the beginners pack and the second
//   character pack (always), the new-character pack while it is on sale, and
//   every package with a running promotion (ZuBannerConfig). Sorted by the
//   later promotion begin first, then the banner definition's sort order;
//   banners without a begin come last.
// - One banner object per kind, made on first need and reused by every
//   banner of that kind; the dots only grow, the surplus is hidden.
// - Every banner shown (a cursor, a swipe, the timer) restarts the 5 s count.
//   Hidden, the carousel's swipe watcher and pending advance end with it
//   (the engine ends both on deactivation); SetData starts them again.
//
// Decided: a banner whose kind has no template (or whose object fails to be
// made) is left out of the list with a log line, so the dots and the
// cursors only page through banners that can be shown.
#include <any>
#include <map>
#include <optional>
#include <vector>

#include "data/records/ProductRecords.h"
#include "features/shop/ZuBannerConfig.h"
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"

namespace pf {
class BoxCollider;
class SceneObject;
class Transform;
namespace ui {
class Grid;
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf
class TouchGesture;
class ZuUI_Dot;
class ZuUIL_ExpiredTimeLabel;

// One banner object; the kinds add their own pictures.
class ZuUIL_ShopBannerItem_Base : public pf::ScriptBehaviour {
public:
    using ProductName = Duskwarden::Model::ProductName;

    struct BannerInfo {
        ProductName productName = ProductName::NONE;
        ZuBannerConfig::Definition bannerConfig;
        // None for the two fixed banners.
        std::optional<Duskwarden::Model::Product> product;
        bool isPurchased = false;

        // The begin of the product's promotion; DateTime::MinValue without a
        // product, a promotion or a begin.
        pf::DateTime GetBeginTime() const;
    };

    ZuUIL_ShopBannerItem_Base() = default;
    ZuUIL_ShopBannerItem_Base(const ZuUIL_ShopBannerItem_Base& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;
    // Fills the object from the definition's product; nothing without info
    // or without that product.
    virtual void SetData(const BannerInfo* info);

    pf::ui::TextureWidget* p_bannerTexture() const { return _bannerTexture.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Label* p_promotionLabel() const { return _promotionLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Label* p_valueLabel() const { return _valueLabel.Get(); }
    pf::ui::Label* p_priceLabel() const { return _priceLabel.Get(); }
    pf::ui::Sprite* p_assetIconSprite() const { return _assetIconSprite.Get(); }
    pf::ui::Sprite* p_buttonBackgroundSprite() const { return _buttonBackgroundSprite.Get(); }
    pf::BoxCollider* p_buyBtnCollider() const { return _buyBtnCollider.Get(); }
    pf::SceneObject* p_buyButton() const { return _buyButton.Get(); }
    ZuUIL_ExpiredTimeLabel* p_expiredTimeLabel() const { return _expiredTimeLabel.Get(); }

protected:
    // The kind's own children, bound once after the base's.
    virtual void _OnCreate() {}
    // Builds the children every kind shares under the template root.
    static void BuildBaseTemplate(pf::SceneObject& root);

    pf::Ref<pf::ui::TextureWidget> _bannerTexture;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _promotionLabel;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::SceneObject> _buyButton;
    pf::Ref<pf::BoxCollider> _buyBtnCollider;
    pf::Ref<pf::ui::Sprite> _buttonBackgroundSprite;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Sprite> _assetIconSprite;
    pf::Ref<pf::ui::Label> _priceLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<pf::ui::Label> _valueLabel;

private:
    bool _created = false;
};

// League-up, daily and the fixed packs.
class ZuUIL_ShopBannerItem_Normal : public ZuUIL_ShopBannerItem_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ShopBannerItem_Normal";
    ZuUIL_ShopBannerItem_Normal() = default;
    ZuUIL_ShopBannerItem_Normal(const ZuUIL_ShopBannerItem_Normal& other) : ZuUIL_ShopBannerItem_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    // The goods line shows for the elephant league-up pack only.
    void SetData(const BannerInfo* info) override;
    pf::SceneObject* p_goodsDescLabelObj() const { return _goodsDescLabelObj.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::SceneObject> _goodsDescLabelObj;
};

// The skin-and-voice packs.
class ZuUIL_ShopBannerItem_SkinPack : public ZuUIL_ShopBannerItem_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ShopBannerItem_SkinPack";
    ZuUIL_ShopBannerItem_SkinPack() = default;
    ZuUIL_ShopBannerItem_SkinPack(const ZuUIL_ShopBannerItem_SkinPack& other) : ZuUIL_ShopBannerItem_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo* info) override;
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }
    pf::ui::TextureWidget* p_skinThumTexture() const { return _skinThumTexture.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::ui::TextureWidget> _skinThumTexture;
};

// The first-purchase skin packs.
class ZuUIL_ShopBannerItem_FirstInAppPack : public ZuUIL_ShopBannerItem_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ShopBannerItem_FIRSTIAP_PACK_01";
    ZuUIL_ShopBannerItem_FirstInAppPack() = default;
    ZuUIL_ShopBannerItem_FirstInAppPack(const ZuUIL_ShopBannerItem_FirstInAppPack& other)
        : ZuUIL_ShopBannerItem_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo* info) override;
    pf::ui::TextureWidget* p_texSkin() const { return _texSkin.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texSkin;
};

class ZuUIL_ShopBannerViewer : public ZuUIL_ShopCategoryItem {
public:
    using BannerInfo = ZuUIL_ShopBannerItem_Base::BannerInfo;
    using ProductName = Duskwarden::Model::ProductName;

    enum class ZuE_TYPE { None = 0, Normal = 1, SkinPack = 2, FirstInAppPack = 3 };

    static constexpr const char* TEMPLATE_NAME = "UIL_ShopBannerViewer";
    static constexpr const char* DOT_TEMPLATE = "UI_Dot";
    static constexpr float AUTO_SHOW_BANNER_COOLTIME = 5.0f;

    ZuUIL_ShopBannerViewer() = default;
    ZuUIL_ShopBannerViewer(const ZuUIL_ShopBannerViewer& other) : ZuUIL_ShopCategoryItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);
    // The kind a product name's banner takes: the pack's detail kind first,
    // then the fixed packs; None for anything else.
    static ZuE_TYPE GetBannerType(ProductName productName);
    static const char* GetBannerTemplate(ZuE_TYPE type);

    void Init() override;
    // Only (BANNER, no data) fills the carousel; anything else is logged.
    void SetData(ZuE_CATEGORY_TYPE categoryType, const std::any& data) override;

    void OnClickRightCursor();
    void OnClickLeftCursor();

    const std::vector<BannerInfo>& p_infoList() const { return _infoList; }
    int p_curBannerIdx() const { return _curBannerIdx; }
    const std::vector<pf::Ref<ZuUI_Dot>>& p_dotList() const { return _dotList; }
    // The one object of the kind; none before it was needed.
    ZuUIL_ShopBannerItem_Base* BannerObject(ZuE_TYPE type) const;
    // The object of the banner shown now; none without banners.
    ZuUIL_ShopBannerItem_Base* CurrentBanner() const;
    TouchGesture* p_touchGesture() const { return _touchGesture.Get(); }

    void OnDisable() override;

private:
    void BuildInfoList();
    void SetBannerData(int index);
    static bool IsPurchasedFixedBanner(ProductName productName);

    pf::Ref<TouchGesture> _touchGesture;
    pf::Ref<pf::SceneObject> _bannerListObjTr;
    pf::Ref<pf::ui::Grid> _dotGrid;
    std::map<ZuE_TYPE, pf::Ref<ZuUIL_ShopBannerItem_Base>> _bannerDic;
    std::vector<BannerInfo> _infoList;
    std::vector<pf::Ref<ZuUI_Dot>> _dotList;
    int _curBannerIdx = 0;
};
