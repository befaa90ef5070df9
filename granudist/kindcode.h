#ifndef KINDCODE_H
#define KINDCODE_H

// Kind code from the double that carries it in the pair form: truncated toward zero,
// saturating at the int limits, NaN giving 0 (Rosin-Rammler).
int kindCodeFrom(double carried);

#endif
