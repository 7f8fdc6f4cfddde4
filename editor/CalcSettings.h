// The tax rate and the rounding a document in the editor was worked out
// under. Both are set on the own-company screen, whose caption says the rate
// applies to documents registered from then on: a document not stored yet
// follows a change made while the editor was hidden, a stored one keeps its
// amounts until one of its lines changes.
#pragma once

// The document shown now is worked out under the settings in force (a new
// document, shown empty).
void Denpyou_NoteCalcSettings();
// The editor is shown again: a document not stored yet whose settings were
// changed since gets its tax, subtotal and total lines and its total worked
// out again under the new ones. Its item lines keep their amounts.
void Denpyou_FollowCalcSettings();
