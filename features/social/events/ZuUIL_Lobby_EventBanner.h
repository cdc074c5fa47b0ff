#pragma once
// The pages of the lobby's banner strip (ZuUIL_Lobby_EventBannerViewer): one
// object per page kind, filled from one BannerInfo at a time. Every kind shows
// the banner table's mini banner picture ("Texture_Banner"), a title
// ("Label_Title") and a countdown to the banner's end ("Label_Time"); the
// kinds add their own children.
//
// - Title: a skin-and-voice pack "Lobby_LUI/Shop_Banner_Title/SkinVoicePack2",
//   a daily pack "Lobby_LUI/Dimmed_Popup_Title/DailyPack", the gem
//   accumulation event "SB_GC_001", anything else the banner table's name.
// - The countdown has the remaining-time suffix and no end call; an end
//   already past clears the label.
// - The confirmed pick-up page downloads its picture (the event's
//   "bannerImage", always the Korean one) and shows "Progress" with its
//   spinner until it arrives.
//
// Decided: the confirmed pick-up page shows the picture of the event its
// banner stands for; a banner without an event falls back to the player's
// first pick-up event. Each pick-up banner would otherwise show the first
// event's picture.
#include <optional>
#include <string>

#include "data/records/EventRecords.h"
#include "data/records/ProductRecords.h"
#include "features/shop/ZuBannerConfig.h"
#include "net/api/PickUpApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuTextureLoader;
class ZuUIL_ExpiredTimeLabel;
class ZuUIRotateControl;

class ZuUIL_Lobby_EventBanner_Base : public pf::ScriptBehaviour {
public:
    using ProductName = Duskwarden::Model::ProductName;

    // One page of the strip, as the lobby lists it.
    struct BannerInfo {
        ZuE_BANNER_TYPE bannerType = ZuE_BANNER_TYPE::Product;
        ProductName productName = ProductName::NONE;
        ZuBannerConfig::Definition bannerConfig;
        std::optional<Duskwarden::Model::Product> product;
        std::optional<Duskwarden::Model::AttendanceEventRecord> attendanceEventRecord;
        std::optional<PickUpApi::PickUpEvent> pickUpEvent;
        // The end the lobby gives the gem accumulation and vote banners.
        pf::DateTime expireDtm = pf::DateTime::MinValue;

        // The product's promotion begin, else the record's or the event's
        // start; DateTime::MinValue when there is none.
        pf::DateTime GetBeginTime() const;
        // The product's promotion end, else the record's expiry, the event's
        // end, or expireDtm.
        pf::DateTime GetExpiredTime() const;
    };

    ZuUIL_Lobby_EventBanner_Base() = default;
    ZuUIL_Lobby_EventBanner_Base(const ZuUIL_Lobby_EventBanner_Base& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;
    virtual void SetData(const BannerInfo& info);

    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }

protected:
    // The children every kind has, under the template root.
    static void BuildBaseTemplate(pf::SceneObject& root);
    virtual void _OnCreate() {}
    virtual void _SetBannerTexture(pf::Texture* texture);
    virtual void _SetTime(const BannerInfo& info);
    void SetTitle(const BannerInfo& info);
    // Finds the children once, before the first filling if that comes first.
    void Bind();

    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;

private:
    bool _created = false;
};

// The new-character pack and the first-purchase event.
class ZuUIL_Lobby_EventBanner_Normal : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_Normal";
    ZuUIL_Lobby_EventBanner_Normal() = default;
    ZuUIL_Lobby_EventBanner_Normal(const ZuUIL_Lobby_EventBanner_Normal& other) : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
};

// League-up and daily packs: the worth line "Label_Value".
class ZuUIL_Lobby_EventBanner_PromotionPack : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_PromotionPack";
    ZuUIL_Lobby_EventBanner_PromotionPack() = default;
    ZuUIL_Lobby_EventBanner_PromotionPack(const ZuUIL_Lobby_EventBanner_PromotionPack& other)
        : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo& info) override;
    pf::ui::Label* p_valueLabel() const { return _valueLabel.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::ui::Label> _valueLabel;
};

// Skin-and-voice packs: the worth line, the skin and its profile picture.
class ZuUIL_Lobby_EventBanner_SkinPack : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_SkinPack";
    ZuUIL_Lobby_EventBanner_SkinPack() = default;
    ZuUIL_Lobby_EventBanner_SkinPack(const ZuUIL_Lobby_EventBanner_SkinPack& other)
        : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo& info) override;
    pf::ui::Label* p_valueLabel() const { return _valueLabel.Get(); }
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }
    pf::ui::TextureWidget* p_skinThumTexture() const { return _skinThumTexture.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::ui::Label> _valueLabel;
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::ui::TextureWidget> _skinThumTexture;
};

// The confirmed pick-up box: its downloaded picture.
class ZuUIL_Lobby_EventBanner_ConfirmedPickUp : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_ConfirmedPickUp";
    static constexpr float SPINNER_DELAY = 1.5f;
    ZuUIL_Lobby_EventBanner_ConfirmedPickUp() = default;
    ZuUIL_Lobby_EventBanner_ConfirmedPickUp(const ZuUIL_Lobby_EventBanner_ConfirmedPickUp& other)
        : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo& info) override;
    void Start() override;
    pf::SceneObject* p_progress() const { return _progress.Get(); }
    ZuUIRotateControl* p_spinner() const { return _spinner.Get(); }

protected:
    void _OnCreate() override;
    void _SetBannerTexture(pf::Texture* texture) override;

private:
    pf::Ref<ZuTextureLoader> _textureLoader;
    pf::Ref<pf::SceneObject> _progress;
    pf::Ref<ZuUIRotateControl> _spinner;
    bool _pictureShown = false;
};

// The first-purchase skin packs: the skin picture.
class ZuUIL_Lobby_EventBanner_FirstInAppPack : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_FIRSTIAP_PACK_01";
    ZuUIL_Lobby_EventBanner_FirstInAppPack() = default;
    ZuUIL_Lobby_EventBanner_FirstInAppPack(const ZuUIL_Lobby_EventBanner_FirstInAppPack& other)
        : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo& info) override;
    pf::ui::TextureWidget* p_skinTexture() const { return _skinTexture.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
};

// The gem accumulation event: what gems, credit and memory it gives.
class ZuUIL_Lobby_EventBanner_GemAccumulateEvent : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_GemCharge";
    ZuUIL_Lobby_EventBanner_GemAccumulateEvent() = default;
    ZuUIL_Lobby_EventBanner_GemAccumulateEvent(const ZuUIL_Lobby_EventBanner_GemAccumulateEvent& other)
        : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);
    void SetData(const BannerInfo& info) override;
};

// The vote: a fixed date text instead of a countdown.
class ZuUIL_Lobby_EventBanner_Vote : public ZuUIL_Lobby_EventBanner_Base {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_EventBanner_Vote";
    ZuUIL_Lobby_EventBanner_Vote() = default;
    ZuUIL_Lobby_EventBanner_Vote(const ZuUIL_Lobby_EventBanner_Vote& other) : ZuUIL_Lobby_EventBanner_Base(other) {}
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _SetTime(const BannerInfo& info) override;
};
