#pragma once
// The battle panels' registration, one function per concern, each in its
// own file beside this header; RegisterBattlePanels calls them in this
// order.

// --- the item popup and the item widgets (itempopup) ---
void RegisterItemPopup(); // the item popup, its frames and widgets; the slots that lead to them
