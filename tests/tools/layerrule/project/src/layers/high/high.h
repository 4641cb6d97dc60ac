/*
 * Declares High() and passes low.h on, through which high.cpp gets Low().
 */
#pragma once
#include "layers/low/low.h"
int High();
