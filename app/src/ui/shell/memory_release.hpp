#pragma once
// A long session leaves memory behind that the window no longer uses: the
// heap that views, a language's texts and a scheme's fade freed stays with the
// process, and the pages of font files read for a language shown before stay
// resident. Once the window has drawn nothing for a while after a language
// switch, a change of view or of scheme, the script engine collects what the
// change left, the markup no view uses any more is forgotten, the renderer
// drops the caches it rebuilds on its next frame, the icons' pictures that no
// icon shows go, after a language switch the
// font cache lets go of the faces no text holds, and that memory goes back
// to the system. Nothing on screen changes: freed heap is only handed back,
// a font's pages are read again from the file when a text needs them, and
// markup is read again when its view comes back.

#include <QQuickWindow>

#include <cstdint>

namespace ui::shell {

// Watches `window` (and the language, the view and the scheme) for as long as
// the window lives. Call it on the UI thread once the UI globals exist.
void release_memory_when_settled(QQuickWindow& window);
// How many such releases have run in this process (for benchmarks).
std::uint64_t settled_releases();

// Caps the heap's per-thread arenas for a UI process: the pools, the render
// thread and the libraries' own threads would each keep an arena of their
// own, and the memory freed in one stays with it. It also fixes how much free
// memory an arena keeps at its top. Call it first in main(), before any
// thread starts.
void limit_heap_arenas();

// Qt's painter spreads a large fill (an icon's outline, a full-window
// repaint) over the application's shared thread pool, whose threads then wait
// half a minute for more, each holding its stack. A UI process lets them go a
// second after their last fill; the next burst starts them again.
void shorten_idle_pool_threads();

// What the release does, at once: the heap's free memory back to the system
// and, with `font_files`, the resident pages of every mapped font file.
void release_memory(bool font_files);

}  // namespace ui::shell
