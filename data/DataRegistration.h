#pragma once
// The data model's part of start-up: the hooks of the core and the network
// layer that the link table and the player state answer.
void RegisterData();
