/*
 * Builds the window's controls from spec lines and names the numbered rows of a family. Ui_Build
 * finds the parent by name, creates the control of the spec's kind, copies bounds, caption,
 * colours and font, then records the calling folder as owner. Ui_RowName and Ui_RowOf map between
 * a row number and a two-digit name suffix. Ui_BuildButton builds a shape, then a label centred
 * over it, both through Ui_Build.
 */
#include "ui/Build.h"

#include <cstdio>

#include "ui/Owner.h"

const char* const Font_Gothic = "ＭＳ ゴシック";
const char* const Font_PGothic = "ＭＳ Ｐゴシック";
const char* const Font_Mincho = "ＭＳ 明朝";

TControl* Ui_Build(TForm& form, const TControlSpec& s, std::source_location where) {
    // A null or empty Parent puts the control on the window; otherwise the named parent must
    // already be built.
    TControl* parent = (s.Parent && *s.Parent) ? form.Find(s.Parent) : nullptr;
    TControl* c = nullptr;
    switch (s.Kind) {
        case TControlKind::Panel: c = form.Create<TPanel>(s.Name, parent); break;
        case TControlKind::Label: {
            auto* l = form.Create<TLabel>(s.Name, parent);
            l->Alignment = s.Alignment;
            c = l;
            break;
        }
        case TControlKind::Edit: {
            auto* e = form.Create<TEdit>(s.Name, parent);
            e->Alignment = s.Alignment;
            c = e;
            break;
        }
        case TControlKind::Shape: c = form.Create<TShape>(s.Name, parent); break;
        case TControlKind::CheckBox: c = form.Create<TCheckBox>(s.Name, parent); break;
        case TControlKind::RadioButton: c = form.Create<TRadioButton>(s.Name, parent); break;
        case TControlKind::Button: c = form.Create<TButton>(s.Name, parent); break;
        case TControlKind::DriveComboBox: c = form.Create<TDriveComboBox>(s.Name, parent); break;
        case TControlKind::DirectoryListBox: c = form.Create<TDirectoryListBox>(s.Name, parent); break;
    }
    c->Left = s.Left;
    c->Top = s.Top;
    c->Width = s.Width;
    c->Height = s.Height;
    c->Caption = s.Caption;
    // A label always takes the spec's colour, so its clNone reaches it; other kinds keep their
    // default unless a colour is given.
    if (s.Color != clNone || s.Kind == TControlKind::Label) c->Color = s.Color;
    c->Font.Color = s.FontColor;
    c->Font.Height = s.FontHeight;
    if (s.FontName) c->Font.Name = s.FontName;
    // The owner folder comes from the caller's source location, captured by the header's default
    // argument.
    Owner_Set(c, Owner_FolderOf(where));
    return c;
}

std::string Ui_RowName(const char* prefix, int row) {
    char buf[8];
    // Two digits with a leading zero: row 3 gives prefix + "03".
    std::snprintf(buf, sizeof buf, "%02d", row);
    return std::string(prefix) + buf;
}

int Ui_RowOf(const std::string& name, const char* prefix) {
    const std::string p = prefix;
    // Exactly the prefix plus two characters: with prefix "Edit_", "Edit_07" gives 7, while
    // "Edit_7" or "Edit_007" gives 0.
    if (name.size() != p.size() + 2 || name.compare(0, p.size(), p) != 0) return 0;
    const char tens = name[p.size()], ones = name[p.size() + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return 0;
    return (tens - '0') * 10 + (ones - '0');
}

TLabel* Ui_BuildButton(TForm& form, const char* parent, const char* shapeName, const char* labelName, int left,
                       int top, int width, int height, int labelWidth, int labelHeight, const char* caption,
                       TColor color, int fontHeight, std::source_location where) {
    auto* shape = Ui_BuildAs<TShape>(form, {TControlKind::Shape, shapeName, parent, left, top, width, height}, where);
    shape->Pen.Color = clGray;
    shape->Brush.Color = color;
    // Centred over the shape: left 10, width 100, labelWidth 60 puts the label at 30; its
    // background matches the shape's brush.
    auto* label = Ui_BuildAs<TLabel>(form,
                                     {TControlKind::Label, labelName, parent, left + (width - labelWidth) / 2,
                                      top + (height - labelHeight) / 2, labelWidth, labelHeight, caption, color,
                                      clWhite, fontHeight, Font_Gothic, TAlignment::taCenter},
                                     where);
    label->Layout_Center = true;
    return label;
}
