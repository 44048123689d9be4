#pragma once

#include <QString>

// Small text routines every screen, record module, import module and binding class
// calls: character filters, digit filters, the counter of text record numbers, a
// tokeniser and the pieces the statement-template parsers use. Characters are compared
// by their code; nothing depends on the user's locale.
//
// Stored-text convention: free text is stored with each apostrophe turned into a
// double-quote character (QuoteForSql) and shown with it turned back (UnquoteFromSql).

// The text with each apostrophe replaced by a double-quote character.
QString QuoteForSql(const QString& text);
// The text with each double-quote character replaced by an apostrophe.
QString UnquoteFromSql(const QString& text);
// An account number as every route stores it: without its apostrophes, which the
// account boxes take out as they are left; a double quote stays as typed.
QString StoredAccountNumber(const QString& text);
// The text without any ",": an amount as the user edits it.
QString RemoveCommas(const QString& text);
// The text without any "-".
QString StripDashes(const QString& text);
// The text with each "/" replaced by "-".
QString SlashToDash(const QString& text);
// The text without any of "$<>?|*:~`!@%^({[)}]+=;#_".
QString StripSpecialChars(const QString& text);
// The text without any of "$<>?|'*:,~`!@%^({[)}]-+=;#&_\/.".
QString StripPunctuation(const QString& text);
// The text without any of "$<>?|'*:,~`!@%^({[)}]+=;#&_\/." (dashes stay).
QString StripPunctuationKeepDash(const QString& text);
// Only the characters "0" to "9", in their order.
QString KeepDigits(const QString& text);
// Only the characters "0" to "9" and ".", in their order.
QString KeepDigitsAndDot(const QString& text);

// A text record number counted up by one from the right: digits and letters of either
// case carry into the character before them; a carry out of the first character puts
// "1" in front ("9" -> "10", "Zz" -> "1Aa"). Any other character vanishes and stops
// the carry ("12-" -> "12").
QString IncrementNumString(const QString& text);
// The successor of a one-character text within "0"-"9", "a"-"z" or "A"-"Z";
// `wrapped` tells whether it went round ("9" -> "0"). Any other text gives empty text
// and `wrapped` false.
QString IncrementChar(const QString& character, bool& wrapped);

// Tokeniser with one kept text and one kept delimiter for the whole program. A
// non-empty text starts a new parse, a non-empty delimiter replaces the kept one;
// empty arguments continue the parse. Each call returns the next piece (leading
// blanks of the rest cut first); the last piece has its trailing blanks cut, and
// further calls give empty text. Not reentrant: one parse at a time.
QString GetToken(const QString& text, const QString& delimiter);

// A list line as the navigator's lists show it: each tab as two blanks, no trailing
// blanks. Pass the line without the keys it ends with.
QString ShownListText(QString line);

// Removes the first `count` characters from `text` and returns them (the whole text
// when it is shorter). A count below 1 returns empty text and leaves `text` alone.
QString PopLeft(QString& text, qsizetype count);

// The text without leading tabs and spaces and without one comma after them; `comma`
// is set to true when a comma was dropped and is otherwise left as it was.
QString SkipBlanksAndComma(const QString& text, bool& comma);

// 0 for the SQL empty forms "NULL", "''" and "##"; otherwise the length of the text
// with blanks cut at both ends.
qsizetype ValueLength(const QString& text);
