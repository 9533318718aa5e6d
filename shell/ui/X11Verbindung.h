#pragma once

#include <xcb/xcb.h>

#include <cstdint>

namespace shell {

// The application's X connection, or null off X11.
xcb_connection_t* x11Verbindung();

// Whether the server lays pixels of this depth out as a 32-bit picture does: four
// bytes each, the lowest first, rows padded to four bytes.
bool zweiunddreissigBit(xcb_connection_t* c, std::uint8_t depth);

} // namespace shell
