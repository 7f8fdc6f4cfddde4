// The press sweep of the program child (syori_program_child sweep MENU
// [STEP [TYPESTEP [BAND/BANDS]]]): the screen of menu entry MENU shown
// through its menu label (the document editor with its stored document
// opened, and then the print preview over it), and the left button pressed
// and released through the real window, as the platform delivers a press, at
// every STEP-th form pixel (2 unless given) in both directions over the
// whole of the screen's panel, or over the BAND-th of BANDS bands of its
// rows. What each press must do is worked out here from the controls as they
// are drawn, by the window's press rule written out anew (PressSweep.cpp),
// never by the platform's own code nor by the screens' tables:
//
// - on an edit, the focus goes to that edit; a point on a control that acts
//   itself (a check box, a radio button, a button, a label with a click) is
//   passed over; on a disabled control, or a shape with a click of its own,
//   nothing happens;
// - in a frame box (a shape holding inputs), the focus goes to the nearest of
//   its inputs that can take it, and a box around a control that acts is
//   that control's own;
// - elsewhere on the panel, to the input on the line pressed nearest across
//   it (its frame counted in), or, with none on the line, to the nearest
//   input; on the preview and the document list's pages nothing happens;
// - then the screens' own rules: a cell below the first empty row of the
//   customers, the products and the categories passes the focus to the empty
//   row's cell of its column; a value cell of the editor's special line to
//   the line's description.
//
// Where nothing happens the focus must stay; elsewhere it must be on the
// input worked out (on any of those equally near), an edit with no text
// selected (its caret after its text when a row below passed it on), an
// input the press was passed on to showing what it showed, and no check box
// or radio button of the panel may change its state. Each press
// moves the focus: a point whose input has it already is preceded by a press
// that takes it elsewhere. Points within a form pixel of a control that acts
// or of another panel are passed over, and each point is checked as at any
// form pixel Qt's rounding at a fractional scale may take it for.
//
// Then at every TYPESTEP-th form pixel (16 unless given) of the band, where a
// press must reach an input, the press is followed by a "7" typed (committed
// input-method text) and Return, and every file in Data, the document in the
// editor, the category and unit lists and the own company's record in memory
// are compared with what they held before: only that input's field of its
// record may have changed (with the document's calculation: the fields of its
// line, every line's amount and the total; of a record appended, the other
// fields only as their cells showed them), and the digit must show in the
// edit unless the edit was full. The unit cells of the editor and the
// products are pressed but not typed into: a unit typed there joins the unit
// list, whose chooser would then cover the grid.
//
// Data, written before start-up: three customers, three products and three
// categories, so that the empty row and rows below it show on the first page;
// one stored estimate with three item lines and a subtotal line among them;
// no unit.
//
// Prints "screen MENU STATE rows A-B points N presses N typed N scale F
// seconds S failures N" for each state swept (STATE: editor, preview or
// screen; F: device pixels to a form pixel; "screen MENU none" when no screen
// has the entry), the first two "fail ..." lines of each kind of failure, the
// count of each kind ("failures N: ..."), and "sweep done" at the end.
// "sweep areas" presses nothing: it shows every screen and the preview and
// prints "unswept ..." for each input area with edits that none of them
// showed and "outside NAME" for each enabled edit with a size that lies in no
// area (the areas the window's tables declare). The exit status is 0 only
// when nothing failed.
#pragma once

#include <string>

int PressSweep(const std::string& menu, int step = 2, int typeStep = 16, int band = 0, int bands = 1);
