// The cryptography library (digests, random bytes) is loaded when it is first
// called, not when the program starts: linked in, the dynamic loader bound its
// three thousand functions before every start-up, while the first digest or
// random number is only needed after the window is up.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <inttypes.h>
#include <pthread.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are hidden.
#pragma GCC visibility push(hidden)
#include <openssl/evp.h>
#include <openssl/rand.h>
#pragma GCC visibility pop

namespace {

#define PELMO_CRYPTO_FUNCTIONS(X) \
  X(EVP_Digest)                   \
  X(EVP_DigestFinal_ex)           \
  X(EVP_DigestInit_ex)            \
  X(EVP_DigestUpdate)             \
  X(EVP_MD_CTX_free)              \
  X(EVP_MD_CTX_new)               \
  X(EVP_MD_fetch)                 \
  X(EVP_MD_get_size)              \
  X(EVP_md5)                      \
  X(EVP_sha1)                     \
  X(EVP_sha256)                   \
  X(EVP_sha512)                   \
  X(RAND_bytes)

PELMO_LOADED_TABLE(Crypto, PELMO_CRYPTO_FUNCTIONS);

const Crypto& crypto() {
  return shared::loaded::table<Crypto>("libcrypto.so.3", "cryptography library");
}

}  // namespace

extern "C" {

int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size,
               const EVP_MD* type, ENGINE* impl) {
  return crypto().EVP_Digest(data, count, md, size, type, impl);
}
int EVP_DigestInit_ex(EVP_MD_CTX* ctx, const EVP_MD* type, ENGINE* impl) {
  return crypto().EVP_DigestInit_ex(ctx, type, impl);
}
int EVP_DigestUpdate(EVP_MD_CTX* ctx, const void* data, size_t count) {
  return crypto().EVP_DigestUpdate(ctx, data, count);
}
int EVP_DigestFinal_ex(EVP_MD_CTX* ctx, unsigned char* md, unsigned int* size) {
  return crypto().EVP_DigestFinal_ex(ctx, md, size);
}
EVP_MD_CTX* EVP_MD_CTX_new() {
  return crypto().EVP_MD_CTX_new();
}
void EVP_MD_CTX_free(EVP_MD_CTX* ctx) {
  crypto().EVP_MD_CTX_free(ctx);
}
EVP_MD* EVP_MD_fetch(OSSL_LIB_CTX* ctx, const char* algorithm, const char* properties) {
  return crypto().EVP_MD_fetch(ctx, algorithm, properties);
}
int EVP_MD_get_size(const EVP_MD* md) {
  return crypto().EVP_MD_get_size(md);
}

const EVP_MD* EVP_md5() {
  return crypto().EVP_md5();
}
const EVP_MD* EVP_sha1() {
  return crypto().EVP_sha1();
}
const EVP_MD* EVP_sha256() {
  return crypto().EVP_sha256();
}
const EVP_MD* EVP_sha512() {
  return crypto().EVP_sha512();
}

int RAND_bytes(unsigned char* buf, int num) {
  return crypto().RAND_bytes(buf, num);
}

}  // extern "C"
