// The help picture of the program's own help buttons lives in the kit, beside the other command pictures.
#pragma once

#include "app/ui/kit/knopiconen.h"
