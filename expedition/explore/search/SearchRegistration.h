#pragma once
// The search's part of the exploration's start-up: a run's search machine is
// a ZuSearchController (dw::ExpeditionHooks::searchControllerCreate); the
// search screen's slots (field view, banners, radar) are filled by
// RegisterSearchScreens, which RegisterSearchController calls.
void RegisterSearchController();
void RegisterSearchScreens();
