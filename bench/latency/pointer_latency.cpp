// SPDX-FileCopyrightText: 2026 The Brivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pupil waits for: the time from a pointer motion, as the X server gets it, to the
// window's new pixels on the server, told by the DAMAGE extension; on a real X server (Xvfb).
//
//   brivane-pointer-latency WINDOW MOTIONS [--drag] [--every MICROSECONDS]
//
// With --drag, the left button is pressed first on the largest red mark of the window (a free
// point of the figure) and the motions drag it to and fro. Prints one latency a line, in
// microseconds; a motion the window does not answer within a second prints "none".
// With --every, the motions come at that pace, as a pointer sends them, whether the window
// keeps up or not; prints "missed M of N": the motions after which no damage came before the
// next one, the frames the pupil lost.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

// Waits for the window's damage to become non-empty; false once `end` has passed.
bool waitForDamageUntil(xcb_connection_t* c, uint8_t damageEvent, Clock::time_point end)
{
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool damaged = (e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY;
            std::free(e);
            if (damaged)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(end - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        const timespec wait{time_t(left.count() / 1000000000), long(left.count() % 1000000000)};
        ppoll(&fd, 1, &wait, nullptr);
    }
}

bool waitForDamage(xcb_connection_t* c, uint8_t damageEvent, int timeoutMs)
{
    return waitForDamageUntil(c, damageEvent, Clock::now() + std::chrono::milliseconds(timeoutMs));
}

// Whatever else the window draws for this motion, then a fresh start.
void settle(xcb_connection_t* c, uint8_t damageEvent, xcb_damage_damage_t damage)
{
    while (waitForDamage(c, damageEvent, 15))
        xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
    xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
    xcb_flush(c);
}

// The centre of the largest red disc: where both the row and the column of red through a
// pixel are longest. Lines are red too, but thin in one way or the other.
bool findRedMark(xcb_connection_t* c, xcb_window_t w, int width, int height, int& x, int& y)
{
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, uint16_t(width),
                                          uint16_t(height), ~0u),
                            nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < width * height * 4)
        return false;
    const auto* px = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    auto red = [&](int i, int j) {
        const uint32_t p = px[size_t(j) * size_t(width) + size_t(i)];
        return ((p >> 16) & 0xff) > 180 && ((p >> 8) & 0xff) < 90 && (p & 0xff) < 90;
    };
    std::vector<int> down(size_t(width) * size_t(height), 0);
    for (int i = 0; i < width; ++i) {
        for (int j = height - 1; j >= 0; --j)
            down[size_t(j) * size_t(width) + size_t(i)] =
                red(i, j)
                    ? 1 + (j + 1 < height ? down[size_t(j + 1) * size_t(width) + size_t(i)] : 0)
                    : 0;
    }
    int best = 0;
    for (int j = 0; j < height; ++j) {
        int run = 0;
        for (int i = width - 1; i >= 0; --i) {
            run = red(i, j) ? run + 1 : 0;
            const int across = std::min(run, down[size_t(j) * size_t(width) + size_t(i)]);
            if (across > best) {
                best = across;
                x = i + across / 2;
                y = j + across / 2;
            }
        }
    }
    return best >= 5;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: brivane-pointer-latency WINDOW MOTIONS [--drag] [--every US]\n");
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    int motions = std::atoi(argv[2]);
    bool drag = false;
    long every = 0;
    for (int a = 3; a < argc; ++a) {
        if (std::strcmp(argv[a], "--drag") == 0)
            drag = true;
        else if (std::strcmp(argv[a], "--every") == 0 && a + 1 < argc)
            every = std::strtol(argv[++a], nullptr, 10);
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "brivane-pointer-latency: no X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "brivane-pointer-latency: the X server has no DAMAGE\n");
        return 1;
    }
    Reply<xcb_damage_query_version_reply_t>(
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !origin) {
        std::fprintf(stderr, "brivane-pointer-latency: no window %s\n", argv[1]);
        return 1;
    }
    int x = geometry->width / 2, y = geometry->height / 2;
    if (drag && !findRedMark(c, window, geometry->width, geometry->height, x, y)) {
        std::fprintf(stderr, "brivane-pointer-latency: no red mark to drag in the window\n");
        return 1;
    }
    x += origin->dst_x;
    y += origin->dst_y;

    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Onto the window from outside it, so that it sees the pointer come even where the pointer
    // already stood, then onto the mark, and press there; until a first motion shows the point
    // dragged (a window just shown may take a moment before it takes a press).
    // (Brivane leaves the screen's last row to the desktop: just below the window.)
    const std::pair<int, int> outside(x, origin->dst_y + geometry->height);
    auto moveTo = [&](int px, int py) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(px),
                            int16_t(py), 0);
        xcb_flush(c);
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        moveTo(outside.first, outside.second);
        settle(c, ext->first_event, damage);
        moveTo(x, y);
        settle(c, ext->first_event, damage);
        if (!drag)
            break;
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
        settle(c, ext->first_event, damage);
        moveTo(x + 2, y + 2);
        const bool dragged = waitForDamage(c, ext->first_event, 500);
        settle(c, ext->first_event, damage);
        if (dragged)
            break;
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
    }

    auto motion = [&](int i) { // to and fro round the start, where the point can be caught
        const int dx = 9 * (i % 2) - 4;
        const int dy = 7 * ((i / 2) % 2) - 3;
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(x + dx),
                            int16_t(y + dy), 0);
        xcb_flush(c);
    };
    if (every > 0) {
        int missed = 0;
        auto next = Clock::now();
        for (int i = 0; i < motions; ++i) {
            motion(i);
            next += std::chrono::microseconds(every);
            bool answered = false;
            while (waitForDamageUntil(c, ext->first_event, next)) {
                answered = true;
                xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
                xcb_flush(c);
            }
            missed += answered ? 0 : 1;
        }
        std::printf("missed %d of %d\n", missed, motions);
        motions = 0;
    }
    for (int i = 0; i < motions; ++i) {
        const auto start = Clock::now();
        motion(i);
        if (waitForDamage(c, ext->first_event, 1000))
            std::printf("%.0f\n",
                        std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        else
            std::printf("none\n");
        xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
        xcb_flush(c);
        settle(c, ext->first_event, damage);
    }
    if (drag)
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_damage_destroy(c, damage);
    // A round trip, so that the release has reached the server before this client leaves it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
}
