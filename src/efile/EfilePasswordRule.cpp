#include "EfilePasswordRule.h"

void CheckEfilePasswordRule(DBObj&) {}
