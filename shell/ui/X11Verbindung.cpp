/*
 * Helpers for the X11 painters: the application's xcb connection, a check that a depth is laid out
 * as 32-bit pixels with the lowest byte first, and a shared memory segment the server attaches
 * read-only, with its release.
 */
#include "shell/ui/X11Verbindung.h"

#include <QGuiApplication>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <memory>

namespace shell {

xcb_connection_t* x11Verbindung()
{
    // Null before the application object exists and on any platform but X11.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

bool zweiunddreissigBit(xcb_connection_t* c, std::uint8_t depth)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (depth != 24 && depth != 32)) {
        return false;
    }
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        // The first format listed for the depth decides.
        if (it.data->depth == depth) {
            return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
        }
    }
    return false;
}

void* x11Segment(xcb_connection_t* c, std::size_t bytes, xcb_shm_seg_t& seg)
{
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (shm == nullptr || shm->present == 0) {
        return nullptr;
    }
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id == -1) {
        return nullptr;
    }
    void* adresse = shmat(id, nullptr, 0);
    seg = xcb_generate_id(c);
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> fehler(
        adresse != reinterpret_cast<void*>(-1)
            ? xcb_request_check(c,
                                xcb_shm_attach_checked(c, seg, static_cast<std::uint32_t>(id), 1))
            : nullptr,
        &std::free);
    // Marked only after the attach attempt, so the server could still find the segment by its id.
    shmctl(id, IPC_RMID, nullptr); // goes once both sides have let go of it
    if (adresse == reinterpret_cast<void*>(-1)) {
        return nullptr;
    }
    if (fehler) {
        shmdt(adresse);
        return nullptr;
    }
    return adresse;
}

void x11SegmentFreigeben(xcb_connection_t* c, xcb_shm_seg_t seg, void* adresse)
{
    // Flushed before our own detach so the server's detach goes out first.
    xcb_shm_detach(c, seg);
    xcb_flush(c);
    shmdt(adresse);
}

} // namespace shell
