// Where a press goes that lands between the edits a user types into. The
// edits of a screen stand in white boxes a few pixels larger than themselves
// and in grids whose rows and columns have lines and gaps between them; a
// press there, on the screen's ground or on a box or label that does nothing
// with a press, would move no focus, and the next text typed would go into
// whatever field had it. So such a press is passed on to the nearest edit:
//
// - a frame box: a shape without mouse handlers that wholly holds one or
//   more edits of its parent (a label without mouse handlers lying on it is
//   part of it) passes a press to the nearest of those edits that can take
//   the focus; a shape that holds no edit but a control that takes presses
//   itself (a check box, a radio button, a label acting as a button) is that
//   control's own frame, and a press on it does nothing;
// - an input area: the edits a table lays out together on one parent (a
//   grid, the fields of a screen), over the bounds of its controls. A press
//   inside it that no enabled edit and nothing else taking presses covers
//   goes to the nearest edit that can take the focus of the areas on that
//   parent (a screen's tables lie beside and inside each other).
//
// Controls that take presses themselves (edits that can take the focus,
// check boxes, radio buttons, labels with a click of their own) keep them,
// and what lies outside every box and area keeps doing nothing.
#pragma once

#include <vector>

class TControl;
class TEdit;

struct TInputArea {
    TControl* Parent;              // the panel it lies on
    int Left, Top, Width, Height;  // in the parent's coordinates
    std::vector<TEdit*> Edits;     // the edits a press in it may go to

    bool Holds(int x, int y) const { return x >= Left && y >= Top && x < Left + Width && y < Top + Height; }
};

// The areas of a table's controls: one for each parent among them, over the
// bounds of all its controls there (edits, their frames, the labels of a
// grid's rows), with the edits among them. Controls without a size (the key
// catchers stand 0 wide) and nullptr entries are passed over.
std::vector<TInputArea> InputArea_Of(const std::vector<TControl*>& controls);

// Whether a control takes a press itself: it can take the focus (an edit,
// a check box, a radio button, a button, the folder boxes) or has mouse
// handlers, and is enabled.
bool InputArea_TakesPress(const TControl* control);

// The edit a press at (x, y), in the coordinates of the control it landed
// on, is passed to (see above); nullptr when the control keeps it or
// nothing takes it. The point on the edit is the edit's point nearest it.
TEdit* InputArea_EditFor(const std::vector<TInputArea>& areas, const TControl* control, int x, int y);

// Distance in pixels, squared, from a point in a parent's coordinates to the
// nearest pixel of a child control of it; and that pixel in the child's own
// coordinates.
long InputArea_DistanceSquared(const TControl* child, int x, int y);
int InputArea_NearestX(const TControl* child, int x);
int InputArea_NearestY(const TControl* child, int y);
