#pragma once
#include "shell/input/input_backend.h"
#include "shell/input/input_hooks.h"

#include <cstdint>
#include <memory>
#include <vector>

// Global key events from the keyboard's own evdev nodes (/dev/input/event*),
// for Wayland sessions, where an X server (XWayland) sees only the keys typed
// into its own clients. It reads only this keyboard, never another device:
// reading an input node lets every program of the user read that device, so
// access is the user's choice, given by the optional udev rule
// 71-zr770-input.rules. Keys arrive as evdev codes and go through the same
// tables and key state as the other sources; a held key's repeats are
// dropped by the key state. No button events: the keyboard has no buttons.
class EvdevKeyInput final : public InputBackend
{
public:
    // The keyboard's USB IDs, those of the device catalogue.
    static constexpr std::uint16_t kVendorId = 0x1209;
    static constexpr std::uint16_t kProductId = 0x0007;

    // Opens every readable event node of the keyboard. Null when it has none
    // or none is readable (the reason goes to the diagnostic handler).
    static std::unique_ptr<EvdevKeyInput> open(InputHooks &hooks);

    // Reads `struct input_event` records from already open descriptors (a
    // pipe, in the tests); takes them over.
    static std::unique_ptr<EvdevKeyInput> fromDescriptors(InputHooks &hooks, const std::vector<int> &fds);

    ~EvdevKeyInput() override;
    EvdevKeyInput(const EvdevKeyInput &) = delete;
    EvdevKeyInput &operator=(const EvdevKeyInput &) = delete;

    // None once every node has closed: there is nothing left to wait for.
    int eventDescriptor() const override { return openNodes() > 0 ? poll_ : -1; }
    void dispatchPending() override;

    // How many nodes are still open (an unplugged node is closed).
    std::size_t openNodes() const;
    bool lost() const override { return openNodes() == 0; }

private:
    struct Node
    {
        int fd = -1;
        std::vector<unsigned char> partial;  // the start of a record not yet whole
    };

    EvdevKeyInput(InputHooks &hooks, int poll);
    bool add(int fd);
    void readNode(Node &node);
    void closeNode(Node &node);

    InputHooks &hooks_;
    int poll_ = -1;
    std::vector<Node> nodes_;
};

// Whether the session is a Wayland one, where the X server, if any, is only
// XWayland: `sessionType` is $XDG_SESSION_TYPE, `waylandDisplay`
// $WAYLAND_DISPLAY (either may be null).
bool isWaylandSession(const char *sessionType, const char *waylandDisplay);
