// The Markdown reader is loaded when it is first called, not when the program
// starts: only a description, a changelog or another rich text needs it.
//
// This file defines the library's functions that the program calls; each one
// forwards to the loaded library's own. They are hidden, so the library's
// calls among its own functions never land here.

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "shared/loaded_library.hpp"

// The system headers come first: only the library's own declarations are
// hidden. The *_STATIC_DEFINE names: declarations without the export
// attribute, which would win over the hidden default.
#define CMARK_GFM_STATIC_DEFINE
#define CMARK_GFM_EXTENSIONS_STATIC_DEFINE
#pragma GCC visibility push(hidden)
#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>
#pragma GCC visibility pop

namespace {

// One entry for each core function the program calls. The forwarders below reach their targets by
// these names, so a newly used function needs both an entry here and a forwarder.
#define PELMO_CMARK_FUNCTIONS(X)                       \
  X(cmark_find_syntax_extension)                       \
  X(cmark_get_default_mem_allocator)                   \
  X(cmark_inline_parser_in_bracket)                    \
  X(cmark_inline_parser_push_delimiter)                \
  X(cmark_inline_parser_remove_delimiter)              \
  X(cmark_inline_parser_scan_delimiters)               \
  X(cmark_iter_free)                                   \
  X(cmark_iter_get_node)                               \
  X(cmark_iter_new)                                    \
  X(cmark_iter_next)                                   \
  X(cmark_llist_append)                                \
  X(cmark_node_append_child)                           \
  X(cmark_node_first_child)                            \
  X(cmark_node_free)                                   \
  X(cmark_node_get_fence_info)                         \
  X(cmark_node_get_heading_level)                      \
  X(cmark_node_get_list_start)                         \
  X(cmark_node_get_list_tight)                         \
  X(cmark_node_get_list_type)                          \
  X(cmark_node_get_literal)                            \
  X(cmark_node_get_start_column)                       \
  X(cmark_node_get_start_line)                         \
  X(cmark_node_get_title)                              \
  X(cmark_node_get_type)                               \
  X(cmark_node_get_type_string)                        \
  X(cmark_node_get_url)                                \
  X(cmark_node_insert_after)                           \
  X(cmark_node_new_with_mem)                           \
  X(cmark_node_next)                                   \
  X(cmark_node_parent)                                 \
  X(cmark_node_set_literal)                            \
  X(cmark_node_set_syntax_extension)                   \
  X(cmark_node_set_type)                               \
  X(cmark_parser_attach_syntax_extension)              \
  X(cmark_parser_feed)                                 \
  X(cmark_parser_finish)                               \
  X(cmark_parser_free)                                 \
  X(cmark_parser_new_with_mem)                         \
  X(cmark_syntax_extension_add_node)                   \
  X(cmark_syntax_extension_new)                        \
  X(cmark_syntax_extension_set_can_contain_func)       \
  X(cmark_syntax_extension_set_get_type_string_func)   \
  X(cmark_syntax_extension_set_inline_from_delim_func) \
  X(cmark_syntax_extension_set_match_inline_func)      \
  X(cmark_syntax_extension_set_special_inline_chars)

PELMO_LOADED_TABLE(Cmark, PELMO_CMARK_FUNCTIONS);

// Kept apart from the core list because these functions live in a second shared library.
#define PELMO_CMARK_EXTENSIONS_FUNCTIONS(X)       \
  X(cmark_gfm_core_extensions_ensure_registered)  \
  X(cmark_gfm_extensions_get_table_alignments)    \
  X(cmark_gfm_extensions_get_table_columns)       \
  X(cmark_gfm_extensions_get_table_row_is_header) \
  X(cmark_gfm_extensions_get_tasklist_item_checked)

PELMO_LOADED_TABLE(CmarkExtensions, PELMO_CMARK_EXTENSIONS_FUNCTIONS);

// The version in the file name has to agree with the headers: the superscript code reads fields
// such as closer->next and parser->mem directly, so their offsets are compiled into the program.
const Cmark& core() {
  return shared::loaded::table<Cmark>("libcmark-gfm.so.0.29.0.gfm.6", "Markdown reader");
}

// Loaded after the reader, which it links.
const CmarkExtensions& extensions() {
  (void)core();
  // The core call before this is made only for its effect. With the core already in the process,
  // the extensions bind to that copy and share its node types.
  return shared::loaded::table<CmarkExtensions>("libcmark-gfm-extensions.so.0.29.0.gfm.6",
                                                "Markdown reader's extensions");
}

}  // namespace

extern "C" {

// Finds extensions registered by name, so cmark_gfm_core_extensions_ensure_registered has to run
// first. The superscript extension is not registered and is reached through superscript_extension
// instead.
cmark_syntax_extension* cmark_find_syntax_extension(const char* name) {
  // Going through the table is essential: the bare name would call this forwarder again without
  // end.
  return core().cmark_find_syntax_extension(name);
}
cmark_mem* cmark_get_default_mem_allocator(void) {
  return core().cmark_get_default_mem_allocator();
}
// The flag selects link brackets (0) or image brackets (1); match_caret asks about both.
int cmark_inline_parser_in_bracket(cmark_inline_parser* parser, int image) {
  return core().cmark_inline_parser_in_bracket(parser, image);
}
// The text node given here comes back as inl_text of the opener or closer in insert_superscript.
void cmark_inline_parser_push_delimiter(cmark_inline_parser* parser, unsigned char c, int can_open,
                                        int can_close, cmark_node* inl_text) {
  core().cmark_inline_parser_push_delimiter(parser, c, can_open, can_close, inl_text);
}
// Frees the delimiter, which is why insert_superscript reads its neighbours before calling this.
void cmark_inline_parser_remove_delimiter(cmark_inline_parser* parser, delimiter* delim) {
  core().cmark_inline_parser_remove_delimiter(parser, delim);
}
// Also moves the parser past the run it counted. For "^^" it returns 2, and match_caret then keeps
// the carets as text, since it pushes a delimiter only for a run of 1.
int cmark_inline_parser_scan_delimiters(cmark_inline_parser* parser, int max_delims,
                                        unsigned char c, int* left_flanking, int* right_flanking,
                                        int* punct_before, int* punct_after) {
  return core().cmark_inline_parser_scan_delimiters(parser, max_delims, c, left_flanking,
                                                    right_flanking, punct_before, punct_after);
}
// Releases the iterator but not the nodes, so collected paragraphs stay usable afterwards.
void cmark_iter_free(cmark_iter* iter) {
  core().cmark_iter_free(iter);
}
cmark_node* cmark_iter_get_node(cmark_iter* iter) {
  return core().cmark_iter_get_node(iter);
}
// Walks the root and its descendants, not the root's siblings; superscript_content_ok therefore
// makes one iterator per sibling.
cmark_iter* cmark_iter_new(cmark_node* root) {
  return core().cmark_iter_new(root);
}
// Containers are reported on entry and again on exit, so callers filter on ENTER to see each node
// once.
cmark_event_type cmark_iter_next(cmark_iter* iter) {
  return core().cmark_iter_next(iter);
}
// The returned head must be kept: starting from null, as make_superscript does, it is the only
// handle to the list.
cmark_llist* cmark_llist_append(cmark_mem* mem, cmark_llist* head, void* data) {
  return core().cmark_llist_append(mem, head, data);
}
// Moves the child out of its old place, so loops fetch the next sibling before calling it. Returns
// 0 when the parent may not contain the child.
int cmark_node_append_child(cmark_node* node, cmark_node* child) {
  return core().cmark_node_append_child(node, child);
}
cmark_node* cmark_node_first_child(cmark_node* node) {
  return core().cmark_node_first_child(node);
}
// Unlinks the node and frees its whole subtree; any sibling still needed must be read first.
void cmark_node_free(cmark_node* node) {
  core().cmark_node_free(node);
}
// The full info string, not just the language: a fence opened with "cpp numbered" gives both
// words.
const char* cmark_node_get_fence_info(cmark_node* node) {
  return core().cmark_node_get_fence_info(node);
}
// Counts from 1, while Heading::level counts from 0, so a returned 3 corresponds to a stored 2.
int cmark_node_get_heading_level(cmark_node* node) {
  return core().cmark_node_get_heading_level(node);
}
int cmark_node_get_list_start(cmark_node* node) {
  return core().cmark_node_get_list_start(node);
}
int cmark_node_get_list_tight(cmark_node* node) {
  return core().cmark_node_get_list_tight(node);
}
cmark_list_type cmark_node_get_list_type(cmark_node* node) {
  return core().cmark_node_get_list_type(node);
}
// The string belongs to the node and lasts until its literal is replaced or the node is freed;
// drop_leading works on a copy.
const char* cmark_node_get_literal(cmark_node* node) {
  return core().cmark_node_get_literal(node);
}
int cmark_node_get_start_column(cmark_node* node) {
  return core().cmark_node_get_start_column(node);
}
// Lines count from 1 in the text as fed to the parser, including anything inserted beforehand.
int cmark_node_get_start_line(cmark_node* node) {
  return core().cmark_node_get_start_line(node);
}
const char* cmark_node_get_title(cmark_node* node) {
  return core().cmark_node_get_title(node);
}
// Types added by extensions get their values at run time, so they are compared with variables and
// cannot be case labels.
cmark_node_type cmark_node_get_type(cmark_node* node) {
  return core().cmark_node_get_type(node);
}
// For nodes of an extension the answer comes from its callback, here superscript_type_string for
// superscripts.
const char* cmark_node_get_type_string(cmark_node* node) {
  return core().cmark_node_get_type_string(node);
}
const char* cmark_node_get_url(cmark_node* node) {
  return core().cmark_node_get_url(node);
}
// The second argument is placed behind the first. On 0 the new node is still the caller's, so
// split_paragraph frees it.
int cmark_node_insert_after(cmark_node* node, cmark_node* sibling) {
  return core().cmark_node_insert_after(node, sibling);
}
// The node starts detached and is later freed through the allocator given here, so it should share
// the tree's allocator.
cmark_node* cmark_node_new_with_mem(cmark_node_type type, cmark_mem* mem) {
  return core().cmark_node_new_with_mem(type, mem);
}
// The next sibling, not the next node in document order; null after the last one.
cmark_node* cmark_node_next(cmark_node* node) {
  return core().cmark_node_next(node);
}
cmark_node* cmark_node_parent(cmark_node* node) {
  return core().cmark_node_parent(node);
}
// Copies the content, so a temporary string will do, and invalidates pointers from earlier
// cmark_node_get_literal calls.
int cmark_node_set_literal(cmark_node* node, const char* content) {
  return core().cmark_node_set_literal(node, content);
}
int cmark_node_set_syntax_extension(cmark_node* node, cmark_syntax_extension* extension) {
  return core().cmark_node_set_syntax_extension(node, extension);
}
// Returns 0 and leaves the node unchanged if its parent cannot hold the new type. On success the
// old type's data, such as the caret text, is released.
int cmark_node_set_type(cmark_node* node, cmark_node_type type) {
  return core().cmark_node_set_type(node, type);
}
// Applies to this parser only and has to precede feeding.
int cmark_parser_attach_syntax_extension(cmark_parser* parser, cmark_syntax_extension* extension) {
  return core().cmark_parser_attach_syntax_extension(parser, extension);
}
// Takes an explicit length, so the buffer needs no terminating null, and may be called repeatedly
// with pieces of one text.
void cmark_parser_feed(cmark_parser* parser, const char* buffer, size_t len) {
  core().cmark_parser_feed(parser, buffer, len);
}
// Inline parsing happens here, so the superscript callbacks run during this call and re-enter the
// forwarders above. The caller owns the returned tree.
cmark_node* cmark_parser_finish(cmark_parser* parser) {
  return core().cmark_parser_finish(parser);
}
// Does not free a tree already handed out by cmark_parser_finish.
void cmark_parser_free(cmark_parser* parser) {
  core().cmark_parser_free(parser);
}
cmark_parser* cmark_parser_new_with_mem(int options, cmark_mem* mem) {
  return core().cmark_parser_new_with_mem(options, mem);
}
// Each call reserves a new type for the whole process, so make_superscript must run only once.
// Nonzero asks for an inline type.
cmark_node_type cmark_syntax_extension_add_node(int is_inline) {
  return core().cmark_syntax_extension_add_node(is_inline);
}
cmark_syntax_extension* cmark_syntax_extension_new(const char* name) {
  return core().cmark_syntax_extension_new(name);
}
void cmark_syntax_extension_set_can_contain_func(cmark_syntax_extension* extension,
                                                 cmark_can_contain_func func) {
  core().cmark_syntax_extension_set_can_contain_func(extension, func);
}
void cmark_syntax_extension_set_get_type_string_func(cmark_syntax_extension* extension,
                                                     cmark_get_type_string_func func) {
  core().cmark_syntax_extension_set_get_type_string_func(extension, func);
}
void cmark_syntax_extension_set_inline_from_delim_func(cmark_syntax_extension* extension,
                                                       cmark_inline_from_delim_func func) {
  core().cmark_syntax_extension_set_inline_from_delim_func(extension, func);
}
void cmark_syntax_extension_set_match_inline_func(cmark_syntax_extension* extension,
                                                  cmark_match_inline_func func) {
  core().cmark_syntax_extension_set_match_inline_func(extension, func);
}
// The parser offers only listed characters to the match callback; without '^' here match_caret
// would never run.
void cmark_syntax_extension_set_special_inline_chars(cmark_syntax_extension* extension,
                                                     cmark_llist* special_chars) {
  core().cmark_syntax_extension_set_special_inline_chars(extension, special_chars);
}

// Repeated calls are harmless; registration happens once.
void cmark_gfm_core_extensions_ensure_registered(void) {
  extensions().cmark_gfm_core_extensions_ensure_registered();
}
// One byte per column, owned by the table node; cmark_gfm_extensions_get_table_columns gives the
// length.
uint8_t* cmark_gfm_extensions_get_table_alignments(cmark_node* node) {
  return extensions().cmark_gfm_extensions_get_table_alignments(node);
}
uint16_t cmark_gfm_extensions_get_table_columns(cmark_node* node) {
  return extensions().cmark_gfm_extensions_get_table_columns(node);
}
int cmark_gfm_extensions_get_table_row_is_header(cmark_node* node) {
  return extensions().cmark_gfm_extensions_get_table_row_is_header(node);
}
// False for an unchecked task and also for an item without a checkbox, so the node type must tell
// Unchecked from None.
bool cmark_gfm_extensions_get_tasklist_item_checked(cmark_node* node) {
  return extensions().cmark_gfm_extensions_get_tasklist_item_checked(node);
}

}  // extern "C"
