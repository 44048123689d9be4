// Waits until the window manager and the programs of some windows have handled everything
// the X server has sent them so far, and what they sent each other in answer:
//
//     desktop-input-handled [--rounds N] [--timeout-ms MS] WINDOW...
//     desktop-input-handled --window-manager [--timeout-ms MS]
//
// Each round asks the window manager for the frame extents of a window of this program's
// own, which it answers by setting a property on that window once it has handled what came
// before the request, then pings the program of each WINDOW (_NET_WM_PING), which answers on
// the root window once its event loop has handled what came before the ping. A few rounds
// let what a key or a click set off in one of them (a window shown, the activation handed
// back, a step the program queued) reach the other and be handled too. With
// --window-manager it waits for a window manager to own the screen and to answer.
//
// Exits 0 when every answer came, 1 when one did not come in time or a window is gone, 2
// on bad arguments or without a display.

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_window_t own = 0;
    int screen = 0;
    Clock::time_point deadline;
};

xcb_atom_t atom(xcb_connection_t* connection, const std::string& name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(name.size()), name.c_str());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads events until `answered` takes one, or the deadline passes.
bool waitFor(Display& display, const std::function<bool(const xcb_generic_event_t&)>& answered)
{
    const int descriptor = xcb_get_file_descriptor(display.connection);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(display.connection)) {
            const bool done = answered(*event);
            std::free(event);
            if (done)
                return true;
        }
        if (xcb_connection_has_error(display.connection))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(display.deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd readable{descriptor, POLLIN, 0};
        ::poll(&readable, 1, int(left));
    }
}

bool windowManagerOwnsTheScreen(Display& display)
{
    const xcb_atom_t selection = atom(display.connection, "WM_S" + std::to_string(display.screen));
    const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(display.connection, selection);
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(display.connection, cookie, nullptr), &std::free);
    return reply && reply->owner != XCB_WINDOW_NONE;
}

// The window manager sets the frame extents of our window: it has handled what came
// before.
bool windowManagerAnswers(Display& display)
{
    const xcb_atom_t request = atom(display.connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(display.connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = display.own;
    message.type = request;
    xcb_send_event(display.connection, 0, display.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display.connection);
    return waitFor(display, [&](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return notify.window == display.own && notify.atom == extents;
    });
}

// The program of the window answers a ping: its event loop has handled what came before.
bool programAnswers(Display& display, xcb_window_t window, uint32_t stamp)
{
    const xcb_atom_t protocols = atom(display.connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(display.connection, "_NET_WM_PING");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    // No event mask: the event goes to the program that made the window.
    const xcb_void_cookie_t sent = xcb_send_event_checked(display.connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    if (xcb_generic_error_t* error = xcb_request_check(display.connection, sent)) {
        std::free(error);
        std::fprintf(stderr, "no window 0x%x\n", window);
        return false;
    }
    return waitFor(display, [&](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(event);
        return answer.window == display.root && answer.type == protocols && answer.data.data32[0] == ping
            && answer.data.data32[1] == stamp;
    });
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 3;
    long timeoutMs = 60000;
    bool windowManagerOnly = false;
    std::vector<xcb_window_t> windows;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (argument == "--timeout-ms" && i + 1 < argc)
            timeoutMs = std::atol(argv[++i]);
        else if (argument == "--window-manager")
            windowManagerOnly = true;
        else if (const unsigned long id = std::strtoul(argument.c_str(), nullptr, 0); id != 0)
            windows.push_back(xcb_window_t(id));
        else {
            std::fprintf(stderr, "not a window id: %s\n", argument.c_str());
            return 2;
        }
    }
    if (rounds < 1 || (!windowManagerOnly && windows.empty())) {
        std::fprintf(stderr, "usage: desktop-input-handled [--rounds N] [--timeout-ms MS] WINDOW...\n"
                             "       desktop-input-handled --window-manager [--timeout-ms MS]\n");
        return 2;
    }

    Display display;
    display.deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    display.connection = xcb_connect(nullptr, &display.screen);
    if (xcb_connection_has_error(display.connection)) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int skipped = 0; skipped < display.screen; ++skipped)
        xcb_screen_next(&screens);
    display.root = screens.data->root;
    // Our window, whose frame extents the window manager is asked for, and the root
    // window's structure events, among which the programs' answers to a ping come.
    display.own = xcb_generate_id(display.connection);
    const uint32_t ownEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(display.connection, XCB_COPY_FROM_PARENT, display.own, display.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &ownEvents);
    const uint32_t rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(display.connection);

    int result = 0;
    if (windowManagerOnly) {
        // The window manager takes the screen's selection as it starts managing it.
        while (!windowManagerOwnsTheScreen(display) && Clock::now() < display.deadline) {
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, 50);
        }
        if (!windowManagerOwnsTheScreen(display)) {
            std::fprintf(stderr, "no window manager owns the screen\n");
            result = 1;
        } else if (!windowManagerAnswers(display)) {
            std::fprintf(stderr, "the window manager did not answer\n");
            result = 1;
        }
    } else {
        const bool managed = windowManagerOwnsTheScreen(display);
        uint32_t stamp = uint32_t(Clock::now().time_since_epoch().count());
        for (int round = 0; round < rounds && result == 0; ++round) {
            if (managed && !windowManagerAnswers(display)) {
                std::fprintf(stderr, "the window manager did not answer\n");
                result = 1;
            }
            for (const xcb_window_t window : windows) {
                if (result == 0 && !programAnswers(display, window, ++stamp)) {
                    std::fprintf(stderr, "the program of window 0x%x did not answer\n", window);
                    result = 1;
                }
            }
        }
    }
    xcb_disconnect(display.connection);
    return result;
}
