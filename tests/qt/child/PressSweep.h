// The press sweep of the program child (syori_program_child sweep MENU [STEP]):
// the screen of menu entry MENU shown (and the print preview over it when it
// is the document editor), and on it a press and release of the left button at every second device
// pixel (every STEP-th), in both directions, over each input area showing (the areas the
// window's tables declared, TForm::InputAreas), sent to the real window as
// the platform delivers them. After each press the focus must be on the edit
// nearest the point in the form's own pixels, or on the empty row's cell of
// the same column for a customer row below the empty row; points where a
// control that takes presses itself lies (a check box, a radio button, a
// label with a click of its own, the frame around one) or where another
// panel covers the area are passed over. Each press moves the focus: a
// point whose edit has it already is preceded by a press on another edit.
//
// Prints "screen MENU points N presses N failures N" for each state swept
// (or "screen MENU none" when no screen has the entry), a line "fail ..."
// for the first presses that went wrong, and "sweep done" at the end.
// "sweep areas" presses nothing: it shows every screen and the preview and
// prints "unswept ..." for each area with edits that none of them showed
// and "outside NAME" for each enabled edit with a size that lies in no area.
// The exit status is 0 only when nothing failed. Data: three customers, 30 products,
// 100 named categories, no units (so that no unit chooser covers a grid).
#pragma once

#include <string>

int PressSweep(const std::string& menu, int step = 2);
