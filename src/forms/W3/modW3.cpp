#include "modW3.h"

bool CreateW3All(DBObj&, Prompter&, std::optional<qint64>)
{
    // Totals of the payer's finished W-2s into TempW3 come with the W-3 module.
    return false;
}
