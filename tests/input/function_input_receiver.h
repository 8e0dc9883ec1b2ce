#pragma once
// An input receiver for tests: passes the reports on to two functions.
#include "shell/input/input_receiver.h"

#include <functional>
#include <utility>

// Passes the reports on to two functions; an empty one drops its reports.
class FunctionInputReceiver final : public InputReceiver
{
public:
    using KeyboardFunction = std::function<void(bool isDown, std::uint8_t usbCode)>;
    using MouseFunction = std::function<void(bool isDown, std::uint8_t code, int x, int y)>;

    FunctionInputReceiver(KeyboardFunction keyboard, MouseFunction mouse)
        : keyboard_(std::move(keyboard)), mouse_(std::move(mouse))
    {
    }

    void forwardKeyboard(bool isDown, std::uint8_t usbCode) override
    {
        if (keyboard_)
            keyboard_(isDown, usbCode);
    }

    void forwardMouse(bool isDown, std::uint8_t code, int x, int y) override
    {
        if (mouse_)
            mouse_(isDown, code, x, y);
    }

private:
    KeyboardFunction keyboard_;
    MouseFunction mouse_;
};
