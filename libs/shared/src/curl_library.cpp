// The HTTP library is loaded when it is first called, not when the program
// starts: linked in, it and the two dozen libraries it pulls in (TLS, HTTP/2,
// Kerberos, LDAP, ...) made every start-up wait for them, while the first
// transfer only begins on a worker thread once the window is up.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <limits.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/types.h>
#include <time.h>

#include <cstdarg>
#include <cstdio>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are hidden.
#define CURL_DISABLE_TYPECHECK  // the checking macros would rename the definitions below
#pragma GCC visibility push(hidden)
#include <curl/curl.h>
#pragma GCC visibility pop

namespace {

#define PELMO_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup)          \
  X(curl_easy_getinfo)          \
  X(curl_easy_init)             \
  X(curl_easy_pause)            \
  X(curl_easy_perform)          \
  X(curl_easy_reset)            \
  X(curl_easy_setopt)           \
  X(curl_easy_strerror)         \
  X(curl_free)                  \
  X(curl_global_init)           \
  X(curl_multi_add_handle)      \
  X(curl_multi_cleanup)         \
  X(curl_multi_info_read)       \
  X(curl_multi_init)            \
  X(curl_multi_perform)         \
  X(curl_multi_poll)            \
  X(curl_multi_remove_handle)   \
  X(curl_multi_setopt)          \
  X(curl_multi_strerror)        \
  X(curl_multi_wakeup)          \
  X(curl_slist_append)          \
  X(curl_slist_free_all)        \
  X(curl_url)                   \
  X(curl_url_cleanup)           \
  X(curl_url_get)               \
  X(curl_url_set)               \
  X(curl_url_strerror)

PELMO_LOADED_TABLE(Curl, PELMO_CURL_FUNCTIONS);

// The soname has stayed the same across the library's versions 7 and 8.
constexpr const char* kLibrary = "libcurl.so.4";

const Curl& curl() {
  static const Curl& table = []() -> const Curl& {
    const Curl& loaded = shared::loaded::table<Curl>(kLibrary, "HTTP library");
    // Before any other call, as the library asks; once per process.
    loaded.curl_global_init(CURL_GLOBAL_DEFAULT);
    return loaded;
  }();
  return table;
}

// The one argument after an option, passed on as the type its number
// announces (the library's own rule: the option's hundreds of thousands).
template <class Option, class Function, class Handle>
auto forward_option(Function function, Handle* handle, Option option, va_list args) {
  const long kind = static_cast<long>(option) / 10000 * 10000;
  if (kind == CURLOPTTYPE_LONG) return function(handle, option, va_arg(args, long));
  if (kind == CURLOPTTYPE_FUNCTIONPOINT) return function(handle, option, va_arg(args, void (*)()));
  if (kind == CURLOPTTYPE_OFF_T) return function(handle, option, va_arg(args, curl_off_t));
  return function(handle, option, va_arg(args, void*));  // objects, strings, lists, blobs
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long) {
  (void)curl();  // set up with the load
  return CURLE_OK;
}

CURL* curl_easy_init() {
  return curl().curl_easy_init();
}
void curl_easy_cleanup(CURL* handle) {
  curl().curl_easy_cleanup(handle);
}
void curl_easy_reset(CURL* handle) {
  curl().curl_easy_reset(handle);
}
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  va_list args;
  va_start(args, option);
  const CURLcode code = forward_option(curl().curl_easy_setopt, handle, option, args);
  va_end(args);
  return code;
}
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  va_list args;
  va_start(args, info);
  void* out = va_arg(args, void*);  // every kind of information is written through a pointer
  va_end(args);
  return curl().curl_easy_getinfo(handle, info, out);
}
CURLcode curl_easy_perform(CURL* handle) {
  return curl().curl_easy_perform(handle);
}
CURLcode curl_easy_pause(CURL* handle, int bitmask) {
  return curl().curl_easy_pause(handle, bitmask);
}
const char* curl_easy_strerror(CURLcode code) {
  return curl().curl_easy_strerror(code);
}
void curl_free(void* pointer) {
  curl().curl_free(pointer);
}

CURLM* curl_multi_init() {
  return curl().curl_multi_init();
}
CURLMcode curl_multi_cleanup(CURLM* multi) {
  return curl().curl_multi_cleanup(multi);
}
CURLMcode curl_multi_setopt(CURLM* multi, CURLMoption option, ...) {
  va_list args;
  va_start(args, option);
  const CURLMcode code = forward_option(curl().curl_multi_setopt, multi, option, args);
  va_end(args);
  return code;
}
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  return curl().curl_multi_add_handle(multi, handle);
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  return curl().curl_multi_remove_handle(multi, handle);
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  return curl().curl_multi_perform(multi, running);
}
CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeout_ms,
                          int* ready) {
  return curl().curl_multi_poll(multi, extra, count, timeout_ms, ready);
}
const char* curl_multi_strerror(CURLMcode code) {
  return curl().curl_multi_strerror(code);
}
CURLMcode curl_multi_wakeup(CURLM* multi) {
  return curl().curl_multi_wakeup(multi);
}
CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  return curl().curl_multi_info_read(multi, left);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  return curl().curl_slist_append(list, text);
}
void curl_slist_free_all(curl_slist* list) {
  curl().curl_slist_free_all(list);
}

CURLU* curl_url() {
  return curl().curl_url();
}
void curl_url_cleanup(CURLU* url) {
  curl().curl_url_cleanup(url);
}
CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** out, unsigned int flags) {
  return curl().curl_url_get(url, part, out, flags);
}
CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
  return curl().curl_url_set(url, part, text, flags);
}
const char* curl_url_strerror(CURLUcode code) {
  return curl().curl_url_strerror(code);
}

}  // extern "C"
