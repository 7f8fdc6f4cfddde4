// What the window shows and holds, as one text to compare before and after
// something that must change nothing: each control's place in the tree,
// whether it shows and acts, its text, its tick, its colours, the focus and
// whether typing is dropped; and the bytes of every file in Data.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/Form.h"
#include "tools/Headless.h"

inline std::string Window_Scene(const TForm& form) {
    std::string scene;
    for (const TControl* c : form.AllControls()) {
        scene += c->Name() + (c->Showing() ? " shown" : " hidden") + (c->EffectivelyEnabled() ? "" : " off");
        scene += " [" + c->Caption + "]";
        if (const auto* edit = dynamic_cast<const TEdit*>(c))
            scene += " [" + edit->Text() + "] " + std::to_string(edit->SelStart()) + "+" +
                     std::to_string(edit->SelLength());
        if (const auto* box = dynamic_cast<const TCheckBox*>(c)) scene += box->Checked() ? " ticked" : "";
        if (const auto* radio = dynamic_cast<const TRadioButton*>(c)) scene += radio->Checked() ? " checked" : "";
        if (const auto* shape = dynamic_cast<const TShape*>(c))
            scene += " pen " + std::to_string(shape->Pen.Color) + "/" + std::to_string(shape->Pen.Width) + " brush " +
                     std::to_string(shape->Brush.Color);
        // Appended piece by piece: a literal joined to a temporary string
        // trips GCC 12's -Wrestrict at -O3.
        scene += ' ';
        scene += std::to_string(c->Color) + "/" + std::to_string(c->Font.Color) + "\n";
    }
    const TControl* focused = form.ActiveControl();
    scene += "focus " + (focused ? focused->Name() : std::string("none"));
    scene += form.TypingDropped() ? " dropped\n" : "\n";
    return scene;
}

inline std::map<std::string, std::string> Data_Files(const THeadlessSession& session) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(session.HostPath("Data"))) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}
