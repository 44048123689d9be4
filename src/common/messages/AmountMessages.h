#pragma once

#include "Prompter.h"

// The messages an amount box shows when it holds more than its form allows. Each is a
// stop message with an OK button.

// The 1099, 1098, 5498, 3921, 3922 and W-2G boxes: at most 9,999,999,999.99.
Message MaxAmountMessage();
void MsgMaxAmount(Prompter& prompter);
// The W-2 and W-2C boxes: at most 999,999,999.99.
Message MaxAmountW2Message();
void MsgMaxAmountW2(Prompter& prompter);
// The 1096 boxes: at most 9,999,999,999,999,999.99.
Message MaxAmount1096Message();
void MsgMaxAmount1096(Prompter& prompter);

// A total of amounts that holds a stored text that is no amount, or that is too large to
// hold (ExactAmountSum, AddCents): the total is not written.
Message TotalTooLargeMessage();
void MsgTotalTooLarge(Prompter& prompter);
