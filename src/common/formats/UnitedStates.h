#pragma once

#include <QString>

// How a payer's or recipient's country reads: the one rule every screen, city line,
// check and copy of an address follows, so that a row stored without a country keeps
// its state and ZIP everywhere, as the start-up's defaults would give it.

// "UNITED STATES" and "US": the country name and code of every domestic address, as
// the start-up's defaults write them into a row without a country.
QString UnitedStatesName();
QString UnitedStatesCode();

// Whether a party's country name is the United States: "UNITED STATES" exactly, or no
// name at all (a row saved without a country keeps its state and ZIP).
bool IsUnitedStates(const QString& countryName);

// Whether a party's country code is the United States: "US", or no code at all while
// its name reads as the United States (IsUnitedStates).
bool IsUnitedStatesCode(const QString& countryCode, const QString& countryName);

// A country whose code reads as the United States (IsUnitedStatesCode) becomes "US" and
// "UNITED STATES", as the start-up would store it; any other code and name stay.
void FillUnitedStatesCountry(QString& countryCode, QString& countryName);

// FillUnitedStatesCountry inside a statement: the code and the name it leaves, as SQL
// expressions over `code` and `name`, two SQL text expressions that are never null and
// compare exactly (a column goes in wrapped, as ifnull(COUNTRYCODE, ''), so that its
// collation does not count).
QString UnitedStatesCodeSql(const QString& code, const QString& name);
QString UnitedStatesNameSql(const QString& code, const QString& name);
