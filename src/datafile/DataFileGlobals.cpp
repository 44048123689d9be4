/*
 * Defines the one shared path string, empty until something assigns it.
 */
#include "DataFileGlobals.h"

QString gDatabasePath;
