#pragma once

#include "Prompter.h"

// Tells the user where the quick reference is: entry screens show it for a key typed
// before a payer was chosen.
void ShowQuickReferenceHint(Prompter& prompter);
