// The competition's words live with the plain values (app/values/competitiecodes.h); the records'
// includes name them here.
#pragma once

#include "app/values/competitiecodes.h"
