// The description cells of the grid's twenty rows (Edit_DenpSyousai_01 ...
// Edit_DenpSyousai_20): focus-in, commit and keys. row is 1 ... 20.
#pragma once

#include "platform/Types.h"

class TEdit;

void Edit_DenpSyousai_Enter(int row);
void Edit_DenpSyousai_Exit(int row);
void Edit_DenpSyousai_KeyDown(int row, Word key);
// A press on a description cell (or on what its row passes to it) closes
// the open product chooser: the user means the line's own text, which the
// chooser's Return would replace with its pick.
void Edit_DenpSyousai_MouseDown(int row);

// The cursor row's description cell, when it holds the focus and what it
// shows is not stored yet, committed as its Return commits it, but the
// focus stays: its focus-out stores nothing more until Edit_Uncommitted.
// Returns its edit, nullptr when none was committed.
TEdit* Syousai_CommitFocused();
