#ifndef VECTORSTATE_H
#define VECTORSTATE_H

// Code that leaves the upper halves of the wide vector registers in use (Qt's AVX
// image fills do) makes the SSE arithmetic that follows on the same thread many
// times slower on x86 processors. Long loops clear that state before they start.
void clearUpperVectorState();

#endif
