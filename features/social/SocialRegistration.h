#pragma once
// The social feature's part of start-up. Its managers (quests, statistics)
// are reached by the lobby through slots the application fills.
void RegisterFeaturesSocial();
