// The transform library (the music visualizer's spectrum) is loaded when it is
// first called, not when the program starts: only a playing track needs it.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <stddef.h>
#include <stdlib.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are
// hidden. Without KISS_FFT_SHARED they carry no export attribute, which would
// win over the hidden default.
#undef KISS_FFT_SHARED
#pragma GCC visibility push(hidden)
#include <kiss_fft.h>
#pragma GCC visibility pop

namespace {

#define PELMO_KISSFFT_FUNCTIONS(X) \
  X(kiss_fft_alloc)                \
  X(kiss_fft)

PELMO_LOADED_TABLE(KissFft, PELMO_KISSFFT_FUNCTIONS);

const KissFft& kissfft() {
  return shared::loaded::table<KissFft>("libkissfft-float.so.131", "transform library");
}

}  // namespace

extern "C" {

kiss_fft_cfg kiss_fft_alloc(int nfft, int inverse_fft, void* mem, size_t* lenmem) {
  return kissfft().kiss_fft_alloc(nfft, inverse_fft, mem, lenmem);
}
void kiss_fft(kiss_fft_cfg cfg, const kiss_fft_cpx* fin, kiss_fft_cpx* fout) {
  kissfft().kiss_fft(cfg, fin, fout);
}

}  // extern "C"
