#pragma once

#include <QStringList>

#include <initializer_list>

// A list of table, column or form-type names written as plain ASCII literals.
QStringList Latin1Names(std::initializer_list<const char*> names);
