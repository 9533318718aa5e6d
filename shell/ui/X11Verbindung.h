#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

namespace shell {

// The application's X connection, or null off X11.
xcb_connection_t* x11Verbindung();

// Whether the server lays pixels of this depth out as a 32-bit picture does: four
// bytes each, the lowest first, rows padded to four bytes.
bool zweiunddreissigBit(xcb_connection_t* c, std::uint8_t depth);

// A segment of bytes shared with the X server, which has attached it for reading, or
// null where the server has no shared memory or cannot reach ours (a remote display).
void* x11Segment(xcb_connection_t* c, std::size_t bytes, xcb_shm_seg_t& seg);
void x11SegmentFreigeben(xcb_connection_t* c, xcb_shm_seg_t seg, void* adresse);

} // namespace shell
