#include "Util.h"
