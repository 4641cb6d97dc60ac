#include "platform/net/curlcall.h" // the network layer's inside, from the shell: refused
