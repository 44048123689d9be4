#pragma once

#include <functional>

#include "FakePrompter.h"

// A FakePrompter that lets a test look at the screen as each message comes up, before
// the message is recorded and answered.
class WatchingPrompter : public FakePrompter {
public:
    MsgResult show(const Message& message) override
    {
        if (onShow)
            onShow();
        return FakePrompter::show(message);
    }
    std::function<void()> onShow;
};
