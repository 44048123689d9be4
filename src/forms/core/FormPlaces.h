#pragma once

class EntryScreenWidget;
class QLabel;
class QString;
class QWidget;
struct PaperFace;

// The layout of a screen whose paper face gives its client area (PaperFace::Client): every
// control, text, block and rule of the form at its twips times one scale (TwipsLayout), as
// the form's own layout places them. The screen's boxes come from its box table, its texts
// from the face's labels; the face's places hold where each stands. The row of command
// buttons is laid out apart, last, so a host that scrolls the form keeps it in view.
namespace FormPlaces {

// Lays the return screen out at its face's twips and draws the face: the last step of
// making a screen, once every box is made. Its captions and box numbers come from its box
// table; a frame control the face gives no place stays hidden; its command buttons take
// the Tab key in their form's order.
void layOut(EntryScreenWidget& screen);
// The same for a screen of another kind (a transmittal, a health-coverage screen) and the
// face it draws: its texts are the face's own words, each control named in the face's
// places is found by its name.
void layOut(QWidget& screen, const PaperFace& face);

// The label that shows the caption of the box named `box` on `screen`: the one the face
// names its caption on a screen laid out at its twips, else the caption of the box's cell.
// Null where the box shows none.
QLabel* captionOf(const QWidget& screen, const QString& box);

} // namespace FormPlaces
