#pragma once
// Colours, positions and scales of the battle screens. All compile-time
// constants; float colours as r, g, b, a in 0..1, byte colours as R, G, B, A.
#include <cstdint>

#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

struct GlobalConfig {
    GlobalConfig() = delete;

    // Item, crafting and map markers: normal and dimmed.
    static constexpr pf::Color color_Full{1.f, 1.f, 1.f, 1.f};
    static constexpr pf::Color color_Quater{0.75f, 0.75f, 0.75f, 1.f};
    // The mini-map flickers between this and color_Full.
    static constexpr pf::Color color_FlickerEffect{0.3921f, 0.3921f, 0.3921f, 1.f};
    static constexpr pf::Color32 color32_Orange{221, 88, 23, 255};
    static constexpr pf::Color32 color32_AliveList_1{103, 103, 95, 255};
    static constexpr pf::Color32 color32_AliveList_2{64, 64, 64, 255};
    static constexpr pf::Color32 color32_AliveList_Init{255, 255, 255, 255};
    static constexpr pf::Color32 ACTIVE_BUTTON_LABEL_COLOR{20, 71, 152, 255};

    static constexpr pf::Vector2 posV2_Init{0.f, 0.f};
    static constexpr pf::Vector3 scale_Init{1.f, 1.f, 1.f};
    static constexpr pf::Vector2 scale_Big_ItemIcon{1.2f, 1.2f};
    static constexpr pf::Vector2 posV2_EnemyInfo_BG{370.f, 220.f};
    static constexpr pf::Vector3 posV3_Init_Inven{0.f, 0.f, 180.f};
    static constexpr pf::Vector3 posV3_HighRankItem{-170.f, 216.f, 0.f};
    static constexpr pf::Vector2 offset_HighRankItem{86.f, -66.f};
    static constexpr pf::Vector3 posV3_DropDetail_Center{-152.f, -14.f, 0.f};
    static constexpr pf::Vector3 InitPos{0.f, 0.f, 0.f};
    static constexpr pf::Vector3 InitBGPos{0.f, 0.f, 600.f};
    static constexpr pf::Vector3 InitScale{0.98f, 0.98f, 1.f};
    static constexpr pf::Vector3 ItemLocalPos{-103.f, 66.f, 0.f};

    static constexpr float scale_X_CharacterDefault = 1.41f;
    static constexpr float scale_Y_CharacterDefault = 1.41f;
    static constexpr float pos_X_Character_BeforeAppear = -1000.f;
    static constexpr float pos_X_Character_AfterAppear = 11.f;
    static constexpr float pos_X_Character_AfterExceptionAppear = -9.f;
    static constexpr float pos_Y_characterDefault = 0.f;
    static constexpr std::int32_t TOTAL_FILED_TYPE_COUNT = 24;

    // --- item popup and found-item frames ---
    // A craft slot that cannot be made yet is dimmed to this.
    static constexpr pf::Color color_Half{0.5f, 0.5f, 0.5f, 1.f};
    // A found-item frame grows to this while focused.
    static constexpr pf::Vector3 InitFocusScale{1.1f, 1.1f, 1.f};
};
