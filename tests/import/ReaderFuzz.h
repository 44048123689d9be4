#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <string>
#include <thread>

// A small deterministic mutation fuzzer for the readers' tests: seeded, so every run
// feeds the readers the same inputs and a failure can be run again as it was.
class Mutator {
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    // A number from 0 to n - 1.
    quint32 below(quint32 n) { return n == 0 ? 0 : quint32(m_random() % n); }
    bool oneIn(quint32 n) { return below(n) == 0; }

    // A copy of `bytes` changed in one to eight places: bytes flipped or set to 0, 0xFF
    // or a digit, runs cut, repeated or moved, and tokens of `dictionary` put in or
    // written over what stands there.
    QByteArray mutate(QByteArray bytes, const QList<QByteArray>& dictionary);
    // A copy of `bytes` with one to four tokens written over what stands at random
    // places, its length kept: fields of a binary record take values they should not.
    QByteArray overwrite(QByteArray bytes, const QList<QByteArray>& tokens);
    // A copy of an XML text with one to four attribute values or element texts replaced
    // by `values`: the XML stays well-formed, so the change reaches the reader's own
    // handling of what it reads.
    QByteArray replaceValues(QByteArray xml, const QList<QByteArray>& values);
    // A copy of an XML text with one of `faults` put, as it stands, inside the text of
    // one of its elements (a cell's value, an inline or shared string), or anywhere when
    // it has none.
    QByteArray breakText(QByteArray xml, const QList<QByteArray>& faults);

private:
    std::mt19937 m_random;
};

// Ends the test program, naming the input, when one input takes longer than the
// bound: a reader that hangs fails with the input that made it hang, where the
// test's own time limit would only say that the test took too long.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds bound);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The input about to be read; the clock starts.
    void start(std::string input);
    void stop();

private:
    void watch();

    const std::chrono::seconds m_bound;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_input;
    bool m_running = false;
    bool m_done = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_thread;
};
