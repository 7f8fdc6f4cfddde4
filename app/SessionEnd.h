// The desktop session ending with the program open (a logout, a shutdown,
// SIGTERM, SIGHUP, the display gone): what the exit writes back of what
// lives in memory (the categories, the own company with the last number, the
// units) is written all the same, as the exit writes it, and the program
// folder's lock is let go. Where the session manager lets the program ask,
// typed work in the editor gets the exit's question first; otherwise it is
// left as the exit's "は　い" leaves it. Nothing else of the exit (the sorts,
// the purge of deleted documents) runs unasked. While memory does not hold
// Data (ui/Folder.h, Folder_HoldsData: a restore's files going in, a set in
// Data unfinished, the screens not yet reading Data again) nothing is
// written: the folder is let go as it stands, for the next start to finish.
#pragma once

// From the end of start-up on (the data is loaded); the window's end takes
// it back.
void SessionEnd_Install();
void SessionEnd_Uninstall();
