#pragma once
// The fixed UI atlases. A value's name is also the file name (without
// extension) of the template that carries the atlas; Count is the number of
// real kinds, not an atlas.
#include <cstdint>

#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_ATLAS_TYPE, std::int32_t, (None, -1), (Common, 0), (Common_2, 1), (EffectTotal, 2), (Emoticon, 3),
        (StatusIcons, 4), (MiniMap, 5), (PotentialIcons, 6), (IngameUI_1st, 7), (IngameUI_2nd, 8), (LobbyUI, 9),
        (LobbyUI_2nd, 10), (LobbyUI_3rd, 11), (LobbyUI_4th, 12), (LobbyUI_5th, 13), (LobbyUI_6th, 14),
        (LobbyUI_7th, 15), (SeasonTitle, 16), (Title, 17), (cutscene_atlas, 18), (Count, 19));
