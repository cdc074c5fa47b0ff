#pragma once
// The search's part of the exploration's start-up: the search screen's slots
// (field view, banners, radar) are filled by RegisterSearchScreens, which
// RegisterSearchController calls.
void RegisterSearchController();
void RegisterSearchScreens();
