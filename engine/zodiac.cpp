#include "zodiac.h"
