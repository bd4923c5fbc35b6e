// The signature library (the update's minisign signature) is loaded when it is
// first called, not when the program starts: only an update's download needs
// it.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <limits.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/types.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are
// hidden. SODIUM_STATIC: declarations without the export attribute, which
// would win over the hidden default.
#define SODIUM_STATIC
#pragma GCC visibility push(hidden)
#include <sodium.h>
#pragma GCC visibility pop

namespace {

#define PELMO_SODIUM_FUNCTIONS(X)      \
  X(crypto_generichash_blake2b_final)  \
  X(crypto_generichash_blake2b_init)   \
  X(crypto_generichash_blake2b_update) \
  X(crypto_sign_verify_detached)       \
  X(sodium_init)

PELMO_LOADED_TABLE(Sodium, PELMO_SODIUM_FUNCTIONS);

const Sodium& sodium() {
  return shared::loaded::table<Sodium>("libsodium.so.23", "signature library");
}

}  // namespace

extern "C" {

int sodium_init() {
  return sodium().sodium_init();
}

int crypto_generichash_blake2b_init(crypto_generichash_blake2b_state* state,
                                    const unsigned char* key, const size_t key_length,
                                    const size_t out_length) {
  return sodium().crypto_generichash_blake2b_init(state, key, key_length, out_length);
}
int crypto_generichash_blake2b_update(crypto_generichash_blake2b_state* state,
                                      const unsigned char* in, unsigned long long in_length) {
  return sodium().crypto_generichash_blake2b_update(state, in, in_length);
}
int crypto_generichash_blake2b_final(crypto_generichash_blake2b_state* state, unsigned char* out,
                                     const size_t out_length) {
  return sodium().crypto_generichash_blake2b_final(state, out, out_length);
}

int crypto_sign_verify_detached(const unsigned char* signature, const unsigned char* message,
                                unsigned long long message_length,
                                const unsigned char* public_key) {
  return sodium().crypto_sign_verify_detached(signature, message, message_length, public_key);
}

}  // extern "C"
