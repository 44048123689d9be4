#pragma once

#include "Prompter.h"

// What the benchmarks share: a prompter that answers every message with OK and every
// input box with its default text, so that no run waits on a window.
class QuietPrompter : public Prompter {
public:
    MsgResult show(const Message&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
};
