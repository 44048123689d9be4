#pragma once

class EntryScreenWidget;
class QLabel;
class QString;
class QWidget;

// The layout of a screen whose paper face gives its client area (PaperFace::Client): every
// control, text, block and rule of the form at its twips times one scale (TwipsLayout), as
// the form's own layout places them. The screen's boxes come from its box table, its texts
// from the face's labels; the face's places hold where each stands. The row of command
// buttons is laid out apart, last, so a host that scrolls the form keeps it in view.
namespace FormPlaces {

// Lays the screen out at its face's twips and draws the face: the last step of making a
// screen, once every box is made. A control the face gives no place stays hidden.
void layOut(EntryScreenWidget& screen);

// The label that shows the caption of the box named `box` on `screen`: the one the face
// names its caption on a screen laid out at its twips, else the caption of the box's cell.
// Null where the box shows none.
QLabel* captionOf(const QWidget& screen, const QString& box);

} // namespace FormPlaces
