#pragma once
// Lobby goods cards: one goods item or product on a card (picture, name,
// tags, price or owned mark, amount or limit text), and a row of such cards.
// The cards only show; nothing here buys.
//
// The card is given plain records (core/Hooks.h: GoodsCardGoods,
// GoodsCardProduct): the screens that hold the data model's goods build them.
// The name and picture come from dw::CoreGameTables::GoodsArt, the owned
// state from dw::CorePlayerData::CharacterSkins and InventoryHoldsGoods, the
// currency icon from dw::CoreGameTables::CurrencySpriteName (all played by
// the data model).
//
// - Parts are found by child name ("Texture", "Sprite", "Tag" with "Live",
//   "LiveTicket", "VoiceMark", "Frame" with "Fade", "DefaultBg",
//   "Live2dTicket", "Price", "Name", "Desc") each time the card is reset; a
//   missing part is logged once by name and the card is shown without it.
// - A sprite name its atlas lacks, or an atlas that does not load, is logged
//   with both names and the picture stays hidden.
// - The price is the shortest decimal text of its float (100 for 100.0, 2.5
//   for 2.5). Decided: a price that is not finite is logged and shown as
//   "0", never as "nan" or "inf".
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/ui/EventDelegate.h"

namespace pf {
class Material;
class SceneObject;
class Shader;
class Texture;
} // namespace pf

namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace pf::ui

class OvikTweenButton;
class PriceLabel;

class LobbyGoodsCard : public pf::ScriptBehaviour {
public:
    enum class State { NONE = 0, PURCHASE_ABLE = 1, ALREADY_HAVE = 2, NO_PERMISSION = 3 };

    class Tag {
    public:
        void Init(pf::SceneObject* tagRoot, LobbyGoodsCard& owner);
        void SetLiveTag(bool on);
        void SetLiveTicketTag(bool on);
        void SetVoicePackTag(bool on);
        void Reset();
        pf::Ref<pf::ui::Sprite> live;
        pf::Ref<pf::ui::Sprite> liveTicket;
        pf::Ref<pf::ui::Sprite> voicePack;
    };

    class Bg {
    public:
        enum class BGType { RIZERAD = 0, ITEM = 1 };
        static constexpr const char* SHOP_BG = "Shop_Bg";
        static constexpr const char* RIZERAD_BG = "RizEradBg";
        void Init(pf::SceneObject* frameRoot, LobbyGoodsCard& owner);
        void SetBG(BGType type);
        void SetTicketBg(bool on);
        void SetFade(bool on);
        void Reset();
        pf::Ref<pf::ui::Sprite> fade;
        pf::Ref<pf::ui::Sprite> bg;
        pf::Ref<pf::ui::TextureWidget> liveTicketBg;
    };

    // Goods types the card tells apart (the data model's GoodsType numbers).
    enum GoodsTypeNumber : int {
        CHARACTER_SKIN = 4,
        LIVE2D_SKIN = 5,
        LIVE2D_SKIN_TICKET = 6,
        FURNITURE = 16,
        BACKGROUND = 17,
        ANNOUNCE = 18,
        LANTERN = 19,
        CHARACTER_VOICE = 20,
        EMOTICON = 21,
        AVATAR = 22,
    };

    static constexpr const char* TEMPLATE_NAME = "LobbyGoodsCard";
    static constexpr const char* SHADER_NAME = "Unlit/Transparent Masked";
    static constexpr const char* MASK_TEXTURE_NAME = "256";
    static constexpr pf::Vector2 MIN_SIZE{80.f, 50.f};
    static constexpr pf::Vector2 MAX_SIZE{220.f, 284.f};
    static constexpr pf::Rect DEFAULT_RECT{0.f, 0.f, 1.f, 1.f};
    static constexpr pf::Rect SKIN_RECT{0.129f, 0.04f, 0.72f, 0.93f};

    void OnEnable() override;

    void SetProduct(const dw::GoodsCardProduct& product);
    void SetGoods(const dw::GoodsCardGoods& goods);
    void SetRouletteGoods(const dw::GoodsCardGoods& goods);
    void SetOnClick(pf::ui::EventDelegate::Callback callback);
    void Reset();
    void Init();

    bool IsHaveGoods(const dw::GoodsCardGoods& goods) const;
    static bool CheckExperianceSkin(const dw::GoodsCardSkin& skin);
    bool CheckPurchaseAble(const dw::GoodsCardGoods& goods);
    void RenderPrice(const dw::GoodsCardProduct& product);
    void RenderAlreadyHave();

    // The shortest decimal text of a price (100, 2.5).
    static std::string PriceText(float price);

    State state = State::NONE;
    const dw::GoodsCardGoods* goodsCache() const { return hasGoods_ ? &goodsCache_ : nullptr; }

    pf::Ref<pf::ui::TextureWidget> uiTexture;
    pf::Ref<pf::ui::Sprite> uiSprite;
    Tag tags;
    Bg bg;
    pf::Ref<PriceLabel> priceLabel;
    pf::Ref<pf::ui::Label> nameLabel;
    pf::Ref<pf::ui::Label> descLabel;
    pf::Ref<OvikTweenButton> ovikTweenButton;
    pf::Ref<pf::Material> mat;
    pf::Ref<pf::Shader> shader;
    pf::Ref<pf::Texture> maskTex;

    // Logs a part the template lacks, once per card and name.
    void LogMissing(const std::string& what);

private:
    void RenderGoods(const dw::GoodsCardGoods& goods);
    void RenderTag(const dw::GoodsCardGoods& goods);
    void RenderAmount(const dw::GoodsCardGoods& goods);
    void RenderLimitType(const dw::GoodsCardGoods& goods);
    void CreateCharacterRect();
    void ShowPicture(pf::ui::Widget* widget);

    dw::GoodsCardGoods goodsCache_;
    bool hasGoods_ = false;
    std::vector<std::string> logged_;
};

// A row of cards laid out from the left with a margin between them.
class LobbyGoodsCardGroup : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnDisable() override;

    void Init();
    void Reposition();
    void ResetAll();
    std::vector<LobbyGoodsCard*> GetItems() const;
    int Count() const { return static_cast<int>(items.size()); }

    std::vector<pf::Ref<LobbyGoodsCard>> items;
    int itemCount = 5;
    int margin = 10;
};
