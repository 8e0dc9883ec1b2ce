#include "shell/input/evdev_key_input.h"

#include "shell/input/linux_input_codes.h"

#include <libudev.h>
#include <linux/input.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/epoll.h>
#include <unistd.h>

namespace {

constexpr std::size_t kRecord = sizeof(input_event);

bool hasId(udev_device *usb, const char *attribute, std::uint16_t expected)
{
    const char *value = udev_device_get_sysattr_value(usb, attribute);
    return value != nullptr && std::strtoul(value, nullptr, 16) == expected;
}

// The event nodes (/dev/input/event*) whose USB device is the keyboard.
std::vector<std::string> keyboardEventNodes()
{
    std::vector<std::string> nodes;
    udev *context = udev_new();
    if (context == nullptr)
        return nodes;
    udev_enumerate *scan = udev_enumerate_new(context);
    udev_enumerate_add_match_subsystem(scan, "input");
    udev_enumerate_scan_devices(scan);
    udev_list_entry *entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan))
    {
        udev_device *device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        if (device == nullptr)
            continue;
        const char *node = udev_device_get_devnode(device);
        // The parent belongs to the device; it is not released separately.
        udev_device *usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
        if (node != nullptr && std::strncmp(node, "/dev/input/event", 16) == 0 && usb != nullptr
            && hasId(usb, "idVendor", EvdevKeyInput::kVendorId)
            && hasId(usb, "idProduct", EvdevKeyInput::kProductId))
            nodes.emplace_back(node);
        udev_device_unref(device);
    }
    udev_enumerate_unref(scan);
    udev_unref(context);
    return nodes;
}

} // namespace

bool isWaylandSession(const char *sessionType, const char *waylandDisplay)
{
    if (sessionType != nullptr && *sessionType != '\0')
        return std::strcmp(sessionType, "wayland") == 0;
    return waylandDisplay != nullptr && *waylandDisplay != '\0';
}

std::unique_ptr<EvdevKeyInput> EvdevKeyInput::open(InputHooks &hooks)
{
    const std::vector<std::string> paths = keyboardEventNodes();
    if (paths.empty()) {
        InputHooks::diagnostic("the keyboard has no input nodes: its keys are seen only in XWayland windows");
        return nullptr;
    }
    std::vector<int> fds;
    for (const std::string &path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            fds.push_back(fd);
    }
    if (fds.empty()) {
        InputHooks::diagnostic("the keyboard's input nodes are not readable: its keys are seen only in "
                               "XWayland windows (the optional udev rule 71-zr770-input.rules lets the "
                               "program read them; see the README)");
        return nullptr;
    }
    std::unique_ptr<EvdevKeyInput> input = fromDescriptors(hooks, fds);
    if (input)
        InputHooks::diagnostic("global key events from the keyboard's input nodes");
    return input;
}

std::unique_ptr<EvdevKeyInput> EvdevKeyInput::fromDescriptors(InputHooks &hooks, const std::vector<int> &fds)
{
    const int poll = epoll_create1(EPOLL_CLOEXEC);
    if (poll < 0) {
        for (const int fd : fds)
            ::close(fd);
        return nullptr;
    }
    std::unique_ptr<EvdevKeyInput> input(new EvdevKeyInput(hooks, poll));
    for (const int fd : fds)
        if (!input->add(fd))
            ::close(fd);
    if (input->openNodes() == 0)
        return nullptr;
    return input;
}

EvdevKeyInput::EvdevKeyInput(InputHooks &hooks, int poll) : hooks_(hooks), poll_(poll) {}

EvdevKeyInput::~EvdevKeyInput()
{
    for (Node &node : nodes_)
        closeNode(node);
    ::close(poll_);
}

bool EvdevKeyInput::add(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return false;
    epoll_event wanted{};
    wanted.events = EPOLLIN;
    wanted.data.fd = fd;
    if (epoll_ctl(poll_, EPOLL_CTL_ADD, fd, &wanted) < 0)
        return false;
    nodes_.push_back(Node{fd, {}});
    return true;
}

std::size_t EvdevKeyInput::openNodes() const
{
    std::size_t open = 0;
    for (const Node &node : nodes_)
        open += node.fd >= 0 ? 1 : 0;
    return open;
}

void EvdevKeyInput::dispatchPending()
{
    // A handful of nodes: each is read until it has nothing more.
    for (Node &node : nodes_)
        if (node.fd >= 0)
            readNode(node);
}

void EvdevKeyInput::readNode(Node &node)
{
    unsigned char buffer[64 * kRecord];
    for (;;) {
        const ssize_t got = ::read(node.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) {
            // End of the stream or the node is gone (unplugged).
            InputHooks::diagnostic("a keyboard input node closed");
            closeNode(node);
            return;
        }
        node.partial.insert(node.partial.end(), buffer, buffer + got);
        const std::size_t whole = node.partial.size() / kRecord * kRecord;
        for (std::size_t at = 0; at < whole; at += kRecord) {
            input_event event;
            std::memcpy(&event, node.partial.data() + at, kRecord);
            // Value 2 is the kernel's auto-repeat: a press the key state drops.
            if (event.type != EV_KEY || event.value < 0 || event.value > 2)
                continue;
            const SetOneScanCode key = scanCodeForEvdev(event.code);
            if (key.scan != 0)
                hooks_.keyEvent(key.scan, flagsOf(key), event.value != 0);
        }
        node.partial.erase(node.partial.begin(), node.partial.begin() + static_cast<std::ptrdiff_t>(whole));
    }
}

void EvdevKeyInput::closeNode(Node &node)
{
    if (node.fd < 0)
        return;
    // Closing the descriptor takes it out of the poll set.
    ::close(node.fd);
    node.fd = -1;
    node.partial.clear();
}
