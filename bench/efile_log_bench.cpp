// What the request log's masks cost on a reply of about a megabyte, the size a service
// or a proxy in its way may answer with: the log writer runs on the window's thread, so
// each of these should stay well under a second.
// - the name rule on a reply that repeats a shape it has to look into: a name and a
//   value that opens like markup and never closes, a label in an element before an "&";
// - the known-secret rule on a reply that hands out many credentials, with and without
//   escapes after them;
// - both, as the writer runs them, on a reply that carries a page: JSON escapes around
//   markup, entities, links escaped twice.

#include <benchmark/benchmark.h>

#include <QString>

#include "EfileCredentialMask.h"
#include "EfileLogSecrets.h"

namespace {

constexpr qsizetype kReplyCharacters = 1 << 20;

QString repeatedTo(const QString& unit, qsizetype characters)
{
    QString text;
    text.reserve(characters + unit.size());
    while (text.size() < characters)
        text += unit;
    return text;
}

// Shapes whose reading once looked to the end of the text at every repetition.
const char* const kNameRuleUnits[] = {
    "password=<", "pwd=<", "password=<a href=", "password=<b ", "<b>password</b><b>&", "<td>password</td><td>&",
    "Content-Disposition: form-data; name=\"password\"\r\n",
};

void BM_NameRuleOnARepeatedShape(benchmark::State& state)
{
    const char* unit = kNameRuleUnits[state.range(0)];
    const QString line = QStringLiteral("RESPONSE = ") + repeatedTo(QString::fromUtf8(unit), kReplyCharacters);
    state.SetLabel(unit);
    for (auto _ : state)
        benchmark::DoNotOptimize(MaskCredentials(line));
}
BENCHMARK(BM_NameRuleOnARepeatedShape)
    ->DenseRange(0, int(std::size(kNameRuleUnits)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A reply of `members` credentials under names of their own, then a text up to the size:
// plain words, or escapes of every kind nested in one another.
QString replyOfCredentials(int members, bool escaped)
{
    QString reply = QStringLiteral("{");
    for (int i = 0; i < members; ++i)
        reply += QStringLiteral("\"token%1\":\"V%2xq%3\",").arg(i).arg(i * 7919).arg(i);
    reply += QStringLiteral("\"Details\":\"");
    reply += repeatedTo(escaped ? QStringLiteral("%2525&amp;amp;\\\\\\\\++") : QStringLiteral("abcdefgh "),
                        kReplyCharacters - reply.size());
    return reply + QStringLiteral("\"}");
}

void BM_KnownSecretsOfAReplyOfManyCredentials(benchmark::State& state)
{
    const int members = int(state.range(0));
    const QString reply = replyOfCredentials(members, state.range(1) != 0);
    const QString line = QStringLiteral("RESPONSE = ") + reply;
    QString masked;
    for (auto _ : state) {
        EfileLogSecrets secrets;
        secrets.addSecret(QStringLiteral("Pa55w0rd!"));
        secrets.addReplyCredentials(reply);
        masked = secrets.masked(line);
        benchmark::DoNotOptimize(masked);
    }
    // Every credential of the reply is masked, the last as the first.
    for (const int member : {0, members - 1}) {
        if (masked.contains(QStringLiteral("V%1xq%2").arg(member * 7919).arg(member))) {
            state.SkipWithError("a credential of the reply was left in the line");
            return;
        }
    }
}
BENCHMARK(BM_KnownSecretsOfAReplyOfManyCredentials)
    ->ArgsProduct({{1000, 5000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A reply whose Details carry a page: JSON's escapes around markup, entities, a link's
// escapes twice over, a form's "+".
QString replyCarryingAPage(qsizetype characters)
{
    const QString unit = QString::fromUtf8(
        "<p class=\\\"msg\\\">Tom &amp; Jerry&#39;s &quot;page&quot; &lt;b&gt;</p>"
        "<a href=\\\"https:\\/\\/h.example.com\\/Login.aspx?ReturnUrl=%252fSecure%252fForms%253fa%253d1&amp;q=a+b%2Bc\\\">x</a>"
        "\\u003cspan\\u003e caf\\u00e9 &amp;amp;nbsp; %25%32%35 \\\\u0041 </span>\\n");
    return QStringLiteral("{\"Details\":\"") + repeatedTo(unit, characters) + QStringLiteral("\",\"Successful\":false}");
}

void BM_LogWriterOnAReplyCarryingAPage(benchmark::State& state)
{
    const QString reply = replyCarryingAPage(kReplyCharacters);
    const QString line = QStringLiteral("RESPONSE = ") + reply;
    for (auto _ : state) {
        EfileLogSecrets secrets;
        secrets.addSecret(QStringLiteral("Pa55w0rd!"));
        secrets.addReplyCredentials(reply);
        benchmark::DoNotOptimize(MaskCredentials(secrets.masked(line)));
    }
}
BENCHMARK(BM_LogWriterOnAReplyCarryingAPage)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
