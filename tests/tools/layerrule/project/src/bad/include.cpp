#include "bad/widgets.h"
