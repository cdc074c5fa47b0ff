#pragma once
// The lab rows of the avatar room's drop-down. The base row shows a lab's
// name and avatar count and shows that lab when tapped; the avatar-lab row
// (ZuUIL_AvatarRoom_TableItemUI) adds how many of its avatars' bonuses raise
// gold, points, experience and supply boxes; the production-lab row
// (ZuUIL_SignatureRoom_TableItemUI) asks the server for its lab
// ("/lab/get/{lab}") and shows the production's state and progress. The last
// row of a list that is not full is the purchase slot, which offers a lab of
// its kind in the room's purchase popup ("ALE001" an avatar lab, "ALE002" a
// production lab).
//
// Decided: a production row reused for another lab before the reply of its
// previous request came drops that reply, so a row never shows another lab's
// production.
#include <cstdint>
#include <string>

#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/ZuUIL_SDRoom_TableUI.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuTableItemUI.h"

namespace pf::ui {
class Label;
class ProgressBar;
class Sprite;
class Table;
} // namespace pf::ui

class ZuUIL_SDRoomTableItemUI : public ZuTableItemUI {
public:
    static constexpr const char* CLASS_NAME = "ZuUIL_SDRoomTableItemUI";

    class LabParameter : public SDRoomRowParameter {
    public:
        LabParameter(Duskwarden::Model::LabGoods lab, std::string name)
            : labGoods(std::move(lab)), roomName(std::move(name)) {}
        Duskwarden::Model::LabGoods labGoods;
        std::string roomName;
        std::string ToJson() const override;
    };

    ZuUIL_SDRoomTableItemUI() = default;
    ZuUIL_SDRoomTableItemUI(const ZuUIL_SDRoomTableItemUI& other) : ZuTableItemUI(other) {}

    void Initialize() override;
    bool Set(const Parameter& param) override;
    void SetCurrent(bool active);
    void SetPurchaseSlot();
    void OnClick_Lab();
    virtual void OnClick_PurchaseSlot();

    const LabParameter* p_LabParam() const { return hasParam_ ? &labParam_ : nullptr; }
    const Duskwarden::Model::LabGoods* p_LabGoods() const { return hasParam_ ? &labParam_.labGoods : nullptr; }
    std::int64_t p_LabNum() const { return hasParam_ ? labParam_.labGoods.labNum : 0; }
    Duskwarden::Model::LabType p_LabType() const {
        return hasParam_ ? labParam_.labGoods.labType : Duskwarden::Model::LabType::NONE;
    }
    std::string p_RoomName() const;
    std::string p_AvatarCount() const;
    bool IsPurchaseSlot() const;

protected:
    // The purchase popup for a lab of that type.
    void OpenLabPurchase(const char* productId, Duskwarden::Model::LabType labType, const char* titleKey,
                         const char* descKey);

    pf::Ref<pf::SceneObject> goActiveGroup, goPurchaseGroup, goCompleteMark, goCurrentMark;
    pf::Ref<pf::ui::Label> label_RoomName, label_AvatarCount;

private:
    LabParameter labParam_{{}, {}};
    bool hasParam_ = false;
};

class ZuUIL_AvatarRoom_TableItemUI : public ZuUIL_SDRoomTableItemUI {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_AvatarLab_TableItemUI";
    static constexpr const char* PRODUCT_ID = "ALE001";

    ZuUIL_AvatarRoom_TableItemUI() = default;
    ZuUIL_AvatarRoom_TableItemUI(const ZuUIL_AvatarRoom_TableItemUI& other) : ZuUIL_SDRoomTableItemUI(other) {}

    void Initialize() override;
    bool Set(const Parameter& param) override;
    void OnClick_PurchaseSlot() override;

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Table> table;
    pf::Ref<pf::ui::Sprite> sprite_GoldUp, sprite_VPUp, sprite_EnhanceUp, sprite_SupplyBox;
    pf::Ref<pf::ui::Label> label_GoldUpCount, label_VPUpCount, label_EnhanceUpCount, label_SupplyBoxCount;
};

class ZuUIL_SignatureRoom_TableItemUI : public ZuUIL_SDRoomTableItemUI {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ProductionLab_TableItemUI";
    static constexpr const char* PRODUCT_ID = "ALE002";
    static constexpr const char* PROGRESS_ROUTINE = "CoStartProgress";

    ZuUIL_SignatureRoom_TableItemUI() = default;
    ZuUIL_SignatureRoom_TableItemUI(const ZuUIL_SignatureRoom_TableItemUI& other) : ZuUIL_SDRoomTableItemUI(other) {}

    void Initialize() override;
    bool Set(const Parameter& param) override;
    void OnClick_PurchaseSlot() override;
    // Draws the production of the lab's reply; none when the reply had none.
    void OnRecv_GetLab(const Duskwarden::Model::LabProduction* production);

    pf::ui::Label* p_labelState() const { return label_State.Get(); }
    pf::ui::ProgressBar* p_progressBar() const { return progressBar.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    void RequestLab();

    pf::Ref<pf::ui::Label> label_State;
    pf::Ref<pf::ui::ProgressBar> progressBar;
    // Bumped by each request, so only the reply of the latest one is drawn.
    std::uint64_t requestSerial_ = 0;
};
