#pragma once

#include <csignal>

#include <sys/resource.h>

// While it stands, no file of this process grows past a few bytes, as on a full disk: a
// write past them fails (the signal that would end the process is ignored).
class FullDisk {
public:
    FullDisk()
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit full = m_limit;
        full.rlim_cur = 512;
        m_set = setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};
