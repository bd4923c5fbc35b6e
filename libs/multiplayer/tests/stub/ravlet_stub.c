/* A stand-in room plug-in for the tests: the twelve functions of the C
 * interface, driven and observed through the stub_* control functions. */
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Default visibility keeps the marked functions in the library's dynamic symbol table even in a
   build that hides symbols, so dlsym can find them by name. */
#define EXPORT __attribute__((visibility("default")))

typedef struct {
  const char* text;
  uint32_t len;
} Entry;
typedef struct {
  const Entry* entries;
  uint32_t entry_count;
  const char* plugin_dir;
  uint32_t plugin_dir_len;
  const char* text;
  uint32_t text_len;
} ConfigRecord;
typedef struct {
  uint64_t version;
  uint32_t state;
  char* room;
  uint32_t room_len;
  char* details;
  uint32_t details_len;
} StateRecord;
typedef struct {
  uint64_t event_id;
  uint32_t kind;
  char* payload;
  uint32_t payload_len;
} EventRecord;
/* Peers cross the library boundary as a plain array of these records, so field order and padding
   are part of the interface. */
typedef struct {
  char* a;
  uint32_t a_len;
  char* b;
  uint32_t b_len;
  uint32_t reserved;
  uint32_t is_local;
  int32_t network_type;
} PeerRecord;
/* With 8-byte pointers the fields add up to 40: a 8, a_len 4, padding 4, b 8, then four 4-byte
   fields and network_type's 4. Another pointer size or a moved field stops the build here instead
   of garbling records at run time. */
_Static_assert(sizeof(PeerRecord) == 40, "peer record layout");

typedef struct {
  uint32_t kind;
  char* bytes;
  uint32_t len;
} QueuedEvent;

/* All state below is static, so it belongs to the loaded library and not to a handle: a new handle
   sees the events, peers and counts left from before. The lock guards the records that plug-in
   calls and control functions share. */
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static int create_null, configure_status, status, poll_status, delay_ms;
static long counts[32];
static int active_calls;
static QueuedEvent queue[256];
/* Both indexes only grow and are reduced modulo 256 on access. Equal values mean an empty queue;
   the 257th push lands in slot 0 again. */
static int queue_head, queue_tail;
static uint64_t state_version;
static uint32_t state_code;
static char *state_room, *state_details;
static uint32_t state_room_len, state_details_len;
static PeerRecord peers[16];
static uint32_t peer_count;
static char last_name[256], last_code[256], last_dir[4096];
/* Both flags start at 1, so before the first room call the name and second text read as absent
   rather than empty. */
static int last_name_null = 1, last_second_null = 1;

/* The order must match count_names, since stub_count uses the position of a name there as the
   index into counts. Not every slot is a tally: the last peer count and the two config slots hold
   the latest value, and C_MAX_ACTIVE holds a high-water mark. */
enum {
  C_CREATE,
  C_CONFIGURE,
  C_DESTROY,
  C_CREATE_ROOM,
  C_JOIN_ROOM,
  C_RESET,
  C_GET_STATE,
  C_FREE_STATE,
  C_POLL,
  C_FREE_EVENT,
  C_QUERY,
  C_FREE_PEERS,
  C_DESTROY_DURING_CALL,
  C_LAST_FREE_PEERS_COUNT,
  C_CONFIG_ENTRIES,
  C_CONFIG_TEXT_LEN,
  C_MAX_ACTIVE
};
static const char* const count_names[] = {"create",
                                          "configure",
                                          "destroy",
                                          "create_room",
                                          "join_room",
                                          "reset",
                                          "get_state",
                                          "free_state",
                                          "poll",
                                          "free_event",
                                          "query_peers",
                                          "free_peers",
                                          "destroy_during_call",
                                          "last_free_peers_count",
                                          "config_entries",
                                          "config_text_len",
                                          "max_active"};

/* The extra zero byte lets the copy be read as a C string as well, and gives a length of 0 a real
   allocation. The caller owns the result. */
static char* dup_bytes(const char* bytes, uint32_t len) {
  char* copy = malloc(len + 1);
  if (len > 0) memcpy(copy, bytes, len);
  copy[len] = 0;
  return copy;
}

/* Every call counts itself as running while it lasts (and sleeps the delay). */
static void enter(int which) {
  pthread_mutex_lock(&lock);
  counts[which]++;
  active_calls++;
  /* Two calls that overlap in their delay raise this to 2; calls made strictly one after another
     leave it at 1. */
  if (active_calls > counts[C_MAX_ACTIVE]) counts[C_MAX_ACTIVE] = active_calls;
  int delay = delay_ms;
  pthread_mutex_unlock(&lock);
  /* Sleeping after the unlock lets other calls enter meanwhile and lets a test read the counts
     while this call is still running. */
  if (delay > 0) usleep((useconds_t)delay * 1000);
}
static void leave(void) {
  pthread_mutex_lock(&lock);
  active_calls--;
  pthread_mutex_unlock(&lock);
}

/* ---- the plug-in's interface */

EXPORT void* pelmo_ravlet_create(void) {
  pthread_mutex_lock(&lock);
  counts[C_CREATE]++;
  int null = create_null;
  pthread_mutex_unlock(&lock);
  return null ? NULL : malloc(16);
}

#ifndef STUB_OMIT_CONFIGURE
/* Building with STUB_OMIT_CONFIGURE drops this symbol, which gives a library where looking it up
   fails. */
EXPORT int32_t pelmo_ravlet_configure(void* handle, const ConfigRecord* config) {
  (void)handle;
  pthread_mutex_lock(&lock);
  counts[C_CONFIGURE]++;
  counts[C_CONFIG_ENTRIES] = config->entry_count;
  /* Adding the two lengths checks the stated length and the terminator in one number: a five-byte
     text properly terminated gives 5 + 5 = 10. */
  counts[C_CONFIG_TEXT_LEN] = config->text_len + (long)strlen(config->text);
  /* The directory is taken by its length, not its terminator, and cut to 4095 bytes to leave room
     for the zero written after it. */
  size_t n =
      config->plugin_dir_len < sizeof last_dir - 1 ? config->plugin_dir_len : sizeof last_dir - 1;
  memcpy(last_dir, config->plugin_dir, n);
  last_dir[n] = 0;
  int result = configure_status;
  pthread_mutex_unlock(&lock);
  return result;
}
#endif

EXPORT int32_t pelmo_ravlet_create_room(void* handle, const char* name, const char* second) {
  (void)handle;
  enter(C_CREATE_ROOM);
  pthread_mutex_lock(&lock);
  /* The flag keeps a NULL name apart from an empty one; the buffer may still hold an older name,
     which the flag hides. */
  last_name_null = name == NULL;
  /* The copy stops one byte short of the static buffer, whose last byte therefore stays zero and
     ends even an overlong name. */
  if (name) strncpy(last_name, name, sizeof last_name - 1);
  last_second_null = second == NULL;
  int result = status;
  pthread_mutex_unlock(&lock);
  leave();
  return result;
}

EXPORT int32_t pelmo_ravlet_join_room(void* handle, const char* code, const char* name) {
  (void)handle;
  enter(C_JOIN_ROOM);
  pthread_mutex_lock(&lock);
  /* A NULL code leaves the previous one in place; unlike the name, it has no flag. */
  if (code) strncpy(last_code, code, sizeof last_code - 1);
  last_name_null = name == NULL;
  if (name) strncpy(last_name, name, sizeof last_name - 1);
  int result = status;
  pthread_mutex_unlock(&lock);
  leave();
  return result;
}

EXPORT int32_t pelmo_ravlet_reset_to_waiting(void* handle) {
  (void)handle;
  enter(C_RESET);
  pthread_mutex_lock(&lock);
  int result = status;
  pthread_mutex_unlock(&lock);
  leave();
  return result;
}

EXPORT int32_t pelmo_ravlet_query_peers(void* handle, PeerRecord** out, uint32_t* count) {
  (void)handle;
  enter(C_QUERY);
  pthread_mutex_lock(&lock);
  int result = status;
  /* On a non-zero status neither output is written, so the caller has nothing to free. */
  if (result == 0) {
    *count = peer_count;
    *out = malloc(sizeof(PeerRecord) * (peer_count > 0 ? peer_count : 1));
    /* The struct copy brings over the stub's own a and b pointers; replacing them with fresh
       copies lets the caller free its array without touching the stored peers. */
    for (uint32_t i = 0; i < peer_count; ++i) {
      (*out)[i] = peers[i];
      (*out)[i].a = dup_bytes(peers[i].a, peers[i].a_len);
      (*out)[i].b = dup_bytes(peers[i].b, peers[i].b_len);
    }
  }
  pthread_mutex_unlock(&lock);
  leave();
  return result;
}

EXPORT void pelmo_ravlet_free_peers(PeerRecord* array, uint32_t count) {
  pthread_mutex_lock(&lock);
  counts[C_FREE_PEERS]++;
  /* Overwritten on each call, so a test can compare the count handed back with the one query_peers
     gave out. */
  counts[C_LAST_FREE_PEERS_COUNT] = count;
  pthread_mutex_unlock(&lock);
  for (uint32_t i = 0; i < count; ++i) {
    free(array[i].a);
    free(array[i].b);
  }
  free(array);
}

EXPORT int32_t pelmo_ravlet_get_state(void* handle, StateRecord* record) {
  (void)handle;
  enter(C_GET_STATE);
  pthread_mutex_lock(&lock);
  int result = status;
  if (result == 0) {
    record->version = state_version;
    record->state = state_code;
    /* Copying under the lock matters because stub_set_state frees the stored texts. A NULL text
       stays NULL, while an empty one becomes a one-byte allocation. */
    record->room = state_room ? dup_bytes(state_room, state_room_len) : NULL;
    record->room_len = state_room_len;
    record->details = state_details ? dup_bytes(state_details, state_details_len) : NULL;
    record->details_len = state_details_len;
  }
  pthread_mutex_unlock(&lock);
  leave();
  return result;
}

EXPORT void pelmo_ravlet_free_state(StateRecord* record) {
  pthread_mutex_lock(&lock);
  counts[C_FREE_STATE]++;
  pthread_mutex_unlock(&lock);
  free(record->room);
  free(record->details);
}

EXPORT int32_t pelmo_ravlet_poll_event(void* handle, EventRecord* record) {
  (void)handle;
  enter(C_POLL);
  pthread_mutex_lock(&lock);
  int result = poll_status;
  if (result == 0) {
    if (queue_head == queue_tail) {
      /* An empty queue answers -8, but only when poll_status is 0; any other poll_status is
         returned first and leaves the queue as it is. */
      result = -8;
    } else {
      QueuedEvent* event = &queue[queue_head++ % 256];
      /* Read after the increment, so ids start at 1 and follow the order of the pushes. */
      record->event_id = (uint64_t)queue_head;
      record->kind = event->kind;
      /* The payload itself is handed over, not a copy. With queue_head already past the slot, the
         unload cleanup skips it and free_event must release it. */
      record->payload = event->bytes;
      record->payload_len = event->len;
    }
  }
  pthread_mutex_unlock(&lock);
  leave();
  return result;
}

EXPORT void pelmo_ravlet_free_event(EventRecord* record) {
  pthread_mutex_lock(&lock);
  counts[C_FREE_EVENT]++;
  pthread_mutex_unlock(&lock);
  free(record->payload);
}

EXPORT void pelmo_ravlet_destroy(void* handle) {
  pthread_mutex_lock(&lock);
  counts[C_DESTROY]++;
  /* A call counts as active from enter to leave, its delay included, so a destroy in that window
     is recorded here for the test to find. */
  if (active_calls > 0) counts[C_DESTROY_DURING_CALL]++;
  pthread_mutex_unlock(&lock);
  free(handle);
}

/* ---- control */

EXPORT int stub_identity(void) {
  /* Fixed at compile time, so builds given different values can be told apart once loaded. */
  return STUB_IDENTITY;
}
EXPORT void stub_set_create_null(int on) {
  create_null = on;
}
EXPORT void stub_set_configure_status(int value) {
  configure_status = value;
}
/* Shared by create_room, join_room, reset, query_peers and get_state until set again; configure
   and poll have their own. */
EXPORT void stub_set_status(int value) {
  status = value;
}
EXPORT void stub_set_poll_status(int value) {
  poll_status = value;
}
EXPORT void stub_set_delay_ms(int value) {
  delay_ms = value;
}

EXPORT void stub_push_event(uint32_t kind, const char* bytes, uint32_t len) {
  pthread_mutex_lock(&lock);
  QueuedEvent* event = &queue[queue_tail++ % 256];
  event->kind = kind;
  event->bytes = bytes ? dup_bytes(bytes, len) : NULL;
  event->len = len;
  pthread_mutex_unlock(&lock);
}

EXPORT void stub_set_state(uint64_t version, uint32_t code, const char* room, uint32_t room_len,
                           const char* details, uint32_t details_len) {
  pthread_mutex_lock(&lock);
  free(state_room);
  free(state_details);
  state_version = version;
  state_code = code;
  state_room = room ? dup_bytes(room, room_len) : NULL;
  state_room_len = room_len;
  state_details = details ? dup_bytes(details, details_len) : NULL;
  state_details_len = details_len;
  pthread_mutex_unlock(&lock);
}

EXPORT void stub_add_peer(const char* a, uint32_t a_len, const char* b, uint32_t b_len,
                          uint32_t is_local, int32_t network_type) {
  pthread_mutex_lock(&lock);
  /* A seventeenth peer is silently ignored. */
  if (peer_count < 16) {
    PeerRecord* peer = &peers[peer_count++];
    peer->a = dup_bytes(a, a_len);
    peer->a_len = a_len;
    peer->b = dup_bytes(b, b_len);
    peer->b_len = b_len;
    peer->is_local = is_local;
    peer->network_type = network_type;
  }
  pthread_mutex_unlock(&lock);
}

/* The caller must hold the lock, which is not recursive. */
static void free_peers_locked(void) {
  for (uint32_t i = 0; i < peer_count; ++i) {
    free(peers[i].a);
    free(peers[i].b);
  }
  peer_count = 0;
}

EXPORT void stub_clear_peers(void) {
  pthread_mutex_lock(&lock);
  free_peers_locked();
  pthread_mutex_unlock(&lock);
}

/* What the test set and the plug-in never handed out goes with the library. */
__attribute__((destructor)) static void release_what_is_kept(void) {
  pthread_mutex_lock(&lock);
  free_peers_locked();
  free(state_room);
  free(state_details);
  state_room = state_details = NULL;
  for (; queue_head != queue_tail; ++queue_head) free(queue[queue_head % 256].bytes);
  pthread_mutex_unlock(&lock);
}

EXPORT long stub_count(const char* name) {
  /* An unknown name gives -1, distinct from a counter still at 0. */
  long value = -1;
  pthread_mutex_lock(&lock);
  for (size_t i = 0; i < sizeof count_names / sizeof *count_names; ++i) {
    if (strcmp(count_names[i], name) == 0) value = counts[i];
  }
  pthread_mutex_unlock(&lock);
  return value;
}

/* "name" (NULL when the last room call had none), "code", "plugin_dir",
 * "second" (NULL when create_room's second text was NULL). */
EXPORT const char* stub_last_text(const char* which) {
  if (strcmp(which, "name") == 0) return last_name_null ? NULL : last_name;
  if (strcmp(which, "code") == 0) return last_code;
  if (strcmp(which, "plugin_dir") == 0) return last_dir;
  /* Only the presence of the second text is recorded, so a fixed word stands for it. */
  if (strcmp(which, "second") == 0) return last_second_null ? NULL : "set";
  return NULL;
}
