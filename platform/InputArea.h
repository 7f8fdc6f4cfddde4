// Where a press belongs. A screen is inputs (edits in white boxes, check
// boxes, radio buttons) among captions, headings, counters, frames and the
// ground between them. A press that lands on no input belongs to the input
// the user would take it for, or to none at all; what it belongs to takes
// the next typed character, and a press that belongs to none types nothing
// anywhere (the form holds typing back until an input is pressed or a key
// moves the focus: platform/Form.h). A press must never send typing into a
// field far away, which the user cannot see being changed.
//
// The words, one meaning each:
//
// - an input: an edit with a size, a check box or a radio button of the
//   keyboard's order (TabStop: the key catchers, the kind buttons and such
//   stand out of it), shown on the screen;
// - a box: a frame shape without mouse handlers around two or more inputs
//   (the address box, a group of radio buttons, the frame around the panel
//   of the note-and-date buttons), a panel inside the screen's own, or the
//   rectangle a family's rows span with the controls of each row (a grid,
//   the bank accounts; the categories' two halves side by side one box). An
//   input's own frame is no box, nor is the screen's panel;
// - a line of a box: the height of one of its inputs (with its own frame),
//   or of one of its rows; the ground of a box between its lines and in its
//   margins lies on none;
// - a caption: the text left of an input on its line, standing within 8
//   pixels of it or of another caption of it (a caption between two inputs
//   is the one after it's; one that also stands over another input, as the
//   document list's period over its kind buttons, is still a caption); a
//   note: the text right of an input on its line, so near, when no input
//   follows it so (a framed count after it is no input); a caption spanning
//   several lines of a box or of captions belongs to what stands on the line
//   pressed, and pressed beside no line of the box (between two, in its
//   margin) to the box's nearest line: a caption is its input's all along;
//   text further off than 8 pixels names nothing (the screens lay captions
//   4 pixels off their inputs, notes 8: a per cent sign after a figure names
//   no check box beyond it);
// - a row: a row of a family, from its row number to its last cell; a press
//   anywhere on it, a cell that takes no typing too, belongs to the row's
//   input nearest the press (the empty row's rule of the edit protocol then
//   applies below the first empty row), but inside a box of the row (a
//   customer's two name lines, the address) to that box's input of the line
//   pressed;
// - text framed on its own (a counter, a state) and labels that act are no
//   captions, and stop a caption's reach.
//
// A press belongs to an input when it lands on the input or its own frame,
// its caption or note or the ground between them and it, on its row, or on
// the ground of its box on its line (the nearest across). An input inside a
// box takes presses only from inside that box or from the caption of the box
// or of the input. Anything else belongs to nothing: headings over a column
// or a box, counters, totals, titles, the help line, the ground outside
// every box however near an input, the ground of a box between its lines, a
// disabled input with its caption, and a panel that keeps its presses
// (`TPanel::KeepsPresses`: a page the program draws, the preview, the
// document list's page). What takes a press itself keeps it (an edit, a
// check box, a radio button, a button, the folder boxes, a label with a
// click of its own).
//
// The rule works from the control tree alone (kinds, bounds, handlers) and
// the families the tables declare (`TForm::AddFamily`), so that every
// screen, chooser and question takes it without a list of names.

#pragma once

#include <vector>

class TControl;

enum class TPressPlace {
    Itself,   // the control pressed takes the press
    Input,    // it belongs to an input, which the press is passed on to
    Nothing,  // it belongs to nothing: typing goes nowhere after it
};

struct TPressAnswer {
    TPressPlace Place = TPressPlace::Nothing;
    TControl* Input = nullptr;  // Place == Input: what it belongs to, which can take the focus now
};

// Where a press at (x, y), in the coordinates of the control it landed on
// (the topmost one showing there), belongs (see above).
TPressAnswer InputArea_Where(const TControl* control, int x, int y);

// A family as a table lays it out: each row its controls (inputs, their
// frames, its row number and the labels standing in its cells).
struct TFamily {
    std::vector<std::vector<TControl*>> Rows;
};

// The pixel of a child control nearest a point in its parent's coordinates,
// in the child's own coordinates.
int InputArea_NearestX(const TControl* child, int x);
int InputArea_NearestY(const TControl* child, int y);
