#pragma once
// The voice page of the character detail screen (part L_Character_Detail_Data_Voice): the selected character's voice lines.
//
// Least form: the page shows nothing of its own yet; it is a part of the
// detail screen that the tab bar can switch to.
#include "ui/ZuUIPart.h"

class ZuUIL_CharacterDetail_Part_Data_Voice : public ZuUIPart {
public:
    void _ChangePart() override {}
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};
