#pragma once
// The expedition scene's item popups for the users of one header: the item
// action popup and the item dictionary (ZuUIP_ItemUsePopUpUI.h and
// ZuUIP_ItemDictionaryPopUpUI.h; the item detail and the craft popup have
// their own headers too, ZuUIP_ItemDetailPopUpUI.h and ZuUIP_CraftPopUpUI.h).
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
