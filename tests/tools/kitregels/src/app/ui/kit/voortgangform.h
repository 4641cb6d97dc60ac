// The kit's one progress bar: made here, and nowhere else.
class TVoortgangsBalk : public QProgressBar {};
