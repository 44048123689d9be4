#include "ReaderFuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

QByteArray Mutator::mutate(QByteArray bytes, const QList<QByteArray>& dictionary)
{
    const quint32 changes = 1 + below(8);
    for (quint32 n = 0; n < changes; ++n) {
        const qsizetype size = bytes.size();
        const qsizetype at = qsizetype(below(quint32(size + 1)));
        const qsizetype length = qsizetype(below(quint32(std::min<qsizetype>(size - at, 64) + 1)));
        switch (below(dictionary.isEmpty() ? 6 : 9)) {
        case 0:
            if (at < size)
                bytes[at] = char(bytes[at] ^ char(1u << below(8)));
            break;
        case 1:
            if (at < size)
                bytes[at] = oneIn(2) ? '\0' : '\xFF';
            break;
        case 2:
            if (at < size)
                bytes[at] = char('0' + below(10));
            break;
        case 3:
            bytes.remove(at, length);
            break;
        case 4:
            bytes.insert(at, bytes.mid(at, length).repeated(1 + int(below(16))));
            break;
        case 5: {
            const QByteArray run = bytes.mid(at, length);
            bytes.remove(at, length);
            bytes.insert(qsizetype(below(quint32(bytes.size() + 1))), run);
            break;
        }
        case 6:
        case 7:
            bytes.insert(at, dictionary[below(quint32(dictionary.size()))]);
            break;
        default: {
            const QByteArray& token = dictionary[below(quint32(dictionary.size()))];
            bytes.replace(at, std::min<qsizetype>(token.size(), size - at), token);
            break;
        }
        }
    }
    return bytes;
}

QByteArray Mutator::overwrite(QByteArray bytes, const QList<QByteArray>& tokens)
{
    const quint32 changes = 1 + below(4);
    for (quint32 n = 0; n < changes && !bytes.isEmpty() && !tokens.isEmpty(); ++n) {
        const QByteArray& token = tokens[below(quint32(tokens.size()))];
        const qsizetype at = qsizetype(below(quint32(bytes.size())));
        bytes.replace(at, std::min<qsizetype>(token.size(), bytes.size() - at), token.left(bytes.size() - at));
    }
    return bytes;
}

QByteArray Mutator::replaceValues(QByteArray xml, const QList<QByteArray>& values)
{
    const quint32 changes = 1 + below(4);
    for (quint32 n = 0; n < changes && !values.isEmpty(); ++n) {
        // The spans that can change, past the XML declaration: between =" and ", and
        // between > and < where something other than blanks stands.
        QList<std::pair<qsizetype, qsizetype>> spans;
        const qsizetype declaration = xml.startsWith("<?") ? xml.indexOf("?>") + 2 : 0;
        for (qsizetype i = std::max<qsizetype>(declaration, 0); i + 1 < xml.size(); ++i) {
            qsizetype end = -1;
            if (xml[i] == '=' && xml[i + 1] == '"')
                end = xml.indexOf('"', i + 2);
            else if (xml[i] == '>' && xml[i + 1] != '<')
                end = xml.indexOf('<', i + 1);
            if (end < 0)
                continue;
            const qsizetype start = xml[i] == '=' ? i + 2 : i + 1;
            if (xml[i] == '>' && xml.mid(start, end - start).trimmed().isEmpty())
                continue;
            spans.append({start, end - start});
        }
        if (spans.isEmpty())
            break;
        QByteArray value = values[below(quint32(values.size()))];
        value.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
        const auto [start, length] = spans[below(quint32(spans.size()))];
        xml.replace(start, length, value);
    }
    return xml;
}

QByteArray Mutator::breakText(QByteArray xml, const QList<QByteArray>& faults)
{
    if (faults.isEmpty())
        return xml;
    QList<qsizetype> insides;
    for (qsizetype i = 0; i + 1 < xml.size(); ++i) {
        if (xml[i] == '>' && xml[i + 1] != '<') {
            const qsizetype end = xml.indexOf('<', i + 1);
            for (qsizetype at = i + 1; end > 0 && at <= end; ++at)
                insides.append(at);
        }
    }
    const qsizetype at = insides.isEmpty() ? qsizetype(below(quint32(xml.size() + 1)))
                                           : insides[below(quint32(insides.size()))];
    xml.insert(at, faults[below(quint32(faults.size()))]);
    return xml;
}

Watchdog::Watchdog(std::chrono::seconds bound) : m_bound(bound), m_thread([this] { watch(); }) {}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void Watchdog::start(std::string input)
{
    {
        std::lock_guard lock(m_mutex);
        m_input = std::move(input);
        m_running = true;
        m_deadline = std::chrono::steady_clock::now() + m_bound;
    }
    m_changed.notify_all();
}

void Watchdog::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_changed.notify_all();
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_done) {
        if (!m_running) {
            m_changed.wait(lock);
            continue;
        }
        const auto deadline = m_deadline;
        if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_running && m_deadline == deadline) {
            std::fprintf(stderr, "The reader took longer than %lld s over %s\n", static_cast<long long>(m_bound.count()),
                         m_input.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
}
