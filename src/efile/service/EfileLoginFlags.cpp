/*
 * Holds the run's shared e-file state, starting with no flag set and empty texts.
 */
#include "EfileLoginFlags.h"

bool gLoginToEfile = false;
bool gLoginToFormsInProgress = false;
bool gLoginToStatusSite = false;
bool gLoginToAccountSettings = false;

QString gEfileToken;
QString gEfileLastLink;
QString gEfileProductName;
bool gEfileMsgChoseEfile = false;
bool gEfilePromoteClosed = false;
