#pragma once

// The arrow-with-hourglass pointer over the whole program while a request runs; the
// normal pointer again when it goes out of scope.
class EfileBusyPointer {
public:
    EfileBusyPointer();
    ~EfileBusyPointer();
    EfileBusyPointer(const EfileBusyPointer&) = delete;
    EfileBusyPointer& operator=(const EfileBusyPointer&) = delete;
};
