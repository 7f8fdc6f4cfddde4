// The press sweep of the program child (syori_program_child sweep MENU
// [STEP [TYPESTEP [BAND/BANDS [STATE]]]]): the screen of menu entry MENU
// shown through its menu label (the document editor with its stored
// document opened, and then the print preview over it; STATE "screen" the
// screen alone, "preview" the preview alone, or a chooser or the exit
// question over the screen that hosts it, below), and the left button pressed
// and released through the real window, as the platform delivers a press, at
// every STEP-th form pixel (2 unless given) in both directions over the
// whole of the screen's panel, or over the BAND-th of BANDS bands of its
// rows. Where each press belongs is worked out here from the controls as
// they are drawn (PressBelongs.h, TModel), never from the platform's own
// code nor from the screens' tables:
//
// - an edit pressed is its own; a control that acts itself (a check box, a
//   radio button, a button, a label with a click) is passed over;
// - a row of a grid (edits named with a row number, from the row's number
//   to its last cell) belongs to its input nearest the press, whatever is
//   pressed in it (an amount, a frame, a mark, a disabled cell);
// - an input's own frame belongs to it; the ground inside a box (a shape
//   around two inputs or more, a panel inside the screen's, a grid's rows)
//   to the box's input on the line pressed, nearest across;
// - a caption (the text just left of an input or a box on its line, or a
//   run of texts ending there) and a note (the text just right of one with
//   no input just after it) belong to that input, as does the ground between
//   them; a caption over several lines reads the line pressed;
// - anything else belongs to nothing: a heading over a column or a box, a
//   framed value or one of figures alone (a counter, a total, the
//   document's state), a title, the ground outside every box, a disabled
//   input and its caption, the preview's and the document list's pages;
// - then the screens' own rules: a cell below the first empty row of the
//   customers, the products and the categories passes the focus to the empty
//   row's cell of its column; a value cell of the editor's special line to
//   the line's description.
//
// After a press that belongs to an input the focus must be on it (on any of
// those equally near), an edit with no text selected, one the press was
// passed on to showing what it showed with the caret after its text. After
// one that belongs to nothing the focus must not have gone to another
// input. No check box or radio button of the panel may change its state.
// Each press moves the focus: a point whose input has it already is
// preceded by a press that takes it elsewhere. Points within a form pixel of
// a control that acts or of another panel are passed over, and each point is
// checked as at any form pixel Qt's rounding at a fractional scale may take
// it for. Each failure is told by its kind, named by what was pressed (a
// heading, a caption, a row's number, the ground), with its first points.
//
// Then at every TYPESTEP-th form pixel (16 unless given) of the band the
// press is followed by a "7" typed (committed input-method text) and
// Return, and every file in Data, the document in the editor, the category
// and unit lists and the own company's record in memory are compared with
// what they held before. After a press that belongs to an input only that
// input's field of its record may have changed (with the document's
// calculation: the fields of its line, every line's amount and the total;
// of a record appended, the other fields only as their cells showed them),
// and the digit must show in the edit unless the edit was full; after one
// that belongs to nothing no store and no input's text may change. A band
// that shows an input is typed into at least once. The unit cells of the
// editor and the products are pressed but not typed into: a unit typed
// there joins the unit list, whose chooser would then cover the grid. Where
// each input stores comes from the tables the window binds
// (ui/EditTable.h: Edit_Bound); a table the sweep knows no store of fails
// every state.
//
// Data, written before start-up: three customers, three products (of the
// first category, which the product chooser lists) and three categories,
// so that the empty row and rows below it show on the first page;
// one stored estimate with three item lines and a subtotal line among them;
// no unit but for the unit chooser's states. A state whose page does not
// show them (the empty row with rows below it, the special line, a product
// in the product chooser) fails at once, unswept.
//
// Then the window's own ground, where no control shows (the margins
// around the panels, the strip right of the menu, the band under the bar
// and the date), at the first pixel of each 4 by 4 block of form pixels
// that shows some, the BAND-th of BANDS of those points: each press, after
// the focused control was readied for typing again (its focus set again
// where it is), must drop typing, the focus staying; every sixteenth on a
// screen is followed by "7" and Return, which may store nothing but what
// the field last left showed. Under a holder with the lock such a press
// does nothing, not even drop typing.
//
// With a chooser or the exit question open (STATE one of Holders in
// PressSweep.cpp: "customer", "product", "category-editor",
// "category-products", "unit-editor", "unit-products", "exit-editor",
// "exit-products"; MENU 0: the screen that hosts it), every point of the
// screen and of the holder is pressed. On the
// holder's own panel a press off its controls that act does nothing: the
// holder stays open, the focus where it was, no page moves. Behind a holder
// that takes the lock (the customer and category choosers, the question)
// every press does so too, on the controls that act as well, but on those
// the holder lists as live; behind one that takes none (the product and
// unit choosers) the press rule above holds, at every fourth point across
// and down (the screen's own cases press there at every one), the holder opened again
// where a press closed or moved it; there the typing follows as above after a press
// on an input, and in the grid the Return keeps what was typed (the product
// chooser's pick never replaces it); its live controls (the half-page
// buttons, "複数明細行編集") are pressed first to see that they act.
//
// Prints "screen MENU STATE rows A-B points N margins N presses N typed N
// scale F seconds S failures N" for each state swept (STATE: editor, preview or
// screen; F: device pixels to a form pixel; "screen MENU none" when no screen
// has the entry), the first two "fail ..." lines of each kind of failure, the
// count of each kind ("failures N: ..."), and "sweep done" at the end.
// "sweep areas" presses nothing: it shows every screen and the preview and
// prints "unswept NAME" for each edit the tables bind that none of them
// showed and "outside NAME" for each enabled edit with a size that no table
// binds and no grid holds. The exit status is 0 only when nothing failed.
#pragma once

#include <string>

int PressSweep(const std::string& menu, int step = 2, int typeStep = 16, int band = 0, int bands = 1,
               const std::string& state = "");
