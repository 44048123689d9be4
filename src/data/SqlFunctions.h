#pragma once

#include <QStringView>

#include <optional>

struct sqlite3;

// The functions that statements call, registered as SQL functions on every connection
// the database object opens, and VB's Val, which the rules of some boxes read a number
// with.

// VB's Val: blanks, tabs and line feeds are skipped wherever they stand; then an
// optional sign, digits with at most one decimal point and an optional exponent
// (E or D, with its own sign); or &H / &O followed by hexadecimal / octal digits,
// read as a 16-bit value when it fits in four hex digits (six octal), else as a
// 32-bit one, as VB reads such literals. Reading stops at the first other character;
// no number at all gives 0. No value when the number overflows a Double or a
// hexadecimal / octal value passes 32 bits (VB's Overflow).
std::optional<double> VbVal(QStringView text);

// Registers the aggregates of amounts, which every total over stored amount texts sums
// with: AmountSum(X, ...) is the exact sum (ExactAmountSum, Cents.h) of the amounts of its
// arguments over the rows, as the sum's bytes (ExactAmountSum::fromBytes); SumCents(X,
// ...) is that sum rounded once to whole cents. Both skip a Null argument and are Null
// over no amount; a text that is no amount or too large to read, or a sum past what it
// holds, fails the statement with "Overflow". Registers WithoutControlCharacters too:
// WithoutControlCharacters(X) is a text X without the characters no name, address, code
// or ID may hold (ControlCharacters.h), a BLOB the text its bytes spell (UTF-8) without
// them, any other value (a number, NULL) as it is, for copies of rows from another data
// file into its text columns.
// Returns SQLite's result code.
int RegisterSqlFunctions(sqlite3* db);
