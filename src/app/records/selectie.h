// The selection lives with the plain values (app/values/selectie.h); the records' includes name it here.
#pragma once

#include "app/values/selectie.h"
