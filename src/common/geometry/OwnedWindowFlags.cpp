/*
 * Combines the dialog window type with minimise, maximise and close buttons.
 */
#include "OwnedWindowFlags.h"

Qt::WindowFlags OwnedWindowFlags()
{
    return Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}
