// A press on the window's own ground, in the margins around the screens
// where no control shows, belongs to nothing as a screen's ground does: on
// every screen the field that had the focus keeps it and its keys, but what
// is typed after the press goes nowhere, its selected text not replaced, and
// the Return and F1 after it store what the field showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/WindowScene.h"
#include "tools/Headless.h"

namespace {

// The window's margins (form pixels): beside the screens, between the
// menu, the screen, the message band and the bar, right of the menu, and
// the band under the bar with the date in it.
constexpr std::pair<int, int> Margins[] = {
    {0, 300},   {4, 151},   {8, 700},    {1000, 300}, {1010, 151}, {1023, 700}, {500, 2},    {500, 56},
    {500, 609}, {500, 673}, {1010, 30}, {50, 745},   {160, 745},  {300, 745},  {500, 728},  {1023, 767},
};

// What each screen's case types into its field first, so that the field
// holds text: presses and text, a key name for a key.
using TSteps = std::vector<const char*>;

void Run(THeadlessSession& s, const TSteps& steps) {
    for (const std::string step : steps) {
        if (step == "F9") ASSERT_TRUE(s.Key(vk::F9));
        else if (step == "Tab") ASSERT_TRUE(s.Key(vk::Tab));
        else if (step == "Return") ASSERT_TRUE(s.Key(vk::Return));
        else if (step.rfind("Label_", 0) == 0 || step.rfind("Edit_", 0) == 0) ASSERT_TRUE(s.Click(step)) << step;
        else ASSERT_TRUE(s.Type(step)) << step;
    }
}

// The window's scene without whether typing is dropped, the session's
// folder named alike in each, as lines.
std::vector<std::string> Shown(const THeadlessSession& s) {
    std::string scene = Window_Scene(*s.Form());
    if (const std::string dropped = " dropped\n"; scene.ends_with(dropped)) scene.resize(scene.size() - dropped.size());
    std::vector<std::string> lines;
    for (size_t at = 0, end; at < scene.size(); at = end + 1) {
        end = std::min(scene.find('\n', at), scene.size());
        std::string line = scene.substr(at, end - at);
        if (const size_t f = line.find(s.Folder()); f != std::string::npos) line.replace(f, s.Folder().size(), "<folder>/");
        lines.push_back(line);
    }
    return lines;
}

// The lines of two scenes that differ.
std::string Differ(const std::vector<std::string>& was, const std::vector<std::string>& now) {
    std::string differ;
    for (size_t i = 0; i < std::max(was.size(), now.size()); ++i)
        if (i >= was.size() || i >= now.size() || was[i] != now[i])
            differ += "- " + (i < was.size() ? was[i] : "") + "\n+ " + (i < now.size() ? now[i] : "") + "\n";
    return differ;
}

struct TMarginCase {
    const char* Screen;
    TSteps Fill;        // the data typed in, ending on the field before Field
    const char* Field;  // focused by Tab from there, its text selected
    std::vector<Word> Stores;  // the keys that store it after the presses
};

const TMarginCase Cases[] = {
    {"the editor",
     {"Label_Job_01", "Edit_DenpKokyakuName_1", "山田", "Return", "工務店", "Return", "Edit_DenpKokyakuName_1"},
     "Edit_DenpKokyakuName_2",
     {vk::Return, vk::F1}},
    {"the document list", {"Label_Job_02", "Edit_SearchStartMonth", "4", "Return", "Edit_SearchStartYear"},
     "Edit_SearchStartMonth",
     {vk::Return}},
    {"the customers", {"Label_Job_03", "F9", "山田", "Return", "本店", "Return", "Edit_PanelKokyaku_Name_1_01"},
     "Edit_PanelKokyaku_Name_2_01",
     {vk::Return}},
    {"the categories",
     {"Label_Job_04", "電気", "Return", "Edit_Hinsyu_Name_02", "照明", "Return", "Edit_Hinsyu_Kana_01"},
     "Edit_Hinsyu_Name_02",
     {vk::Return}},
    {"the products",
     {"Label_Job_04", "電気", "Return", "Label_Job_05", "F9", "電線", "Return", "Edit_Syouhin_Hanbai_01", "45000",
      "Return", "Edit_Syouhin_Kana_01"},
     "Edit_Syouhin_Hanbai_01",
     {vk::Return}},
    {"the own company", {"Label_Job_06", "Edit_JisyaName_2", "本店", "Return", "Edit_JisyaName_1"}, "Edit_JisyaName_2",
     {vk::Return}},
    // No field: a check box, which Space would tick.
    {"the data maintenance", {"Label_Job_07", "Tab"}, "CheckBox_Kokyaku", {}},
    {"the wording", {"Label_Job_09", "Edit_Basyo", "現場", "Return", "Edit_Naiyou"}, "Edit_Basyo", {vk::Return}},
};

// The case's field focused by Tab: an edit's text selected whole, where
// its focus-in selects (the categories' do not).
void TabInto(THeadlessSession& s, const TMarginCase& c) {
    ASSERT_TRUE(s.Key(vk::Tab));
    ASSERT_EQ(s.FocusedName(), c.Field);
    if (const auto* edit = s.ControlAs<TEdit>(c.Field)) {
        ASSERT_NE(edit->Text(), "");
        if (edit->AutoSelect) {
            ASSERT_EQ(edit->SelLength(), static_cast<int>(edit->Text().size()));
        }
    }
}

// What a case leaves: the data files and the screen.
struct TLeft {
    std::map<std::string, std::string> Files;
    std::vector<std::string> Shown;
};

// The case's steps, with a press at each margin followed by typing, or
// without: either way the keys then store what the field showed.
TLeft RunCase(const TMarginCase& c, bool pressed) {
    THeadlessSession s;
    EXPECT_TRUE(s.Start());
    Run(s, c.Fill);
    TabInto(s, c);
    const std::vector<std::string> shown = Shown(s);
    const auto files = Data_Files(s);
    for (const auto& [x, y] : Margins) {
        if (!pressed) break;
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(s.ClickAt(x, y));
        EXPECT_TRUE(s.Form()->TypingDropped());
        EXPECT_TRUE(s.Type("34"));
        EXPECT_TRUE(s.Key(vk::Space));
        EXPECT_EQ(s.FocusedName(), c.Field);
        EXPECT_EQ(Differ(shown, Shown(s)), "");
        EXPECT_EQ(Data_Files(s), files);
    }
    for (const Word key : c.Stores) EXPECT_TRUE(s.Key(key));
    return {Data_Files(s), Shown(s)};
}

TEST(MarginPress, TypesNothingAndTheKeysStoreWhatWasThere) {
    for (const TMarginCase& c : Cases) {
        SCOPED_TRACE(c.Screen);
        const TLeft plain = RunCase(c, false);
        const TLeft pressed = RunCase(c, true);
        EXPECT_EQ(pressed.Files, plain.Files);
        EXPECT_EQ(Differ(plain.Shown, pressed.Shown), "");
    }
}

}  // namespace
