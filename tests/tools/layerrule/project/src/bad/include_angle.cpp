// The widget header reached through a project header named in angle brackets.
#include <bad/widgets.h>
