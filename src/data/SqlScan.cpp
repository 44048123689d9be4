/*
 * Answers narrow questions about a statement's text and spells names and parameter marks for
 * building one. tokenize() cuts the text into tokens that hold only offsets, so each token must be
 * read against the very view it was cut from. The scanning functions each tokenize afresh and
 * share no state. Nothing here checks that the SQL is valid: an unclosed quote or comment simply
 * runs to the end of the text.
 */
#include "SqlScan.h"

#include <QList>
#include <QStringList>

namespace {

enum class TokenKind { Word, QuotedName, Literal, Symbol };

struct Token {
    TokenKind kind;
    qsizetype start;
    qsizetype end;
    int depth;      // parentheses open before the token
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// A digit or $ may continue a word but not start one, so tokenize() breaks 1099MISC into four
// one-digit symbols and the word MISC.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Finds the end of a run closed by `close`; a doubled closer stays inside.
qsizetype closingEnd(QStringView sql, qsizetype from, QChar close, bool doubledEscapes)
{
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            // In 'it''s' the quotes at offsets 3 and 4 are stepped over as a pair and the run ends
            // at 7, after the last one. Bracketed names have no such pair: their first ] closes
            // them.
            if (doubledEscapes && i + 1 < sql.size() && sql[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

QList<Token> tokenize(QStringView sql)
{
    QList<Token> tokens;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(u"*/", i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == u'\'') {
            const qsizetype end = closingEnd(sql, i, u'\'', true);
            tokens.append({TokenKind::Literal, i, end, depth});
            i = end;
        } else if (c == u'"' || c == u'`') {
            const qsizetype end = closingEnd(sql, i, c, true);
            tokens.append({TokenKind::QuotedName, i, end, depth});
            i = end;
        } else if (c == u'[') {
            const qsizetype end = closingEnd(sql, i, u']', false);
            tokens.append({TokenKind::QuotedName, i, end, depth});
            i = end;
        } else if (isWordStart(c)) {
            qsizetype end = i + 1;
            while (end < n && isWordChar(sql[end]))
                ++end;
            tokens.append({TokenKind::Word, i, end, depth});
            i = end;
        } else {
            // A closing parenthesis lowers the depth before it is recorded, an opening one raises
            // it afterwards, so both carry the depth outside them: in a(b) only b is at depth 1. A
            // stray closer leaves the depth at 0.
            if (c == u')')
                depth = depth > 0 ? depth - 1 : 0;
            tokens.append({TokenKind::Symbol, i, i + 1, depth});
            if (c == u'(')
                ++depth;
            ++i;
        }
    }
    return tokens;
}

// Only unquoted words match, so a column written [Group] or "Select" is not taken for a keyword.
bool isWord(QStringView sql, const Token& token, QLatin1StringView word)
{
    return token.kind == TokenKind::Word
        && sql.mid(token.start, token.end - token.start).compare(word, Qt::CaseInsensitive) == 0;
}

QString unquotedName(QStringView sql, const Token& token)
{
    const QStringView text = sql.mid(token.start, token.end - token.start);
    if (token.kind == TokenKind::Word)
        return text.toString();
    // A lone opening quote at the very end of the text makes a token of one character, which has
    // no inside to cut out.
    if (text.size() < 2)
        return {};
    const QChar open = text.front();
    const QStringView inner = text.mid(1, text.size() - 2);
    if (open == u'[')
        return inner.toString();
    QString name = inner.toString();
    name.replace(QString(2, open), QString(open));
    return name;
}

}

bool IsBareTableName(QStringView sql, QString* name)
{
    // A name that begins with a digit (1099MISC) is one word here, not a number.
    QStringView text = sql.trimmed();
    while (text.endsWith(u';'))
        text = text.chopped(1).trimmed();
    // The tokenizer would split such a name, so it is checked by hand: 1099MISC passes, 1099 fails
    // for want of a letter, and 1099 MISC fails at the blank. The name is written only on success.
    if (!text.isEmpty() && text.front().isDigit()) {
        bool letter = false;
        for (QChar c : text) {
            if (!isWordChar(c))
                return false;
            letter = letter || c.isLetter() || c == u'_';
        }
        if (letter && name)
            *name = text.toString();
        return letter;
    }
    // Semicolons are dropped again at token level, because a comment may stand behind them and
    // hide them from the trimming above.
    QList<Token> tokens = tokenize(sql);
    while (!tokens.isEmpty() && tokens.last().kind == TokenKind::Symbol
           && sql[tokens.last().start] == u';')
        tokens.removeLast();
    if (tokens.size() != 1)
        return false;
    const Token& token = tokens.first();
    if (token.kind != TokenKind::Word && token.kind != TokenKind::QuotedName)
        return false;
    // A statement cut down to one of these words would otherwise pass for a table name; in quotes
    // it still does.
    static const QLatin1StringView keywords[] = {QLatin1StringView("SELECT"), QLatin1StringView("VALUES"),
                                                 QLatin1StringView("PRAGMA"), QLatin1StringView("WITH")};
    for (const QLatin1StringView& keyword : keywords) {
        if (isWord(sql, token, keyword))
            return false;
    }
    if (name)
        *name = unquotedName(sql, token);
    return true;
}

// The offset counts from the start of the given text, leading blanks and comments included:
// "SELECT Name" gives 6, "SELECT ALL Name" gives 10.
qsizetype KeyInsertPosition(QStringView sql)
{
    const QList<Token> tokens = tokenize(sql);
    if (tokens.isEmpty() || !isWord(sql, tokens.first(), QLatin1StringView("SELECT")))
        return -1;
    static const QLatin1StringView outerRefusals[] = {
        QLatin1StringView("DISTINCT"), QLatin1StringView("GROUP"), QLatin1StringView("UNION"),
        QLatin1StringView("INTERSECT"), QLatin1StringView("EXCEPT"), QLatin1StringView("VALUES"),
    };
    static const QLatin1StringView aggregates[] = {
        QLatin1StringView("COUNT"), QLatin1StringView("SUM"), QLatin1StringView("TOTAL"),
        QLatin1StringView("AVG"), QLatin1StringView("MIN"), QLatin1StringView("MAX"),
        QLatin1StringView("GROUP_CONCAT"),
    };
    for (qsizetype t = 1; t < tokens.size(); ++t) {
        const Token& token = tokens.at(t);
        // Words inside parentheses belong to a subquery or an argument list and do not change what
        // an outer row stands for.
        if (token.depth != 0 || token.kind != TokenKind::Word)
            continue;
        for (const QLatin1StringView& word : outerRefusals) {
            if (isWord(sql, token, word))
                return -1;
        }
        // An aggregate's name counts only with a parenthesis right behind it, so a plain column
        // called Count does not refuse the statement.
        const bool call = t + 1 < tokens.size() && tokens.at(t + 1).kind == TokenKind::Symbol
            && sql[tokens.at(t + 1).start] == u'(';
        if (call) {
            for (const QLatin1StringView& word : aggregates) {
                if (isWord(sql, token, word))
                    return -1;
            }
        }
    }
    if (tokens.size() > 1 && isWord(sql, tokens.at(1), QLatin1StringView("ALL")))
        return tokens.at(1).end;
    return tokens.first().end;
}

// Leading comments are passed over, while a text that opens with a parenthesis or a quoted name
// has no first keyword.
QString FirstKeyword(QStringView sql)
{
    const QList<Token> tokens = tokenize(sql);
    if (tokens.isEmpty() || tokens.first().kind != TokenKind::Word)
        return QString();
    return sql.mid(tokens.first().start, tokens.first().end - tokens.first().start).toString().toUpper();
}

// The name goes in unchanged. Brackets have no escape, so it must not hold a closing bracket.
QString Bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString ParameterMarks(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: a"b
    // becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
