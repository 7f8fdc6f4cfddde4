// The description cells of the grid's twenty rows (Edit_DenpSyousai_01 ...
// Edit_DenpSyousai_20): focus-in, commit and keys. row is 1 ... 20.
#pragma once

#include "platform/Types.h"

class TEdit;

void Edit_DenpSyousai_Enter(int row);
void Edit_DenpSyousai_Exit(int row);
void Edit_DenpSyousai_KeyDown(int row, Word key);

// The cursor row's description cell, when it holds the focus and what it
// shows is not stored yet, committed as its Return commits it, but the
// focus stays: its focus-out stores nothing more until Edit_Uncommitted.
// Returns its edit, nullptr when none was committed.
TEdit* Syousai_CommitFocused();
