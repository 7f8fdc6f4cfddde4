/*
 * Keeps the tax-rate and rounding fields as one text when a document is shown, and reworks an
 * unstored document's tax and total lines once that text changes.
 */
#include "editor/CalcSettings.h"

#include <string>

#include "document/Calc.h"
#include "editor/EditorScreen.h"
#include "editor/Grid.h"
#include "store/Jisya.h"

namespace {

std::string Noted;

std::string InForce() {
    return std::string(Jisya_Field[JisyaField_Syouhizei]) + '|' + Jisya_Field[JisyaField_Hasuu];
}

}  // namespace

void Denpyou_NoteCalcSettings() { Noted = InForce(); }

void Denpyou_FollowCalcSettings() {
    const std::string now = InForce();
    // Before any note, Noted is empty, so nothing is reworked.
    if (!Noted.empty() && now != Noted && !Denpyou_IsStored()) Denpyou_CalcZeiLines(Denpyou_CurRow);
    Noted = now;
}
