/*
 * Declares hulp() for its definition and for the test program's main().
 */
#pragma once
int hulp();
