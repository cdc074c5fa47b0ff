#pragma once
// The shop screen's classes and templates: the screen and its seven pages,
// the category block and the two kinds of tile.
void RegisterShopScreens();
