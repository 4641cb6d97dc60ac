// Nothing to compile: the libraries of this build are only linked together.
