// The sound output library is loaded when it is first called, not when the
// program starts: only playing music needs it.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <stddef.h>
#include <sys/types.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are hidden.
#pragma GCC visibility push(hidden)
#include <alsa/asoundlib.h>
#pragma GCC visibility pop

namespace {

// The one list of forwarded functions: the table type below is made from it, and each forwarder
// further down reads the member of its own name. A new function needs an entry here and a
// forwarder with the header's exact signature; without the entry the forwarder names a member that
// does not exist and fails to compile.
#define PELMO_ALSA_FUNCTIONS(X)             \
  X(snd_pcm_close)                          \
  X(snd_pcm_drop)                           \
  X(snd_pcm_frames_to_bytes)                \
  X(snd_pcm_hw_params)                      \
  X(snd_pcm_hw_params_any)                  \
  X(snd_pcm_hw_params_get_buffer_size)      \
  X(snd_pcm_hw_params_get_period_size)      \
  X(snd_pcm_hw_params_set_access)           \
  X(snd_pcm_hw_params_set_buffer_size_near) \
  X(snd_pcm_hw_params_set_channels_near)    \
  X(snd_pcm_hw_params_set_format)           \
  X(snd_pcm_hw_params_set_period_size_near) \
  X(snd_pcm_hw_params_set_rate_near)        \
  X(snd_pcm_hw_params_sizeof)               \
  X(snd_pcm_hw_params_test_format)          \
  X(snd_pcm_open)                           \
  X(snd_pcm_prepare)                        \
  X(snd_pcm_recover)                        \
  X(snd_pcm_writei)                         \
  X(snd_lib_error_set_handler)              \
  X(snd_strerror)

PELMO_LOADED_TABLE(Alsa, PELMO_ALSA_FUNCTIONS);

// The single way to the loaded library, so whichever forwarder runs first brings the loading
// about. The name carries the ABI number 2, which the runtime library has even where no
// development files are installed.
const Alsa& alsa() {
  return shared::loaded::table<Alsa>("libasound.so.2", "sound output library");
}

}  // namespace

extern "C" {

// Inside the body the name is a member of the table, not this function, so the call does not
// recurse; the same holds for each forwarder below. Visibility comes from the header's hidden
// declaration, so none is written here.
int snd_pcm_open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode) {
  return alsa().snd_pcm_open(pcm, name, stream, mode);
}
int snd_pcm_close(snd_pcm_t* pcm) {
  return alsa().snd_pcm_close(pcm);
}
int snd_pcm_drop(snd_pcm_t* pcm) {
  return alsa().snd_pcm_drop(pcm);
}
int snd_pcm_prepare(snd_pcm_t* pcm) {
  return alsa().snd_pcm_prepare(pcm);
}
int snd_pcm_recover(snd_pcm_t* pcm, int err, int silent) {
  return alsa().snd_pcm_recover(pcm, err, silent);
}
// The result is signed and passed on untouched: frames written, possibly fewer than asked, or a
// negative error code that the caller can hand to snd_pcm_recover.
snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t size) {
  return alsa().snd_pcm_writei(pcm, buffer, size);
}
// The answer depends on the configuration of the stream: with 16-bit stereo a frame is 4 bytes, so
// 1024 frames give 4096.
ssize_t snd_pcm_frames_to_bytes(snd_pcm_t* pcm, snd_pcm_sframes_t frames) {
  return alsa().snd_pcm_frames_to_bytes(pcm, frames);
}
const char* snd_strerror(int errnum) {
  return alsa().snd_strerror(errnum);
}
// Setting a handler is itself a call into the library, so it loads it even when no device is
// opened afterwards.
int snd_lib_error_set_handler(snd_lib_error_handler_t handler) {
  return alsa().snd_lib_error_set_handler(handler);
}

// The parameter structure is opaque to callers, and the header's alloca macro takes its size from
// here, so the space reserved fits the library actually loaded.
size_t snd_pcm_hw_params_sizeof(void) {
  return alsa().snd_pcm_hw_params_sizeof();
}
int snd_pcm_hw_params(snd_pcm_t* pcm, snd_pcm_hw_params_t* params) {
  return alsa().snd_pcm_hw_params(pcm, params);
}
int snd_pcm_hw_params_any(snd_pcm_t* pcm, snd_pcm_hw_params_t* params) {
  return alsa().snd_pcm_hw_params_any(pcm, params);
}
int snd_pcm_hw_params_get_buffer_size(const snd_pcm_hw_params_t* params, snd_pcm_uframes_t* val) {
  return alsa().snd_pcm_hw_params_get_buffer_size(params, val);
}
int snd_pcm_hw_params_get_period_size(const snd_pcm_hw_params_t* params, snd_pcm_uframes_t* frames,
                                      int* dir) {
  return alsa().snd_pcm_hw_params_get_period_size(params, frames, dir);
}
int snd_pcm_hw_params_set_access(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                 snd_pcm_access_t access) {
  return alsa().snd_pcm_hw_params_set_access(pcm, params, access);
}
// For the `_near` setters the caller's own pointer goes through, because the library writes the
// value it chose back into it: a rate asked as 44100 may come back as 48000, and the caller must
// go on with that one.
int snd_pcm_hw_params_set_buffer_size_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                           snd_pcm_uframes_t* val) {
  return alsa().snd_pcm_hw_params_set_buffer_size_near(pcm, params, val);
}
int snd_pcm_hw_params_set_channels_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                        unsigned int* val) {
  return alsa().snd_pcm_hw_params_set_channels_near(pcm, params, val);
}
int snd_pcm_hw_params_set_format(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                 snd_pcm_format_t val) {
  return alsa().snd_pcm_hw_params_set_format(pcm, params, val);
}
int snd_pcm_hw_params_set_period_size_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                           snd_pcm_uframes_t* val, int* dir) {
  return alsa().snd_pcm_hw_params_set_period_size_near(pcm, params, val, dir);
}
int snd_pcm_hw_params_set_rate_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned int* val,
                                    int* dir) {
  return alsa().snd_pcm_hw_params_set_rate_near(pcm, params, val, dir);
}
int snd_pcm_hw_params_test_format(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                  snd_pcm_format_t val) {
  return alsa().snd_pcm_hw_params_test_format(pcm, params, val);
}

}  // extern "C"
