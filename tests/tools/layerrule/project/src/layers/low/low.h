/*
 * Declares Low(), which high.h hands on to its own includers.
 */
#pragma once
int Low();
