/* Pointer and key input through KWin's fake-input protocol, for the Wayland check.
 *   fake_input move X Y | click | dclick | key CODE ...
 * Every word is one step, run in order: move to (X, Y) on the screen, a left click, a
 * double click, a key (a Linux input code, pressed and released). Needs WAYLAND_DISPLAY
 * of a KWin that lets the client use the protocol. */
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <wayland-client.h>

#define BTN_LEFT 0x110

static struct org_kde_kwin_fake_input* fake;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static void pause_ms(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static void button(struct wl_display* display)
{
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, 1);
    wl_display_roundtrip(display);
    pause_ms(30);
    org_kde_kwin_fake_input_button(fake, BTN_LEFT, 0);
    wl_display_roundtrip(display);
}

int main(int argc, char** argv)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "fake_input: cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fprintf(stderr, "fake_input: the compositor offers no org_kde_kwin_fake_input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "molekuele check", "drives the program under test");
    wl_display_roundtrip(display);
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "move") == 0 && i + 2 < argc) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_int(atoi(argv[i + 1])),
                                                            wl_fixed_from_int(atoi(argv[i + 2])));
            i += 2;
        } else if (strcmp(argv[i], "click") == 0) {
            button(display);
        } else if (strcmp(argv[i], "dclick") == 0) {
            button(display);
            pause_ms(60);
            button(display);
        } else if (strcmp(argv[i], "key") == 0 && i + 1 < argc) {
            const uint32_t code = (uint32_t)atoi(argv[++i]);
            org_kde_kwin_fake_input_keyboard_key(fake, code, 1);
            wl_display_roundtrip(display);
            pause_ms(30);
            org_kde_kwin_fake_input_keyboard_key(fake, code, 0);
        } else {
            fprintf(stderr, "fake_input: bad step '%s'\n", argv[i]);
            return 2;
        }
        wl_display_roundtrip(display);
        pause_ms(50);
    }
    wl_display_disconnect(display);
    return 0;
}
