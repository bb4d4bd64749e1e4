// Definitions of the fight-team tables (see fight_teams.h); all zero at start.
#include "resources/fight_teams.h"

char Csapat_KarakterNeve[CSAPAT_DB][CSAPAT_HELY_DB][256];
// An entry may fill all 256 bytes without a NUL. A '/' or '\' in it skips that slot's pose
// loading.
char Csapat_KarakterFilenev[CSAPAT_DB][CSAPAT_HELY_DB][256];
uint8_t Csapat_KarakterekSzama[CSAPAT_DB][CSAPAT_HELY_DB];
float Csapat_KarakterHelye[CSAPAT_DB][CSAPAT_HELY_DB][3];
int32_t Csapat_KarakterMaxEletero[CSAPAT_DB][CSAPAT_HELY_DB];
int32_t Csapat_KarakterMostEletero[CSAPAT_DB][CSAPAT_HELY_DB];
int32_t Csapat_KarakterMaxMP[CSAPAT_DB][CSAPAT_HELY_DB];
int32_t Csapat_KarakterMostMP[CSAPAT_DB][CSAPAT_HELY_DB];
uint8_t Csapat_EzAKarakterUgyLettIdezveEzAltal[CSAPAT_DB][CSAPAT_HELY_DB];
// With 2000, the blocks span model numbers 2000 up to 2000 + 320 + 300 + 19 = 2639, below scratch
// model 3999.
uint32_t initModellekEltolas = 2000;
