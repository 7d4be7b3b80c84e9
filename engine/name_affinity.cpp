#include "name_affinity.h"
