// Where a press goes that lands on no input. A screen is inputs (edits in
// white boxes, check boxes, radio buttons) among captions, row numbers,
// column headings, frames and the ground between them; a press there that
// moved no focus would leave the next text typed to whatever field had it,
// often one whose whole text stands selected. So such a press gives the
// focus to the input the user meant, the one on the line pressed:
//
// - what takes a press itself keeps it: an edit that can take the focus, a
//   check box, a radio button, a button, the folder boxes, a label with a
//   click of its own; a disabled control other than an edit does nothing;
// - a frame box (a shape without mouse handlers wholly around inputs of its
//   parent: a cell's box, the address box with its four edits, the frame of
//   a check box) passes the press to the nearest of its inputs that can take
//   the focus; a box around a label acting as a button and around no input
//   is that button's own frame, and a press on it does nothing;
// - anything else on a screen (a caption, a row's number, a column heading,
//   the ground between, around and below grids and fields) passes it to the
//   input on the press's line: of the inputs of the keyboard's order (TabStop)
//   on that screen (the top panel), those whose extent (the input with its
//   own frame) covers the press's height, the nearest across; only where none
//   does, the nearest of all;
// - a panel that keeps its presses (a page the program draws, not a form:
//   the print preview, the document list's page) passes nothing on.
//
// The input then takes the focus as from a press without being changed: an
// edit gets the caret at its point nearest the press, a check box or radio
// button is neither toggled nor checked.
//
// The input areas are the tables' declarations of the edits they lay out
// together: the sweep of the tests reads them to know that every edit a user
// can type into lies on a screen it presses over.
#pragma once

#include <vector>

class TControl;
class TEdit;

struct TInputArea {
    TControl* Parent;              // the panel it lies on
    int Left, Top, Width, Height;  // in the parent's coordinates
    std::vector<TEdit*> Edits;     // the edits of the table there

    bool Holds(int x, int y) const { return x >= Left && y >= Top && x < Left + Width && y < Top + Height; }
};

// The areas of a table's controls: one for each parent among them, over the
// bounds of all its controls there (edits, their frames, the labels of a
// grid's rows), with the edits among them. Controls without a size (the key
// catchers stand 0 wide) and nullptr entries are passed over.
std::vector<TInputArea> InputArea_Of(const std::vector<TControl*>& controls);

// The input a press at (x, y), in the coordinates of the control it landed
// on, is passed to (see above); nullptr when the control keeps the press or
// nothing takes it.
TControl* InputArea_PressTarget(const TControl* control, int x, int y);

// The pixel of a child control nearest a point in its parent's coordinates,
// in the child's own coordinates.
int InputArea_NearestX(const TControl* child, int x);
int InputArea_NearestY(const TControl* child, int y);
