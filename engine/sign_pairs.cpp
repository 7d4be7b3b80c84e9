#include "sign_pairs.h"
