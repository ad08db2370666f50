// How the morvex4 executable finds the player in its library: the entry's exported name.
#pragma once

#define MORVEX_PLAYER_ENTRY morvex4_player_main
#define MORVEX_PLAYER_ENTRY_NAME "morvex4_player_main"
